/*
 * Checks that zustandInterpolieren fills a body from its ephemeris list at a given run time.
 * Between neighbouring states spaced punktAbstand seconds apart it blends the values linearly, and
 * it takes the discrete fields from one of the two states. It returns false and leaves the body
 * unchanged before the first state, after the last, for NaN, with fewer than two states or with
 * zero spacing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/Interpolation.h"

using namespace umw;

namespace {

// Three states 100 s apart; x runs 0, 10, 40, the date from JD 1000.
struct Zustaende : ::testing::Test {
    massekoerper k{"K", -1, -1, -1, 0, 0, 0, 1, 1};
    void SetUp() override {
        k.ephemeridenAnlegen();
        k.punktAbstand = 100;
        const double xs[] = {0, 10, 40};
        for (int i = 0; i < 3; ++i) {
            EphemeridenPunkt p;
            p.x = xs[i];
            p.vx = i;
            p.masse = 100 - i;
            p.steuerModus = i;
            p.motorAn = i == 1;
            // Each state's date moves on by the 100 s spacing in days, so jd(t) gives the expected
            // date at any run time t.
            p.datum = {1000 + i * 100 / 86400.0, true};
            k.ephemeriden->push_back(p);
        }
    }
    double jd(double t) const { return 1000 + t / 86400.0; }
};

}  // namespace

TEST_F(Zustaende, Faelle) {
    struct Fall {
        double laufzeit;
        bool gelingt;
        double x;
        int steuerModus;
    };
    // At 150 s the fraction between the second and third states is 0.5, so x is 10 + 0.5 · 30 =
    // 25.
    const Fall faelle[] = {
        {0, true, 0, 0},
        {25, true, 2.5, 0},
        {50, true, 5, 1},  // from u = 0.5 on the later state's modes
        {150, true, 25, 2},
        {200, true, 40, 2},   // the last state: i = n - 1, u = 1
        {-1, false, -1, 0},   // before the first state
        {201, false, -1, 0},  // after the last
        {1e6, false, -1, 0},
        {-500, false, -1, 0},
        {std::nan(""), false, -1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laufzeit);
        // The reset shows a failed call by x still being -1. It also makes every successful call
        // set steuerModus itself.
        k.x = -1;
        k.steuerModus = 0;
        EXPECT_EQ(zustandInterpolieren(k, f.laufzeit, 3), f.gelingt);
        EXPECT_NEAR(k.x, f.x, 1e-12);
        if (f.gelingt) {
            EXPECT_EQ(k.steuerModus, f.steuerModus);
            EXPECT_EQ(k.zeitZone, 3);
        }
    }
    ASSERT_TRUE(zustandInterpolieren(k, 50, 1));
    // At 50 s the fraction is 0.5 between the first two states: vx is halfway from 0 to 1, and
    // mass is halfway from 100 to 99.
    EXPECT_DOUBLE_EQ(k.vx, 0.5);
    EXPECT_DOUBLE_EQ(k.masse, 99.5);
    EXPECT_TRUE(k.motorAn);
    EXPECT_DOUBLE_EQ(k.datum.jd, jd(50));
    EXPECT_TRUE(k.datum.gregorianisch);
}

TEST_F(Zustaende, ZuWenigeZustaendeOderKeinAbstand) {
    massekoerper ohne("O", 5, 0, 0, 0, 0, 0, 1, 1);
    EXPECT_FALSE(zustandInterpolieren(ohne, 0, 1));
    k.punktAbstand = 0;
    EXPECT_FALSE(zustandInterpolieren(k, 50, 1));
    k.punktAbstand = 100;
    k.ephemeriden->resize(1);
    EXPECT_FALSE(zustandInterpolieren(k, 0, 1));
    // None of the failing calls wrote to k, so x keeps the -1 it was built with.
    EXPECT_EQ(k.x, -1);
}
