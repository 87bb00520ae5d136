// Translating the bundled start-up sky (data/Planetarium.umw) as the window program does at
// start-up: reading the file, emptying the document, preparing and translating. Target: 150 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "files/Skripttext.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace {

const std::string DATEI = std::string(UMW_QUELLEN) + "/data/Planetarium.umw";

void BM_PlanetariumUebersetzen(benchmark::State& state) {
    umw::CumlaufrechenwerkDoc doc;
    umw::SkriptUebersetzer ue(doc);
    int autoStart = 0;
    for (auto _ : state) {
        std::string text;
        if (!umw::skripttextLesen(DATEI, text).empty()) {
            state.SkipWithError("Planetarium.umw fehlt");
            return;
        }
        doc.fuerUebersetzungLeeren();
        ue.UebersetzenVorbereiten(text);
        benchmark::DoNotOptimize(ue.Uebersetzen(autoStart));
    }
    state.counters["fehlerfrei"] = ue.ohneFehler();
    state.counters["fehlerhaft"] = ue.fehlerhaft();
    state.counters["sterne"] = static_cast<double>(doc.sterne.size());
}
BENCHMARK(BM_PlanetariumUebersetzen)->Unit(benchmark::kMillisecond);

}  // namespace
