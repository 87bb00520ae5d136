// The deep stars: a 1280 x 720 sky frame at several fields with and without them (toward the
// densest Milky Way), the same while the date moves on every frame (proper motion per zone),
// reading the file, and the hover pick over a frame's hits.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "files/TiefeSterne.h"
#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/Linie.h"
#include "model/Konstanten.h"
#include "render/Bild.h"
#include "render/TiefeBildorte.h"
#include "view/Bildorte.h"

using namespace umw;

namespace {

const TiefeSterne& katalog() {
    static std::unique_ptr<TiefeSterne> t = [] {
        std::unique_ptr<TiefeSterne> k;
        const std::string m = TiefeSterne::dateiLesen(std::string(UMW_QUELLEN) + "/data/" + TIEFE_STERNE_DATEI, k);
        if (!m.empty()) std::abort();
        return k;
    }();
    return *t;
}

vektor richtung(double raGrad, double deGrad) {
    const double a = raGrad * RAD_PRO_GRAD, d = deGrad * RAD_PRO_GRAD;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

// The naked-eye sky of 9,000 stars as the start-up sky has it, seen from the Sun.
struct Himmel {
    Besitzliste<CStern> sterne;
    Besitzliste<CHimmelsObjekt> himmelsObjekte;
    Besitzliste<Linie> linien;
    Besitzliste<Bogen> boegen;
    Besitzliste<AstroObject> texte;
    Szene s;

    Himmel(double feldGrad, bool tief) {
        std::mt19937 zufall(42);
        std::uniform_real_distribution<double> gleich(0, 1);
        for (int i = 0; i < 9000; ++i) {
            const vektor p = richtung(360 * gleich(zufall), std::asin(2 * gleich(zufall) - 1) * GRAD_PRO_RAD);
            const double m = std::max(-1.5, 6.5 + std::log(1 - gleich(zufall)) / std::log(3.0));
            sterne.push_back(std::make_unique<CStern>("HR " + std::to_string(i), p.x * 1e30, p.y * 1e30, p.z * 1e30, m));
        }
        s.sterne = &sterne;
        s.himmelsObjekte = &himmelsObjekte;
        s.linien = &linien;
        s.boegen = &boegen;
        s.texte = &texte;
        s.optionen.minimalSternHelligkeitName = 1.5;
        s.jd = 2460000.5;
        s.tiefeSterne = &katalog();
        s.optionen.tiefeSterne = tief;
        Kamera& k = s.kamera;
        k.positionSetzen(0, 0, 0);
        k.sichtSetzen(richtung(270.0, -29.0));  // Sagittarius, the densest field
        k.groesseSetzen(1280, 720);
        const double f = feldGrad * RAD_PRO_GRAD;
        k.oeffnungSetzen(f, f * 720.0 / 1280.0);
    }
};

void BM_TiefeSterneBild(benchmark::State& state) {
    Himmel h(static_cast<double>(state.range(0)), state.range(1) != 0);
    h.s.optionen.darstellung3D = state.range(2) != 0;
    BildAusgabe aus;
    szeneZeichnen(h.s, aus);
    for (auto _ : state) {
        QImage b = szeneZeichnen(h.s, aus);
        benchmark::DoNotOptimize(b.constBits());
    }
    state.counters["tief"] = static_cast<double>(aus.tiefeTreffer.size());
}
BENCHMARK(BM_TiefeSterneBild)
    ->ArgsProduct({{120, 90, 40, 20, 10, 5, 2, 1}, {0, 1}, {0}})
    ->Args({5, 1, 1})
    ->Args({5, 0, 1})
    ->ArgNames({"feld", "tief", "stereo"})
    ->Unit(benchmark::kMillisecond);

// Every frame a new date (a running simulation, one day per frame): each zone read is moved.
void BM_TiefeSterneBildNeuesDatum(benchmark::State& state) {
    Himmel h(static_cast<double>(state.range(0)), true);
    BildAusgabe aus;
    for (auto _ : state) {
        h.s.jd += 30;
        QImage b = szeneZeichnen(h.s, aus);
        benchmark::DoNotOptimize(b.constBits());
    }
}
BENCHMARK(BM_TiefeSterneBildNeuesDatum)->Arg(40)->Arg(5)->ArgNames({"feld"})->Unit(benchmark::kMillisecond);

void BM_TiefeSterneLesen(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<TiefeSterne> t;
        const std::string m = TiefeSterne::dateiLesen(std::string(UMW_QUELLEN) + "/data/" + TIEFE_STERNE_DATEI, t);
        benchmark::DoNotOptimize(t.get());
    }
    state.counters["Sterne"] = static_cast<double>(katalog().anzahl());
    state.counters["Bytes_je_Stern"] = static_cast<double>(katalog().speicher()) / static_cast<double>(katalog().anzahl());
}
BENCHMARK(BM_TiefeSterneLesen)->Unit(benchmark::kMillisecond);

// The hover pick of the window: the frame's hit list into the lookup, then the nearest deep star.
void BM_TiefeSterneSchweben(benchmark::State& state) {
    Himmel h(static_cast<double>(state.range(0)), true);
    BildAusgabe aus;
    szeneZeichnen(h.s, aus);
    Bildorte orte;
    long long gefunden = 0;
    for (auto _ : state) {
        // As the window fills them at the first pick after a frame: with the deep stars' places.
        bildorteFuellen(aus, h.s.tiefeSterne, orte);
        gefunden += orte.naechsterTieferStern(640, 360, 100) >= 0;
    }
    benchmark::DoNotOptimize(gefunden);
    state.counters["tief"] = static_cast<double>(aus.tiefeTreffer.size());
}
BENCHMARK(BM_TiefeSterneSchweben)->Arg(20)->Arg(5)->Arg(1)->ArgNames({"feld"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
