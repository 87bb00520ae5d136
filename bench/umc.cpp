#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "files/UmcFormat.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

// A catalogue import as the document holds it: n stars with a line of their own each and one
// shared column list of listenLaenge characters.
std::unique_ptr<CumlaufrechenwerkDoc> katalogDokument(int n, std::size_t listenLaenge) {
    auto doc = std::make_unique<CumlaufrechenwerkDoc>();
    const GeteilterText liste(std::string(listenLaenge, 'S'));
    for (int i = 0; i < n; ++i) {
        auto s = std::make_unique<CStern>("HIP " + std::to_string(i), 1e17 + i, 2e17, 3e17, 5.5);
        s->katalogZeile = std::to_string(i * 0.001) + "\t-12.5\t5.5\tHIP " + std::to_string(i) + "\t0.0123";
        s->katalogSpalten = liste;
        doc->sterne.push_back(std::move(s));
    }
    return doc;
}

// Writing the .umc piece by piece, as the save does (the sink only counts).
void BM_UmcSchreiben(benchmark::State& state) {
    const auto doc = katalogDokument(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        umcSchreiben(*doc, [&bytes](std::string_view stueck) { bytes += stueck.size(); });
    }
    state.counters["Dateigroesse_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UmcSchreiben)->Args({100000, 700000})->Args({100000, 100})->Unit(benchmark::kMillisecond);

// Reading those bytes back into objects, column lists shared again.
void BM_UmcLesen(benchmark::State& state) {
    const std::string bytes =
        umcBytes(*katalogDokument(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1))));
    for (auto _ : state) {
        UmcInhalt inhalt;
        if (umcLesen(bytes, inhalt) != UmcStatus::Gelesen) state.SkipWithError("nicht gelesen");
        benchmark::DoNotOptimize(inhalt.sterne.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UmcLesen)->Args({100000, 700000})->Args({100000, 100})->Unit(benchmark::kMillisecond);

}  // namespace
