// The heliocentric law as the integration thread uses it: the perturbers move between the force
// evaluations, so nothing about them can be kept from one evaluation to the next.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/Konstanten.h"
#include "model/Listen.h"
#include "sim/Gravitation.h"

using namespace umw;

namespace {

// Nine perturbers on the planets' distances; bewegen() sets the next of a ring of precomputed
// places, so that the benchmark does not time their computation.
struct Planeten {
    static constexpr int ORTE = 256;
    KoerperListe liste;
    std::vector<double> orte;  // x, y per place and planet
    int index = 0;

    Planeten() {
        const double abstand[9] = {0.39, 0.72, 1.0, 1.52, 5.2, 9.5, 19.2, 30.1, 39.5};
        const double verhaeltnis[9] = {6023600,  408523.71, 328900.56, 3098708,  1047.3486,
                                       3497.898, 22902.98,  19412.24,  135200000};
        for (int i = 0; i < 9; ++i) {
            auto k = std::make_unique<massekoerper>("P", 0, 0, 0, 0, 0, 0, 1, 1);
            k->bewegungsArt = BEWEGUNG_THEORIE;
            k->massenVerhaeltnis = verhaeltnis[i];
            liste.push_back(std::move(k));
        }
        for (int j = 0; j < ORTE; ++j) {
            for (int i = 0; i < 9; ++i) {
                const double w = 1e-5 * j / (abstand[i] * std::sqrt(abstand[i]));
                orte.push_back(abstand[i] * AE * std::cos(w));
                orte.push_back(abstand[i] * AE * std::sin(w));
            }
        }
        bewegen();
    }
    void bewegen() {
        const double* o = &orte[static_cast<std::size_t>(index) * 18];
        for (int i = 0; i < 9; ++i) {
            liste[i]->x = o[2 * i];
            liste[i]->y = o[2 * i + 1];
        }
        index = (index + 1) % ORTE;
    }
};

KoerperListe sonden(int n) {
    KoerperListe l;
    for (int i = 0; i < n; ++i)
        l.push_back(std::make_unique<massekoerper>("S", (1.1 + 0.01 * i) * AE, 0.2 * AE, 0, 0, 29000, 0, 1000, 1));
    return l;
}

// Euler: one evaluation per step, the perturbers placed anew before each.
void BM_EulerBewegteStoerer(benchmark::State& state) {
    const KoerperListe l = sonden(static_cast<int>(state.range(0)));
    Planeten p;
    const KoerperZeiger z = zeigerVon(l), pz = zeigerVon(p.liste);
    for (auto _ : state) {
        schritt(z, pz, true, 60);
        p.bewegen();
        benchmark::DoNotOptimize(l[0]->x);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EulerBewegteStoerer)->Arg(1)->Arg(10)->Unit(benchmark::kNanosecond);

// Runge-Kutta with the perturbers placed at the stages' instants (half-step and end).
void BM_RungeKuttaBewegteStoerer(benchmark::State& state) {
    const KoerperListe l = sonden(static_cast<int>(state.range(0)));
    Planeten p;
    const KoerperZeiger z = zeigerVon(l), pz = zeigerVon(p.liste);
    const StufenPlatzierung stufen = [&p](double) { p.bewegen(); };
    for (auto _ : state) {
        rungeKuttaSchritt(z, pz, true, 60, stufen);
        benchmark::DoNotOptimize(l[0]->x);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RungeKuttaBewegteStoerer)->Arg(1)->Arg(10)->Unit(benchmark::kNanosecond);

}  // namespace
