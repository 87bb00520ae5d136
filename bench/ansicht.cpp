// Cost of projecting one point with a view's camera, and of placing the four views' cameras
// for a frame in a document of 3,000 bodies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Bahnen.h"
#include "view/Beobachtung.h"
#include "view/Kameraplatzierung.h"

using namespace umw;

static void BM_PunktProjizieren(benchmark::State& state) {
    Kamera k;
    k.groesseSetzen(1280, 1024);
    k.oeffnungSetzen(1.0, 0.8);
    k.positionSetzen(1e11, -2e10, 3e9);
    k.sichtSetzen(-1, 0.2, 0.1);
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> u(-2e11, 2e11);
    std::vector<vektor> punkte(4096);
    for (vektor& p : punkte) p = {u(zufall), u(zufall), u(zufall)};
    std::size_t i = 0;
    for (auto _ : state) {
        const vektor& p = punkte[i++ & 4095];
        Bildpunkt b;
        benchmark::DoNotOptimize(k.projizierenFallsSichtbar(p.x, p.y, p.z, b));
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_PunktProjizieren);

static void BM_VierAnsichtenPlatzieren(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    for (int i = 0; i < 3000; ++i) {
        const double w = i * 0.01;
        auto k = std::make_unique<massekoerper>("Koerper " + std::to_string(i), 1e11 * std::cos(w), 1e11 * std::sin(w),
                                                1e9 * std::sin(3 * w), -3e4 * std::sin(w), 3e4 * std::cos(w), 0, 1e20,
                                                1e6);
        doc.beschriftungen.push_back(k.get());
        doc.koerper.push_back(std::move(k));
    }
    massekoerper& erde = *doc.koerper[5];
    erde.hatBeobachter = true;
    erde.polDeklination = 90;
    erde.rotation = 360.9856235;
    erde.radius = 6.378e6;

    AnsichtenVerwaltung ansichten;
    ansichten.ansicht(1)->kameraObjekt = "Koerper 17";     // bound camera looking at a body
    ansichten.ansicht(1)->richtungsObjekt = "Koerper 2900";
    ansichten.ansicht(2)->einstellungen.ansichtAbhaengigVon = 1;  // dependent view
    ansichten.ansicht(3)->kameraObjekt = "Koerper 5";       // observer on a body's surface
    ansichten.ansicht(3)->richtungsObjekt = "Koerper 1500";
    ansichten.ansicht(3)->einstellungen.horizontModusErlaubt = true;
    ansichten.ansicht(4)->richtungsObjekt = "Koerper 0";     // free camera looking at a body

    for (auto _ : state) {
        for (int n = 1; n <= 4; ++n) {
            benchmark::DoNotOptimize(kameraPlatzieren(*ansichten.ansicht(n), ansichten, doc, 1280, 1024));
        }
    }
}
BENCHMARK(BM_VierAnsichtenPlatzieren)->Unit(benchmark::kMicrosecond);

static void BM_AutomatischeAnsicht(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    for (int i = 0; i < 3000; ++i) {
        doc.koerper.push_back(std::make_unique<massekoerper>("K", i * 1e9, std::sin(i) * 1e10, 0, 0, 0, 0, 1, 1));
    }
    AnsichtenVerwaltung ansichten;
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);
    for (auto _ : state) {
        v.einstellungen.immerAutoBild = true;
        benchmark::DoNotOptimize(autoBildSchritt(v, doc));
    }
}
BENCHMARK(BM_AutomatischeAnsicht)->Unit(benchmark::kMicrosecond);

// An observer on the Earth of the theories looking at the Moon: the placement composes the
// Earth's orientation of date, the observer's velocity and the chain, and every body of the
// solar system is then taken at its light-time, as a frame of the horizon view does.
static void BM_BeobachterAufDerErde(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    const char* namen[] = {"Sonne",  "Merkur", "Venus", "Erde",   "Mond",   "Mars",     "Jupiter", "Saturn",
                           "Uranus", "Neptun", "Pluto", "Io",     "Europa", "Ganymed", "Kallisto"};
    for (int art = 0; art < 15; ++art) {
        auto k = std::make_unique<massekoerper>(namen[art], 0, 0, 0, 0, 0, 0, 1e20, 1e6);
        k->art = art;
        k->bewegungsArt = BEWEGUNG_THEORIE;
        doc.beschriftungen.push_back(k.get());
        doc.gezeichneteKoerper.push_back(k.get());
        doc.koerper.push_back(std::move(k));
    }
    doc.weltDatum.jd = 2461388.1;
    alleAusTheorie(doc.gezeichneteKoerper, doc.weltDatum.jd, 0);
    massekoerper& erde = *doc.koerper[3];
    erde.hatBeobachter = true;
    erde.radius = 6378140;
    erde.beobachterLaenge[1] = 13.405;
    erde.beobachterBreite[1] = 52.52;

    AnsichtenVerwaltung ansichten;
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);
    v.kameraObjekt = "Erde";
    v.richtungsObjekt = "Mond";
    v.einstellungen.horizontModusErlaubt = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kameraPlatzieren(v, ansichten, doc, 1280, 1024));
        for (const auto& k : doc.koerper) benchmark::DoNotOptimize(gesehenerOrt(v.kette, *k, doc.weltDatum.jd));
    }
}
BENCHMARK(BM_BeobachterAufDerErde)->Unit(benchmark::kMicrosecond);
