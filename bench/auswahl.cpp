// Cost of the hover pick after a mouse move: 9,000 stars and 3,000 bodies in their cached screen
// points.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Auswahl.h"

using namespace umw;

namespace {

// 3,000 bodies and 9,000 stars, all labelled.
void beschriften(CumlaufrechenwerkDoc& doc) {
    for (int i = 0; i < 3000; ++i) {
        doc.koerper.push_back(std::make_unique<massekoerper>("K", 0, 0, 0, 0, 0, 0, 1, 1));
        doc.beschriftungen.push_back(doc.koerper.back().get());
    }
    for (int i = 0; i < 9000; ++i) {
        doc.sterne.push_back(std::make_unique<CStern>("S", 0, 0, 0, 5));
        doc.beschriftungen.push_back(doc.sterne.back().get());
    }
}

}  // namespace

static void BM_SchwebeAuswahl(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    std::mt19937 zufall(3);
    std::uniform_int_distribution<int> x(0, 1919), y(0, 1079);
    beschriften(doc);
    for (AstroObject* o : doc.beschriftungen) {
        o->bildX = x(zufall);
        o->bildY = y(zufall);
    }
    AnsichtenVerwaltung ansichten;
    for (auto _ : state) {
        benchmark::DoNotOptimize(schwebeAuswahl(ansichten, 1, doc, x(zufall), y(zufall)));
    }
}
BENCHMARK(BM_SchwebeAuswahl)->Unit(benchmark::kMicrosecond);

// The window picks in the screen points of its own last frame: the lookup table of the frame's
// 12,000 hits, built once per frame when a pick needs it (Arg 1: the pick after a new frame pays
// for building it), then the hover pick through it.
static void BM_SchwebeAuswahlImLetztenBild(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    std::mt19937 zufall(3);
    std::uniform_int_distribution<int> x(0, 1919), y(0, 1079);
    beschriften(doc);
    std::vector<std::pair<const AstroObject*, Bildpunkt>> treffer;
    for (const AstroObject* o : doc.beschriftungen) treffer.emplace_back(o, Bildpunkt{x(zufall), y(zufall)});
    const bool aufbauen = state.range(0) != 0;
    Bildorte orte;
    auto fuellen = [&] {
        orte.leeren();
        orte.reservieren(treffer.size());
        for (const auto& [o, p] : treffer) orte.setzen(o, p);
    };
    fuellen();
    AnsichtenVerwaltung ansichten;
    for (auto _ : state) {
        if (aufbauen) fuellen();
        benchmark::DoNotOptimize(schwebeAuswahl(ansichten, 1, doc, x(zufall), y(zufall), orte));
    }
}
BENCHMARK(BM_SchwebeAuswahlImLetztenBild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Picking for a click projects every object anew: the worst case scans all bodies and stars
// without a hit (nothing within 15 pixels), 3,000 bodies and 9,000 stars spread over the sky.
static void BM_ObjektUnterMaus(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> w(-1, 1);
    for (int i = 0; i < 3000; ++i)
        doc.koerper.push_back(std::make_unique<massekoerper>("K", w(zufall) * 1e12, w(zufall) * 1e12,
                                                             w(zufall) * 1e12, 0, 0, 0, 1, 1));
    for (int i = 0; i < 9000; ++i)
        doc.sterne.push_back(std::make_unique<CStern>("S", w(zufall) * 1e18, w(zufall) * 1e18, w(zufall) * 1e18, 5));
    AnsichtenVerwaltung ansichten;
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);
    v.kamera.positionSetzen(0, 0, -3e12);
    for (auto _ : state) benchmark::DoNotOptimize(objektUnterMaus(v, doc, -100, -100));
}
BENCHMARK(BM_ObjektUnterMaus)->Unit(benchmark::kMicrosecond);
