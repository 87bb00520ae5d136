#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Beispiele.h"
#include "astro/GalileiReihe.h"
#include "astro/GalileischeMonde.h"
#include "astro/MittlereElemente.h"
#include "astro/Planeten.h"
#include "astro/SinCos.h"
#include "astro/TDTage.h"
#include "astro/Tabellen.h"
#include "model/Konstanten.h"

using namespace umw;
using umw::test::wieVeroeffentlicht;

namespace {
constexpr double JD_44B = 2448972.50068;
}

TEST(GalileischeMonde, ScheinbareKoordinatenBeispiel44b) {
    const GalileiErgebnis g = galileischeMonde(JD_44B);
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        EXPECT_TRUE(wieVeroeffentlicht("44.b", "X" + n, g.mond[k].scheinbarX));
        // The book's Y2 came from the complete VSOP87; the truncated series give +0.27526.
        EXPECT_TRUE(wieVeroeffentlicht("44.b", "Y" + n, g.mond[k].scheinbarY, k == 1 ? 1.0 : 0.5));
    }
    // Jupiter about 5.6 AU away at the end of 1992: light time about 46 minutes.
    EXPECT_NEAR(g.tau, 0.0057755183 * g.delta, 2e-6);
    EXPECT_GT(g.tau, 0.025);
    EXPECT_LT(g.tau, 0.04);
}

TEST(GalileischeMonde, EkliptikKoordinatenSindDieGedrehtenAequatorKoordinaten) {
    const GalileiErgebnis g = galileischeMonde(JD_44B);
    for (const GalileiMond& m : g.mond) {
        // Rotations keep the length; the result is 7e7 m per Jupiter radius.
        const double r = std::hypot(m.aequatorX, m.aequatorY, m.aequatorZ);
        EXPECT_NEAR(r, m.radius, 1e-12);
        EXPECT_NEAR(std::hypot(m.ekliptikX, m.ekliptikY, m.ekliptikZ), r, 1e-12);
        EXPECT_NEAR(m.x, 7e7 * m.ekliptikX, 1e-6);
        EXPECT_NEAR(m.z, 7e7 * m.ekliptikZ, 1e-6);
        double x, y, z;
        jupiterAequatorZurEkliptik(m.aequatorX, m.aequatorY, m.aequatorZ, g.I, g.psi, g.i, g.knoten, x, y, z);
        EXPECT_NEAR(x, m.ekliptikX, 1e-12);
        EXPECT_NEAR(y, m.ekliptikY, 1e-12);
        EXPECT_NEAR(z, m.ekliptikZ, 1e-12);
        // Jupiter's equator is inclined by only about 2.2 degrees on the ecliptic.
        EXPECT_LT(std::fabs(m.ekliptikZ), r * std::sin(3.5 * RAD_PRO_GRAD));
        EXPECT_NEAR(m.tropischeLaenge - m.wahreLaenge, 1.3966626 * (JD_44B - 2433282.423) / 36525, 1e-3);
    }
    EXPECT_NEAR(g.I, 3.12, 0.01);
    EXPECT_NEAR(g.i, 1.3, 0.01);
    EXPECT_NEAR(g.knoten, 100.4, 0.2);
}

TEST(GalileischeMonde, OhneLichtzeitBeiJdSelbstAusgewertet) {
    // Without light time the theory runs tau days later: Io moves about 203.5 degrees per day.
    const GalileiErgebnis mit = galileischeMonde(JD_44B);
    const GalileiErgebnis ohne = galileischeMonde(JD_44B, {false, false});
    EXPECT_NEAR(ohne.mond[0].mittlereLaenge - mit.mond[0].mittlereLaenge, 203.488955790 * mit.tau, 1e-6);
    // Evaluating at jd - tau without light time gives the light-time result.
    const GalileiErgebnis verschoben = galileischeMonde(JD_44B - mit.tau, {false, false});
    EXPECT_NEAR(verschoben.mond[2].mittlereLaenge, mit.mond[2].mittlereLaenge, 1e-7);
    // Only the space positions are filled without the Earth's view.
    EXPECT_EQ(ohne.tau, 0.0);
    EXPECT_EQ(ohne.mond[0].scheinbarX, 0.0);
    EXPECT_FALSE(ohne.mond[0].durchgang);
    EXPECT_NE(ohne.mond[0].x, 0.0);
}

TEST(GalileischeMonde, ErscheinungenPassenZurScheinbarenLage) {
    // Over a few days every satellite passes in front of and behind the disk; the flags
    // follow the disk test and exclude each other.
    int durchgaenge = 0, bedeckungen = 0, finsternisse = 0, schatten = 0;
    for (double jd = 2460000.5; jd < 2460020.5; jd += 0.05) {
        const GalileiErgebnis g = galileischeMonde(jd);
        for (const GalileiMond& m : g.mond) {
            const double y1 = 1.071374 * m.scheinbarY;
            const bool scheibe = m.scheinbarX * m.scheinbarX + y1 * y1 < 1;
            EXPECT_EQ(m.durchgang || m.bedeckung, scheibe);
            EXPECT_FALSE(m.durchgang && m.bedeckung);
            EXPECT_FALSE(m.verfinsterung && m.schattenDurchgang);
            if (m.durchgang) {
                EXPECT_LT(m.scheinbarZ, 0);
            }
            durchgaenge += m.durchgang;
            bedeckungen += m.bedeckung;
            finsternisse += m.verfinsterung;
            schatten += m.schattenDurchgang;
        }
    }
    EXPECT_GT(durchgaenge, 0);
    EXPECT_GT(bedeckungen, 0);
    EXPECT_GT(finsternisse, 0);
    EXPECT_GT(schatten, 0);
}

namespace {

// The satellites' places written out plainly from the two tables: each argument from its
// columns, the library's sine and cosine, then the four rotations. Metres relative to Jupiter
// on the ecliptic of date, for the theory's time t (days from JD 2443000.5).
std::array<std::array<double, 3>, 4> schlichteOrte(double t, double jd) {
    const char* const namen[] = {"l1",  "l2",  "l3",  "l4",  "pi1", "pi2", "pi3", "pi4", "om1",
                                 "om2", "om3", "om4", "psi", "PI",  "G",   "Gp",  "PHI"};
    const Tabelle& arg = astroTabelle("galilean_44_arguments");
    double grad[17];
    for (int w = 0; w < 17; ++w) {
        int z = 0;
        while (std::string(arg.text(z, pflichtSpalte(arg, "name"))) != namen[w]) ++z;
        grad[w] = arg.wert(z, pflichtSpalte(arg, "c0_deg")) + arg.wert(z, pflichtSpalte(arg, "rate_deg_per_day")) * t;
    }
    grad[14] += 0.33033 * std::sin((163.679 + 0.0010512 * t) * RAD_PRO_GRAD) +
                0.03439 * std::sin((34.486 - 0.0161731 * t) * RAD_PRO_GRAD);

    const Tabelle& terme = astroTabelle("galilean_44_terms");
    const auto reihe = [&](int sat, const char* groesse, double L, double sigma) {
        double summe = 0;
        for (int z = 0; z < terme.zeilen; ++z) {
            if (terme.wert(z, pflichtSpalte(terme, "sat")) != sat ||
                std::string(terme.text(z, pflichtSpalte(terme, "quantity"))) != groesse)
                continue;
            double a = terme.wert(z, pflichtSpalte(terme, "const_deg")) * RAD_PRO_GRAD;
            for (int w = 0; w < 17; ++w) a += terme.wert(z, pflichtSpalte(terme, namen[w])) * (grad[w] * RAD_PRO_GRAD);
            a += terme.wert(z, pflichtSpalte(terme, "L")) * (L * RAD_PRO_GRAD);
            a += terme.wert(z, pflichtSpalte(terme, "SIGMA")) * (sigma * RAD_PRO_GRAD);
            const bool kosinus = std::string(terme.text(z, pflichtSpalte(terme, "func"))) == "cos";
            summe += terme.wert(z, pflichtSpalte(terme, "coef")) * (kosinus ? std::cos(a) : std::sin(a));
        }
        return summe;
    };

    const double T0 = (jd - 2433282.423) / 36525.0;
    const double P = 1.3966626 * T0 + 0.0003088 * T0 * T0;
    const double psi = grad[12] + P;
    const double T = (jd - 2415020.5) / 36525.0;
    const MittlereElemente jupiter = mittlereElementeDatum(Planet::Jupiter, jd);
    const double abstand[4] = {5.90569, 9.39657, 14.98832, 26.36273};
    std::array<std::array<double, 3>, 4> orte{};
    for (int k = 0; k < 4; ++k) {
        const double sigma = reihe(k + 1, "lon", 0, 0);
        const double L = grad[k] + sigma;
        const double B = std::atan(reihe(k + 1, "lat", L, sigma));
        const double r = abstand[k] * (1 + reihe(k + 1, "rad", L, sigma));
        const double u = (L + P - psi) * RAD_PRO_GRAD;
        double x, y, z;
        jupiterAequatorZurEkliptik(r * std::cos(u) * std::cos(B), r * std::sin(u) * std::cos(B), r * std::sin(B),
                                   3.120262 + 0.0006 * T, psi, jupiter.i, jupiter.knoten, x, y, z);
        orte[static_cast<std::size_t>(k)] = {7e7 * x, 7e7 * y, 7e7 * z};
    }
    return orte;
}

}  // namespace

TEST(GalileischeMonde, OrteWieDieSchlichteReihe) {
    // From 1600 to 2400, densest over 1900..2100; far dates send large arguments to the library.
    std::vector<double> daten = {2305447.5, 2597641.3, 2415020.5, 2488069.5 + 0.73};
    for (double jd = 2415020.5 + 0.318; jd < 2488070; jd += 1234.567) daten.push_back(jd);
    for (const double jd : daten) {
        SCOPED_TRACE("JD " + std::to_string(jd));
        const TDTage zeit = TDTage::ausJD(jd);
        constexpr double EPOCHE = J2000 - 2443000.5;
        for (const GalileiOptionen optionen : {GalileiOptionen{false, false, true}, GalileiOptionen{}}) {
            const GalileiErgebnis g = galileischeMonde(zeit, optionen);
            const auto orte = schlichteOrte(zeit.tage + EPOCHE - g.tau, zeit.jd());
            for (int k = 0; k < 4; ++k) {
                const auto& o = orte[static_cast<std::size_t>(k)];
                // Metres; the rounding of the unreduced angles alone is below a millimetre.
                EXPECT_NEAR(g.mond[k].x, o[0], 1e-3) << "Mond " << k + 1;
                EXPECT_NEAR(g.mond[k].y, o[1], 1e-3) << "Mond " << k + 1;
                EXPECT_NEAR(g.mond[k].z, o[2], 1e-3) << "Mond " << k + 1;
            }
        }
    }
}

TEST(GalileiReihe, VektorpfadGleichtDemSkalarenUndDerSchlichtenSumme) {
    // Terms with up to four angles on 19 slots; sums of different lengths, so the last block is
    // full or padded; arguments small, beyond 1e5 (still the fast kernel) and beyond its reach.
    std::mt19937_64 zufall(44);
    std::uniform_real_distribution<double> gleich(-1, 1);
    struct Fall {
        const char* name;
        int terme;
        double winkelGroesse;  // radians
        int maxWinkel;
    };
    const Fall faelle[] = {{"leer", 0, 8e3, 4},        {"ein Term", 1, 8e3, 4}, {"drei", 3, 8e3, 4},
                           {"vier", 4, 8e3, 4},        {"fünf", 5, 8e3, 4},     {"voll", 64, 8e3, 4},
                           {"über 1e5", 37, 1.2e5, 1}, {"groß", 37, 1.7e5, 4},  {"klein", 50, 2.0, 4}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GalileiReihe reihe;
        struct Term {
            double koeffizient, konstante, faktor[4];
            bool kosinus;
            int slot[4], winkel;
        };
        std::vector<Term> terme;
        double groesstes = 0;
        for (int i = 0; i < fall.terme; ++i) {
            Term t{};
            t.koeffizient = gleich(zufall);
            t.konstante = 3 * gleich(zufall);
            t.kosinus = gleich(zufall) > 0;
            t.winkel = 1 + i % fall.maxWinkel;
            std::array<int, 19> slots{};
            std::iota(slots.begin(), slots.end(), 0);
            std::shuffle(slots.begin(), slots.end(), zufall);
            std::sort(slots.begin(), slots.begin() + t.winkel);
            for (int j = 0; j < t.winkel; ++j) {
                t.slot[j] = slots[static_cast<std::size_t>(j)];
                t.faktor[j] = (gleich(zufall) < 0 ? -1 : 1) * std::ceil(3 * (gleich(zufall) + 1) / 2 + 1e-9);
            }
            ASSERT_TRUE(reihe.anhaengen(t.koeffizient, t.kosinus, t.konstante, t.slot, t.faktor, t.winkel));
            terme.push_back(t);
        }
        EXPECT_EQ(reihe.terme(), fall.terme);
        double w[19];
        for (double& x : w) x = fall.winkelGroesse * gleich(zufall);
        double schlicht = 0;
        for (const Term& t : terme) {
            double a = t.konstante;
            for (int j = 0; j < t.winkel; ++j) a += t.faktor[j] * w[t.slot[j]];
            groesstes = std::fmax(groesstes, std::fabs(a));
            schlicht += t.koeffizient * (t.kosinus ? std::cos(a) : std::sin(a));
        }
        const double vektor = reihe.summe(w), skalar = reihe.summeSkalar(w);
        EXPECT_EQ(vektor, skalar);
        EXPECT_NEAR(vektor, schlicht, 1e-9);
        if (fall.winkelGroesse > 1e5) {
            EXPECT_GT(groesstes, 1e5);
        }
    }
}

TEST(GalileiReihe, BisZurWeitenGrenzeDerSchnelleKernDanachDieBibliothek) {
    // Single terms, so no rounding of a longer sum hides the last bit; both paths alike.
    std::mt19937_64 zufall(45);
    std::uniform_real_distribution<double> gleich(0, 1);
    int vomKern = 0;
    for (int i = 0; i < 40; ++i) {
        const bool weit = i % 2 == 0;
        const double w[1] = {(weit ? 1e5 + 2.9e5 * gleich(zufall) : 4.1e5 + 1e5 * gleich(zufall)) *
                             (i % 4 < 2 ? 1 : -1)};
        const int slot[1] = {0};
        const double faktor[1] = {1};
        GalileiReihe reihe;
        ASSERT_TRUE(reihe.anhaengen(0.75, i % 3 == 0, 0, slot, faktor, 1));
        double s, c;
        if (weit) {
            schnellSinCosKern(w[0], s, c);
        } else {
            s = std::sin(w[0]);
            c = std::cos(w[0]);
        }
        const double erwartet = 0.75 * (i % 3 == 0 ? c : s);
        EXPECT_EQ(reihe.summe(w), erwartet) << w[0];
        EXPECT_EQ(reihe.summeSkalar(w), erwartet) << w[0];
        vomKern += weit && erwartet != 0.75 * (i % 3 == 0 ? std::cos(w[0]) : std::sin(w[0]));
    }
    // The kernel and the library differ in the last bit often enough for the test to tell them apart.
    EXPECT_GT(vomKern, 3);
}

TEST(GalileiReihe, VolleReiheUndUnpassendeWinkelBleibenUnveraendert) {
    GalileiReihe reihe;
    const int slot[5] = {0, 1, 2, 3, 4};
    const double faktor[5] = {1, 1, 1, 1, 1};
    const double w[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
    EXPECT_FALSE(reihe.anhaengen(1, false, 0, slot, faktor, 5));
    const int absteigend[2] = {3, 1}, doppelt[2] = {2, 2};
    EXPECT_FALSE(reihe.anhaengen(1, false, 0, absteigend, faktor, 2));
    EXPECT_FALSE(reihe.anhaengen(1, false, 0, doppelt, faktor, 2));
    EXPECT_EQ(reihe.terme(), 0);
    for (int i = 0; i < GalileiReihe::MAX_TERME; ++i) ASSERT_TRUE(reihe.anhaengen(1, false, 0, slot, faktor, 1));
    EXPECT_FALSE(reihe.anhaengen(1, false, 0, slot, faktor, 1));
    EXPECT_EQ(reihe.terme(), GalileiReihe::MAX_TERME);
    EXPECT_DOUBLE_EQ(reihe.summe(w), GalileiReihe::MAX_TERME * std::sin(0.1));
}
