// Force laws and integrators. Figures: time per force evaluation or step; items are body-steps.
#include <benchmark/benchmark.h>

#include <random>

#include "model/Konstanten.h"
#include "model/Listen.h"
#include "sim/Gravitation.h"
#include "sim/Kraftrechner.h"
#include "sim/NKoerperReferenz.h"

using namespace umw;

namespace {

// A cluster of n integrated bodies a few AU across, none touching.
KoerperListe haufen(int n, unsigned saat = 1) {
    // The fixed seed, 1 unless given, yields the same cluster for a given n on every run, so
    // BM_NKoerperKraft and BM_NKoerperKraftReferenz time identical bodies.
    std::mt19937_64 zufall(saat);
    // Each coordinate is drawn independently: positions fill a cube 10 AE wide centred on the
    // origin, velocity components lie within ±3e4, and masses span seven decades.
    std::uniform_real_distribution<double> ort(-5 * AE, 5 * AE), geschw(-3e4, 3e4), masse(1e20, 1e27);
    KoerperListe l;
    for (int i = 0; i < n; ++i)
        l.push_back(std::make_unique<massekoerper>("K", ort(zufall), ort(zufall), ort(zufall), geschw(zufall),
                                                   geschw(zufall), geschw(zufall), masse(zufall), 1e6));
    return l;
}

// Nine perturbers on the planets' distances.
KoerperListe planeten() {
    // Each distance d is split as x = 0.6 d AE and y = 0.8 d AE, and since 0.6² + 0.8² = 1 the
    // body lies exactly d AE from the origin; for example, 5.2 gives x = 3.12 AE, y = 4.16 AE, |r|
    // = 5.2 AE.
    const double abstand[9] = {0.39, 0.72, 1.0, 1.52, 5.2, 9.5, 19.2, 30.1, 39.5};
    const double verhaeltnis[9] = {6023600,  408523.71, 328900.56, 3098708,  1047.3486,
                                   3497.898, 22902.98,  19412.24,  135200000};
    KoerperListe l;
    for (int i = 0; i < 9; ++i) {
        // The constructor puts every perturber at rest in the z = 0 plane.
        auto k = std::make_unique<massekoerper>("P", abstand[i] * AE * 0.6, abstand[i] * AE * 0.8, 0, 0, 0, 0, 1, 1);
        k->bewegungsArt = BEWEGUNG_THEORIE;
        k->massenVerhaeltnis = verhaeltnis[i];
        l.push_back(std::move(k));
    }
    return l;
}

void BM_NKoerperKraft(benchmark::State& state) {
    // The bodies are built once, outside the timed loop, so only the force evaluation is measured.
    const KoerperListe l = haufen(static_cast<int>(state.range(0)));
    // The empty list keine is passed as the perturbers, so only the mutual forces of the cluster
    // are computed.
    const KoerperZeiger z = zeigerVon(l), keine;
    Kraftrechner rechner;
    for (auto _ : state) {
        rechner.beschleunigungen(z, keine, false);
        // The result is written into the bodies, so one force component is marked as used to keep
        // the call from being optimised away.
        benchmark::DoNotOptimize(l[0]->kraft[0]);
    }
    // Items are body evaluations: 1000 iterations at n = 100 report 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NKoerperKraft)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The plain array-order evaluation, for comparison.
void BM_NKoerperKraftReferenz(benchmark::State& state) {
    // The same seed and n give the same bodies as in BM_NKoerperKraft, so the two timings compare
    // directly.
    const KoerperListe l = haufen(static_cast<int>(state.range(0)));
    const KoerperZeiger z = zeigerVon(l);
    for (auto _ : state) {
        nKoerperKraefteReferenz(z);
        benchmark::DoNotOptimize(l[0]->kraft[0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NKoerperKraftReferenz)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The template flags choose the scheme and the law at compile time, so the branch inside the loop
// is constant in each instantiation.
template <bool rungeKutta, bool helio>
void BM_Schritt(benchmark::State& state) {
    const KoerperListe l = haufen(static_cast<int>(state.range(0)));
    // Without the heliocentric law the perturber list stays empty, and the step sees only the
    // cluster.
    const KoerperListe p = helio ? planeten() : KoerperListe{};
    const KoerperZeiger z = zeigerVon(l), pz = zeigerVon(p);
    for (auto _ : state) {
        if (rungeKutta)
            rungeKuttaSchritt(z, pz, helio, 60);
        else
            schritt(z, pz, helio, 60);
        // The bodies are never reset, so each iteration continues from the state the previous one
        // left.
        benchmark::DoNotOptimize(l[0]->x);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Schritt<false, false>)
    ->Name("BM_EulerNKoerper")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt<true, false>)
    ->Name("BM_RungeKuttaNKoerper")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
// Only this variant also runs a single body, which measures the perturbers' cost with almost no
// mutual forces.
BENCHMARK(BM_Schritt<false, true>)
    ->Name("BM_EulerHeliozentrisch9Stoerer")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
// Only two sizes run here, the most expensive combination.
BENCHMARK(BM_Schritt<true, true>)
    ->Name("BM_RungeKuttaHeliozentrisch9Stoerer")
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
