// Cost of one line of the coordinate listing: frame transformation and the texts.
#include <benchmark/benchmark.h>

#include "astro/Ausgabe.h"
#include "astro/Kalender.h"
#include "astro/Zeittexte.h"

using namespace umw;

// All three switches are on, so each call goes through the geocentric, the ecliptic and the
// equinox-of-date steps together. jd moves by 1e-3 day (86.4 s) per iteration, so no two calls see
// the same time.
static void BM_AusgabeAlleSchalter(benchmark::State& state) {
    AusgabeArt art;
    art.geozentrisch = art.ekliptikal = art.datumsAequinoktium = true;
    const Bewegung b{vektor{1.2e11, -7e10, 3e9}, vektor{1.1e4, 2.5e4, -3e2}};
    const vektor erde{1.4e11, 2e10, 1e6};
    double jd = 2460000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ausgabeTransformieren(b, jd, art, erde));
        jd += 1e-3;
    }
}
BENCHMARK(BM_AusgabeAlleSchalter);

// x starts negative and grows by 0.001 per iteration, so the last digits change on every call.
// After 123457 iterations x crosses zero (-123.456789 + 123.457), and both texts then take
// positive input.
static void BM_GradUndStundenText(benchmark::State& state) {
    double x = -123.456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gradText(x, GENAUIGKEIT_VOLL));
        benchmark::DoNotOptimize(stundenText(x, GENAUIGKEIT_VOLL));
        x += 0.001;
    }
}
BENCHMARK(BM_GradUndStundenText);

static void BM_DatumText(benchmark::State& state) {
    Kalenderdatum d{2460000.123, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(datumText(d, true));
        d.jd += 0.37;
    }
}
BENCHMARK(BM_DatumText);

// Multiplying by 1.0000001 keeps x near 1.23e11 while its low digits change on every call.
static void BM_ZahlTextVoll(benchmark::State& state) {
    double x = 1.2345678901234567e11;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahlText(x, true));
        x *= 1.0000001;
    }
}
BENCHMARK(BM_ZahlTextVoll);
