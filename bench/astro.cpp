// Cost of the planetary, lunar and satellite theories per instant. Every iteration uses
// a new instant, so the per-instant cache of the planets never hits.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/Bahnbewegung.h"
#include "astro/GalileischeMonde.h"
#include "astro/Kepler.h"
#include "astro/Mond.h"
#include "astro/Nutation.h"
#include "astro/Parabelnaehe.h"
#include "astro/Planeten.h"
#include "astro/Pluto.h"
#include "astro/SinCos.h"
#include "astro/Theorien.h"

using namespace umw;

namespace {

// Julian date at which every benchmark in this file starts; each keeps its own jd, so one
// benchmark's iteration count never shifts another's instants.
constexpr double START = 2460000.5;
// In days, since jd counts days: 1/1440 of a day is one minute. After 1,000,000 iterations jd has
// moved about 694 days past START.
constexpr double SCHRITT = 1.0 / 1440.0;  // one minute

void alleTheorieKoerper(benchmark::State& state) {
    // Declared outside the loop so every call fills the same TheorieOrte; DoNotOptimize on it
    // keeps the compiler from dropping a call whose only effect is writing orte.
    TheorieOrte orte;
    double jd = START;
    for (auto _ : state) {
        theorieOrte(jd, orte);
        benchmark::DoNotOptimize(orte);
        jd += SCHRITT;
    }
}
BENCHMARK(alleTheorieKoerper);

void alleTheorieKoerperGalileiVonDerErde(benchmark::State& state) {
    TheorieOrte orte;
    double jd = START;
    for (auto _ : state) {
        // Same loop as alleTheorieKoerper, except that a default-constructed GalileiOptionen is
        // passed, so the two results give the cost of this overload against the other.
        theorieOrte(jd, orte, GalileiOptionen{});
        benchmark::DoNotOptimize(orte);
        jd += SCHRITT;
    }
}
BENCHMARK(alleTheorieKoerperGalileiVonDerErde);

void planet(benchmark::State& state) {
    // The argument is cast to Planet; DenseRange(0, PLANETEN_ANZAHL - 1) registers one instance
    // for each value from 0 up to PLANETEN_ANZAHL - 1.
    const Planet p = static_cast<Planet>(state.range(0));
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(planetOrt(p, jd));
        jd += SCHRITT;
    }
}
BENCHMARK(planet)->DenseRange(0, PLANETEN_ANZAHL - 1);

void achtPlanetenZusammen(benchmark::State& state) {
    // Holds allePlaneten's output, one Kugel per planet; its time can be set against the sum of
    // the single planet instances.
    std::array<Kugel, PLANETEN_ANZAHL> orte;
    double jd = START;
    for (auto _ : state) {
        allePlaneten(jd, orte);
        benchmark::DoNotOptimize(orte);
        jd += SCHRITT;
    }
}
BENCHMARK(achtPlanetenZusammen);

void erdeJ2000Reihe(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(erdeJ2000(jd));
        jd += SCHRITT;
    }
}
BENCHMARK(erdeJ2000Reihe);

void pluto(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plutoOrt(jd));
        jd += SCHRITT;
    }
}
BENCHMARK(pluto);

void mond(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mondOrt(jd));
        jd += SCHRITT;
    }
}
BENCHMARK(mond);

void nutationAllein(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nutation(jd));
        jd += SCHRITT;
    }
}
BENCHMARK(nutationAllein);

void galileiImRaum(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        // Two-flag options, both false; galileiNurOrte adds a third flag set to true, and
        // galileiVonDerErde uses the default options.
        benchmark::DoNotOptimize(galileischeMonde(jd, {false, false}));
        jd += SCHRITT;
    }
}
BENCHMARK(galileiImRaum);

// Only the places, as the integration thread's orbit fits ask for them.
void galileiNurOrte(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        // This overload takes the instant as TDTage, converted from jd on every iteration, so the
        // conversion is part of the measured time.
        benchmark::DoNotOptimize(galileischeMonde(TDTage::ausJD(jd), {false, false, true}));
        jd += SCHRITT;
    }
}
BENCHMARK(galileiNurOrte);

void galileiVonDerErde(benchmark::State& state) {
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(galileischeMonde(jd));
        jd += SCHRITT;
    }
}
BENCHMARK(galileiVonDerErde);

void ellipseOhneGeozentrisch(benchmark::State& state) {
    // The fields are set one by one; any field not set keeps its Bahnelemente default. With e
    // below 1 the ellipse routine is the one called.
    Bahnelemente el;
    el.a = 2.2091404;
    el.e = 0.8502196;
    el.i = 11.94524;
    el.knoten = 334.75006;
    el.perihel = 186.23352;
    el.perihelZeit = 2448193.04502;
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ellipsenOrt(el, jd));
        jd += SCHRITT;
    }
}
BENCHMARK(ellipseOhneGeozentrisch);

void fastParabolischOhneGeozentrisch(benchmark::State& state) {
    // Perihel distance q is given in place of a, with e just below 1. perihelZeit lies 30 days
    // after START, so at one minute per iteration perihel is reached after 30 × 1440 = 43,200
    // iterations.
    Bahnelemente el;
    el.q = 0.9;
    el.e = 0.995;
    el.i = 40;
    el.knoten = 20;
    el.perihel = 100;
    el.perihelZeit = START + 30;
    double jd = START;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fastParabolischerOrt(el, jd));
        jd += SCHRITT;
    }
}
BENCHMARK(fastParabolischOhneGeozentrisch);

}  // namespace

namespace {

void sinCosSchnell(benchmark::State& state) {
    // The results are summed into s and c so no call can be dropped. Arguments grow in steps of
    // 2.3456789, so i = 999 gives about 2343.4, and the inputs span many periods rather than one.
    double x = 0.1, s = 0, c = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            double a, b;
            schnellSinCos(x + i * 2.3456789, a, b);
            s += a;
            c += b;
        }
        x += 0.37;
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(c);
    }
    // 1000 pairs per iteration, so the report gives pairs per second, directly comparable with
    // sinCosBibliothek.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(sinCosSchnell);

// Same arguments, step and accumulation as sinCosSchnell, with std::sin and std::cos in place of
// schnellSinCos.
void sinCosBibliothek(benchmark::State& state) {
    double x = 0.1, s = 0, c = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const double y = x + i * 2.3456789;
            s += std::sin(y);
            c += std::cos(y);
        }
        x += 0.37;
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(sinCosBibliothek);

}  // namespace
