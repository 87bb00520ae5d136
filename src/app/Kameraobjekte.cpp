/*
 * Lets the user choose, for the active view, the object the camera stands at and the object it
 * points to. Two groups, one for position and one for direction, each hold one combo box per
 * object list plus planet buttons; each list starts with an empty entry meaning nothing chosen. On
 * accept the two choices go to kameraobjekteUebernehmen for this view or for all views; a refused
 * choice keeps the dialog open with a warning, an accepted one closes it and redraws the views.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "app/Befehlsansicht.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/Knoepfe.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Kameraobjekte.h"

namespace umw::app {

namespace {

// The titles serve both as row labels and as suffixes of the combo boxes' object names.
constexpr std::array<const char*, OBJEKTLISTEN> LISTEN_TITEL = {"DeepSky", "Sterne", "Sternbilder", "Planeten"};
constexpr std::array<const char*, 11> PLANETEN = {"Merkur", "Venus",  "Erde",   "Mond",  "Mars", "Jupiter",
                                                   "Saturn", "Uranus", "Neptun", "Pluto", "Sonne"};

// One group: four lists and the planet buttons. The lists' first entry is empty (nothing chosen).
class Gruppe : public QGroupBox {
public:
    // namen is kept by reference, so the name lists must outlive the group; the dialog's own
    // member, filled before the groups are built, serves here.
    Gruppe(const QString& titel, const QString& kennung, const ObjektNamen& namen, const std::string& vorbelegt,
           std::function<void()> schaltflaeche, QWidget* eltern)
        : QGroupBox(titel, eltern), namen_(namen) {
        setObjectName(kennung);
        auto* raster = new QGridLayout(this);
        const ObjektGruppe start = gruppeVorbelegen(namen, vorbelegt);
        for (int l = 0; l < OBJEKTLISTEN; ++l) {
            auto* liste = new QComboBox(this);
            liste->setObjectName(kennung + QLatin1String(LISTEN_TITEL[l]));
            liste->addItem(QString());
            for (const std::string& n : namen[l]) liste->addItem(QString::fromStdString(n));
            liste->setMaxVisibleItems(20);
            liste->setMinimumContentsLength(18);
            liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            if (!start.wahl[l].empty()) liste->setCurrentText(QString::fromStdString(start.wahl[l]));
            auto* titelText = new QLabel(QString::fromUtf8(LISTEN_TITEL[l]), this);
            titelText->setBuddy(liste);
            raster->addWidget(titelText, l, 0);
            raster->addWidget(liste, l, 1, 1, 3);
            listen_[l] = liste;
            // activated comes only from the user, so picking a real entry (index above 0) empties
            // the other lists, while the setCurrentText calls made by the code leave them alone.
            connect(liste, &QComboBox::activated, this, [this, l](int i) {
                if (i > 0) andereLeeren(l);
            });
        }
        for (std::size_t i = 0; i < PLANETEN.size(); ++i) {
            auto* knopf = new QPushButton(QString::fromUtf8(PLANETEN[i]), this);
            knopf->setObjectName(kennung + QLatin1String(PLANETEN[i]));
            knopf->setAutoDefault(false);
            // Planet buttons go four to a row, starting one row past the last list so row
            // OBJEKTLISTEN stays empty; Sonne (i = 10) lands in the third button row, column 2.
            raster->addWidget(knopf, OBJEKTLISTEN + 1 + int(i) / 4, int(i) % 4);
            connect(knopf, &QPushButton::clicked, this, [this, i, schaltflaeche] {
                // A fresh ObjektGruppe filled by planetWaehlen sets all lists at once, then the
                // dialog's callback may close the dialog.
                ObjektGruppe g;
                g.planetWaehlen(namen_, PLANETEN[i]);
                for (int l = 0; l < OBJEKTLISTEN; ++l) listen_[l]->setCurrentText(QString::fromStdString(g.wahl[l]));
                schaltflaeche();
            });
        }
    }

    ObjektGruppe wahl() const {
        ObjektGruppe g;
        // An empty text means nothing is chosen in that list.
        for (int l = 0; l < OBJEKTLISTEN; ++l) g.wahl[l] = listen_[l]->currentText().toStdString();
        return g;
    }

private:
    void andereLeeren(int gewaehlt) {
        for (int l = 0; l < OBJEKTLISTEN; ++l)
            if (l != gewaehlt) listen_[l]->setCurrentIndex(0);
    }

    const ObjektNamen& namen_;
    std::array<QComboBox*, OBJEKTLISTEN> listen_{};
};

// "Kameraobjekte wählen": where the camera of the active view stands and what it looks at.
class CObjektFixieren : public QDialog {
public:
    CObjektFixieren(CMainFrame& f, int nummer) : QDialog(&f), f_(f), nummer_(nummer) {
        setObjectName(QStringLiteral("CObjektFixieren"));
        setWindowTitle(QStringLiteral("Kameraobjekte wählen"));
        namen_ = kameraobjektNamen(f.doc());
        const CumlaufrechenwerkView& v = *f.ansichten().ansicht(nummer);
        auto* layout = new QVBoxLayout(this);
        auto* gruppen = new QHBoxLayout;
        // Runs only on a planet click, after the constructor has set beendet_; beendet_ is still
        // null while the groups are being built.
        const auto knopfBeendet = [this] {
            if (beendet_->isChecked()) accept();
        };
        position_ = new Gruppe(QStringLiteral("Kamerastandpunkt auswählen"), QStringLiteral("position"), namen_,
                               v.kameraObjekt, knopfBeendet, this);
        richtung_ = new Gruppe(QStringLiteral("Kamerarichtung auswählen"), QStringLiteral("richtung"), namen_,
                               v.richtungsObjekt, knopfBeendet, this);
        gruppen->addWidget(position_);
        gruppen->addWidget(richtung_);
        layout->addLayout(gruppen);
        beendet_ = new QCheckBox(QStringLiteral("Klick auf Schaltfläche beendet Dialog"), this);
        beendet_->setObjectName(QStringLiteral("beendet"));
        beendet_->setChecked(true);
        alle_ = new QCheckBox(QStringLiteral("Für alle Ansichten übernehmen"), this);
        alle_->setObjectName(QStringLiteral("alle"));
        layout->addWidget(beendet_);
        layout->addWidget(alle_);
        QDialogButtonBox* knoepfe = okAbbrechen(this);
        connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(knoepfe);
    }

    // Both the OK button and a planet click with the check box set end up here.
    void accept() override {
        const KameraobjekteErgebnis e =
            kameraobjekteUebernehmen(f_.ansichten(), nummer_, position_->wahl(), richtung_->wahl(), alle_->isChecked());
        if (!e.angenommen) {
            f_.meldung(QMessageBox::Warning, windowTitle(), QString::fromStdString(e.meldung));
            return;
        }
        QDialog::accept();
        f_.ansichtenAktualisieren();
        // A message on an accepted choice is shown as an error only after the dialog has closed
        // and the views were refreshed.
        if (!e.meldung.empty())
            f_.meldung(QMessageBox::Critical, QStringLiteral("Fehler"), QString::fromStdString(e.meldung).trimmed());
    }

private:
    CMainFrame& f_;
    int nummer_;
    ObjektNamen namen_;
    Gruppe* position_ = nullptr;
    Gruppe* richtung_ = nullptr;
    QCheckBox* beendet_ = nullptr;
    QCheckBox* alle_ = nullptr;
};

}  // namespace

void kameraobjekteWaehlen(CMainFrame& f, int) {
    // The view number comes from befehlsAnsichtNummer; the command id is not used, and the result
    // of exec is not needed because accept did the work.
    CObjektFixieren d(f, befehlsAnsichtNummer(f));
    d.exec();
}

}  // namespace umw::app
