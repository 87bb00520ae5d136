#include "Ausfuehrung.h"

#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "Dokumentlauf.h"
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
    if (const std::string f = skripttextLesen(a.datei, text); !f.empty()) {
        aus.meldung << f << '\n';
        return AUFRUF_ODER_DATEI;
    }
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    ue.programmOrdnerSetzen(programmOrdner);
    doc.fuerUebersetzungLeeren();
    ue.UebersetzenVorbereiten(text);
    int autoStart = 0;
    const bool ok = ue.Uebersetzen(autoStart);
    for (const Ausgabezeile& z : ue.ausgabe()) aus.ergebnis << z.text << '\n';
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

int simulieren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus) {
    Dokumentlauf lauf(programmOrdner, aus);
    if (const int s = lauf.laden(a); s != ERFOLG) return s;
    if (const int s = lauf.ticken(a.bis, a.zurueck); s != ERFOLG) return s;
    zeilenAusgeben(aus.ergebnis, dokumentKoordinatenListe(lauf.doc()));
    return lauf.status();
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
