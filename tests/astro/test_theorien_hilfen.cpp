/*
 * Checks the small helpers the position theories rely on: reduction of angles to the 0..360 and
 * 0..24 ranges, the fast sine/cosine routines against the standard library, the built-in
 * coefficient tables and their column lookups, and the heliocentric-to-geocentric shift. The fast
 * sine/cosine is tested in three forms: the single call, the kernel up to its wider limit, and the
 * array form. The array form must match the single call exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "astro/Geozentrisch.h"
#include "astro/SinCos.h"
#include "astro/SinCosVier.h"
#include "astro/Sonne.h"
#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

using namespace umw;

TEST(Winkel, ReduktionWieDieSchleifeAberOhneSchleife) {
    // A positive whole multiple of the range reduces to the range's top (360 gives 360, 720 gives
    // 360 and 24), while zero and negative multiples give 0. For example, -725 plus 3·360 is 355,
    // and -725 plus 31·24 is 19.
    const double faelle[][3] = {
        // angle, reduced to 0..360, reduced to 0..24
        {0, 0, 0},         {360, 360, 24},       {720, 360, 24},
        {-360, 0, 0},      {-0.5, 359.5, 23.5},  {725, 5, 5},
        {-725, 355, 19},   {360e9 + 15, 15, 15}, {359.75, 359.75, 23.75},
        {24.5, 24.5, 0.5},
    };
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(reduziere360(f[0]), f[1]) << f[0];
        EXPECT_DOUBLE_EQ(reduziere24(f[0]), f[2]) << f[0];
    }
    // NaN passes through the reduction as NaN, and infinity stays infinite instead of being folded
    // into the range.
    EXPECT_TRUE(std::isnan(reduziere360(std::nan(""))));
    EXPECT_TRUE(std::isinf(reduziere24(INFINITY)));
}

TEST(SinCos, StimmtMitDerBibliothekUeberein) {
    double maxFehler = 0;
    // The sweep takes about 330,000 arguments from -1.2e5 to 1.2e5. It keeps only the largest
    // absolute deviation of either output from std::sin and std::cos, and checks that maximum
    // after the loop.
    for (double x = -1.2e5; x < 1.2e5; x += 0.731) {
        double s, c;
        schnellSinCos(x, s, c);
        maxFehler = std::fmax(maxFehler, std::fabs(s - std::sin(x)));
        maxFehler = std::fmax(maxFehler, std::fabs(c - std::cos(x)));
    }
    // Signed zeros, a tiny argument, quarter turns of PI and the ±1e5 bounds are checked one by
    // one, so a failure names its argument.
    for (double x : {0.0, -0.0, 1e-300, PI / 4, PI / 2, PI, 3 * PI / 2, 1e5, -1e5}) {
        double s, c;
        schnellSinCos(x, s, c);
        EXPECT_NEAR(s, std::sin(x), 4e-16) << x;
        EXPECT_NEAR(c, std::cos(x), 4e-16) << x;
    }
    EXPECT_LT(maxFehler, 4e-16);
    double s, c;
    // A NaN argument must give NaN in both the sine and the cosine output.
    schnellSinCos(std::nan(""), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

// The kernel alone keeps its accuracy up to the wider limit that the series sums use.
TEST(SinCos, KernGenauBisZurWeitenGrenze) {
    double maxFehler = 0;
    // Both signs of each argument are fed to the kernel alone, from 9e4 up to SCHNELL_WEIT.
    for (double x = 9e4; x <= SCHNELL_WEIT; x += 3.17) {
        for (const double v : {x, -x}) {
            double s, c;
            schnellSinCosKern(v, s, c);
            maxFehler = std::fmax(maxFehler, std::fabs(s - std::sin(v)));
            maxFehler = std::fmax(maxFehler, std::fabs(c - std::cos(v)));
        }
    }
    EXPECT_LT(maxFehler, 4e-16);
}

// The array form (four lanes at a time where the processor can) gives the very bits of the
// single calls: arrays whose length is no multiple of four, arguments beyond 1e5 and NaN among them.
TEST(SinCos, FeldGibtDieBitsDerEinzelnenAufrufe) {
    struct Fall {
        const char* name;
        std::vector<double> x;
    };
    // The step of 1234.567 gives 161 values, one more than a multiple of four. The other cases
    // leave remainders of 3, 1, 3 and 0.
    std::vector<double> viele;
    for (double x = -9.9e4; x < 9.9e4; x += 1234.567) viele.push_back(x);
    const Fall faelle[] = {
        {"viele", viele},
        {"sieben", {0.0, -0.0, 1e-300, PI / 4, -PI / 2, 3.1, 1e5}},
        {"eins jenseits 1e5", {0.5, 1.5, 2.5, 3e5, 4.5}},
        {"NaN", {0.5, std::nan(""), 2.5}},
        {"leer", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int n = static_cast<int>(f.x.size());
        std::vector<double> s(f.x.size()), c(f.x.size());
        schnellSinCosFeld(f.x.data(), n, s.data(), c.data());
        for (int i = 0; i < n; ++i) {
            double es, ec;
            schnellSinCos(f.x[i], es, ec);
            // NaN never compares equal to itself, so NaN outputs are checked with isnan instead of
            // EXPECT_EQ.
            if (std::isnan(es)) {
                EXPECT_TRUE(std::isnan(s[i]) && std::isnan(c[i]));
                continue;
            }
            // Exact equality, with no tolerance: the array form must reproduce the single call's
            // result.
            EXPECT_EQ(s[i], es) << f.x[i];
            EXPECT_EQ(c[i], ec) << f.x[i];
        }
    }
}

TEST(Tabellen, AlleKoeffiziententabellenSindEingebaut) {
    struct Fall {
        const char* name;
        int zeilen;
    };
    // Term counts as printed: VSOP87 per planet, Tables 22.A, 37.A, 47.A/B, ch. 44.
    const Fall faelle[] = {{"vsop87d_mercury", 155},  {"vsop87d_venus", 93},    {"vsop87d_earth", 195},
                           {"vsop87d_mars", 302},     {"vsop87d_jupiter", 498}, {"vsop87d_saturn", 632},
                           {"vsop87d_uranus", 393},   {"vsop87d_neptune", 162}, {"nutation_22A", 63},
                           {"pluto_37A", 43},         {"moon_47A", 60},         {"moon_47B", 60},
                           {"galilean_44_terms", 230}};
    // Each table must have exactly the term count listed for it.
    for (const Fall& f : faelle) EXPECT_EQ(astroTabelle(f.name).zeilen, f.zeilen) << f.name;
    const Tabelle& t = astroTabelle("vsop87d_earth");
    // The "series" column holds text. Its first row reads "L0", and the numeric accessor on that
    // text cell yields NaN.
    EXPECT_STREQ(t.text(0, pflichtSpalte(t, "series")), "L0");
    EXPECT_TRUE(std::isnan(t.wert(0, t.spalte("series"))));
    EXPECT_EQ(t.wert(0, pflichtSpalte(t, "A")), 175347046.0);
    // An unknown column gives -1 from spalte, while pflichtSpalte throws std::out_of_range, as
    // astroTabelle does for an unknown table.
    EXPECT_EQ(t.spalte("gibtsnicht"), -1);
    EXPECT_THROW(astroTabelle("gibtsnicht"), std::out_of_range);
    EXPECT_THROW(pflichtSpalte(t, "gibtsnicht"), std::out_of_range);
}

TEST(Geozentrisch, ErdeIstGegenueberDerSonne) {
    const double jd = 2448908.5;
    const vektor erde = erdeImSimulationssystem(jd);
    const Rechtwinklig sonne = sonneRechtwinklig(jd, J2000);
    // The simulation system places the Earth at the negated Sun vector scaled by AE, within 1e-3
    // in simulation units.
    EXPECT_NEAR(erde.x, -sonne.x * AE, 1e-3);
    EXPECT_NEAR(erde.y, -sonne.y * AE, 1e-3);
    EXPECT_NEAR(erde.z, -sonne.z * AE, 1e-3);
    double x = erde.x, y = erde.y, z = erde.z;
    // Shifting the Earth's own heliocentric position to geocentric must give exactly zero in every
    // component.
    heliozentrischZuGeozentrisch(x, y, z, jd);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}
