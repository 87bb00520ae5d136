// Cost of the sky position under the mouse, which the window computes at every mouse move:
// random points of a 1280 x 720 view at usual and extreme apertures.
#include <benchmark/benchmark.h>

#include <random>

#include "view/Himmelsort.h"

using namespace umw;

static void BM_HimmelsortUnterMaus(benchmark::State& state) {
    Kamera k;
    k.groesseSetzen(1280, 720);
    const double oeffnung = state.range(0) / 100.0;
    k.oeffnungSetzen(oeffnung, oeffnung * 720 / 1280);
    k.sichtSetzen(0.3, 0.5, 0.8);
    std::mt19937 zufall(5);
    std::uniform_int_distribution<int> x(0, 1279), y(0, 719);
    for (auto _ : state) benchmark::DoNotOptimize(himmelsOrtUnterMaus(k, x(zufall), y(zufall)));
}
// Apertures 0.01, 1 and 2.5 radians.
BENCHMARK(BM_HimmelsortUnterMaus)->Arg(1)->Arg(100)->Arg(250)->Unit(benchmark::kMicrosecond);
