// Translating a large script of setting commands: emptying, preparing, one batch and the output lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace {

// Mixed setting commands with comments and sexagesimal numbers; one command in 20 is faulty, so the
// error lines are built as well.
std::string grossesSkript(int befehle) {
    static const char* const muster[] = {
        "// Schritt\nZeitIntervall, 12h 30m %ds;\n",
        "/* Spuren */ ZwischenRechnungen, %d;\n",
        "Einheiten, s, 1, m, 1, m/s, 1;\n",
        "Koordinaten, geozentrisch, Ekliptik, Jahr2000, polar, sexagesimal, Sekunde; // %d\n",
        "Pause, 10° 30' %d.5\";\n",
        "Ephemeride, 100, 0° 50' %d\", 10;\n",
        "StartDatum, 1, 1, 2000, 12, %d, 0;\n",
        "Polar; Karthesisch; RungeKutta4; Euler;\n",
        "ZeitZone, %d;\n",
        "Pos1Pos2, %d; Absolut;\n",
        "DateiAutoStart, Animation; ImpulsAusgleich;\n",
        "Ephemeride, 4, 1, 1; // falsch\n",
    };
    static const int anzahl[] = {1, 1, 1, 1, 1, 1, 1, 4, 1, 2, 2, 1};
    constexpr int MUSTER = sizeof anzahl / sizeof anzahl[0];
    std::string s;
    int n = 0;
    for (int i = 0; n < befehle; ++i) {
        char zeile[160];
        std::snprintf(zeile, sizeof zeile, muster[i % MUSTER], i % 24);
        s += zeile;
        n += anzahl[i % MUSTER];
    }
    return s;
}

void BM_Uebersetzen20000Befehle(benchmark::State& state) {
    const std::string skript = grossesSkript(20000);
    umw::CumlaufrechenwerkDoc doc;
    umw::SkriptUebersetzer ue(doc);
    int autoStart = 0;
    for (auto _ : state) {
        doc.fuerUebersetzungLeeren();
        ue.UebersetzenVorbereiten(skript);
        benchmark::DoNotOptimize(ue.Uebersetzen(autoStart));
    }
    state.counters["fehlerfrei"] = ue.ohneFehler();
    state.counters["fehlerhaft"] = ue.fehlerhaft();
}
BENCHMARK(BM_Uebersetzen20000Befehle)->Unit(benchmark::kMillisecond);

}  // namespace
