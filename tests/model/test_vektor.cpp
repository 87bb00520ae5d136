/*
 * Checks the vector helpers of umw and the conversion between rectangular and spherical
 * coordinates. A zero vector stays zero under normieren and laengeSetzen, and winkel returns
 * degrees, never NaN. kreuzprodukt and drehenZu give the expected directions, and spherical
 * coordinates survive a round trip back to rectangular ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/Koordinaten.h"
#include "model/vektor.h"

using namespace umw;

TEST(Vektor, NullvektorBleibtNull) {
    vektor v(0, 0, 0);
    normieren(v);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.z, 0);
    double x = 0, y = 0, z = 0;
    laengeSetzen(x, y, z, 5.0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

TEST(Vektor, LaengeSetzen) {
    double x = 3, y = 0, z = 4;
    // (3, 0, 4) has length 5, so setting length 10 scales by 2 to (6, 0, 8).
    laengeSetzen(x, y, z, 10.0);
    EXPECT_DOUBLE_EQ(x, 6.0);
    EXPECT_DOUBLE_EQ(z, 8.0);
}

TEST(Vektor, Winkel) {
    struct Fall {
        vektor a, b;
        double erwartet;
    };
    // A zero vector on either side gives 180 degrees, not NaN.
    const Fall faelle[] = {
        {{0, 0, 0}, {1, 0, 0}, 180},
        {{1, 0, 0}, {0, 0, 0}, 180},
        {{1, 2, 3}, {1, 2, 3}, 0},
        {{1, 0, 0}, {0, 1, 0}, 90},
        {{1, 0, 0}, {-1, 0, 0}, 180},
        // cosine rounds above 1: result 0, not NaN
        {{0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}, 0},
    };
    for (const auto& f : faelle) {
        const double w = winkel(f.a, f.b);
        EXPECT_FALSE(std::isnan(w));
        EXPECT_NEAR(w, f.erwartet, 1e-6);
    }
}

TEST(Vektor, KreuzproduktUndDrehenZu) {
    vektor a(1, 0, 0), b(0, 1, 0), c;
    kreuzprodukt(a, b, c);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.z, 1);

    vektor p(2, 0, 0), q(0, 3, 0), r;
    // In these cases drehenZu turns from p toward q by the angle in degrees: 0 gives p's
    // direction, and 90 gives q's.
    drehenZu(p, q, 0, r);
    EXPECT_DOUBLE_EQ(r.x, 1);
    EXPECT_DOUBLE_EQ(r.y, 0);
    EXPECT_DOUBLE_EQ(p.x, 1);  // inputs are left normalised
    EXPECT_DOUBLE_EQ(q.y, 1);
    drehenZu(p, q, 90, r);
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(r.y, 1);
}

TEST(Koordinaten, RechtwinkligKugel) {
    // (0, -1, 0) gets longitude 270, not -90, since laenge stays within 0..360.
    const Kugel k = rechtwinkligZuKugel(0, -1, 0);
    EXPECT_DOUBLE_EQ(k.laenge, 270);
    EXPECT_DOUBLE_EQ(k.breite, 0);
    EXPECT_DOUBLE_EQ(k.radius, 1);

    const double punkte[][3] = {{1, 2, 3}, {-4, 0.5, -2}, {0.3, -7, 1e-3}, {-1, -1, 5}};
    for (const auto& p : punkte) {
        const Kugel s = rechtwinkligZuKugel(p[0], p[1], p[2]);
        EXPECT_GE(s.laenge, 0);
        EXPECT_LE(s.laenge, 360);
        double x, y, z;
        kugelZuRechtwinklig(s.laenge, s.breite, s.radius, x, y, z);
        EXPECT_NEAR(x, p[0], 1e-12);
        EXPECT_NEAR(y, p[1], 1e-12);
        EXPECT_NEAR(z, p[2], 1e-12);
    }
}
