// Integration run and timer tick of the document.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "sim/BahnCache.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

massekoerper& koerperAnhaengen(CumlaufrechenwerkDoc& doc, std::unique_ptr<massekoerper> k) {
    massekoerper& r = *k;
    if (!doc.koerperHinzufuegen(std::move(k))) std::abort();
    return r;
}

// The 15 bodies of the solar system, placed at the start date as the translator does.
void sonnenSystem(CumlaufrechenwerkDoc& doc) {
    static const double massenVerhaeltnis[] = {1,     6023600, 408523.5, 332946, 27068700, 3098710, 1047.35, 3498.5,
                                               22869, 19314,   1.36e8,   2.1e7,  3.9e7,    1.3e7,   1.8e7};
    for (int art = ART_SONNE; art <= ART_KALLISTO; ++art) {
        auto k = std::make_unique<massekoerper>("K" + std::to_string(art), 0, 0, 0, 0, 0, 0, 1e24, 1e6);
        k->art = art;
        k->bewegungsArt = BEWEGUNG_THEORIE;
        k->massenVerhaeltnis = massenVerhaeltnis[art];
        ausTheorie(*k, doc.weltDatum.jd, 0);
        koerperAnhaengen(doc, std::move(k));
    }
    doc.heliozentrisch = true;
}

void integrierteKoerper(CumlaufrechenwerkDoc& doc, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        auto k = std::make_unique<massekoerper>("Sonde" + std::to_string(i), (1.0 + 0.1 * i) * AE, 0, 0, 0,
                                                29780 / std::sqrt(1.0 + 0.1 * i), 0, 1000, 10);
        k->ephemeridenAnlegen();
        koerperAnhaengen(doc, std::move(k));
    }
}

void warten(CumlaufrechenwerkDoc& doc) {
    while (doc.rechnetNoch()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void starten(CumlaufrechenwerkDoc& doc, double jd = 2451545.0) {
    doc.uebersetzungsVorgabenSetzen();
    doc.startDatum = ausJD(jd, true);
    doc.datenBerechnen();
}

}  // namespace

// The default run: 5000 states x 100 sub-steps of 1000 s, 15 theory bodies and one integrated
// body under the heliocentric law with the Runge-Kutta scheme; started at J2000 and in 2026,
// where the theories' rounding noise is larger.
static void BM_StandardLauf(benchmark::State& state) {
    const double start = state.range(0) == 2000 ? 2451545.0 : 2461387.5;
    for (auto _ : state) {
        CumlaufrechenwerkDoc doc;
        starten(doc, start);
        doc.verfahren = 2;
        sonnenSystem(doc);
        integrierteKoerper(doc, 1);
        doc.laufVorbereiten();
        warten(doc);
        benchmark::DoNotOptimize(doc.koerper.back()->ephemeriden->back().x);
    }
}
BENCHMARK(BM_StandardLauf)->Arg(2000)->Arg(2026)->ArgName("Jahr")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The cost the cache replaces: one exact placement of the 15 theory bodies (a run needs 500,000).
static void BM_TheorieExakt(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    starten(doc);
    sonnenSystem(doc);
    const KoerperZeiger koerper = zeigerVon(doc.koerper);
    double jd = doc.weltDatum.jd;
    for (auto _ : state) {
        jd += 1000 / SEKUNDEN_PRO_TAG;
        alleAusTheorie(koerper, jd, 1000);
        benchmark::DoNotOptimize(koerper[3]->x);
    }
}
BENCHMARK(BM_TheorieExakt)->Unit(benchmark::kMicrosecond);

// The same from the cache, sub-step after sub-step as the thread places them.
static void BM_TheorieCache(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    starten(doc);
    sonnenSystem(doc);
    BahnCache cache(BahnCache::KNOTEN * 1000 / SEKUNDEN_PRO_TAG);
    double jd = doc.weltDatum.jd;
    for (auto _ : state) {
        jd += 1000 / SEKUNDEN_PRO_TAG;
        for (std::size_t i = 0; i < doc.koerper.size(); ++i) cache.platzieren(i, *doc.koerper[i], jd, 1000);
        benchmark::DoNotOptimize(doc.koerper[3]->x);
    }
    state.counters["exakt/Platzierung"] =
        static_cast<double>(cache.exakteAuswertungen()) / (static_cast<double>(state.iterations()) * 15);
}
BENCHMARK(BM_TheorieCache)->Unit(benchmark::kMicrosecond);

// One timer tick with 3000 element bodies, 15 theory bodies and 10 integrated bodies.
static void BM_Tick(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    starten(doc);
    doc.punkteJeLauf = 2000;
    sonnenSystem(doc);
    for (int i = 0; i < 3000; ++i) {
        auto k = std::make_unique<massekoerper>("KP" + std::to_string(i), 0, 0, 0, 0, 0, 0, 0, 0.5);
        k->art = ART_ELLIPSE;
        k->bewegungsArt = BEWEGUNG_ELEMENTE;
        k->bahnSetzen(2.0 + i * 1e-4, 0.1);
        k->inklination = 5;
        k->perihelZeit = 2451545.0 + i;
        k->hatBahnelemente = true;
        koerperAnhaengen(doc, std::move(k));
    }
    integrierteKoerper(doc, 10);
    doc.laufVorbereiten();
    warten(doc);
    doc.zeitSchritt = 60;  // stays inside the recorded states
    for (auto _ : state) {
        doc.tick();
        benchmark::DoNotOptimize(doc.koerper.back()->x);
    }
    state.counters["Spurpunkte"] = static_cast<double>(doc.spurPunkte.size());
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMillisecond);
