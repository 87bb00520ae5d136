/*
 * Edits view colours through a grid of buttons built from FARB_ZEILEN, one cell per colour, each
 * with a swatch. The constructor snapshots all colours. Each pick goes straight into the views
 * through farbeSetzen, together with the check box state, and then refreshes the swatches and the
 * views; reject writes the snapshot back. farbenEinstellen refreshes the views whatever the
 * outcome.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/Befehlsansicht.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/EinstellungsDialog.h"
#include "app/Hilfe.h"
#include "sim/Beschaeftigt.h"
#include "view/Farbauswahl.h"

namespace umw::app {

namespace {

QColor alsQColor(Farbe f) {
    return QColor(f.rot, f.gruen, f.blau);
}

// A 20 x 20 swatch with an outline.
class Farbfeld : public QWidget {
public:
    // The fixed 22 x 22 size leaves room around the 20 x 20 rectangle for its outline.
    explicit Farbfeld(QWidget* eltern) : QWidget(eltern) { setFixedSize(22, 22); }
    void setzen(const QColor& c) {
        farbe_ = c;
        update();
    }
    QColor farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setBrush(farbe_);
        p.drawRect(0, 0, 20, 20);
    }

private:
    QColor farbe_;
};

// "Farbauswahl": every change is applied at once so its effect can be watched; "Abbrechen" puts
// back all colours of all views and the eye colours as they were.
class CFarbDialog : public EinstellungsDialog {
public:
    CFarbDialog(CMainFrame& f, int ansicht)
        : EinstellungsDialog(f, QStringLiteral("Farbauswahl")), ansicht_(ansicht), sicherung_(farbenSichern(f.ansichten())) {
        auto* raster = new QGridLayout;
        raster->setHorizontalSpacing(10);
        int zeile = 0;
        for (const FarbZeile& z : FARB_ZEILEN) {
            raster->addWidget(new QLabel(QString::fromUtf8(z.beschriftung), this), zeile, 0);
            for (int spalte = 0; spalte < 3; ++spalte) {
                const FarbKnopf& k = z.knoepfe[spalte];
                // Table cells without a colour stay empty; the colour columns run from 1 to 3,
                // after the label column.
                if (k.farbe == KEINE_FARBE) continue;
                auto* zelle = new QHBoxLayout;
                auto* knopf = new QPushButton(QString::fromUtf8(k.text), this);
                knopf->setObjectName(QStringLiteral("farbe%1").arg(k.farbe));
                // Not auto-default, so Enter does not open a colour picker from whichever button
                // has the focus.
                knopf->setAutoDefault(false);
                knopf->setMinimumWidth(150);
                auto* feld = new Farbfeld(this);
                feld->setObjectName(QStringLiteral("feld%1").arg(k.farbe));
                zelle->addWidget(knopf, 1);
                zelle->addWidget(feld);
                raster->addLayout(zelle, zeile, spalte + 1);
                // Each swatch is stored with its colour number so that felderFuellen can refresh
                // it later.
                felder_.push_back({k.farbe, feld});
                const int farbe = k.farbe;
                // The picker's title joins the row label and the button text with a space.
                const QString titel = QString::fromUtf8(z.beschriftung) + QLatin1Char(' ') + knopf->text();
                connect(knopf, &QPushButton::clicked, this, [this, farbe, titel] { waehlen(farbe, titel); });
            }
            ++zeile;
        }
        for (int s = 1; s <= 3; ++s) raster->setColumnStretch(s, 1);
        inhalt()->addLayout(raster);
        alle_ = new QCheckBox(QStringLiteral("Gilt für alle Ansichten"), this);
        alle_->setObjectName(QStringLiteral("alleAnsichten"));
        inhalt()->addWidget(alle_);

        QPushButton* standard = knoepfe()->addButton(QStringLiteral("Standardfarben"), QDialogButtonBox::ResetRole);
        standard->setObjectName(QStringLiteral("standardfarben"));
        connect(standard, &QPushButton::clicked, this, [this] {
            standardfarbenSetzen(f_.ansichten(), ansicht_, alle_->isChecked());
            geaendert();
        });
        QPushButton* hilfe = knoepfe()->addButton(QStringLiteral("Hilfe"), QDialogButtonBox::HelpRole);
        // A help window of the dialog's own: the main frame's would be blocked while the dialog is open.
        connect(hilfe, &QPushButton::clicked, this, [this] {
            // Created on the first click only and parented to the dialog, so it is deleted
            // together with the dialog.
            if (hilfe_ == nullptr) {
                hilfe_ = new CHilfeFenster(QString::fromStdString(f_.anwendung().programmOrdner + "/Hilfe"), this);
            }
            hilfe_->zeigen(HILFE_UEBERSICHT);
        });
        felderFuellen();
    }

    void reject() override {
        farbenZurueckschreiben(f_.ansichten(), sicherung_);
        f_.ansichtenAktualisieren();
        EinstellungsDialog::reject();
    }

private:
    // Changes are already applied with each pick, so OK has nothing left to do.
    bool uebernehmen() override { return true; }

    void waehlen(int farbe, const QString& titel) {
        const QColor jetzt = alsQColor(farbeVon(f_.ansichten(), ansicht_, farbe));
        std::optional<QColor> neu;
        // When the main frame's farbWahl hook is set, it replaces the colour dialog. A cancelled
        // QColorDialog returns an invalid colour, which leaves neu empty.
        if (f_.farbWahl) {
            neu = f_.farbWahl(jetzt, titel);
        } else {
            const QColor c = QColorDialog::getColor(jetzt, this, titel);
            if (c.isValid()) neu = c;
        }
        if (!neu) return;
        // QColor channels run from 0 to 255, so the casts to uint8_t keep their values.
        const Farbe wert{static_cast<std::uint8_t>(neu->red()), static_cast<std::uint8_t>(neu->green()),
                         static_cast<std::uint8_t>(neu->blue())};
        farbeSetzen(f_.ansichten(), ansicht_, farbe, wert, alle_->isChecked());
        geaendert();
    }

    void geaendert() {
        felderFuellen();
        f_.ansichtenAktualisieren();
    }

    void felderFuellen() {
        // Reads the colours back from the views, so the swatches also follow changes made
        // elsewhere, for example by Standardfarben.
        for (const auto& [farbe, feld] : felder_) feld->setzen(alsQColor(farbeVon(f_.ansichten(), ansicht_, farbe)));
    }

    int ansicht_;
    FarbSicherung sicherung_;
    std::vector<std::pair<int, Farbfeld*>> felder_;
    QCheckBox* alle_;
    CHilfeFenster* hilfe_ = nullptr;
};

}  // namespace

void farbenEinstellen(CMainFrame& f, int) {
    const Beschaeftigt waechter(f.doc());
    CFarbDialog d(f, befehlsAnsichtNummer(f));
    d.exec();
    // Runs whether the dialog was accepted or not.
    f.ansichtenAktualisieren();
}

}  // namespace umw::app
