/*
 * Compares the nutation and the Moon's position with the published worked examples 22.a and 47.a
 * through wieVeroeffentlicht. Each example compares the intermediate arguments as well as the
 * final values. Range sweeps over the two centuries from JD 2415020.5 to 2488070 check that
 * nutation stays within fixed bounds, that the Moon's distance and latitude stay within fixed
 * bounds, and that its longitude stays in [0, 360).
 */
#include <gtest/gtest.h>

#include "Beispiele.h"
#include "astro/Mond.h"
#include "astro/Nutation.h"
#include "model/Konstanten.h"

using namespace umw;
using umw::test::wieVeroeffentlicht;

TEST(Nutation, Beispiel22a) {
    const Nutation n = nutation(2446895.5);
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "D", n.D));
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "M", n.M));
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "Mp", n.Mstrich));
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "F", n.F));
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "Omega", n.Omega));
    // The book adds rounded terms here: within one unit of the last digit.
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "dpsi", n.deltaPsi, 1.0));
    EXPECT_TRUE(wieVeroeffentlicht("22.a", "deps", n.deltaEpsilon, 1.0));
    // The shortcut nutationInLaenge must give exactly the deltaPsi of the full computation.
    EXPECT_EQ(nutationInLaenge(2446895.5), n.deltaPsi);
}

TEST(Nutation, BleibtInDenBekanntenGrenzen) {
    // A step of 97.3 days gives about 750 dates over the two centuries.
    for (double jd = 2415020.5; jd < 2488070.0; jd += 97.3) {
        const Nutation n = nutation(jd);
        EXPECT_LT(std::abs(n.deltaPsi), 19.5);
        EXPECT_LT(std::abs(n.deltaEpsilon), 10.5);
    }
}

TEST(Mond, Beispiel47a) {
    const MondErgebnis m = mondOrt(2448724.5);
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "T", m.T));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "Lp", m.Lstrich));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "D", m.D));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "M", m.M));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "Mp", m.Mstrich));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "F", m.F));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "A1", m.A1));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "A2", m.A2));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "A3", m.A3));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "E", m.E));
    // The three periodic sums get the same one-unit tolerance as the book's rounded nutation
    // terms.
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "sum_l", m.summeL, 1.0));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "sum_b", m.summeB, 1.0));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "sum_r", m.summeR, 1.0));
    // laengeMittel is compared with the "lon" entry, while laenge is compared with "lon_apparent"
    // further down.
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "lon", m.laengeMittel));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "lat", m.breite));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "dist", m.abstand));
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "dpsi", m.deltaPsi));
    // The book adds the rounded lambda and delta psi.
    EXPECT_TRUE(wieVeroeffentlicht("47.a", "lon_apparent", m.laenge, 1.0));
}

TEST(Mond, AbstandUndBreiteImBekanntenBereich) {
    // A step of 3.7 days gives about 19,700 dates. Every longitude must already be reduced to [0,
    // 360).
    for (double jd = 2415020.5; jd < 2488070.0; jd += 3.7) {
        const MondErgebnis m = mondOrt(jd);
        EXPECT_GT(m.abstand, 356000.0);
        EXPECT_LT(m.abstand, 407000.0);
        EXPECT_LT(std::abs(m.breite), 5.4);
        EXPECT_GE(m.laenge, 0.0);
        EXPECT_LT(m.laenge, 360.0);
    }
}
