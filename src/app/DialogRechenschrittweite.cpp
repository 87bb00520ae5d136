/*
 * Asks for the time interval of one calculation step: a number field prefilled from the document's
 * current step, a grid of preset buttons that fill that field, and on OK a check through
 * schrittLesen before schrittAnwenden writes the value to the document.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/EinstellungsDialog.h"
#include "files/SchrittEingabe.h"
#include "sim/Beschaeftigt.h"

namespace umw::app {

namespace {

// "Zeitintervall eines Rechenschritts eingeben": the magnitude of the step; the direction stays.
class CZeitIntervall : public EinstellungsDialog {
public:
    explicit CZeitIntervall(CMainFrame& f)
        : EinstellungsDialog(f, QStringLiteral("Zeitintervall eines Rechenschritts eingeben")) {
        auto* gruppe = new QGroupBox(QStringLiteral("Zeitintervall in Sekunden"), this);
        auto* spalte = new QVBoxLayout(gruppe);
        wert_ = zahlenfeld(QStringLiteral("zeitintervall"), 200);
        wert_->setText(zahlText(schrittAnzeige(f.doc())));
        spalte->addWidget(wert_);
        auto* raster = new QGridLayout;
        int i = 0;
        // Presets sit four to a row: i / 4 picks the row and i % 4 the column, so the sixth button
        // (i = 5) lands in row 1, column 1.
        for (const SchrittKnopf& k : SCHRITT_KNOEPFE) {
            auto* b = new QPushButton(QString::fromUtf8(k.text), gruppe);
            // Keeps Enter going to the dialog's OK instead of a focused preset button.
            b->setAutoDefault(false);
            b->setMinimumWidth(110);
            const QString text = QString::fromUtf8(k.wert);
            connect(b, &QPushButton::clicked, this, [this, text] { wert_->setText(text); });
            raster->addWidget(b, i / 4, i % 4);
            ++i;
        }
        spalte->addLayout(raster);
        inhalt()->addWidget(gruppe);
    }

private:
    bool uebernehmen() override {
        double v = 0;
        // An empty message means the text was read into v; otherwise the dialog stays open with
        // the field selected for correction.
        if (const std::string m = schrittLesen(wert_->text().toStdString(), v); !m.empty()) {
            warnen(QString::fromStdString(m));
            wert_->setFocus();
            wert_->selectAll();
            return false;
        }
        schrittAnwenden(f_.doc(), v);
        return true;
    }

    QLineEdit* wert_;
};

}  // namespace

void rechenschrittweiteEingeben(CMainFrame& f, int) {
    // The guard lives for the whole modal run; the step is written inside uebernehmen, so the
    // result of exec is not needed.
    const Beschaeftigt waechter(f.doc());
    CZeitIntervall d(f);
    d.exec();
}

}  // namespace umw::app
