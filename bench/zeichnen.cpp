// One frame 1280 x 720 of a full sky with the solar system: stars, constellation lines and
// boundaries, names, deep-sky objects, the equatorial grid, 15 bodies with names and 10,000
// trace points; then the same with 3,000 minor-planet orbits, and as a stereo frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <random>
#include <string>

#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/Konstanten.h"
#include "astro/ScheinbarerOrt.h"
#include "model/Linie.h"
#include "render/Bild.h"
#include "sim/TheorieStand.h"

using namespace umw;

namespace {

constexpr double STERN_ABSTAND = 1e20;  // m: stars are far points like any other

// Converts right ascension and declination in radians with a distance to Cartesian coordinates: ra
// = 0, de = 0 gives (r, 0, 0), and de = π/2 gives (0, 0, r).
vektor richtung(double ra, double de, double r) {
    return {r * std::cos(de) * std::cos(ra), r * std::cos(de) * std::sin(ra), r * std::sin(de)};
}

// Owns every object of a test sky, while the scene s only receives raw pointers to the member
// lists. A Himmel must therefore stay at one place and outlive every draw of s; a copy would keep
// pointing at the original's lists.
struct Himmel {
    Besitzliste<CStern> sterne;
    Besitzliste<CHimmelsObjekt> himmelsObjekte;
    Besitzliste<Linie> linien;
    Besitzliste<Bogen> boegen;
    Besitzliste<AstroObject> texte;
    // The trace entries of the scene hold addresses into this vector, so it must not grow after
    // they are taken.
    std::vector<AstroObject> spurObjekte;
    Szene s;

    Himmel() {
        // Seed 42 gives the same sky in every run and in every view written by bilderSchreiben.
        std::mt19937 zufall(42);
        std::uniform_real_distribution<double> gleich(0, 1);
        auto zufallsRichtung = [&](double r) {
            // asin(2u − 1) makes sin(de) uniform, so directions are spread evenly over the sphere
            // instead of bunching at the poles.
            return richtung(2 * PI * gleich(zufall), std::asin(2 * gleich(zufall) - 1), r);
        };
        // Magnitudes as the sky has them: three times as many stars per magnitude, down to 6.5.
        for (int i = 0; i < 9000; ++i) {
            const vektor p = zufallsRichtung(STERN_ABSTAND);
            // An inverse transform: log(1 − u)/log 3 ≤ 0 keeps m at or below 6.5 with three times
            // as many stars per fainter magnitude; u = 8/9 gives 6.5 − 2 = 4.5, and the floor is
            // −1.5.
            const double m = std::max(-1.5, 6.5 + std::log(1 - gleich(zufall)) / std::log(3.0));
            sterne.push_back(std::make_unique<CStern>("HR " + std::to_string(i), p.x, p.y, p.z, m));
        }
        for (int i = 0; i < 743; ++i) {
            // i * 7 stays below 5,200, so the modulo never wraps and the 743 lines start at
            // distinct stars.
            const auto& a = *sterne[i * 7 % 9000];
            const double ra = std::atan2(a.y, a.x), de = std::asin(a.z / STERN_ABSTAND);
            // Each line ends 0.08 rad east and 0.05 rad north of its star, at the stars' distance.
            const vektor b = richtung(ra + 0.08, de + 0.05, STERN_ABSTAND);
            linien.push_back(std::make_unique<Linie>("L", a.x, a.y, a.z, b.x, b.y, b.z));
        }
        for (int i = 0; i < 782; ++i) {
            const double ra = 2 * PI * gleich(zufall), de = std::asin(2 * gleich(zufall) - 1);
            // Start, two control points and end are 0.05 rad apart in right ascension, placed far
            // beyond the stars.
            const vektor p[4] = {richtung(ra, de, 1e35), richtung(ra + 0.05, de, 1e35), richtung(ra + 0.1, de, 1e35),
                                 richtung(ra + 0.15, de, 1e35)};
            const double a[3] = {p[0].x, p[0].y, p[0].z}, c1[3] = {p[1].x, p[1].y, p[1].z},
                         c2[3] = {p[2].x, p[2].y, p[2].z}, e[3] = {p[3].x, p[3].y, p[3].z};
            boegen.push_back(std::make_unique<Bogen>("B", a, c1, c2, e));
        }
        for (int i = 0; i < 89; ++i) {
            const vektor p = zufallsRichtung(STERN_ABSTAND);
            texte.push_back(std::make_unique<AstroObject>("Sternbild " + std::to_string(i), p.x, p.y, p.z));
        }
        for (int i = 0; i < 477; ++i) {
            const vektor p = zufallsRichtung(STERN_ABSTAND);
            himmelsObjekte.push_back(std::make_unique<CHimmelsObjekt>("NGC " + std::to_string(i), p.x, p.y, p.z,
                                                                      4 + 8 * gleich(zufall), 1e17, i % 6));
        }
        // The scene gets addresses of the member lists; it does not take ownership.
        s.sterne = &sterne;
        s.himmelsObjekte = &himmelsObjekte;
        s.linien = &linien;
        s.boegen = &boegen;
        s.texte = &texte;
        s.optionen.minimalSternHelligkeitName = 1.5;

        // The Sun, planets, Moon and Galilean moons; 10 of them leave 1,000 trace points each.
        s.jd = 2460000.5;
        // One body per theory kind; kind 0 gets the large radius, all others 3e6.
        for (int art = 0; art < THEORIE_ARTEN; ++art) {
            KoerperStand k;
            k.name = "Körper " + std::to_string(art);
            k.ort = theorieOrt(art, s.jd);
            k.radius = art == 0 ? 6.96e8 : 3e6;
            k.art = art;
            k.bewegungsArt = BEWEGUNG_THEORIE;
            s.koerper.push_back(k);
        }
        spurObjekte.reserve(10000);
        for (int art = 1; art <= 10; ++art)
            for (int i = 0; i < 1000; ++i) {
                // Kinds 1 to 10 each get 1,000 places half a day apart, reaching 499.5 days back.
                const vektor p = theorieOrt(art, s.jd - i * 0.5);
                spurObjekte.emplace_back("Spurpunkt", p.x, p.y, p.z);
            }
        // Addresses are taken only after all 10,000 points are stored, so none is moved by later
        // growth.
        for (const AstroObject& o : spurObjekte) s.spuren.push_back({&o, {o.x, o.y, o.z}, false});

        // Oblique view of the inner solar system from 4 AU.
        Kamera& k = s.kamera;
        // The view (−2, 3, −2) is exactly minus the position in AE, so the origin is centred; the
        // distance is √17 ≈ 4.12 AE.
        k.positionSetzen(2 * AE, -3 * AE, 2 * AE);
        k.sichtSetzen(-2, 3, -2);
        k.untenSetzen(0, 0, -1);
        k.groesseSetzen(1280, 720);
        // The vertical aperture is scaled by 720/1280 = 0.5625 to match the image's aspect.
        k.oeffnungSetzen(1.0, 720.0 / 1280.0);
    }

    // An observer on the Earth in horizon mode, 90 degrees wide, 30 degrees above the horizon: every
    // sky point goes through aberration and refraction before it is projected.
    void horizont() {
        // The observer sits at the Earth's theory place, and the zenith (0.6, 0, 0.8) is a unit
        // vector.
        const vektor erde = theorieOrt(ART_ERDE, s.jd);
        const vektor zenit{0.6, 0.0, 0.8};
        Beobachtungskette& k = s.ansicht.kette;
        k.aktiv = true;
        k.ort = erde;
        k.zenit = zenit;
        // Velocity over light speed along y, about 9.94e-5.
        k.vDurchC = {0, 29800.0 / LICHTGESCHWINDIGKEIT, 0};
        k.refraktion = true;
        s.ansicht.horizontAktiv = true;
        Kamera& c = s.kamera;
        c.positionSetzen(erde.x, erde.y, erde.z);
        // 30 degrees above the horizon point (0.8, 0, -0.6) of this zenith.
        c.sichtSetzen(0.866 * 0.8 + 0.5 * zenit.x, 0, -0.866 * 0.6 + 0.5 * zenit.z);
        // Down is minus the zenith, so the zenith appears at the top of the image; the view above
        // works out to about (0.993, 0, −0.120).
        c.untenSetzen(-zenit.x, -zenit.y, -zenit.z);
        // A 90-degree horizontal aperture, and about 50.6 degrees vertically for 1280 × 720.
        c.oeffnungSetzen(PI / 2, PI / 2 * 720 / 1280);
    }

    void kleinplaneten(int anzahl) {
        std::mt19937 zufall(7);
        std::uniform_real_distribution<double> gleich(0, 1);
        // Elements are uniform in ranges: semi-major axis 2.1 to 3.4, eccentricity below 0.3,
        // angles in degrees, and perihelion time up to 1,500 days before the scene date.
        for (int i = 0; i < anzahl; ++i) {
            KoerperStand k;
            k.name = "(" + std::to_string(i + 1) + ")";
            k.art = ART_ELLIPSE;
            k.bewegungsArt = BEWEGUNG_ELEMENTE;
            k.hatBahnelemente = k.bahnSichtbar = true;
            k.grosseHalbachse = 2.1 + 1.3 * gleich(zufall);
            k.exzentrizitaet = 0.3 * gleich(zufall);
            // The perihelion distance is derived: a = 3 with e = 0.2 gives 2.4.
            k.perihelAbstand = k.grosseHalbachse * (1 - k.exzentrizitaet);
            k.inklination = 20 * gleich(zufall);
            k.perihel = 360 * gleich(zufall);
            k.knoten = 360 * gleich(zufall);
            k.perihelZeit = s.jd - 1500 * gleich(zufall);
            k.ort = {k.grosseHalbachse * AE, 0, 0};
            k.radius = 5e4;
            // Names are hidden, so 3,000 labels do not dominate the frame.
            k.nameSichtbar = false;
            s.koerper.push_back(k);
        }
    }
};

void zeichnen(benchmark::State& state, Himmel& h) {
    BildAusgabe aus;
    // The untimed first draw also fills aus, which the timed draws reuse.
    szeneZeichnen(h.s, aus);  // element orbits are computed once and kept
    for (auto _ : state) {
        QImage b = szeneZeichnen(h.s, aus);
        benchmark::DoNotOptimize(b.constBits());
    }
    // The counters show aus as the last draw left it.
    state.counters["Treffer"] = static_cast<double>(aus.treffer.size());
    // Six slots indexed by TrefferArt, so every TrefferArt value must stay below 6.
    int arten[6] = {0, 0, 0, 0, 0, 0};
    for (const Treffer& t : aus.treffer) ++arten[static_cast<int>(t.art)];
    state.counters["Sterne"] = arten[static_cast<int>(TrefferArt::Stern)];
    state.counters["Spurpunkte"] = arten[static_cast<int>(TrefferArt::Spurpunkt)];
}

void BM_Bild(benchmark::State& state) {
    Himmel h;
    // Argument 1 switches the stereo frame on, 0 keeps it mono.
    h.s.optionen.darstellung3D = state.range(0) != 0;
    zeichnen(state, h);
}
BENCHMARK(BM_Bild)->Arg(0)->Arg(1)->ArgNames({"stereo"})->Unit(benchmark::kMillisecond);

// The same sky seen from the Earth's surface with aberration and refraction (horizont 1), and
// without the chain from the same place (horizont 0), so the two differ by the chain alone.
void BM_BildHorizont(benchmark::State& state) {
    Himmel h;
    h.horizont();
    h.s.ansicht.kette.aktiv = state.range(0) != 0;
    zeichnen(state, h);
}
BENCHMARK(BM_BildHorizont)->Arg(0)->Arg(1)->ArgNames({"kette"})->Unit(benchmark::kMillisecond);

void BM_BildMitKleinplanetenbahnen(benchmark::State& state) {
    Himmel h;
    // The orbits are added before the untimed first draw, which computes and keeps them.
    h.kleinplaneten(3000);
    h.s.optionen.darstellung3D = state.range(0) != 0;
    zeichnen(state, h);
}
BENCHMARK(BM_BildMitKleinplanetenbahnen)->Arg(0)->Arg(1)->ArgNames({"stereo"})->Unit(benchmark::kMillisecond);

// --bilder DIR: writes the orbit frame from several views as PNGs, so that a change of the
// drawing can be compared pixel by pixel with the pictures of the code before it.
int bilderSchreiben(const std::string& ordner) {
    struct Sicht {
        const char* name;
        vektor position, sicht, unten;
        double oeffnung;
        bool stereo, ekliptik, daten, gespiegelt;
        // Only schraeg_stereo_weit overrides this base, with 2e10.
        double basis = 10;  // m between the eyes
    };
    const double a = AE;
    const Sicht sichten[] = {
        {"schraeg", {2 * a, -3 * a, 2 * a}, {-2, 3, -2}, {0, 0, -1}, 1.0, false, true, false, false},
        {"schraeg_stereo", {2 * a, -3 * a, 2 * a}, {-2, 3, -2}, {0, 0, -1}, 1.0, true, true, false, false},
        {"schraeg_daten", {2 * a, -3 * a, 2 * a}, {-2, 3, -2}, {0, 0, -1}, 1.0, false, true, true, false},
        {"schraeg_daten_stereo", {2 * a, -3 * a, 2 * a}, {-2, 3, -2}, {0, 0, -1}, 1.0, true, false, true, false},
        {"oben", {0, 0, 8 * a}, {0, 0, -1}, {0, 1, 0}, 1.2, false, false, false, false},
        {"oben_gespiegelt", {0, 0, 8 * a}, {0, 0, -1}, {0, 1, 0}, 1.2, false, true, false, true},
        {"im_guertel", {2.6 * a, 0, 0.05 * a}, {0, 1, 0}, {0, 0, -1}, 1.6, false, true, false, false},
        {"im_guertel_stereo", {2.6 * a, 0, 0.05 * a}, {0, 1, 0}, {0, 0, -1}, 1.6, true, true, false, false},
        {"fernrohr", {2 * a, -3 * a, 2 * a}, {-2.3, 3, -2}, {0, 0, -1}, 0.02, false, true, true, false},
        {"weitwinkel", {0.3 * a, 0.2 * a, 0.1 * a}, {1, 0.3, 0}, {0, 0, -1}, 3.0, false, true, false, false},
        {"schraeg_stereo_weit", {2 * a, -3 * a, 2 * a}, {-2, 3, -2}, {0, 0, -1}, 1.0, true, true, false, false, 2e10},
        {"rueckwaerts", {2 * a, -3 * a, 2 * a}, {2, -3, 2}, {0, 0, -1}, 1.0, false, true, false, false},
    };
    // Each view builds a fresh sky, so no option or camera setting carries over from the previous
    // view.
    for (const Sicht& v : sichten) {
        Himmel h;
        h.kleinplaneten(3000);
        h.s.optionen.darstellung3D = v.stereo;
        h.s.optionen.basisAbstand = v.basis;
        h.s.optionen.orbitAufEkliptik = v.ekliptik;
        h.s.optionen.anzeigeOrbitDatum = v.daten;
        Kamera& k = h.s.kamera;
        k.positionSetzen(v.position);
        k.sichtSetzen(v.sicht);
        k.untenSetzen(v.unten);
        k.oeffnungSetzen(v.oeffnung, v.oeffnung * 720 / 1280);
        // The first argument mirrors the image; only oben_gespiegelt sets it.
        k.vorzeichenSetzen(v.gespiegelt, false);
        BildAusgabe aus;
        const QImage b = szeneZeichnen(h.s, aus);
        const std::string datei = ordner + "/" + v.name + ".png";
        // The first file that cannot be written ends the run with 1; pictures saved before it
        // remain.
        if (!b.save(QString::fromStdString(datei))) {
            std::fprintf(stderr, "Kann %s nicht schreiben\n", datei.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Overwrite flag 0 keeps a platform already set in the environment; otherwise offscreen needs
    // no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application object exists before anything draws, and Qt removes its own options from
    // argc and argv before the checks below.
    QGuiApplication app(argc, argv);
    // --bilder DIR writes the pictures and skips the benchmarks entirely.
    if (argc == 3 && std::string(argv[1]) == "--bilder") return bilderSchreiben(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
