// Commands that bring bodies in from files: minor-planet, comet and satellite orbit lists, and
// translated simulations merged into the current one.
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>

#include "files/UmcDatei.h"
#include "script/Bahndateien.h"
#include "script/BefehleHilfen.h"
#include "script/Lader.h"
#include "script/parser/BefehlsTabelle.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

using namespace befehlshilfe;

namespace {

constexpr const char* NUR_TOLERANT_ODER_STRENG = "nur tolerant oder streng erlaubt";
constexpr const char* KEIN_SPEICHER_AB = "kein freier Arbeitsspeicher ab Zeile";
constexpr const char* NICHT_GEOEFFNET = "Datei konnte nicht geöffnet werden";

// Appends the records' bodies; the line of the record that found no memory, or 0.
int koerperAnlegen(CumlaufrechenwerkDoc& doc, const BahnDateiErgebnis& r) {
    Objektanzahlen n;
    n.koerper = r.datensaetze.size();
    // Without the room the bodies are appended one at a time, and the first that finds none says so.
    (void)doc.platzSchaffen(n);
    for (const BahnDatensatz& d : r.datensaetze) {
        try {
            if (doc.koerperHinzufuegen(koerperAusDatensatz(d, doc.zeitZone, doc.startDatum))) continue;
        } catch (const std::bad_alloc&) {
        }
        return d.zeile;
    }
    return 0;
}

void bahnDateiBefehl(Uebersetzung& u, int nummer, BahnDateiArt art) {
    if (!anzahlPasst(u, nummer)) return;
    // The mode word before the file name.
    LeseModus modus = LeseModus::tolerant;
    if (!leseModusAusWort(u.text(2), modus)) {
        if (!u.fehlerGesetzt()) u.fehler(NUR_TOLERANT_ODER_STRENG);
        return;
    }
    const std::string name = u.text(1);
    const int nameAnfang = u.feldAnfang, nameEnde = u.feldEnde;
    if (u.fehlerGesetzt()) return;
    // Every message of the file refers to its name.
    u.feldAnfang = nameAnfang;
    u.feldEnde = nameEnde;

    // Names of the bodies there are; the reader itself keeps those of the file.
    std::unordered_set<std::string_view> vorhanden;
    vorhanden.reserve(u.doc.koerper.size());
    for (const auto& k : u.doc.koerper) vorhanden.insert(k->name);
    const NamensPruefung vergeben = [&vorhanden](const std::string& n) { return vorhanden.count(n) > 0; };

    const BahnDateiErgebnis r = bahnDateiLesen(art, dateiImProgrammOrdner(u.programmOrdner, name), modus, vergeben);
    const int ohneSpeicher = koerperAnlegen(u.doc, r);
    for (const BahnMeldung& m : r.meldungen) {
        // Messages of lines after the one that found no memory were never reached.
        if (ohneSpeicher > 0 && m.zeile >= ohneSpeicher) break;
        u.fehler(m.text);
    }
    if (ohneSpeicher > 0) u.fehler(KEIN_SPEICHER_AB + std::to_string(ohneSpeicher) + "\n");
    if (!r.datensaetze.empty()) bahnKoerperPlatzieren(u.doc, false);

    // Skipped records leave the command successful; their messages stay listed.
    if (ohneSpeicher == 0 && !r.abgebrochen && modus == LeseModus::tolerant) u.parser.fehlerZuruecksetzen();
}

// "DateiLaden": the objects of a translated simulation join those the script has made so far.
void dateiLaden(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::DateiLaden)) return;
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    const std::size_t theorieVorher = u.doc.theorieKoerper.size();
    const std::size_t elementeVorher = u.doc.elementKoerper.size();
    const UmcErgebnis e = uebersetzteSimulationDazuLaden(u.doc, dateiImProgrammOrdner(u.programmOrdner, name));
    if (!e.geoeffnet) {
        // The reason first (which file, what is wrong with it), then the command's own message:
        // one faulty command.
        if (!e.meldung.empty()) u.hinweis(e.meldung);
        u.fehler(NICHT_GEOEFFNET);
        return;
    }
    // Theory and element bodies stand where the file's instant put them: place them for the
    // shown instant and switch the force law, as the commands that create them do.
    const bool theorie = u.doc.theorieKoerper.size() > theorieVorher;
    if (theorie || u.doc.elementKoerper.size() > elementeVorher) bahnKoerperPlatzieren(u.doc, theorie);
    // A wrong header or a newer version is reported but leaves the command successful.
    if (!e.meldung.empty()) u.hinweis(e.meldung);
}

}  // namespace

std::string dateiImProgrammOrdner(const std::string& ordner, const std::string& name) {
    if (ordner.empty() || ordner.back() == '/') return ordner + name;
    return ordner + "/" + name;
}

bool ladeBefehl(int nummer, Uebersetzung& u) {
    switch (nummer) {
        case befehl::KleinPlanetenLaden:
            bahnDateiBefehl(u, nummer, BahnDateiArt::kleinplaneten);
            return true;
        case befehl::KometenLaden:
            bahnDateiBefehl(u, nummer, BahnDateiArt::kometen);
            return true;
        case befehl::ErdSatellitenLaden:
            bahnDateiBefehl(u, nummer, BahnDateiArt::satelliten);
            return true;
        case befehl::DateiLaden:
            dateiLaden(u);
            return true;
        default:
            return false;
    }
}

}  // namespace umw
