// The sky an observer on the Earth sees, checked against the book's formulas for sidereal time,
// precession and horizontal coordinates, computed here independently of the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UebersetzerHilfen.h"
#include "model/Konstanten.h"
#include "view/Beobachtung.h"
#include "view/Kameraplatzierung.h"

using namespace umw;
using namespace umw::test;

namespace {

constexpr double RAD = PI / 180;

struct Horizontal {
    double azimut;  // from south through west, degrees
    double hoehe;
};

// Mean sidereal time at Greenwich, degrees.
double sternzeit(double jd) {
    const double t = (jd - 2451545.0) / 36525;
    return 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * t * t - t * t * t / 38710000;
}

// J2000 place of a star -> azimuth and altitude for an observer at longitude (east) and latitude.
Horizontal horizontal(double ra, double dek, double jd, double laenge, double breite) {
    // Precession to the date (low-accuracy annual rates).
    const double t = (jd - 2451545.0) / 36525;
    const double jahre = t * 100;
    const double m = 3.07496 + 0.00186 * t;  // s per year
    const double n = 1.33621 - 0.00057 * t;
    const double nBogen = 20.0431 - 0.0085 * t;  // arc seconds per year
    const double a = ra + (m + n * std::sin(ra * RAD) * std::tan(dek * RAD)) * jahre * 15 / 3600;
    const double d = dek + nBogen * std::cos(ra * RAD) * jahre / 3600;

    const double h = (sternzeit(jd) + laenge - a) * RAD;
    const double phi = breite * RAD;
    double az = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d * RAD) * std::cos(phi)) / RAD;
    if (az < 0) az += 360;
    const double alt =
        std::asin(std::sin(phi) * std::sin(d * RAD) + std::cos(phi) * std::cos(d * RAD) * std::cos(h)) / RAD;
    return {az, alt};
}

double winkelAbstand(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

}  // namespace

TEST(Horizont, BeobachterInBerlinSiehtDenWirklichenHimmel) {
    struct Fall {
        const char* stern;
        double ra, dek;  // J2000, degrees
        const char* datum;  // StartDatum: day, month, year, hour, minute, second (zone 1)
    };
    const Fall faelle[] = {
        {"Wega", 279.23473, 38.78369, "13, 12, 2026, 21, 0, 0"},
        {"Beteigeuze", 88.79294, 7.40706, "13, 12, 2026, 23, 30, 0"},
        {"Sirius", 101.28716, -16.71612, "1, 2, 2027, 22, 0, 0"},
        {"Arktur", 213.91530, 19.18241, "21, 6, 2024, 23, 0, 0"},
        {"Deneb", 310.35798, 45.28034, "1, 9, 2025, 4, 15, 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stern);
        Skript s;
        AnsichtenVerwaltung ansichten;
        s.ue.ansichtenSetzen(ansichten);
        const std::string text = std::string("StartDatum, ") + f.datum +
                                 ";\nSonnenSystem, Erde;\n"
                                 "PlanetBeobachter, Erde, 13.4, 52.5, 0, 45, Berlin, 1;\nPolar;\nStern, " +
                                 f.stern + ", " + std::to_string(f.ra) + ", " + std::to_string(f.dek) +
                                 ", 1e30, 1;\nKameraPlanet, Erde, HorizontModus, 1;\nKameraRichtungsPlanet, " +
                                 f.stern + ", 1;\n";
        ASSERT_TRUE(s.uebersetzen(text));
        ASSERT_TRUE(s.meldungen().empty()) << s.meldungen().front();

        kameraPlatzieren(*ansichten.ansicht(1), ansichten, s.doc, 800, 600);
        ASSERT_TRUE(ansichten.ansicht(1)->horizontAktiv);
        const massekoerper& erde = *s.doc.koerper.front();
        const Horizontal soll = horizontal(f.ra, f.dek, s.doc.weltDatum.jd, 13.4, 52.5);
        EXPECT_LT(winkelAbstand(erde.beobachterAzimut[1], soll.azimut), 0.3)
            << erde.beobachterAzimut[1] << " soll " << soll.azimut;
        EXPECT_NEAR(erde.beobachterHoehe[1], soll.hoehe, 0.3);

        // The camera looks at the star where it is drawn: its apparent place, not the geometric one.
        const CumlaufrechenwerkView& v = *ansichten.ansicht(1);
        const Kamera& k = v.kamera;
        const CStern& stern = *s.doc.sterne.back();
        const vektor gesehen = gesehenerOrt(v.kette, stern, s.doc.weltDatum.jd);
        vektor zumStern{gesehen.x - k.position.x, gesehen.y - k.position.y, gesehen.z - k.position.z};
        EXPECT_LT(winkel(zumStern, k.sicht), 1e-6);
        const vektor geometrisch{stern.x - k.position.x, stern.y - k.position.y, stern.z - k.position.z};
        EXPECT_GT(winkel(geometrisch, k.sicht), 5.0 / 3600);  // aberration and refraction act
    }
}

// Sun, Moon and a star seen from Berlin (52.52 N, 13.405 E), the camera bound to each: azimuth
// and altitude against values computed independently with the book's methods (VSOP87 Sun and
// ELP Moon as apparent places, nutation, aberration, sidereal time, the ellipsoid and the
// topocentric parallax, Saemundsson's refraction; tools/pruefung/scheinbarer_ort.py, Delta T
// 69.2 s and 29.4 s by hand). Vega without and with its proper motion (Hipparcos 2007).
TEST(Horizont, SonneMondUndWegaVonBerlin) {
    constexpr double TOL = 15;  // arcseconds
    struct Fall {
        const char* objekt;
        const char* datum;  // StartDatum, universal time
        double azimut, hoehe;
    };
    const Fall faelle[] = {
        {"Mond", "13, 12, 2026, 14, 30, 0", 359.420528, 18.259764},
        {"Sonne", "13, 12, 2026, 14, 30, 0", 46.737007, 1.988944},
        {"Wega", "13, 12, 2026, 14, 30, 0", 72.934559, 63.086291},
        {"Mond", "13, 12, 1950, 16, 0, 0", 12.230950, 18.227683},
        {"Sonne", "13, 12, 1950, 8, 0, 0", 319.190826, 4.950087},
        {"Wega", "13, 12, 1950, 8, 0, 0", 261.146879, 44.835729},
        {"WegaEB", "13, 12, 2026, 14, 30, 0", 72.935901, 63.088837},
        {"WegaEB", "13, 12, 1950, 8, 0, 0", 261.153579, 44.835383},
        // planets: light-time, aberration and nutation from the book's chapter on apparent places
        {"Saturn", "13, 12, 2026, 14, 30, 0", 298.509044, 21.114191},
        {"Uranus", "13, 12, 2026, 14, 30, 0", 243.712508, 6.210842},
        {"Neptun", "13, 12, 2026, 14, 30, 0", 305.099085, 23.100498},
        {"Merkur", "13, 12, 2026, 7, 0, 0", 315.737534, 4.556168},
        {"Venus", "14, 12, 2026, 4, 0, 0", 301.330318, 8.586887},
        {"Mars", "14, 12, 2026, 4, 0, 0", 355.832029, 49.146861},
        {"Jupiter", "14, 12, 2026, 4, 0, 0", 10.291160, 50.435087},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.objekt) + " " + f.datum);
        Skript s;
        AnsichtenVerwaltung ansichten;
        s.ue.ansichtenSetzen(ansichten);
        const std::string text = std::string("ZeitZone, 0;\nStartDatum, ") + f.datum +
                                 ";\nSonnenSystem, Sonne;\nSonnenSystem, Erde;\nSonnenSystem, Mond;\n"
                                 "SonnenSystem, Merkur;\nSonnenSystem, Venus;\nSonnenSystem, Mars;\n"
                                 "SonnenSystem, Jupiter;\nSonnenSystem, Saturn;\nSonnenSystem, Uranus;\n"
                                 "SonnenSystem, Neptun;\n"
                                 "PlanetBeobachter, Erde, 13.405, 52.52, 0, 45, Berlin, 1;\nPolar;\n"
                                 "Stern, Wega, 279.23473479, 38.78368896, 2.4e17, 0.03;\n"
                                 "Stern, WegaEB, 279.23473479, 38.78368896, 2.4e17, 0.03, 200.94, 286.23;\n"
                                 "KameraPlanet, Erde, HorizontModus, 1;\nKameraRichtungsPlanet, " +
                                 f.objekt + ", 1;\n";
        ASSERT_TRUE(s.uebersetzen(text));
        ASSERT_TRUE(s.meldungen().empty()) << s.meldungen().front();
        kameraPlatzieren(*ansichten.ansicht(1), ansichten, s.doc, 800, 600);
        const massekoerper& erde = *s.doc.koerper[1];
        ASSERT_EQ(erde.name, "Erde");
        const double dAz = winkelAbstand(erde.beobachterAzimut[1], f.azimut) * std::cos(f.hoehe * RAD);
        EXPECT_LT(dAz * 3600, TOL) << erde.beobachterAzimut[1];
        EXPECT_NEAR(erde.beobachterHoehe[1], f.hoehe, TOL / 3600);
    }
}
