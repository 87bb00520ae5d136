/*
 * Times one engine step over many rockets: two heavy bodies are created first and serve as the
 * target and swing-by body of every rocket, then the rockets follow in the same owning list. A
 * single pointer list holding all of them goes to raketenSchritt with a step of 1.0, and the
 * rockets keep their state across iterations.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Listen.h"
#include "sim/Raketen.h"

using namespace umw;

// One engine step over n rockets cycling through the four steering modes, with two target bodies.
static void BM_RaketenSchritt(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    KoerperListe besitz;
    besitz.push_back(std::make_unique<massekoerper>("Ziel", 1e11, 2e10, 0, 0, 0, 0, 1e24, 1e6));
    besitz.push_back(std::make_unique<massekoerper>("Vorbei", 3e10, 8e10, 1e9, 0, 0, 0, 1e24, 1e6));
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<massekoerper>("Sonde", i * 1e3, 0, 0, 1e4, 2e3 + i, 0, 1e3, 1);
        r->istRakete = true;
        r->motorAn = true;
        // 1 + i % 4 cycles the modes 1, 2, 3, 4 across the rockets.
        r->steuerModus = 1 + i % 4;
        r->schub = 1e-3;
        r->gasGeschwindigkeit = 3000;
        r->treibstoff = 900;
        // The raw pointers stay valid while the vector grows, because the unique_ptr moves but the
        // pointed-to bodies do not.
        r->zielKoerper = besitz[0].get();
        r->swingByKoerper = besitz[1].get();
        r->swingByWinkel = 20;
        besitz.push_back(std::move(r));
    }
    const KoerperZeiger liste = zeigerVon(besitz);
    for (auto _ : state) {
        raketenSchritt(liste, 1.0);
        // Memory is clobbered so the writes made by the step count as observed.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RaketenSchritt)->Arg(10)->Arg(1000);
