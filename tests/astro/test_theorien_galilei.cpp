#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Beispiele.h"
#include "astro/GalileischeMonde.h"
#include "astro/Planeten.h"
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
