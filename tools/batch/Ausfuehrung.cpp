#include "Ausfuehrung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Bilder.h"
#include "astro/Textformat.h"
#include "files/Konfiguration.h"
#include "files/KonfigurationDokument.h"
#include "files/Skripttext.h"
#include "files/UmcDatei.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"
#include "sim/Meldungen.h"
#include "Katalog.h"

namespace umw::batch {

namespace {

void zeilenAusgeben(std::ostream& o, const std::vector<std::string>& zeilen) {
    for (const std::string& z : zeilen) o << z << '\n';
}

void batchAusgeben(std::ostream& o, const SkriptUebersetzer& ue) {
    for (const Ausgabezeile& z : ue.ausgabe()) o << z.text << '\n';
}

bool skriptLesen(const std::string& pfad, std::string& text, Ausgaben aus) {
    const std::string fehler = skripttextLesen(pfad, text);
    if (fehler.empty()) return true;
    aus.meldung << fehler << '\n';
    return false;
}

// Without views to show, the views' settings of the file are checked and dropped.
bool konfigurationEinlesen(const std::string& pfad, CumlaufrechenwerkDoc& doc, Ausgaben aus,
                           AnsichtenVerwaltung* ansichten = nullptr) {
    if (pfad.empty()) return true;
    Konfiguration k;
    AnsichtenVerwaltung verworfen;
    const std::string fehler = konfigurationFuerDokumentLesen(pfad, k, ansichten ? *ansichten : verworfen, doc);
    if (fehler.empty()) return true;
    aus.meldung << "Konfiguration „" << pfad << "“: " << fehler << '\n';
    return false;
}

// A slip in the arguments must not overwrite the script with the binary file.
bool dieselbeDatei(const std::string& a, const std::string& b) {
    std::error_code f;
    return std::filesystem::equivalent(a, b, f) && !f;
}

int uebersetzen(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus) {
    if (!a.umcAusgabe.empty() && dieselbeDatei(a.datei, a.umcAusgabe)) {
        aus.meldung << "Die übersetzte Simulation kann nicht in das Skript „" << a.datei
                    << "“ selbst geschrieben werden.\n";
        return AUFRUF_ODER_DATEI;
    }
    std::string text;
    if (!skriptLesen(a.datei, text, aus)) return AUFRUF_ODER_DATEI;
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    ue.programmOrdnerSetzen(programmOrdner);
    doc.fuerUebersetzungLeeren();
    ue.UebersetzenVorbereiten(text);
    int autoStart = 0;
    const bool ok = ue.Uebersetzen(autoStart);
    batchAusgeben(aus.ergebnis, ue);
    if (!ok) return UEBERSETZUNG_FEHLGESCHLAGEN;
    // The commands that were accepted make a simulation the window program would save too.
    if (!a.umcAusgabe.empty()) {
        const std::string fehler = uebersetzteSimulationSpeichern(doc, a.umcAusgabe);
        if (!fehler.empty()) {
            aus.meldung << fehler << '\n';
            return AUFRUF_ODER_DATEI;
        }
    }
    return ue.fehlerhaft() > 0 ? UEBERSETZUNG_FEHLGESCHLAGEN : ERFOLG;
}

// Largest "ZeitIntervall" a script may set, s.
constexpr double GROESSTES_ZEITINTERVALL = 1e8;
// A run shows its progress once it took this long (s), then at most every half second.
constexpr double FORTSCHRITT_AB = 2.0;
constexpr double FORTSCHRITT_ABSTAND = 0.5;

// Progress on a terminal: one line that rewrites itself and is cleared at the end.
class Fortschritt {
public:
    Fortschritt(std::ostream& o, bool aktiv, double von, double bis)
        : o_(o), aktiv_(aktiv), von_(von), bis_(bis), start_(std::chrono::steady_clock::now()) {}
    ~Fortschritt() {
        if (gezeigt_) o_ << "\r\033[K" << std::flush;
    }
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;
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

}  // namespace

std::string anzahlText(double n) {
    if (!(n >= 0)) return "0";
    // Up to a thousand billion as grouped digits, beyond as a power of ten: never a number of
    // hundreds of digits, never "inf".
    if (n < 1e15) {
        const std::string ziffern = formatiert("%.0f", std::ceil(n));
        std::string t;
        for (std::size_t i = 0; i < ziffern.size(); ++i) {
            if (i > 0 && (ziffern.size() - i) % 3 == 0) t += '.';
            t += ziffern[i];
        }
        return t;
    }
    return "";
}

namespace {

// spanne / schritt as "etwa m · 10^k", also where the quotient itself would overflow.
std::string quotientText(double spanne, double schritt) {
    const double q = spanne / schritt;
    if (std::isfinite(q) && q < 1e15) return anzahlText(q);
    const double lg = std::log10(spanne) - std::log10(schritt);
    int k = static_cast<int>(std::floor(lg));
    double m = std::pow(10.0, lg - k);
    if (m >= 9.95) {
        m /= 10;
        ++k;
    }
    std::string mantisse = formatiert("%.1f", m);
    for (char& c : mantisse) c = c == '.' ? ',' : c;
    return "etwa " + mantisse + " · 10^" + std::to_string(k);
}

// A time in the script's time unit, with the unit said when it is not the second.
std::string inEinheit(double sekunden, double zeitEinheit) {
    if (!(zeitEinheit > 0) || zeitEinheit == 1) return formatiert("%.6g s", sekunden);
    return formatiert("%.6g Zeiteinheiten des Skripts (je ", sekunden / zeitEinheit) +
           formatiert("%.6g s)", zeitEinheit);
}

}  // namespace

std::string tickGrenzeMeldung(double spanne, double schritt, double zeitEinheit) {
    spanne = std::fabs(spanne);
    schritt = std::fabs(schritt);
    if (!(schritt > 0) || !std::isfinite(spanne) || spanne / schritt <= HOECHSTE_TICKS) return "";
    const double noetig = spanne / HOECHSTE_TICKS;
    // The limit said as the stretch of simulated time it allows with this step.
    std::string m = formatiert("Der Lauf über %.6g s bräuchte ", spanne) + quotientText(spanne, schritt) +
                    " Zeitschritte von " + inEinheit(schritt, zeitEinheit) + "; erlaubt sind höchstens " +
                    anzahlText(HOECHSTE_TICKS) + formatiert(", mit diesem „ZeitIntervall“ also ein Lauf über %.6g s. ",
                                                            schritt * HOECHSTE_TICKS);
    if (noetig <= GROESSTES_ZEITINTERVALL)
        m += "Mit einem „ZeitIntervall“ von mindestens " + inEinheit(noetig, zeitEinheit) + " im Skript geht es.";
    else
        m += "Auch das größte „ZeitIntervall“, " + inEinheit(GROESSTES_ZEITINTERVALL, zeitEinheit) +
             ", reicht dafür nicht.";
    return m;
}

int ganzenLaufPruefen(const CumlaufrechenwerkDoc& doc, double letztesZiel, bool zurueck, Ausgaben aus) {
    if (!doc.uebersetzt) return ERFOLG;
    const double schritt = doc.laeuft ? doc.zeitSchritt : doc.schrittweite;
    const bool erreicht = zurueck ? doc.laufzeit <= letztesZiel : doc.laufzeit >= letztesZiel;
    if (erreicht) return ERFOLG;
    // A "Pause" ends the run before, as in ticken.
    const double ende = !zurueck && doc.pauseZeit > doc.laufzeit ? std::min(letztesZiel, doc.pauseZeit) : letztesZiel;
    if (const std::string m = tickGrenzeMeldung(ende - doc.laufzeit, schritt, doc.zeitEinheit); !m.empty()) {
        aus.meldung << m << '\n';
        return AUFRUF_ODER_DATEI;
    }
    return ERFOLG;
}

double laufZiel(double bis, bool zurueck) {
    return zurueck ? std::min(bis, 0.0) : std::max(bis, 0.0);
}

// A tick that finds the integration thread behind changes nothing and the next one does not
// advance the time: where the window program's timer simply ticks again, this first waits for
// the thread.
int ticken(CumlaufrechenwerkDoc& doc, double bis, bool zurueck, Ausgaben aus) {
    auto erreicht = [&] { return zurueck ? doc.laufzeit <= bis : doc.laufzeit >= bis; };
    // The run commands toggle: a run still going from the previous call must not be stopped.
    if (!erreicht() && (doc.laeuft || (zurueck ? doc.zurueck() : doc.vorwaerts())) && doc.zeitSchritt != 0) {
        // A "Pause" ends the run before the target.
        const double ende = !zurueck && doc.pauseZeit > doc.laufzeit ? std::min(bis, doc.pauseZeit) : bis;
        if (const std::string m = tickGrenzeMeldung(ende - doc.laufzeit, doc.zeitSchritt, doc.zeitEinheit); !m.empty()) {
            aus.meldung << m << '\n';
            return AUFRUF_ODER_DATEI;
        }
        Fortschritt fortschritt(aus.meldung, aus.terminal, doc.laufzeit, ende);
        // Also after the timer stopped: the instant reached is shown once the thread got there.
        bool aktuell = true;
        while (doc.uebersetzt && (!aktuell || (doc.laeuft && !erreicht()))) {
            // Waiting for the end at once (or until the progress is due) spares a wake-up per
            // recorded interval; the ticks then catch up.
            if (!aktuell) doc.aufRechenzeitWarten(zurueck ? doc.laufzeit : ende, FORTSCHRITT_ABSTAND);
            aktuell = doc.tick();
            fortschritt.melden(doc.laufzeit);
        }
    }
    doc.bahnKoerperNachholen();
    return ERFOLG;
}

int endStatus(CumlaufrechenwerkDoc& doc, int fehlerhaft, Ausgaben aus) {
    if (const std::string f = doc.rechenFehler(); !f.empty()) {
        aus.meldung << f << '\n';
        return RECHNUNG_ABGEBROCHEN;
    }
    return fehlerhaft > 0 ? UEBERSETZUNG_FEHLGESCHLAGEN : ERFOLG;
}

int simulationOeffnen(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus, CumlaufrechenwerkDoc& doc,
                      SkriptUebersetzer& ue, AnsichtenVerwaltung* ansichten, int* fehlerhaft) {
    ue.programmOrdnerSetzen(programmOrdner);
    if (ansichten) ue.ansichtenSetzen(*ansichten);
    // Every batch's lines, the first and those after "WeiterNach", as the output window shows them.
    ue.batchMeldenAn([aus, fehlerhaft](const SkriptUebersetzer& u) {
        if (fehlerhaft) *fehlerhaft += u.fehlerhaft();
        batchAusgeben(aus.ergebnis, u);
    });
    doc.uebersetzerSetzen(&ue);
    // Nobody looks between the ticks.
    doc.bahnKoerperBeiBedarf = true;

    if (istUmcDatei(a.datei)) {
        const UmcErgebnis e = uebersetzteSimulationLesen(doc, a.datei);
        if (!e.geoeffnet || (!e.meldung.empty() && !doc.uebersetzt)) {
            aus.meldung << (e.meldung.empty() ? "Datei lässt sich nicht öffnen" : e.meldung) << '\n';
            return AUFRUF_ODER_DATEI;
        }
        if (!e.meldung.empty()) aus.meldung << e.meldung << '\n';
        // The file's clock and settings are in the document now. What the user names on the
        // command line wins over them: the configuration's keys go on top, the keys it lacks
        // keep the file's values.
        const int zone = doc.zeitZone;
        if (!konfigurationEinlesen(a.konfiguration, doc, aus, ansichten)) return AUFRUF_ODER_DATEI;
        // Another zone shows the saved instant in other local hours; it does not move it.
        if (doc.zeitZone != zone) {
            doc.startDatum.jd += (doc.zeitZone - zone) / 24.0;
            doc.datenBerechnen();
        }
        laufNachOeffnenVorbereiten(doc);
        return ERFOLG;
    }
    std::string text;
    if (!skriptLesen(a.datei, text, aus)) return AUFRUF_ODER_DATEI;
    // Before the translation, as the program reads its configuration at start-up.
    if (!konfigurationEinlesen(a.konfiguration, doc, aus, ansichten)) return AUFRUF_ODER_DATEI;
    ue.textSetzen(std::move(text));
    int autoStart = 0;
    if (!ue.neuUebersetzen(autoStart)) return UEBERSETZUNG_FEHLGESCHLAGEN;
    return ERFOLG;
}

namespace {

int simulieren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus) {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    int fehlerhaft = 0;
    if (const int status = simulationOeffnen(a, programmOrdner, aus, doc, ue, nullptr, &fehlerhaft); status != ERFOLG)
        return status;
    // A translated simulation without bodies has nothing to run: its listing is that of the start.
    if (doc.uebersetzt) {
        if (const int status = ticken(doc, a.bis, a.zurueck, aus); status != ERFOLG) return status;
        if (!doc.uebersetzt) {
            aus.meldung << MELDUNG_NACH_WEITERNACH << '\n';
            return UEBERSETZUNG_FEHLGESCHLAGEN;
        }
    }
    zeilenAusgeben(aus.ergebnis, dokumentKoordinatenListe(doc));
    return endStatus(doc, fehlerhaft, aus);
}

}  // namespace

int ausfuehren(const Aufruf& aufruf, const std::string& programmOrdner, Ausgaben aus) {
    // memory that runs out is caught where every subcommand's is (main)
    switch (aufruf.befehl) {
        case Befehl::Hilfe:
            aus.ergebnis << hilfeText() << katalogHilfeText();
            return ERFOLG;
        case Befehl::Uebersetzen:
            return uebersetzen(aufruf, programmOrdner, aus);
        case Befehl::Simulieren:
            return simulieren(aufruf, programmOrdner, aus);
        case Befehl::Bild:
            return bildAusfuehren(aufruf, programmOrdner, aus);
        case Befehl::Film:
            return filmAusfuehren(aufruf, programmOrdner, aus);
    }
    return AUFRUF_ODER_DATEI;
}

}  // namespace umw::batch
