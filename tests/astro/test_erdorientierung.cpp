#include <gtest/gtest.h>

#include <cmath>

#include "astro/DeltaT.h"
#include "astro/Erdorientierung.h"
#include "astro/Rahmen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"

using namespace umw;

namespace {

constexpr double BOGENSEKUNDE = 1.0 / 3600;

vektor kugel(double laenge, double breite) {
    vektor v;
    kugelZuRechtwinklig(laenge, breite, 1, v.x, v.y, v.z);
    return v;
}

// The Greenwich meridian (on the equator of date) in the simulation frame: W from the node.
vektor greenwich(const Rotationslage& r) {
    const double a0 = r.polRektaszension * RAD_PRO_GRAD, w = r.w * RAD_PRO_GRAD;
    const vektor pol = kugel(r.polRektaszension, r.polDeklination);
    const vektor knoten{-std::sin(a0), std::cos(a0), 0};
    vektor quer;
    kreuzprodukt(pol, knoten, quer);
    return {std::cos(w) * knoten.x + std::sin(w) * quer.x, std::cos(w) * knoten.y + std::sin(w) * quer.y,
            std::cos(w) * knoten.z + std::sin(w) * quer.z};
}

// Right ascension in degrees of a direction turned by m.
double rektaszension(const Drehmatrix& m, const vektor& d) {
    const vektor v = drehen(m, d);
    return reduziere360(std::atan2(v.y, v.x) * GRAD_PRO_RAD);
}

double stunden(double h, double m, double s) {
    return (h + m / 60 + s / 3600) * 15;
}

// Difference of two angles in degrees, folded into -180..180.
double differenz(double a, double b) {
    return std::remainder(a - b, 360.0);
}

}  // namespace

// The meridian of Greenwich, seen in the mean and the true equator of date, lies at the mean and
// the apparent sidereal time.
TEST(Erdorientierung, SternzeitAusPolUndW) {
    struct Fall {
        const char* name;
        double jdUT;
        double mittlere;   // degrees
        double scheinbar;  // degrees, NAN when not published
    };
    const Fall faelle[] = {
        // Meeus example 12.a: 1987 April 10, 0h UT
        {"12.a", 2446895.5, stunden(13, 10, 46.3668), stunden(13, 10, 46.1351)},
        // Meeus example 12.b: 1987 April 10, 19h21m UT
        {"12.b", 2446896.30625, stunden(8, 34, 57.0896), NAN},
        // J2000.0 itself: eq. 12.4's constant, 18h41m50.54841s
        {"J2000", 2451545.0, 280.46061837, NAN},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double jde = dynamischeZeit(f.jdUT);
        const vektor g = greenwich(erdeRotationslage(f.jdUT));
        // 0.01 s of time: the rotation angle's origin and the 1976 precession agree to that.
        EXPECT_NEAR(differenz(rektaszension(praezessionsMatrix(J2000, jde), g), f.mittlere), 0, 0.15 * BOGENSEKUNDE);
        if (!std::isnan(f.scheinbar)) {
            EXPECT_NEAR(differenz(rektaszension(wahrerAequatorMatrix(jde), g), f.scheinbar), 0, 0.15 * BOGENSEKUNDE);
        }
    }
    // Positive control: the old fixed model, W = 190.16 + 360.9856235 d about the J2000 pole, misses
    // 12.a by minutes of arc.
    const double alt = reduziere360(190.16 + 360.9856235 * (2446895.5 - J2000) + 90.0);
    EXPECT_GT(std::fabs(differenz(alt, stunden(13, 10, 46.3668))), 5.0 / 60);
}

// The mean pole of date is 90 degrees minus the declination of date from a J2000 direction
// (Meeus 21.b, theta Persei, and the Polaris exercise after it).
TEST(Erdorientierung, PolDesDatums) {
    struct Fall {
        const char* name;
        double jde;
        double ra2000, dec2000;  // after proper motion, equinox J2000 (degrees)
        double decDatum;         // published declination of date
    };
    const double jahre1900 = (2415020.3135 - J2000) / 365.25, jahre2100 = (2488070.0 - J2000) / 365.25;
    const double ra0 = stunden(2, 31, 48.704), dec0 = 89 + 15.0 / 60 + 50.72 / 3600;
    const Fall faelle[] = {
        {"21.b", 2462088.69, 41.0540625, 49.22775, 49 + 20.0 / 60 + 54.54 / 3600},
        {"Polaris B1900", 2415020.3135, ra0 + 0.19877 * 15 / 3600 * jahre1900, dec0 - 0.0152 / 3600 * jahre1900,
         88 + 46.0 / 60 + 26.18 / 3600},
        {"Polaris J2100", 2488070.0, ra0 + 0.19877 * 15 / 3600 * jahre2100, dec0 - 0.0152 / 3600 * jahre2100,
         89 + 32.0 / 60 + 22.18 / 3600},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const vektor pol = mittlererPol(f.jde);
        const double abstand = winkel(pol, kugel(f.ra2000, f.dec2000));
        EXPECT_NEAR(90 - abstand, f.decDatum, 0.02 * BOGENSEKUNDE);
        // The true pole departs from it by the nutation, at most about 19".
        EXPECT_LT(winkel(pol, wahrerPol(f.jde)), 20 * BOGENSEKUNDE);
    }
}

// Delta T against the published values: Meeus Table 10.A for 1900 (-2.8 s), the Astronomical
// Almanac / IERS for 2000.0 (63.83 s) and 2025.0 (69.1 s).
TEST(Erdorientierung, DeltaT) {
    struct Fall {
        double jd, erwartet, toleranz;
    };
    const Fall faelle[] = {
        {2415020.5, -2.8, 0.15},   // 1900 January 1
        {2451544.5, 63.83, 0.02},  // 2000 January 1
        {2460676.5, 69.1, 0.1},    // 2025 January 1
        {2433282.5, 29.15, 0.2},   // 1950 January 1 (Table 10.A: 29.15)
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jd);
        EXPECT_NEAR(deltaT(f.jd), f.erwartet, f.toleranz);
    }
    EXPECT_NEAR((dynamischeZeit(2451544.5) - 2451544.5) * 86400, 63.83, 0.02);
    // Continuous at the ends of the measured table, growing after it.
    EXPECT_NEAR(deltaT(2435108.5 - 1e-6), deltaT(2435108.5 + 1e-6), 0.1);
    EXPECT_GT(deltaT(2460676.5 + 36525), deltaT(2460676.5));
}
