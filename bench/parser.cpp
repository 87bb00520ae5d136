// Scanning a large script: preprocessing plus fetching every command and every parameter as a number.
#include <benchmark/benchmark.h>

#include <string>

#include "script/parser/CParser.h"
#include "model/Textzeilen.h"

namespace {

// Cycles through six line patterns with CRLF ends until at least befehle commands are produced;
// the sixth pattern holds two commands, so six lines yield seven and 20,000 commands need about
// 17,143 lines.
std::string grossesSkript(int befehle) {
    static const char* const muster[] = {
        "// Schritt %d\r\nZeitIntervall, 60;\r\n",
        "StartDatum, 2024, 3, 20, 12, 30, 15.5;\r\n",
        "Pause, 12h 30m %ds;\r\n",
        "/* Blockkommentar %d */ Euler;\r\n",
        "Ephemeride, 5h 35m 17.3s, -5° 23' 28\", 1.5e3;\r\n",
        "ZwischenRechnungen, %d; ZeitZone, 1;\r\n",
    };
    std::string s;
    int n = 0;
    for (int i = 0; n < befehle; ++i) {
        char zeile[128];
        // i % 60 fills the %d of the patterns that have one.
        std::snprintf(zeile, sizeof zeile, muster[i % 6], i % 60);
        s += zeile;
        n += (i % 6 == 5) ? 2 : 1;
    }
    return s;
}

void BM_Parser20000Befehle(benchmark::State& state) {
    const std::string skript = grossesSkript(20000);
    int gelesen = 0;
    for (auto _ : state) {
        umw::CParser p;
        p.ParsInit(skript);
        gelesen = 0;
        while (p.ParsHasCommand()) {
            int anzahl = 0, s = 0, e = 0;
            // The command's parameter count and its span s to e are read first, then every
            // parameter is fetched as a number in ±1e300.
            p.ParsGetCommand(anzahl, s, e);
            for (int k = 1; k <= anzahl; ++k) benchmark::DoNotOptimize(p.ParsGetNumber(k, s, e, -1e300, 1e300));
            // Errors from parameters that are not plain numbers are cleared per command, so only
            // errors left after the loop skip the run.
            p.fehlerZuruecksetzen();
            ++gelesen;
            if (!p.ParsNextCommand()) break;
        }
        if (!p.fehler().empty()) state.SkipWithError("Fehler im Skript");
    }
    // The count is the one of the last iteration; every iteration reads the same text.
    state.counters["Befehle"] = gelesen;
    state.SetItemsProcessed(state.iterations() * gelesen);
}
BENCHMARK(BM_Parser20000Befehle)->Unit(benchmark::kMillisecond);

void BM_Fehlerzeilen(benchmark::State& state) {
    // Line lookup of 20,000 errors in a text of 20,000 lines.
    const std::string skript = grossesSkript(20000);
    for (auto _ : state) {
        umw::Textzeilen z(skript);
        long summe = 0;
        // Offsets 40 characters apart, from 0 to 799,960; the sum keeps the lookups from being
        // optimised away.
        for (int i = 0; i < 20000; ++i) summe += z.zeileVon(i * 40);
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Fehlerzeilen)->Unit(benchmark::kMillisecond);

}  // namespace
