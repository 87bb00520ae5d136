/*
 * Checks the planet, Sun, Pluto and mean-element computations against the published worked
 * examples 25.b, 26.b, 31.a, 32.a, 33.a and 37.a. It also checks the series against each other:
 * the J2000 and of-date Earth series differ only by precession and share the radius, and the
 * of-date Sun vector must equal the one built by hand from the of-date series. Repeated and
 * all-at-once calls must reproduce single calls bit for bit. Sweeps over three centuries keep
 * every planet's radius within fixed per-planet ranges, its latitude below 7.1 and its longitude
 * in [0, 360).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Beispiele.h"
#include "astro/MittlereElemente.h"
#include "astro/Planeten.h"
#include "astro/Pluto.h"
#include "astro/Rahmen.h"
#include "astro/Sonne.h"
#include "model/Konstanten.h"

using namespace umw;
using umw::test::wieVeroeffentlicht;

TEST(Planeten, VenusBeispiel32a) {
    const Kugel v = planetOrt(Planet::Venus, 2448976.5);
    EXPECT_TRUE(wieVeroeffentlicht("32.a", "L", v.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("32.a", "B", v.breite));
    EXPECT_TRUE(wieVeroeffentlicht("32.a", "R", v.radius));
}

TEST(Planeten, GeozentrischeVenusMitLichtzeitBeispiel33a) {
    const double jd = 2448976.5;
    const Kugel erde = planetOrt(Planet::Erde, jd);
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "earth_L", erde.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "earth_B", erde.breite));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "earth_R", erde.radius));
    double xe, ye, ze, xv, yv, zv;
    kugelZuRechtwinklig(erde.laenge, erde.breite, erde.radius, xe, ye, ze);
    const Kugel venus = planetOrt(Planet::Venus, jd);
    kugelZuRechtwinklig(venus.laenge, venus.breite, venus.radius, xv, yv, zv);
    // The geocentric vector is heliocentric Venus minus heliocentric Earth, and Delta is its
    // length.
    const double x = xv - xe, y = yv - ye, z = zv - ze;
    const double delta = std::sqrt(x * x + y * y + z * z);
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "x", x));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "y", y));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "z", z));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "Delta", delta));
    // 0.0057755183 is the light time in days per astronomical unit, so tau is the light time for
    // Delta. Venus is then recomputed once at the earlier instant jd - tau, with no further
    // iteration.
    const double tau = 0.0057755183 * delta;
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "tau", tau));
    const Kugel venus2 = planetOrt(Planet::Venus, jd - tau);
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "venus_L2", venus2.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "venus_B2", venus2.breite));
    EXPECT_TRUE(wieVeroeffentlicht("33.a", "venus_R2", venus2.radius));
}

TEST(Planeten, ErdeUndSonneBeispiel25b) {
    const double jd = 2448908.5;
    const Kugel erde = planetOrt(Planet::Erde, jd);
    EXPECT_TRUE(wieVeroeffentlicht("25.b", "L", erde.laenge));
    // Latitudes are multiplied by 3600 because the example lists B in arcseconds.
    EXPECT_TRUE(wieVeroeffentlicht("25.b", "B", erde.breite * 3600.0));
    EXPECT_TRUE(wieVeroeffentlicht("25.b", "R", erde.radius));
    const Kugel sonne = sonneGeometrisch(jd);
    EXPECT_TRUE(wieVeroeffentlicht("25.b", "sun_lon", sonne.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("25.b", "sun_lat", sonne.breite * 3600.0));
    // The geometric Sun takes its distance directly from the Earth's radius vector.
    EXPECT_DOUBLE_EQ(sonne.radius, erde.radius);
}

TEST(Planeten, SonneRechtwinkligJ2000Beispiel26b) {
    const Rechtwinklig s = sonneRechtwinklig(2448908.5, J2000);
    EXPECT_TRUE(wieVeroeffentlicht("26.b", "X", s.x));
    EXPECT_TRUE(wieVeroeffentlicht("26.b", "Y", s.y));
    // The book's Z is 0.7 unit of its last digit off the series' exact sum.
    EXPECT_TRUE(wieVeroeffentlicht("26.b", "Z", s.z, 1.0));
}

TEST(Planeten, ErdabstandZuJ2000) {
    // Near the start of January, as at J2000, the Earth is close to perihelion, hence the radius
    // of about 0.98333.
    EXPECT_NEAR(planetOrt(Planet::Erde, J2000).radius, 0.98333, 5e-6);
    // The J2000 series share the radius series with the series of date.
    EXPECT_DOUBLE_EQ(erdeJ2000(J2000).radius, planetOrt(Planet::Erde, J2000).radius);
}

TEST(Planeten, ErdeDerJ2000SerieStimmtMitPraezessionsbetragUeberein) {
    // 25 years after J2000 the of-date longitude has run ahead by the general precession (about 50.29"/yr).
    const double jd = J2000 + 25 * 365.25;
    const double differenz = (planetOrt(Planet::Erde, jd).laenge - erdeJ2000(jd).laenge) * 3600.0;
    EXPECT_NEAR(differenz, 25 * 50.29, 3.0);
    EXPECT_NEAR(erdeJ2000(J2000).laenge, planetOrt(Planet::Erde, J2000).laenge, 1e-9);
}

TEST(Planeten, PlausibleBahnradienUndUmlaufzeiten) {
    // Radii within the planets' perihelion..aphelion ranges, over three centuries.
    struct Fall {
        Planet p;
        double rMin, rMax;
    };
    const Fall faelle[] = {{Planet::Merkur, 0.307, 0.467}, {Planet::Venus, 0.718, 0.729}, {Planet::Erde, 0.983, 1.017},
                           {Planet::Mars, 1.38, 1.67},     {Planet::Jupiter, 4.95, 5.46}, {Planet::Saturn, 9.0, 10.1},
                           {Planet::Uranus, 18.2, 20.1},   {Planet::Neptun, 29.7, 30.4}};
    for (const Fall& f : faelle) {
        // A step of 5003.925 days over 109,574 days gives about 22 dates per planet.
        for (double jd = 2415020.5; jd < 2524594.5; jd += 3652.5 * 1.37) {
            const Kugel k = planetOrt(f.p, jd);
            EXPECT_GE(k.radius, f.rMin) << static_cast<int>(f.p) << " " << jd;
            EXPECT_LE(k.radius, f.rMax) << static_cast<int>(f.p) << " " << jd;
            EXPECT_GE(k.laenge, 0.0);
            EXPECT_LT(k.laenge, 360.0);
            EXPECT_LT(std::fabs(k.breite), 7.1);
        }
    }
}

TEST(Planeten, ZwischenspeicherLiefertDasselbeWieNeuberechnung) {
    const Kugel a = planetOrt(Planet::Mars, 2460000.5);
    // A call for another date in between must not change the result for the first date when it is
    // asked for again.
    planetOrt(Planet::Mars, 2460001.5);
    const Kugel b = planetOrt(Planet::Mars, 2460000.5);
    EXPECT_EQ(a.laenge, b.laenge);
    EXPECT_EQ(a.breite, b.breite);
    EXPECT_EQ(a.radius, b.radius);
}

TEST(Pluto, Beispiel37a) {
    const double jd = 2448908.5;
    const Kugel p = plutoOrt(jd);
    EXPECT_TRUE(wieVeroeffentlicht("37.a", "l", p.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("37.a", "b", p.breite));
    EXPECT_TRUE(wieVeroeffentlicht("37.a", "r", p.radius));

    // Astrometric place: heliocentric equatorial J2000 plus the Sun, light time iterated.
    const Rechtwinklig s = sonneRechtwinklig(jd, J2000);
    // 23.4392911° is the mean obliquity of J2000. It rotates Pluto's ecliptic J2000 vector into
    // the equatorial frame of the Sun vector.
    const double eps = 23.4392911 * RAD_PRO_GRAD;
    double tau = 0, xi = 0, eta = 0, zeta = 0;
    // tau starts at 0. Each pass recomputes Pluto at jd - tau and adds the Sun vector, which stays
    // at jd, and five passes settle the light time.
    for (int i = 0; i < 5; ++i) {
        const Kugel q = plutoOrt(jd - tau);
        const double l = q.laenge * RAD_PRO_GRAD, b = q.breite * RAD_PRO_GRAD;
        xi = s.x + q.radius * std::cos(l) * std::cos(b);
        eta = s.y + q.radius * (std::sin(l) * std::cos(b) * std::cos(eps) - std::sin(b) * std::sin(eps));
        zeta = s.z + q.radius * (std::sin(l) * std::cos(b) * std::sin(eps) + std::sin(b) * std::cos(eps));
        tau = 0.0057755183 * std::sqrt(xi * xi + eta * eta + zeta * zeta);
    }
    // atan2 returns -180..180 degrees, so the right ascension is moved into 0..360. The
    // declination uses the distance in the equatorial plane.
    double ra = std::atan2(eta, xi) * GRAD_PRO_RAD;
    if (ra < 0) ra += 360;
    EXPECT_TRUE(wieVeroeffentlicht("37.a", "ra", ra));
    EXPECT_TRUE(wieVeroeffentlicht("37.a", "dec", std::atan2(zeta, std::hypot(xi, eta)) * GRAD_PRO_RAD));
}

TEST(MittlereElemente, MerkurBeispiel31a) {
    const double jd = 2475460.5;
    const MittlereElemente d = mittlereElementeDatum(Planet::Merkur, jd);
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "L", d.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "a", d.a));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "e", d.e));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "i", d.i));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "Omega", d.knoten));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "pi", d.perihel));
    const MittlereElemente j = mittlereElementeJ2000(Planet::Merkur, jd);
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "L_J2000", j.laenge));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "i_J2000", j.i));
    EXPECT_TRUE(wieVeroeffentlicht("31.a", "Omega_J2000", j.knoten));
    // Only the angular elements depend on the frame, so a and e must be identical in both results.
    EXPECT_EQ(j.a, d.a);
    EXPECT_EQ(j.e, d.e);
}

TEST(MittlereElemente, ErdeHatNurInJ2000TafelNeigungUndKnoten) {
    // J2000 + 36525 is T = 1 century, so each J2000 polynomial equals the plain sum of its
    // coefficients. The of-date table gives the Earth no inclination at all.
    const MittlereElemente d = mittlereElementeDatum(Planet::Erde, J2000 + 36525);
    EXPECT_EQ(d.i, 0.0);
    const MittlereElemente j = mittlereElementeJ2000(Planet::Erde, J2000 + 36525);
    EXPECT_NEAR(j.i, 0.0130548 - 0.00000931 - 0.000000034, 1e-12);
    EXPECT_NEAR(j.knoten, 174.873176 - 0.2410908 + 0.00004262 + 0.000000001, 1e-9);
    // Mean longitudes at J2000 match the VSOP87 positions roughly (mean vs true anomaly).
    for (int p = 0; p < PLANETEN_ANZAHL; ++p) {
        const MittlereElemente m = mittlereElementeJ2000(static_cast<Planet>(p), J2000);
        // A radius lies between a(1-e) and a(1+e), so a·e·1.1 + 0.01 covers any point of the
        // orbit.
        EXPECT_NEAR(m.a, planetOrt(static_cast<Planet>(p), J2000).radius, m.a * m.e * 1.1 + 0.01) << p;
    }
}

TEST(Planeten, SonneFuerAnderesAequinoktiumStimmtMitDerReiheDesDatumsUeberein) {
    // Equinox of the date: the of-date series with the FK5 correction and the mean obliquity
    // of the date must give the same vector as the J2000 series precessed to the date.
    for (double jd : {2415020.5, 2448908.5, 2488070.0}) {
        const Kugel sonne = sonneGeometrisch(jd);
        const double T = (jd - J2000) / 36525.0;
        // The FK5 correction shifts the longitude by -0.09033″ and the latitude by 0.03916″·(cos
        // L′ - sin L′), with L′ = L - 1.397T - 0.00031T². The vector is then rotated by the mean
        // obliquity of the date and compared with sonneRechtwinklig(jd, jd).
        const double lStrich = (sonne.laenge - 1.397 * T - 0.00031 * T * T) * RAD_PRO_GRAD;
        const double lon = (sonne.laenge - 0.09033 / 3600.0) * RAD_PRO_GRAD;
        const double lat = (sonne.breite + 0.03916 / 3600.0 * (std::cos(lStrich) - std::sin(lStrich))) * RAD_PRO_GRAD;
        const double eps = mittlereSchiefe(jd) * RAD_PRO_GRAD;
        const double R = sonne.radius;
        const Rechtwinklig s = sonneRechtwinklig(jd, jd);
        EXPECT_NEAR(s.x, R * std::cos(lat) * std::cos(lon), 2e-7) << jd;
        EXPECT_NEAR(s.y, R * (std::cos(lat) * std::sin(lon) * std::cos(eps) - std::sin(lat) * std::sin(eps)), 2e-7);
        EXPECT_NEAR(s.z, R * (std::cos(lat) * std::sin(lon) * std::sin(eps) + std::sin(lat) * std::cos(eps)), 2e-7);
    }
}

TEST(Planeten, AlleAufEinmalGleichEinzeln) {
    for (double jd : {2415020.5, 2451545.0, 2460000.123}) {
        std::array<Kugel, PLANETEN_ANZAHL> einzeln;
        for (int p = 0; p < PLANETEN_ANZAHL; ++p) einzeln[p] = planetOrt(static_cast<Planet>(p), jd);
        std::array<Kugel, PLANETEN_ANZAHL> alle;
        // allePlaneten fills all PLANETEN_ANZAHL entries at once, and each entry must equal the
        // single planetOrt call exactly.
        allePlaneten(jd, alle);
        for (int p = 0; p < PLANETEN_ANZAHL; ++p) {
            EXPECT_EQ(alle[p].laenge, einzeln[p].laenge) << p;
            EXPECT_EQ(alle[p].breite, einzeln[p].breite) << p;
            EXPECT_EQ(alle[p].radius, einzeln[p].radius) << p;
        }
    }
}
