#include "Dokumentlauf.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <utility>

#include "astro/Textformat.h"
#include "files/Konfiguration.h"
#include "files/KonfigurationDokument.h"
#include "files/Skripttext.h"
#include "files/UmcDatei.h"
#include "model/Konstanten.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::batch {

namespace {

// Largest "ZeitIntervall" a script may set, s.
constexpr double GROESSTES_ZEITINTERVALL = 1e8;
// A run shows its progress once it took this long (s), then at most every half second.
constexpr double FORTSCHRITT_AB = 2.0;
constexpr double FORTSCHRITT_ABSTAND = 0.5;

void batchAusgeben(std::ostream& o, const SkriptUebersetzer& ue) {
    for (const Ausgabezeile& z : ue.ausgabe()) o << z.text << '\n';
}

// Progress on a terminal: one line that rewrites itself and is cleared at the end.
class Fortschritt {
public:
    Fortschritt(std::ostream& o, bool aktiv, double von, double bis)
        : o_(o), aktiv_(aktiv), von_(von), bis_(bis), start_(std::chrono::steady_clock::now()) {}
    ~Fortschritt() {
        if (gezeigt_) o_ << "\r\033[K" << std::flush;
    }
    void melden(double jetzt) {
        if (!aktiv_) return;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (s < FORTSCHRITT_AB || s < naechste_) return;
        naechste_ = s + FORTSCHRITT_ABSTAND;
        const double anteil = bis_ != von_ ? (jetzt - von_) / (bis_ - von_) : 1.0;
        o_ << "\r\033[K" << formatiert("Simulation: %.0f von %.0f s (%.0f %%)", jetzt, bis_, 100 * anteil)
           << std::flush;
        gezeigt_ = true;
    }

private:
    std::ostream& o_;
    bool aktiv_;
    double von_, bis_;
    std::chrono::steady_clock::time_point start_;
    double naechste_ = 0;
    bool gezeigt_ = false;
};

bool konfigurationEinlesen(const std::string& pfad, CumlaufrechenwerkDoc& doc, Ausgaben aus) {
    if (pfad.empty()) return true;
    Konfiguration k;
    AnsichtenVerwaltung ansichten;  // no views to show here: their settings are checked and dropped
    const std::string fehler = konfigurationFuerDokumentLesen(pfad, k, ansichten, doc);
    if (fehler.empty()) return true;
    aus.meldung << "Konfiguration „" << pfad << "“: " << fehler << '\n';
    return false;
}

}  // namespace

std::string tickGrenzeMeldung(double spanne, double schritt) {
    spanne = std::fabs(spanne);
    schritt = std::fabs(schritt);
    if (schritt == 0 || spanne / schritt <= HOECHSTE_TICKS) return "";
    const double noetig = spanne / HOECHSTE_TICKS;
    std::string m = formatiert(
        "Der Lauf über %.6g s bräuchte %.0f Zeitschritte von %.6g s; höchstens %.0f sind "
        "erlaubt. ",
        spanne, std::ceil(spanne / schritt), schritt, HOECHSTE_TICKS);
    if (noetig <= GROESSTES_ZEITINTERVALL)
        m += formatiert("Mit einem „ZeitIntervall“ von mindestens %.6g s im Skript geht es.", noetig);
    else
        m += formatiert("Auch das größte „ZeitIntervall“ (%.0f s) reicht dafür nicht.", GROESSTES_ZEITINTERVALL);
    return m;
}

Dokumentlauf::Dokumentlauf(const std::string& programmOrdner, Ausgaben aus) : aus_(aus) {
    ue_.programmOrdnerSetzen(programmOrdner);
    // Every batch's lines, the first and those after "WeiterNach", as the output window shows them.
    ue_.batchMeldenAn([this](const SkriptUebersetzer& u) {
        fehlerhaft_ += u.fehlerhaft();
        batchAusgeben(aus_.ergebnis, u);
    });
    doc_.uebersetzerSetzen(&ue_);
    // Nobody looks between the ticks.
    doc_.bahnKoerperBeiBedarf = true;
}

int Dokumentlauf::laden(const Aufruf& a) {
    if (istUmcDatei(a.datei)) {
        const UmcErgebnis e = uebersetzteSimulationLesen(doc_, a.datei);
        if (!e.geoeffnet || (!e.meldung.empty() && !doc_.uebersetzt)) {
            aus_.meldung << (e.meldung.empty() ? "Datei lässt sich nicht öffnen" : e.meldung) << '\n';
            return AUFRUF_ODER_DATEI;
        }
        if (!e.meldung.empty()) aus_.meldung << e.meldung << '\n';
        // Read where the window program reads its own configuration after opening.
        if (!konfigurationEinlesen(a.konfiguration, doc_, aus_)) return AUFRUF_ODER_DATEI;
        // The simulation's own clock and settings before those of the configuration.
        if (e.einstellungen) einstellungenAnwenden(doc_, *e.einstellungen);
        laufNachOeffnenVorbereiten(doc_);
        return ERFOLG;
    }
    std::string text;
    if (const std::string f = skripttextLesen(a.datei, text); !f.empty()) {
        aus_.meldung << f << '\n';
        return AUFRUF_ODER_DATEI;
    }
    // Before the translation, as the program reads its configuration at start-up.
    if (!konfigurationEinlesen(a.konfiguration, doc_, aus_)) return AUFRUF_ODER_DATEI;
    ue_.textSetzen(std::move(text));
    int autoStart = 0;
    if (!ue_.neuUebersetzen(autoStart)) return UEBERSETZUNG_FEHLGESCHLAGEN;
    return ERFOLG;
}

// A tick that finds the integration thread behind changes nothing and the next one does not
// advance the time: where the window program's timer simply ticks again, this first waits.
int Dokumentlauf::ticken(double bis, bool zurueck) {
    CumlaufrechenwerkDoc& doc = doc_;
    // A translated simulation without bodies has nothing to run: its listing is that of the start.
    if (!doc.uebersetzt) return ERFOLG;
    auto erreicht = [&] { return zurueck ? doc.laufzeit <= bis : doc.laufzeit >= bis; };
    if (!erreicht() && (zurueck ? doc.zurueck() : doc.vorwaerts()) && doc.zeitSchritt != 0) {
        // A "Pause" ends the run before the target.
        const double ende = !zurueck && doc.pauseZeit > doc.laufzeit ? std::min(bis, doc.pauseZeit) : bis;
        if (const std::string m = tickGrenzeMeldung(ende - doc.laufzeit, doc.zeitSchritt); !m.empty()) {
            aus_.meldung << m << '\n';
            return AUFRUF_ODER_DATEI;
        }
        Fortschritt fortschritt(aus_.meldung, aus_.terminal, doc.laufzeit, ende);
        // Also after the timer stopped: the instant reached is shown once the thread got there.
        bool aktuell = true;
        while (doc.uebersetzt && (!aktuell || (doc.laeuft && !erreicht()))) {
            if (!aktuell) doc.aufRechenzeitWarten(doc.laufzeit);
            aktuell = doc.tick();
            fortschritt.melden(doc.laufzeit);
        }
    }
    if (!doc.uebersetzt) {
        aus_.meldung << "Das Skript hat nach „WeiterNach“ keinen Befehl mehr; die Simulation wurde angehalten.\n";
        return UEBERSETZUNG_FEHLGESCHLAGEN;
    }
    doc.bahnKoerperNachholen();
    return ERFOLG;
}

int Dokumentlauf::status() {
    if (const std::string f = doc_.rechenFehler(); !f.empty()) {
        aus_.meldung << f << '\n';
        return RECHNUNG_ABGEBROCHEN;
    }
    return fehlerhaft_ > 0 ? UEBERSETZUNG_FEHLGESCHLAGEN : ERFOLG;
}

}  // namespace umw::batch
