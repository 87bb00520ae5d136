// Feeds arbitrary bytes as a script through preprocessing and fetches every command and parameter as text,
// number and integer, plus the standalone readers and the editor helpers. Offsets must stay inside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "script/parser/CParser.h"
#include "script/parser/Editorhilfen.h"
#include "model/Textzeilen.h"
#include "model/Zahlen.h"

namespace {

// Traps instead of returning, so libFuzzer records the input as a crash.
void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

// A range passes only if 0 <= anfang <= ende <= laenge; an empty range at the very end, such as
// (n, n), still passes.
void bereichPruefen(int anfang, int ende, int laenge) {
    pruefen(0 <= anfang && anfang <= ende && ende <= laenge);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace umw;
    const std::string text(reinterpret_cast<const char*>(daten), groesse);

    CParser p;
    p.ParsInit(text);
    const int n = p.laenge();
    pruefen(!p.fehlerGesetzt());
    int befehle = 0;
    while (p.ParsHasCommand()) {
        // Counting commands against n catches a loop that never moves on: more than n commands
        // would trap.
        pruefen(++befehle <= n);
        int anzahl = 0, s = 0, e = 0;
        const int nr = p.ParsGetCommand(anzahl, s, e);
        pruefen(nr >= -1 && nr <= 55 && anzahl >= 0);
        bereichPruefen(s, e, n);
        bereichPruefen(p.ParsCommandStart(), p.ParsCommandEnd(), n);
        // k runs from 0 to anzahl + 1, so the index one past the last parameter is fetched too.
        for (int k = 0; k <= anzahl + 1; ++k) {
            // Clearing the flag before each fetch lets each check see only the outcome of that
            // fetch.
            p.fehlerZuruecksetzen();
            const std::string par = p.ParsGetParameter(k, s, e);
            bereichPruefen(s, e, n);
            pruefen(par.empty() == p.fehlerGesetzt());
            p.fehlerZuruecksetzen();
            p.ParsGetNumber(k, s, e, -1e300, 1e300);
            p.fehlerZuruecksetzen();
            p.ParsGetNumber(k, s, e, 0, 1, false);
            p.fehlerZuruecksetzen();
            p.ParsGetInteger(k, s, e, -1000000, 1000000);
            bereichPruefen(s, e, n);
        }
        p.fehlerZuruecksetzen();
        if (!p.ParsNextCommand()) break;
    }
    for (const CError& f : p.fehler()) {
        bereichPruefen(f.parameterAnfang, f.parameterEnde, n);
        bereichPruefen(f.befehlAnfang, f.befehlEnde, n);
        pruefen(!f.meldung.empty());
    }

    std::string m;
    const double z = TextZuZahl(text, true, -1e300, 1e300, m);
    // Fails only for NaN.
    pruefen(z == z);
    TextZuZahl(text, false, 0, 1, m);
    TextZuGanzzahl(text, -5, 5, m);

    const Textzeilen zeilen(text);
    pruefen(static_cast<int>(zeilen.text().size()) == n);
    for (const CError& f : p.fehler()) {
        const int zeile = zeilen.zeileVon(f.parameterAnfang);
        pruefen(zeile >= 0 && zeile < zeilen.anzahl());
        // The result is discarded, so this call is exercised only for crashes.
        zeilen.zeile(zeile, 2000);
    }
    const Syntaxbereiche b = syntaxBereiche(text);
    for (const Bereich& r : b.kommentare) bereichPruefen(r.anfang, r.ende, n);
    for (const Bereich& r : b.befehlsworte) bereichPruefen(r.anfang, r.ende, n);
    // Both positions come from groesse modulo a prime, so neither exceeds the text length.
    hilfeKontext(zeilen.text(), static_cast<int>(groesse % 97), static_cast<int>(groesse % 89));
    return 0;
}
