/*
 * Edits the display filter for comets and minor planets. The dialog shows one row per condition,
 * each with a switch and minimum and maximum fields, plus three display switches, all filled from
 * the application's current filter. On OK it reads everything into a fresh filter, stores that in
 * the application and applies it to the document. anzeigefilterEinstellen keeps the document busy
 * while the dialog is open and refreshes the views only when the dialog is accepted.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/EinstellungsDialog.h"
#include "files/Anzeigefilter.h"
#include "sim/Beschaeftigt.h"

namespace umw::app {

namespace {

// "Anzeigefilter für Kometen und Kleinplaneten": which bodies of the element list are shown.
class CFilterDialog : public EinstellungsDialog {
public:
    explicit CFilterDialog(CMainFrame& f)
        : EinstellungsDialog(f, QStringLiteral("Anzeigefilter für Kometen und Kleinplaneten")) {
        const Anzeigefilter& a = f.anwendung().anzeigefilter;
        auto* gruppe = new QGroupBox(QStringLiteral("Filterbedingung eingeben"), this);
        auto* raster = new QGridLayout(gruppe);
        // Row 0 holds the column headings, and condition i sits below them in row i + 1.
        raster->addWidget(new QLabel(QStringLiteral("Minimum"), gruppe), 0, 1);
        raster->addWidget(new QLabel(QStringLiteral("Maximum"), gruppe), 0, 2);
        for (int i = 0; i < Anzeigefilter::FELDER; ++i) {
            const QString n = QString::number(i);
            aktiv_[i] = new QCheckBox(QString::fromUtf8(FILTER_BEDINGUNGEN[i]), gruppe);
            // The object names carry the row index, so row 2 gets bedingung2, minimum2 and
            // maximum2.
            aktiv_[i]->setObjectName(QStringLiteral("bedingung") + n);
            aktiv_[i]->setChecked(a.bedingung[i].aktiv);
            minimum_[i] = zahlenfeld(QStringLiteral("minimum") + n, 120);
            maximum_[i] = zahlenfeld(QStringLiteral("maximum") + n, 120);
            minimum_[i]->setText(zahlText(a.bedingung[i].minimum));
            maximum_[i]->setText(zahlText(a.bedingung[i].maximum));
            raster->addWidget(aktiv_[i], i + 1, 0);
            raster->addWidget(minimum_[i], i + 1, 1);
            raster->addWidget(maximum_[i], i + 1, 2);
        }
        inhalt()->addWidget(gruppe);

        auto* anzeige = new QGroupBox(QStringLiteral("Bei erfüllter Bedingung anzeigen:"), this);
        auto* spalte = new QVBoxLayout(anzeige);
        anzeigen_ = new QCheckBox(QStringLiteral("Kometen und Kleinplaneten anzeigen"), anzeige);
        namen_ = new QCheckBox(QStringLiteral("Namen anzeigen"), anzeige);
        orbit_ = new QCheckBox(QStringLiteral("Orbit anzeigen"), anzeige);
        anzeigen_->setObjectName(QStringLiteral("anzeigen"));
        namen_->setObjectName(QStringLiteral("namen"));
        orbit_->setObjectName(QStringLiteral("orbit"));
        anzeigen_->setChecked(a.anzeigen);
        namen_->setChecked(a.namen);
        orbit_->setChecked(a.orbit);
        for (QCheckBox* c : {anzeigen_, namen_, orbit_}) spalte->addWidget(c);
        inhalt()->addWidget(anzeige);
        abhaengigeFreigeben();
    }

private:
    // Names and orbits only of shown bodies; checked when the dialog opens and on "OK", not on
    // every click.
    void abhaengigeFreigeben() {
        namen_->setEnabled(anzeigen_->isChecked());
        orbit_->setEnabled(anzeigen_->isChecked());
    }

    bool uebernehmen() override {
        abhaengigeFreigeben();
        // A fresh record: the stored filter is assigned only after every row has been read, so a
        // faulty field leaves it untouched.
        Anzeigefilter a;
        for (int i = 0; i < Anzeigefilter::FELDER; ++i) {
            // The message names the row and the column of the faulty field.
            const std::string min = std::string(FILTER_BEDINGUNGEN[i]) + ", Minimum";
            const std::string max = std::string(FILTER_BEDINGUNGEN[i]) + ", Maximum";
            Filterbedingung& b = a.bedingung[i];
            b.aktiv = aktiv_[i]->isChecked();
            // Reading stops at the first field that lesen rejects, and false is returned before
            // anything is stored.
            if (!lesen(minimum_[i], {min.c_str(), false, false, 0, 0}, b.minimum) ||
                !lesen(maximum_[i], {max.c_str(), false, false, 0, 0}, b.maximum))
                return false;
        }
        a.anzeigen = anzeigen_->isChecked();
        a.namen = namen_->isChecked();
        a.orbit = orbit_->isChecked();
        f_.anwendung().anzeigefilter = a;
        // The application's copy and the document get the same record.
        filterAnwenden(f_.doc(), a);
        return true;
    }

    QCheckBox* aktiv_[Anzeigefilter::FELDER] = {};
    QLineEdit* minimum_[Anzeigefilter::FELDER] = {};
    QLineEdit* maximum_[Anzeigefilter::FELDER] = {};
    // Assigned in the constructor before abhaengigeFreigeben first uses them.
    QCheckBox *anzeigen_, *namen_, *orbit_;
};

}  // namespace

void anzeigefilterEinstellen(CMainFrame& f, int) {
    // Held for the whole function, so the document stays busy until the dialog has closed.
    const Beschaeftigt waechter(f.doc());
    CFilterDialog d(f);
    if (d.exec() == QDialog::Accepted) f.ansichtenAktualisieren();
}

}  // namespace umw::app
