/*
 * Edits document, program and per-view options in one record, o_. optionenAus fills it from the
 * views and the configuration, the document supplies the night side brightness and its own fields,
 * and each switch and number field is bound to a field of o_. On OK the enabled number fields and
 * all the switches are written back, optionenPruefen checks the record, and it is then handed to
 * the views, the configuration and the document. optionenEinstellen refreshes the views and the
 * toolbar only when the dialog is accepted.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "app/Befehlsansicht.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/EinstellungsDialog.h"
#include "files/OptionenEingabe.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

namespace {

// "Einstellungen": document and program options, and the display switches of the view it was
// opened from (or of all four).
class COrbitDialog : public EinstellungsDialog {
public:
    COrbitDialog(CMainFrame& f, int ansicht)
        : EinstellungsDialog(f, QStringLiteral("Einstellungen")), ansicht_(ansicht),
          o_(optionenAus(f.ansichten(), f.anwendung().konfiguration, f.anwendung().alleAnsichten, ansicht)) {
        // Overrides whatever optionenAus put there, so the field always opens with the document's
        // value.
        o_.nachtseitenHelligkeit = f.doc().nachtseitenHelligkeit;  // the document's, also after a .umc
        auto* spalten = new QHBoxLayout;
        auto* links = new QVBoxLayout;
        spalten->addLayout(links);

        auto* bahnen = gruppe(links, "Darstellung der Bahnen von Kleinplaneten und Kometen");
        schalter(bahnen, "Linien von Orbit auf Ekliptik", "orbitAufEkliptik", o_.orbitAufEkliptik);
        schalter(bahnen, "Datum an Orbit", "anzeigeOrbitDatum", o_.anzeigeOrbitDatum);

        auto* sterne = gruppe(links, "Sterne und DeepSky-Objekte");
        // Each feldMitText call returns its field so that uebernehmen and the switch coupling can
        // reach it later.
        helligkeit_ = feldMitText(sterne, "helligkeitDarstellung", "m    Mindesthelligkeit zur Darstellung",
                                  zahlText(o_.minimalSternHelligkeitDarstellung));
        helligkeitName_ = feldMitText(sterne, "helligkeitName", "m    Mindesthelligkeit zum Schreiben des Namens",
                                      zahlText(o_.minimalSternHelligkeitName));
        // Kept so that koppeln can tie the limit field to it.
        QCheckBox* tief = schalter(sterne, "Tiefe Sterne (bis 10 mag, je nach Bildfeld)", "tiefeSterne", o_.tiefeSterne);
        helligkeitTief_ = feldMitText(sterne, "tiefeSterneHelligkeit", "m    Grenzhelligkeit der tiefen Sterne",
                                      zahlText(o_.tiefeSterneHelligkeit));

        auto* allgemein = gruppe(links, "Allgemeine Einstellungen");
        schalter(allgemein, "Simulation ständig anzeigen", "simulationStaendigAnzeigen", o_.simulationStaendigAnzeigen);
        schalter(allgemein, "Autostart und Vollbild deaktivieren", "debugModus", o_.debugModus);
        schalter(allgemein, "3D-Darstellung", "darstellung3D", o_.darstellung3D);
        QCheckBox* sanft = schalter(allgemein, "Sanftmodus einschalten", "sanftModeErlaubt", o_.sanftModeErlaubt);
        sanftDauer_ = feldMitText(allgemein, "sanftModeDauer", "% Dauer Sanftmodus", zahlText(o_.sanftModeDauer, true));
        QCheckBox* gl = schalter(allgemein, "Texturen mit OpenGl  verwenden", "openGlErlaubt", o_.openGlErlaubt);
        feinheit_ = feldMitText(allgemein, "texturFeinheit", "% Feinheit der Texturen", zahlText(o_.texturFeinheit, true));
        nachtseite_ = feldMitText(allgemein, "nachtseitenHelligkeit", "% Helligkeit der Nachtseite",
                                  zahlText(o_.nachtseitenHelligkeit, true));
        schalter(allgemein, "Mausrad zoomt umgekehrt (nach vorn verkleinern)", "mausradZoomUmgekehrt",
                 o_.mausradZoomUmgekehrt);
        // Switches read their field when they are created, so those built after this call show any
        // values it fills in, while those built above show the values held before it.
        optionenAusDokument(f.doc(), o_);
        auto* himmel = gruppe(links, "Himmel vom Beobachtungsort (Horizontmodus)");
        schalter(himmel, "Aberration", "aberration", o_.aberration);
        schalter(himmel, "Refraktion", "refraktion", o_.refraktion);
        links->addStretch();
        // Each number only while its switch is on.
        const auto koppeln = [](QCheckBox* c, QLineEdit* e) {
            // The initial state is set by hand, because toggled fires only on later changes.
            e->setEnabled(c->isChecked());
            connect(c, &QCheckBox::toggled, e, &QWidget::setEnabled);
        };
        koppeln(tief, helligkeitTief_);
        koppeln(sanft, sanftDauer_);
        koppeln(gl, feinheit_);
        // One switch drives two fields: with the OpenGL switch off, neither the texture fineness
        // nor the night side brightness can be edited.
        koppeln(gl, nachtseite_);

        auto* rechts = new QVBoxLayout;
        spalten->addLayout(rechts);
        auto* ansichtGruppe = gruppe(rechts, "Anzeige in aktueller Ansicht einstellen");
        schalter(ansichtGruppe, "Gilt für alle Ansichten", "alleAnsichten", o_.alleAnsichten);
        schalter(ansichtGruppe, "Sternbilder anzeigen", "anzeigeSternBilder", o_.anzeigeSternBilder);
        schalter(ansichtGruppe, "Sternbildgrenzen anzeigen", "anzeigeSternBildGrenzen", o_.anzeigeSternBildGrenzen);
        schalter(ansichtGruppe, "Spuren anzeigen", "anzeigeSpuren", o_.anzeigeSpuren);
        schalter(ansichtGruppe, "Ekliptisches Koordinatensystem anzeigen", "anzeigeEkKoor", o_.anzeigeEkKoor);
        schalter(ansichtGruppe, "Äquatoriales Koordinatensystem anzeigen", "anzeigeHimmelsKoor", o_.anzeigeHimmelsKoor);
        schalter(ansichtGruppe, "Horizontales Koordinatensystem anzeigen", "anzeigeHoKoor", o_.anzeigeHoKoor);
        schalter(ansichtGruppe, "Position und Geschwindigkeit anzeigen", "anzeigePlanetDaten", o_.anzeigePlanetDaten);
        schalter(ansichtGruppe, "Automatische Ansicht", "immerAutoBild", o_.immerAutoBild);
        schalter(ansichtGruppe, "Namen anzeigen", "anzeigeNamen", o_.anzeigeNamen);
        schalter(ansichtGruppe, "Kameras von anderen Ansichten zeichnen", "kameraZeichnen", o_.kameraZeichnen);
        schalter(ansichtGruppe, "Eigene Kamera zeichnen in anderen Ansichten erlauben", "kameraZeichnenErlauben",
                 o_.kameraZeichnenErlauben);
        schalter(ansichtGruppe, "Ansicht spiegelverkehrt anzeigen", "anzeigeSpiegelVerkehrt", o_.anzeigeSpiegelVerkehrt);
        schalter(ansichtGruppe, "Ansicht kopfstehend anzeigen", "anzeigeKopfStehend", o_.anzeigeKopfStehend);
        schalter(ansichtGruppe, "Datum und Uhrzeit anzeigen", "anzeigeDatum", o_.anzeigeDatum);
        rechts->addStretch();
        inhalt()->addLayout(spalten);
    }

private:
    QVBoxLayout* gruppe(QVBoxLayout* ziel, const char* titel) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        ziel->addWidget(g);
        // The caller adds content to the returned layout, which the group box owns.
        return new QVBoxLayout(g);
    }

    // A check box bound to a field of the record: written back on "OK".
    QCheckBox* schalter(QVBoxLayout* ziel, const char* text, const char* name, bool& wert) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QString::fromUtf8(name));
        c->setChecked(wert);
        ziel->addWidget(c);
        // Stores the address of the bound field of o_; it stays valid because o_ lives as long as
        // the dialog does.
        schalter_.push_back({c, &wert});
        return c;
    }

    // The number before its text, as "m    Mindesthelligkeit ..." reads.
    QLineEdit* feldMitText(QVBoxLayout* ziel, const char* name, const char* text, const QString& wert) {
        auto* zeile = new QHBoxLayout;
        QLineEdit* e = zahlenfeld(QString::fromUtf8(name), 60);
        e->setText(wert);
        zeile->addWidget(e);
        zeile->addWidget(new QLabel(QString::fromUtf8(text), this));
        zeile->addStretch();
        ziel->addLayout(zeile);
        return e;
    }

    // A faulty field leaves the record half read: harmless, as only a complete read is applied.
    bool uebernehmen() override {
        // The || chain stops at the first faulty field. Disabled fields are skipped and keep the
        // value o_ already holds, for example the document's night side brightness while the
        // OpenGL switch is off.
        if (!lesen(helligkeit_, FELD_HELLIGKEIT_DARSTELLUNG, o_.minimalSternHelligkeitDarstellung) ||
            !lesen(helligkeitName_, FELD_HELLIGKEIT_NAME, o_.minimalSternHelligkeitName) ||
            (helligkeitTief_->isEnabled() && !lesen(helligkeitTief_, FELD_HELLIGKEIT_TIEFE, o_.tiefeSterneHelligkeit)) ||
            (sanftDauer_->isEnabled() && !lesen(sanftDauer_, FELD_SANFTMODUS_DAUER, o_.sanftModeDauer)) ||
            (feinheit_->isEnabled() && !lesen(feinheit_, FELD_TEXTUR_FEINHEIT, o_.texturFeinheit)) ||
            (nachtseite_->isEnabled() && !lesen(nachtseite_, FELD_NACHTSEITE, o_.nachtseitenHelligkeit)))
            return false;
        // Switches are written only after every number has been read, so a faulty number leaves
        // all switch fields as they were.
        for (const auto& [c, wert] : schalter_) *wert = c->isChecked();
        // A non-empty message names the problem; nothing outside o_ has been changed yet.
        if (const std::string m = optionenPruefen(o_); !m.empty()) {
            warnen(QString::fromStdString(m));
            return false;
        }
        // Views and configuration come first, then the document's part, then the two values kept
        // outside those calls.
        optionenAnwenden(f_.ansichten(), f_.anwendung().konfiguration, ansicht_, o_);
        optionenInsDokument(f_.doc(), o_);
        f_.doc().nachtseitenHelligkeit = o_.nachtseitenHelligkeit;
        f_.anwendung().alleAnsichten = o_.alleAnsichten;
        return true;
    }

    // The number of the view the dialog was opened from, as given by befehlsAnsichtNummer.
    int ansicht_;
    OptionenEingabe o_;
    // Pairs each check box with its bound field for the write-back in uebernehmen.
    std::vector<std::pair<QCheckBox*, bool*>> schalter_;
    // Assigned in the constructor; uebernehmen dereferences every one of them.
    QLineEdit *helligkeit_, *helligkeitName_, *helligkeitTief_, *sanftDauer_, *feinheit_, *nachtseite_;
};

}  // namespace

// The view's command: the document is not marked busy.
void optionenEinstellen(CMainFrame& f, int) {
    COrbitDialog d(f, befehlsAnsichtNummer(f));
    // A rejected dialog leaves the views and the toolbar untouched, and o_ is discarded with the
    // dialog.
    if (d.exec() != QDialog::Accepted) return;
    f.ansichtenAktualisieren();
    f.befehleAktualisieren();  // the toolbar's switches show the view's new state
}

}  // namespace umw::app
