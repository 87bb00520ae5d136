/*
 * Tests for the orbit routines. They check Kepler's equation, elliptic motion seen from the Sun
 * and from the Earth with light time, orbital speed and ellipse length, the Earth-orbit variant,
 * and near-parabolic motion with its Kepler fallback. Published figures are compared through
 * wieVeroeffentlicht, keyed by example and quantity. Everything else is checked against identities
 * the results must satisfy: conic radius, rotation by the obliquity, and agreement between two
 * methods.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Beispiele.h"
#include "astro/Bahnbewegung.h"
#include "astro/Kepler.h"
#include "astro/Parabelnaehe.h"
#include "model/Konstanten.h"

using namespace umw;
using umw::test::wieVeroeffentlicht;

TEST(Kepler, Beispiele30) {
    EXPECT_TRUE(wieVeroeffentlicht("30.a", "E", keplerGleichung(5.0, 0.1)));
    // keplerGleichung takes and returns degrees, so the example's M of 0.2 rad is converted in,
    // and E is converted back to radians for the comparison.
    EXPECT_TRUE(wieVeroeffentlicht("30.p205", "E", keplerGleichung(0.2 * GRAD_PRO_RAD, 0.99) * RAD_PRO_GRAD));
}

TEST(Kepler, KreisbahnGibtMittlereAnomalieZurueck) {
    // M reduced to -180..180; not bit-exact after the conversions.
    const double faelle[][2] = {{0, 0},         {37.5, 37.5}, {179.0, 179.0}, {181.0, -179.0},
                                {-90.0, -90.0}, {725.0, 5.0}, {-725.0, -5.0}, {360.0, 0.0}};
    // With e = 0, E equals M, so each case shows the reduction: 181 gives -179, 725 gives 5, 360
    // gives 0.
    for (const auto& f : faelle) EXPECT_NEAR(keplerGleichung(f[0], 0.0), f[1], 1e-12) << f[0];
}

TEST(Kepler, LoestDieGleichungAuchBeiHoherExzentrizitaet) {
    for (double e : {0.0, 0.3, 0.9, 0.98, 0.999}) {
        // About 41 values of M per eccentricity, up to 0.999. The residual E - e sin E must equal
        // M reduced by std::remainder to -180..180, in radians, to 1e-14.
        for (double M = -350; M <= 350; M += 17.3) {
            const double E = keplerGleichung(M, e) * RAD_PRO_GRAD;
            double Mred = std::remainder(M, 360.0) * RAD_PRO_GRAD;
            EXPECT_NEAR(E - e * std::sin(E), Mred, 1e-14) << e << " " << M;
        }
    }
}

TEST(Bahnbewegung, EnckeBeispiel33b) {
    Bahnelemente el;
    el.a = 2.2091404;
    el.e = 0.8502196;
    el.i = 11.94524;
    el.knoten = 334.75006;
    el.perihel = 186.23352;
    el.perihelZeit = 2448193.04502;
    // This is about 22.545 days before the perihelion time, so M is negative before reduction.
    const double jd = 2448170.5;
    const Bahnpunkt p = ellipsenPunkt(el, jd);
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "M", p.M));
    // The book's E and v are about 6e-7 degree from the exact solution.
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "E", p.E, 1.5));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "v", p.v, 1.5));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "r", p.r));

    // The Sun's geocentric rectangular coordinates from the book replace the built-in series for
    // this call.
    const BahnErgebnis e = ellipsenBewegung(el, jd, Rechtwinklig{-0.9756732, -0.2003254, -0.0868566});
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "x", e.x));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "y", e.y, 1.5));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "z", e.z));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "ra", e.astroRektaszension * 15.0));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "dec", e.astroDeklination));
    EXPECT_TRUE(wieVeroeffentlicht("33.b", "elongation", e.elongation));
    // Light time makes the astrometric place differ from the true one; the true one has the first pass.
    EXPECT_GT(e.astroLichtzeit, 0.0);
    // Light time is 0.0057755183 days per AU. Each place uses its own distance.
    EXPECT_NEAR(e.astroLichtzeit, 0.0057755183 * e.astroEntfernung, 1e-12);
    EXPECT_NEAR(e.wahreLichtzeit, 0.0057755183 * e.wahreEntfernung, 1e-15);
    EXPECT_NE(e.astroRektaszension, e.wahreRektaszension);

    // With the Sun of the series instead of the book's complete theory: within about 0.15".
    const BahnErgebnis s = ellipsenBewegung(el, jd);
    // Right ascension in hours times 15 times 3600 gives arcseconds. The tolerance is 0.3" for
    // both coordinates.
    EXPECT_NEAR(s.astroRektaszension * 15.0 * 3600, e.astroRektaszension * 15.0 * 3600, 0.3);
    EXPECT_NEAR(s.astroDeklination * 3600, e.astroDeklination * 3600, 0.3);

    // Heliocentric values: ecliptic and equatorial coordinates describe the same point.
    EXPECT_NEAR(std::hypot(e.x, e.y, e.z), p.r, 1e-12);
    EXPECT_NEAR(std::hypot(e.xe, e.ye, e.ze), p.r, 1e-12);
    const double eps = 23.4392911 * RAD_PRO_GRAD;
    // Rotating the ecliptic vector (xe, ye, ze) about the x-axis by the J2000 obliquity gives the
    // equatorial y.
    EXPECT_NEAR(e.ye * std::cos(eps) - e.ze * std::sin(eps), e.y, 1e-8);
    // Adding 360 where ye < 0 puts the longitude into 0..360.
    EXPECT_NEAR(e.laenge, std::atan2(e.ye, e.xe) * GRAD_PRO_RAD + 360.0 * (e.ye < 0), 1e-12);
    EXPECT_NEAR(e.breite, std::asin(e.ze / p.r) * GRAD_PRO_RAD, 1e-12);

    // ellipsenOrt gives the same heliocentric values without the geocentric part.
    const BahnErgebnis o = ellipsenOrt(el, jd);
    // Exact equality: ellipsenOrt must reproduce the heliocentric numbers bit for bit. A true
    // distance of zero marks the missing geocentric part.
    EXPECT_EQ(o.x, e.x);
    EXPECT_EQ(o.ze, e.ze);
    EXPECT_EQ(o.wahreEntfernung, 0.0);
}

// For a = 1 and e = 0.5, the perihelion radius a(1 - e) is 0.5 and the aphelion radius a(1 + e) is
// 1.5.
TEST(Bahnbewegung, PerihelUndAphelLiegenAufDerApsidenlinie) {
    Bahnelemente el;
    el.a = 1.0;
    el.e = 0.5;
    el.perihelZeit = 2460000.5;
    EXPECT_NEAR(std::hypot(ellipsenOrt(el, el.perihelZeit).x, ellipsenOrt(el, el.perihelZeit).y,
                           ellipsenOrt(el, el.perihelZeit).z),
                0.5, 1e-15);
    // For a = 1 the mean motion is the Sun's, so 180 divided by it is half a period, where M is
    // 180 and the body is at aphelion.
    const double halberUmlauf = 180.0 / MITTLERE_BEWEGUNG_SONNE;
    const Bahnpunkt p = ellipsenPunkt(el, el.perihelZeit + halberUmlauf);
    EXPECT_NEAR(p.r, 1.5, 1e-12);
}

TEST(Bahnbewegung, HalleyGeschwindigkeitenUndUmfangBeispiel33cd) {
    const double a = 17.9400782, e = 0.96727426;
    // The perihelion and aphelion radii are about 0.5871 and 35.29 AU.
    EXPECT_TRUE(wieVeroeffentlicht("33.c", "v_r1", bahnGeschwindigkeit(1.0, a)));
    EXPECT_TRUE(wieVeroeffentlicht("33.c", "v_perihelion", bahnGeschwindigkeit(a * (1 - e), a)));
    EXPECT_TRUE(wieVeroeffentlicht("33.c", "v_aphelion", bahnGeschwindigkeit(a * (1 + e), a)));
    EXPECT_TRUE(wieVeroeffentlicht("33.d", "length", ellipsenUmfang(e, a)));
    // At r = a = 1 the speed is the Earth's mean orbital speed in km/s.
    EXPECT_NEAR(bahnGeschwindigkeit(1.0, 1.0), 29.785, 5e-4);
    EXPECT_NEAR(ellipsenUmfang(0.0, 1.0), 2 * PI, 1e-12);
    EXPECT_DOUBLE_EQ(lichtzeit(2.0), 2 * 0.0057755183);
}

TEST(Bahnbewegung, ErdbahnVariante) {
    // Geostationary radius: one revolution per sidereal day.
    const double a = 42164e3 / AE;
    // The mean motion is MITTLERE_BEWEGUNG_ERDE divided by a^1.5, in degrees per day; about 360.99
    // is one turn per sidereal day.
    EXPECT_NEAR(MITTLERE_BEWEGUNG_ERDE / std::pow(a, 1.5), 360.99, 0.01);

    Bahnelemente el;
    el.a = a;
    el.e = 0.0;
    el.i = 0.0;
    el.perihelZeit = 2460000.5;
    // A quarter turn takes 90 degrees divided by the mean motion, in days.
    const double viertelUmlauf = 90.0 / (MITTLERE_BEWEGUNG_ERDE / std::pow(a, 1.5));
    const BahnErgebnis e0 = erdbahnBewegung(el, el.perihelZeit);
    const BahnErgebnis e1 = erdbahnBewegung(el, el.perihelZeit + viertelUmlauf);
    // With e = 0 and i = 0 the body starts on the x-axis; converting AU to metres recovers the
    // radius.
    EXPECT_NEAR(e0.xe * AE, 42164e3, 1e-3);
    EXPECT_NEAR(std::atan2(e1.ye, e1.xe) * GRAD_PRO_RAD, 90.0, 1e-6);  // jd resolution: 5e-10 d
    // Right ascension in hours and declination of the equatorial coordinates.
    EXPECT_NEAR(e1.laenge, std::atan2(e1.y, e1.x) * STUNDEN_PRO_RAD, 1e-9);
    EXPECT_NEAR(e1.breite, std::asin(e1.z / std::hypot(e1.x, e1.y, e1.z)) * GRAD_PRO_RAD, 1e-9);
    // This variant adds no light time.
    EXPECT_EQ(e1.astroLichtzeit, 0.0);
}

TEST(Parabelnaehe, BuchbeispieleKapitel35) {
    struct Fall {
        const char* beispiel;
        double q, e, t;
    };
    const Fall faelle[] = {{"35.a", 0.921326, 1.0, 138.4783},       {"35.tab1", 0.1, 0.987, 254.9},
                           {"35.tab2", 0.123456, 0.99997, -30.47},  {"35.tab3", 3.363943, 1.05731, 1237.1},
                           {"35.tab4", 0.5871018, 0.9672746, 20.0}, {"35.tab5", 0.5871018, 0.9672746, 0.0}};
    for (const Fall& f : faelle) {
        // t is days from perihelion and is negative before it. ASSERT stops the loop before an
        // empty result is dereferenced.
        const auto a = fastParabolisch(f.q, f.e, f.t);
        ASSERT_TRUE(a.has_value()) << f.beispiel;
        EXPECT_TRUE(wieVeroeffentlicht(f.beispiel, "v", a->v));
        EXPECT_TRUE(wieVeroeffentlicht(f.beispiel, "r", a->r));
    }
    const Fall gitter[] = {{"35.grid1", 0.1, 0.9, 10},
                           {"35.grid2", 0.1, 0.9, 20},
                           {"35.grid3", 0.1, 0.987, 400},
                           {"35.grid4", 0.1, 0.999, 5000},
                           {"35.grid5", 1.0, 0.99999, 17000000}};
    for (const Fall& f : gitter) {
        const auto a = fastParabolisch(f.q, f.e, f.t);
        ASSERT_TRUE(a.has_value()) << f.beispiel;
        EXPECT_TRUE(wieVeroeffentlicht(f.beispiel, "v", a->v));
    }
}

TEST(Parabelnaehe, NichtKonvergenzWirdGemeldetUndErsetzt) {
    // These pairs of e and t lie outside the series' convergence; the last one is hyperbolic
    // before perihelion.
    const double faelle[][3] = {{0.1, 0.9, 30}, {0.1, 0.987, 500}, {1.0, 0.99999, 18000000}, {0.1, 1.02, -4000}};
    for (const auto& f : faelle) {
        EXPECT_FALSE(fastParabolisch(f[0], f[1], f[2]).has_value()) << f[1] << " " << f[2];
        // The fallback solves Kepler's equation of the conic instead: the radius fits the true anomaly.
        const Anomalie a = fastParabolischOderKepler(f[0], f[1], f[2]);
        EXPECT_TRUE(std::isfinite(a.v) && std::isfinite(a.r));
        // The conic through perihelion distance q has semi-latus rectum q(1 + e), giving r = q(1 +
        // e) / (1 + e cos v), checked to 1e-9 relative.
        EXPECT_NEAR(a.r, f[0] * (1 + f[1]) / (1 + f[1] * std::cos(a.v * RAD_PRO_GRAD)), 1e-9 * a.r);
    }
    // Where the series converges, the fallback agrees with it.
    const Anomalie ellipse = fastParabolischOderKepler(0.1, 0.9, 20);
    EXPECT_NEAR(ellipse.v, fastParabolisch(0.1, 0.9, 20)->v, 1e-6);
}

TEST(Parabelnaehe, StetigUeberExzentrizitaetEins) {
    // Position changes smoothly when e passes 1 (ellipse - parabola - hyperbola).
    for (double t : {-200.0, -3.0, 40.0, 900.0}) {
        // An eccentricity step of 1e-7 must move v by less than 1e-4 degree and r by less than
        // 1e-6 relative.
        const auto unten = fastParabolisch(1.2, 1.0 - 1e-7, t);
        const auto mitte = fastParabolisch(1.2, 1.0, t);
        const auto oben = fastParabolisch(1.2, 1.0 + 1e-7, t);
        ASSERT_TRUE(unten && mitte && oben);
        EXPECT_NEAR(unten->v, mitte->v, 1e-4) << t;
        EXPECT_NEAR(oben->v, mitte->v, 1e-4) << t;
        EXPECT_NEAR(unten->r, mitte->r, 1e-6 * mitte->r) << t;
        EXPECT_NEAR(oben->r, mitte->r, 1e-6 * mitte->r) << t;
        EXPECT_LT(unten->v < 180 ? unten->v : 360 - unten->v, 180.0);
    }
    // The near-parabolic and the elliptic method agree for e = 0.98 close to the perihelion.
    Bahnelemente el;
    el.q = 0.5;
    el.e = 0.98;
    // With q = 0.5 and e = 0.98 the semi-major axis is 25 AU.
    el.a = el.q / (1 - el.e);
    el.i = 12;
    el.knoten = 80;
    el.perihel = 33;
    el.perihelZeit = 2460000.5;
    for (double dt : {-30.0, -1.0, 0.5, 45.0}) {
        const BahnErgebnis p = fastParabolischerOrt(el, el.perihelZeit + dt);
        const BahnErgebnis k = ellipsenOrt(el, el.perihelZeit + dt);
        // Both methods must agree to 1e-8 AU from 30 days before to 45 days after perihelion.
        EXPECT_NEAR(p.x, k.x, 1e-8);
        EXPECT_NEAR(p.y, k.y, 1e-8);
        EXPECT_NEAR(p.z, k.z, 1e-8);
    }
}

TEST(Parabelnaehe, UnsinnigeEingabenLiefernKeinErgebnisStattAbsturz) {
    // A zero or negative perihelion distance and a NaN time each give an empty result.
    EXPECT_FALSE(fastParabolisch(0.0, 1.0, 10).has_value());
    EXPECT_FALSE(fastParabolisch(-1.0, 1.0, 10).has_value());
    EXPECT_FALSE(fastParabolisch(1.0, 1.0, std::nan("")).has_value());
}
