#include <gtest/gtest.h>

#include <cmath>

#include "astro/Erdellipsoid.h"
#include "astro/Refraktion.h"
#include "astro/ScheinbarerOrt.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"

using namespace umw;

namespace {

constexpr double BOGENMINUTE = 1.0 / 60, BOGENSEKUNDE = 1.0 / 3600;

vektor kugel(double laenge, double breite) {
    vektor v;
    kugelZuRechtwinklig(laenge, breite, 1, v.x, v.y, v.z);
    return v;
}

double hoehe(const vektor& d) {
    return std::asin(d.z / betrag(d)) * GRAD_PRO_RAD;
}

}  // namespace

// Refraction at standard pressure and temperature: the formulas' values (Meeus ch. 16) and the
// standard refraction of the almanacs (34.5' at the horizon, 5.3' at 10 degrees, 1.0' at 45).
TEST(Refraktion, FormelnUndTafel) {
    struct Fall {
        double h;
        double bennett, saemundsson;  // arcminutes, from the formulas
        double tafel, tafelToleranz;  // arcminutes, standard refraction at apparent altitude h
    };
    const Fall faelle[] = {
        {0, 34.4775, 28.9819, 34.5, 0.05},
        {10, 5.3915, 5.4077, 5.3, 0.1},
        {45, 0.9948, 1.0127, 1.0, 0.02},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.h);
        EXPECT_NEAR(refraktionAusScheinbarerHoehe(f.h), f.bennett * BOGENMINUTE, 0.001 * BOGENMINUTE);
        EXPECT_NEAR(refraktionAusWahrerHoehe(f.h), f.saemundsson * BOGENMINUTE, 0.001 * BOGENMINUTE);
        EXPECT_NEAR(refraktionAusScheinbarerHoehe(f.h), f.tafel * BOGENMINUTE, f.tafelToleranz * BOGENMINUTE);
        // The two formulas are each other's inverse to 0.1'.
        const double wahr = f.h - refraktionAusScheinbarerHoehe(f.h);
        EXPECT_NEAR(wahr + refraktionAusWahrerHoehe(wahr), f.h, 0.1 * BOGENMINUTE);
    }
    // Nothing in the zenith, nothing far below the horizon.
    EXPECT_EQ(refraktionAusWahrerHoehe(90), 0);
    EXPECT_EQ(refraktionAusWahrerHoehe(-10), 0);
}

// On directions: raised toward the zenith in their vertical plane, monotonic also where it fades
// out below the horizon, and removed exactly.
TEST(Refraktion, RichtungenHinUndZurueck) {
    const vektor zenit{0, 0, 1};
    double vorige = -90;
    for (double h = -8; h <= 89.5; h += 0.25) {
        SCOPED_TRACE(h);
        const vektor d = kugel(123, h);
        const vektor s = refraktionAnwenden(d, zenit);
        EXPECT_NEAR(hoehe(s), h + refraktionAusWahrerHoehe(h), 1e-9);
        EXPECT_NEAR(std::atan2(s.y, s.x) * GRAD_PRO_RAD, 123 - 360 * (123 > 180), 1e-9);  // azimuth kept
        EXPECT_GT(hoehe(s), vorige);
        vorige = hoehe(s);
        EXPECT_LT(winkel(refraktionEntfernen(s, zenit), d), 0.01 * BOGENSEKUNDE);  // winkel() resolves ~0.003"
    }
}

// Aberration: 20.5" for the Earth's 29.8 km/s across the line of sight, none along it; the chain
// takes it off again.
TEST(ScheinbarerOrt, AberrationUndKette) {
    const vektor v{0, 29783.0 / LICHTGESCHWINDIGKEIT, 0};
    EXPECT_NEAR(winkel(aberration({1, 0, 0}, v), {1, 0, 0}), 20.49 * BOGENSEKUNDE, 0.01 * BOGENSEKUNDE);
    EXPECT_NEAR(winkel(aberration({0, 1, 0}, v), {0, 1, 0}), 0, 1e-12);
    // Toward the apex.
    EXPECT_GT(aberration({1, 0, 0}, v).y, 0);

    Beobachtungskette k;
    k.aktiv = true;
    k.vDurchC = v;
    k.zenit = kugel(10, 60);
    k.refraktion = true;
    for (const vektor& d : {kugel(200, 1), kugel(30, 45), kugel(300, -3)}) {
        EXPECT_LT(winkel(k.geometrisch(k.scheinbar(d)), d), 0.01 * BOGENSEKUNDE);
    }
    // A point keeps its distance from the observer.
    k.ort = {1e11, 2e11, 3e10};
    const vektor p{4e11, -1e11, 2e11};
    const vektor s = k.scheinbarerPunkt(p);
    EXPECT_NEAR(betrag(s.x - k.ort.x, s.y - k.ort.y, s.z - k.ort.z), betrag(p.x - k.ort.x, p.y - k.ort.y, p.z - k.ort.z),
                1e-3);
    // Inactive: nothing moves.
    EXPECT_EQ(Beobachtungskette{}.scheinbarerPunkt(p).x, p.x);
}

// Meeus example 11.a: Palomar, 33 deg 21' 22" N, 1706 m: rho sin phi' = 0.546861, rho cos phi' = 0.836339.
TEST(Erdellipsoid, Palomar) {
    const GeozentrischeLage g = geozentrischeLage(33 + 21.0 / 60 + 22.0 / 3600, 1706);
    EXPECT_NEAR(g.rhoSinPhi, 0.546861, 1e-6);
    EXPECT_NEAR(g.rhoCosPhi, 0.836339, 1e-6);
}
