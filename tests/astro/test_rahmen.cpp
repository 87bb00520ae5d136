#include <gtest/gtest.h>

#include <cmath>

#include "astro/Ausgabe.h"
#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"

using namespace umw;

namespace {
constexpr double BOGENSEKUNDE = 1.0 / 3600;

void erwarteNahe(const vektor& a, const vektor& b, double toleranz) {
    EXPECT_NEAR(a.x, b.x, toleranz);
    EXPECT_NEAR(a.y, b.y, toleranz);
    EXPECT_NEAR(a.z, b.z, toleranz);
}

vektor kugel(double laenge, double breite, double r) {
    vektor v;
    kugelZuRechtwinklig(laenge, breite, r, v.x, v.y, v.z);
    return v;
}
}  // namespace

TEST(Rahmen, MittlereSchiefe) {
    EXPECT_NEAR(mittlereSchiefe(J2000), 84381.448 / 3600, 1e-12);
    // 1987 April 10, 0h: 23 deg 26' 27.407"
    EXPECT_NEAR(mittlereSchiefe(2446895.5), gradMinutenSekunden(23, 26, 27.407, false), 2 * 1.39e-7);
    // it decreases by about 47" per century now
    EXPECT_NEAR(mittlereSchiefe(J2000 + 36525) - mittlereSchiefe(J2000), -46.8 * BOGENSEKUNDE, 0.1 * BOGENSEKUNDE);
}

TEST(Rahmen, GradMinutenSekunden) {
    EXPECT_DOUBLE_EQ(gradMinutenSekunden(23, 26, 21.448, false), 84381.448 / 3600);
    EXPECT_DOUBLE_EQ(gradMinutenSekunden(0, 30, 0, true), -0.5);
    EXPECT_DOUBLE_EQ(gradMinutenSekunden(12, 0, 36, true), -12.01);
}

TEST(Rahmen, EkliptikalUndAequatorial) {
    // Pollux: alpha 7h45m18.946s, delta +28 deg 01' 34.26", obliquity 23.4392911
    const double alpha = gradMinutenSekunden(7, 45, 18.946, false);
    const double delta = gradMinutenSekunden(28, 1, 34.26, false);
    const Ekliptikal e = aequatorialZuEkliptikal(alpha, delta, 23.4392911);
    EXPECT_NEAR(e.laenge, 113.215630, 1e-6);
    EXPECT_NEAR(e.breite, 6.684170, 1e-6);
    const Aequatorial a = ekliptikalZuAequatorial(e.laenge, e.breite, 23.4392911);
    EXPECT_NEAR(a.rektaszension, alpha, 1e-10);
    EXPECT_NEAR(a.deklination, delta, 1e-10);
}

// Round trips over the whole sphere; right ascension and longitude are never negative.
TEST(Rahmen, UmrechnungenNieNegativ) {
    const double eps = mittlereSchiefe(J2000);
    for (double laenge : {0.0, 1e-14, 45.0, 179.9, 180.0, 270.0, 359.9999999, 360.0 - 1e-13, -30.0}) {
        for (double breite : {-90.0, -89.999, -60.0, -1e-12, 0.0, 23.0, 89.999, 90.0}) {
            const Aequatorial a = ekliptikalZuAequatorial(laenge, breite, eps);
            EXPECT_GE(a.rektaszension, 0);
            EXPECT_LT(a.rektaszension, 24);
            EXPECT_FALSE(std::isnan(a.deklination));
            const Ekliptikal e = aequatorialZuEkliptikal(a.rektaszension, a.deklination, eps);
            EXPECT_GE(e.laenge, 0);
            EXPECT_LT(e.laenge, 360);
            EXPECT_NEAR(e.breite, breite, 1e-9);
            if (std::fabs(breite) < 89) {
                const double d = std::remainder(e.laenge - laenge, 360.0);
                EXPECT_NEAR(d, 0, 1e-9) << laenge << " " << breite;
            }
        }
    }
    for (double stunden : {0.0, 23.9999999999, 12.0}) {
        for (double dekl : {-60.0, -1e-13, 0.0, 66.56}) {
            const Ekliptikal e = aequatorialZuEkliptikal(stunden, dekl, eps);
            EXPECT_GE(e.laenge, 0);
            EXPECT_LT(e.laenge, 360);
        }
    }
}

TEST(Rahmen, RechtwinkligKugelHinUndZurueck) {
    for (const vektor& v : {vektor{1, 2, 3}, vektor{-4, 0.5, -2}, vektor{0, -1, 0}, vektor{1e11, -3e10, 7e9}}) {
        const Kugel k = rechtwinkligZuKugel(v.x, v.y, v.z);
        EXPECT_GE(k.laenge, 0);
        erwarteNahe(kugel(k.laenge, k.breite, k.radius), v, 1e-15 * k.radius + 1e-15);
    }
}

TEST(Rahmen, PraezessionThetaPersei) {
    // alpha, delta after proper motion (equinox J2000) precessed to 2028 November 13.19 TD
    const Aequatorial a = praezession(41.0540625 / 15, 49.22775, J2000, 2462088.69);
    EXPECT_NEAR(a.rektaszension * 15, 41.5472125, 2 * 2.08e-6);
    EXPECT_NEAR(a.deklination, 49.348483333333334, 2 * 1.39e-6);
}

TEST(Rahmen, PraezessionPolarstern) {
    const double alpha0 = gradMinutenSekunden(2, 31, 48.704, false);
    const double delta0 = gradMinutenSekunden(89, 15, 50.72, false);
    struct Fall {
        double jd, ra, dec;
    };
    const Fall faelle[] = {
        {2415020.3135, 20.64125, 88.77393888888889},
        {2469807.5, 57.06845833333333, 89.45427222222223},
        {2488070.0, 88.37154166666666, 89.53949444444444},
    };
    for (const Fall& f : faelle) {
        const double jahre = (f.jd - J2000) / 365.25;
        const Aequatorial a = praezession(alpha0 + 0.19877 * jahre / 3600, delta0 - 0.0152 * jahre / 3600, J2000, f.jd);
        EXPECT_NEAR(a.rektaszension * 15, f.ra, 2 * 2.08e-5) << f.jd;
        EXPECT_NEAR(a.deklination, f.dec, 2 * 1.39e-6) << f.jd;
    }
}

TEST(Rahmen, PraezessionEkliptikal) {
    // J2000 to -214 June 30.0 (Julian calendar)
    const Ekliptikal e = praezessionEkliptikal(149.48194, 1.76549, J2000, 1643074.5);
    EXPECT_NEAR(e.laenge, 118.704, 0.0005);
    EXPECT_NEAR(e.breite, 1.615, 0.0005);
    // there and back over 200 years: the two directions are separate polynomials, not exact inverses
    for (double laenge : {0.0, 95.0, 250.0, 359.99}) {
        const Ekliptikal hin = praezessionEkliptikal(laenge, -3.0, 2488070.0, J2000 - 36525);
        const Ekliptikal zurueck = praezessionEkliptikal(hin.laenge, hin.breite, J2000 - 36525, 2488070.0);
        EXPECT_NEAR(std::remainder(zurueck.laenge - laenge, 360.0), 0, 3e-8);
        EXPECT_NEAR(zurueck.breite, -3.0, 3e-8);
    }
}

// The rectangular precession is the same rotation as the spherical one, also from an epoch other than J2000.
TEST(Rahmen, PraezessionsMatrixWieKugelform) {
    for (auto [jd0, jd] :
         {std::pair{J2000, 2462088.69}, std::pair{2415020.3135, 2488070.0}, std::pair{2469807.5, J2000}}) {
        const Drehmatrix p = praezessionsMatrix(jd0, jd);
        for (auto [ra, dec] : {std::pair{2.7, 49.2}, std::pair{18.0, -70.0}, std::pair{0.1, 89.9}}) {
            const Aequatorial a = praezession(ra, dec, jd0, jd);
            erwarteNahe(drehen(p, kugel(ra * 15, dec, 1)), kugel(a.rektaszension * 15, a.deklination, 1), 1e-13);
        }
    }
}

// The same for the ecliptic precession, also between two epochs other than J2000.
TEST(Rahmen, PraezessionEkliptikMatrixWieKugelform) {
    for (auto [jd0, jd] :
         {std::pair{2462088.69, J2000}, std::pair{2415020.3135, 2488070.0}, std::pair{J2000, 1643074.5}}) {
        const Drehmatrix p = praezessionEkliptikMatrix(jd0, jd);
        for (auto [l, b] : {std::pair{149.48194, 1.76549}, std::pair{300.0, -60.0}, std::pair{10.0, 89.9}}) {
            const Ekliptikal e = praezessionEkliptikal(l, b, jd0, jd);
            erwarteNahe(drehen(p, kugel(l, b, 1)), kugel(e.laenge, e.breite, 1), 1e-13);
        }
    }
}

TEST(Rahmen, TheorieZuSimulation) {
    // A point on the theory's J2000 ecliptic at longitude 90 deg, 1 AU
    erwarteNahe(theorieZuSimulation(90, 0, 1), vektor{0.000000440360 * AE, 0.917482137087 * AE, 0.397776982902 * AE},
                1e-3);
    // the ecliptic pole lands at the J2000 obliquity, 23 deg 26' 21.409"
    const vektor pol = theorieZuSimulation(vektor{0, 0, 1});
    EXPECT_NEAR(std::atan2(-pol.y, pol.z) * GRAD_PRO_RAD, gradMinutenSekunden(23, 26, 21.409, false), 1e-6);
    // of date: precessed to J2000 first, 50" per year
    const double jd = J2000 + 26 * 365.25;
    const Ekliptikal j2000 = praezessionEkliptikal(100, 1, jd, J2000);
    EXPECT_NEAR(100 - j2000.laenge, 26 * 50.29 * BOGENSEKUNDE, 0.01 * 26 * BOGENSEKUNDE);
    erwarteNahe(theorieDatumZuSimulation(100, 1, 2, jd), theorieZuSimulation(j2000.laenge, j2000.breite, 2), 1e-3);
}

// The date-ecliptic path agrees with the other road: ecliptic precession to J2000, then the J2000 equator.
TEST(Rahmen, DatumEkliptikZuSimulation) {
    for (double jd : {J2000, 2415020.5, 2488070.0}) {
        for (const vektor& p : {vektor{3e8, 1e8, -2e7}, vektor{-1e9, 5e8, 4e8}}) {
            const Kugel k = rechtwinkligZuKugel(p.x, p.y, p.z);
            const Ekliptikal e = praezessionEkliptikal(k.laenge, k.breite, jd, J2000);
            const Aequatorial a = ekliptikalZuAequatorial(e.laenge, e.breite, mittlereSchiefe(J2000));
            const vektor erwartet = kugel(a.rektaszension * 15, a.deklination, k.radius);
            // the two precession methods agree to about 1e-6 deg over a century; a wrong
            // direction or obliquity would be off by 1e-4 rad and more
            erwarteNahe(datumEkliptikZuSimulation(p, jd), erwartet, 5e-8 * k.radius);
        }
    }
}

TEST(Ausgabe, Geozentrisch) {
    const vektor erde{1.4e11, -3e10, 2e7};
    const Bewegung erdeSelbst{erde, vektor{6e3, 2.9e4, -1.0}};
    AusgabeArt art;
    art.geozentrisch = true;
    const Bewegung b = ausgabeTransformieren(erdeSelbst, J2000, art, erde);
    erwarteNahe(b.ort, vektor{0, 0, 0}, 0);
    erwarteNahe(b.geschwindigkeit, erdeSelbst.geschwindigkeit, 0);
}

TEST(Ausgabe, EkliptikalUndDatum) {
    const double jd = J2000 + 80 * 365.25;
    const Bewegung ein{kugel(123.0, -20.0, 7e11), kugel(300.0, 10.0, 2e4)};
    const vektor erde{0, 0, 0};

    // nothing switched on: unchanged
    const Bewegung roh = ausgabeTransformieren(ein, jd, AusgabeArt{}, erde);
    erwarteNahe(roh.ort, ein.ort, 0);

    // ecliptic of J2000
    AusgabeArt ekl;
    ekl.ekliptikal = true;
    const Ekliptikal e2000 = aequatorialZuEkliptikal(123.0 / 15, -20.0, mittlereSchiefe(J2000));
    const Bewegung b1 = ausgabeTransformieren(ein, jd, ekl, erde);
    erwarteNahe(b1.ort, kugel(e2000.laenge, e2000.breite, 7e11), 1e-2);
    EXPECT_NEAR(betrag(b1.geschwindigkeit), 2e4, 1e-9);

    // equator of date
    AusgabeArt dat;
    dat.datumsAequinoktium = true;
    const Aequatorial a = praezession(123.0 / 15, -20.0, J2000, jd);
    const Aequatorial v = praezession(300.0 / 15, 10.0, J2000, jd);
    const Bewegung b2 = ausgabeTransformieren(ein, jd, dat, erde);
    erwarteNahe(b2.ort, kugel(a.rektaszension * 15, a.deklination, 7e11), 1e-2);
    erwarteNahe(b2.geschwindigkeit, kugel(v.rektaszension * 15, v.deklination, 2e4), 1e-11);

    // ecliptic of date: the J2000 ecliptic position precessed along the ecliptic
    AusgabeArt beides;
    beides.ekliptikal = beides.datumsAequinoktium = true;
    const Ekliptikal eDatum = praezessionEkliptikal(e2000.laenge, e2000.breite, J2000, jd);
    // (agreement of the two precession methods: about 1e-6 deg; precessing ecliptic coordinates
    // as if they were equatorial is off by a third of a degree after 80 years)
    const vektor o = ausgabeTransformieren(ein, jd, beides, erde).ort;
    const Kugel k = rechtwinkligZuKugel(o.x, o.y, o.z);
    EXPECT_NEAR(k.laenge, eDatum.laenge, 1e-5);
    EXPECT_NEAR(k.breite, eDatum.breite, 1e-5);
}

TEST(Ausgabe, Einheiten) {
    erwarteNahe(inEinheit(vektor{AE, -2 * AE, 0.5 * AE}, AE, false), vektor{1, -2, 0.5}, 1e-15);
    erwarteNahe(inEinheit(vektor{0, -2000, 0}, 1000, true), vektor{270, 0, 2}, 1e-12);
}
