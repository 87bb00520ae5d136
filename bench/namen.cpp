// Translating scripts that create many objects of distinct names: every command looks its name up
// before it adds, so the translation stays linear only with indexed names and amortised list growth.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace {

std::string skript(const char* muster, int n) {
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * 48);
    char zeile[128];
    for (int i = 0; i < n; ++i) {
        std::snprintf(zeile, sizeof zeile, muster, i, i, i % 20);
        s += zeile;
    }
    return s;
}

void uebersetzen(benchmark::State& state, const std::string& text) {
    umw::CumlaufrechenwerkDoc doc;
    umw::SkriptUebersetzer ue(doc);
    int autoStart = 0;
    for (auto _ : state) {
        doc.fuerUebersetzungLeeren();
        ue.UebersetzenVorbereiten(text);
        benchmark::DoNotOptimize(ue.Uebersetzen(autoStart));
    }
    state.counters["fehlerfrei"] = ue.ohneFehler();
    state.counters["fehlerhaft"] = ue.fehlerhaft();
}

void BM_Planeten(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    uebersetzen(state, skript("Planet, P%d, %d, 0, 0, 0, %d, 0, 1e20;\n", n));
}
BENCHMARK(BM_Planeten)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Sterne(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    uebersetzen(state, skript("Stern, S%d, %d, 1e18, 0, %d;\n", n));
}
BENCHMARK(BM_Sterne)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
