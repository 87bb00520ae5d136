// Placing theory and element bodies, as the integration thread does after every sub-step:
// each iteration is a new instant, so no per-instant cache of the theories hits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/Konstanten.h"
#include "model/Listen.h"
#include "sim/Bahnen.h"
#include "sim/TheorieStand.h"

using namespace umw;

namespace {

constexpr double START = 2460000.5;
constexpr double SCHRITT = 1.0 / 1440.0;  // one minute
constexpr double DT = 60.0;

KoerperListe theorieKoerper() {
    KoerperListe liste;
    for (int art = 0; art < THEORIE_ARTEN; ++art) {
        auto k = std::make_unique<massekoerper>("K", 0, 0, 0, 0, 0, 0, 1e20, 1.0);
        k->art = art;
        k->bewegungsArt = BEWEGUNG_THEORIE;
        liste.push_back(std::move(k));
    }
    return liste;
}

// Minor planets spread over the main belt, a few near-parabolic comets and Earth satellites.
KoerperListe elementKoerper(int anzahl, int art) {
    KoerperListe liste;
    for (int n = 0; n < anzahl; ++n) {
        auto k = std::make_unique<massekoerper>("E", 0, 0, 0, 0, 0, 0, 0, 1.0);
        k->art = art;
        k->bewegungsArt = BEWEGUNG_ELEMENTE;
        const double e = art == ART_PARABEL ? 0.99 + 0.0001 * (n % 300) : 0.3 * std::fmod(n * 0.618034, 1.0);
        const double a =
            art == ART_ERDSATELLIT ? (6.8e6 + 1e3 * (n % 30000)) / AE : 2.1 + 1.2 * std::fmod(n * 0.414, 1.0);
        k->grosseHalbachse = a;
        k->exzentrizitaet = e;
        k->perihelAbstand = art == ART_PARABEL ? 0.5 + 0.001 * (n % 1000) : (1 - e) * a;
        k->inklination = std::fmod(n * 7.3, 40.0);
        k->perihel = std::fmod(n * 37.1, 360.0);
        k->knoten = std::fmod(n * 53.7, 360.0);
        k->perihelZeit = START - std::fmod(n * 97.3, 1500.0);
        liste.push_back(std::move(k));
    }
    return liste;
}

// All 15 theory bodies (the Sun included) with the conversion into the simulation frame.
void alleTheorieKoerper(benchmark::State& state) {
    const KoerperListe liste = theorieKoerper();
    const KoerperZeiger zeiger = zeigerVon(liste);
    double jd = START;
    for (auto _ : state) {
        alleAusTheorie(zeiger, jd, DT);
        benchmark::DoNotOptimize(liste.back()->x);
        jd += SCHRITT;
    }
}
BENCHMARK(alleTheorieKoerper);

// Right after creation: three instants for the central difference.
void alleTheorieKoerperDtNull(benchmark::State& state) {
    const KoerperListe liste = theorieKoerper();
    const KoerperZeiger zeiger = zeigerVon(liste);
    double jd = START;
    for (auto _ : state) {
        alleAusTheorie(zeiger, jd, 0);
        benchmark::DoNotOptimize(liste.back()->x);
        jd += SCHRITT;
    }
}
BENCHMARK(alleTheorieKoerperDtNull);

// Sun and Earth only: the other theories are not evaluated.
void nurSonneUndErde(benchmark::State& state) {
    KoerperListe alle = theorieKoerper();
    const KoerperZeiger zeiger{alle[ART_SONNE].get(), alle[ART_ERDE].get()};
    double jd = START;
    for (auto _ : state) {
        alleAusTheorie(zeiger, jd, DT);
        benchmark::DoNotOptimize(alle[ART_ERDE]->x);
        jd += SCHRITT;
    }
}
BENCHMARK(nurSonneUndErde);

void elementeEinInstant(benchmark::State& state) {
    const KoerperListe liste = elementKoerper(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const KoerperZeiger zeiger = zeigerVon(liste);
    double jd = START;
    for (auto _ : state) {
        alleAusElementen(zeiger, jd, DT);
        benchmark::DoNotOptimize(liste.back()->x);
        jd += SCHRITT;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(elementeEinInstant)
    ->Args({3000, ART_ELLIPSE})
    ->Args({300, ART_PARABEL})
    ->Args({1000, ART_ERDSATELLIT})
    ->Unit(benchmark::kMillisecond);

}  // namespace
