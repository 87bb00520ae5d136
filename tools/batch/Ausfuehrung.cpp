#include "Ausfuehrung.h"

#include "Lauf.h"

#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "files/Konfiguration.h"
#include "files/KonfigurationDokument.h"
#include "files/Skripttext.h"
#include "files/UmcDatei.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"
#include "sim/Meldungen.h"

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

bool konfigurationEinlesen(const std::string& pfad, CumlaufrechenwerkDoc& doc, Ausgaben aus) {
    if (pfad.empty()) return true;
    Konfiguration k;
    AnsichtenVerwaltung ansichten;  // no views to show here: their settings are checked and dropped
    const std::string fehler = konfigurationFuerDokumentLesen(pfad, k, ansichten, doc);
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
    std::vector<std::string> zeilen;
    const bool ok = skriptUebersetzen(doc, text, &zeilen, nullptr, programmOrdner);
    zeilenAusgeben(aus.ergebnis, zeilen);
    if (!ok) return UEBERSETZUNG_FEHLGESCHLAGEN;
    if (!a.umcAusgabe.empty()) {
        const std::string fehler = uebersetzteSimulationSpeichern(doc, a.umcAusgabe);
        if (!fehler.empty()) {
            aus.meldung << fehler << '\n';
            return AUFRUF_ODER_DATEI;
        }
    }
    return ERFOLG;
}

}  // namespace

// Timer ticks as the run command performs them, until the shown time reaches the target, a
// "Pause" stops the timer or a failed continuation stops the simulation. A tick that finds the
// integration thread behind changes nothing and the next one does not advance the time: where
// the window program's timer simply ticks again, this first waits for the thread.
void ticken(CumlaufrechenwerkDoc& doc, double bis, bool zurueck) {
    auto erreicht = [&] { return zurueck ? doc.laufzeit <= bis : doc.laufzeit >= bis; };
    if (erreicht()) return;
    if (!(zurueck ? doc.zurueck() : doc.vorwaerts())) return;
    if (doc.zeitSchritt == 0) return;
    // Also after the timer stopped: the instant reached is shown once the thread got there.
    bool aktuell = true;
    while (doc.uebersetzt && (!aktuell || (doc.laeuft && !erreicht()))) {
        if (!aktuell) doc.aufRechenzeitWarten(doc.laufzeit);
        aktuell = doc.tick();
    }
}

int simulationLaden(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus, CumlaufrechenwerkDoc& doc,
                    SkriptUebersetzer& ue) {
    ue.programmOrdnerSetzen(programmOrdner);
    // Every batch's lines, the first and those after "WeiterNach", as the output window shows them.
    ue.batchMeldenAn([aus](const SkriptUebersetzer& u) { batchAusgeben(aus.ergebnis, u); });
    doc.uebersetzerSetzen(&ue);

    if (istUmcDatei(a.datei)) {
        const UmcErgebnis e = uebersetzteSimulationLesen(doc, a.datei);
        if (!e.geoeffnet || (!e.meldung.empty() && !doc.uebersetzt)) {
            aus.meldung << (e.meldung.empty() ? "Datei lässt sich nicht öffnen" : e.meldung) << '\n';
            return AUFRUF_ODER_DATEI;
        }
        if (!e.meldung.empty()) aus.meldung << e.meldung << '\n';
        // Read where the window program reads its own configuration after opening.
        if (!konfigurationEinlesen(a.konfiguration, doc, aus)) return AUFRUF_ODER_DATEI;
        laufNachOeffnenVorbereiten(doc);
    } else {
        std::string text;
        if (!skriptLesen(a.datei, text, aus)) return AUFRUF_ODER_DATEI;
        // Before the translation, as the program reads its configuration at start-up.
        if (!konfigurationEinlesen(a.konfiguration, doc, aus)) return AUFRUF_ODER_DATEI;
        ue.textSetzen(std::move(text));
        int autoStart = 0;
        if (!ue.neuUebersetzen(autoStart)) return UEBERSETZUNG_FEHLGESCHLAGEN;
    }
    return ERFOLG;
}

namespace {

int simulieren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus) {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    if (const int status = simulationLaden(a, programmOrdner, aus, doc, ue); status != ERFOLG) return status;

    // A translated simulation without bodies has nothing to run: its listing is that of the start.
    if (doc.uebersetzt) {
        ticken(doc, a.bis, a.zurueck);
        if (!doc.uebersetzt) {
            aus.meldung << "Das Skript hat nach „WeiterNach“ keinen Befehl mehr; die Simulation wurde angehalten.\n";
            return UEBERSETZUNG_FEHLGESCHLAGEN;
        }
    }
    zeilenAusgeben(aus.ergebnis, dokumentKoordinatenListe(doc));
    if (const std::string f = doc.rechenFehler(); !f.empty()) {
        aus.meldung << f << '\n';
        return RECHNUNG_ABGEBROCHEN;
    }
    return ERFOLG;
}

}  // namespace

int ausfuehren(const Aufruf& aufruf, const std::string& programmOrdner, Ausgaben aus) {
    try {
        switch (aufruf.befehl) {
            case Befehl::Hilfe:
                aus.ergebnis << hilfeText();
                return ERFOLG;
            case Befehl::Uebersetzen:
                return uebersetzen(aufruf, programmOrdner, aus);
            case Befehl::Simulieren:
                return simulieren(aufruf, programmOrdner, aus);
        }
    } catch (const std::bad_alloc&) {
        aus.meldung << MELDUNG_KEIN_SPEICHER << '\n';
        return RECHNUNG_ABGEBROCHEN;
    }
    return AUFRUF_ODER_DATEI;
}

}  // namespace umw::batch
