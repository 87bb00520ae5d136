#include <gtest/gtest.h>

#include "sim/Speicherbedarf.h"

namespace umw {
namespace {

TEST(Speicherbedarf, LaufWirdAufDenSpeicherGekuerzt) {
    struct Fall {
        int gewuenscht;
        std::size_t koerper, groesse, budget;
        int erwartet;
    };
    const Fall faelle[] = {
        {5000, 10, 100, 10 * 100 * 5001, 5000},      // exactly fits, with the state at t = 0
        {5000, 10, 100, 10 * 100 * 5001 - 1, 4999},  // one byte short: one state less
        {100000, 3000, 184, 1000000000, 1810},       // many bodies, one gigabyte
        {100000, 3000, 184, 1000, 1},                // nothing fits: still the first interval
        {5000, 0, 184, 0, 5000},                     // no body records states
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(punkteDieHineinpassen(f.gewuenscht, f.koerper, f.groesse, f.budget), f.erwartet)
            << f.koerper << " x " << f.gewuenscht;
    EXPECT_GT(speicherFuerZustaende(), 0u);
}

}  // namespace
}  // namespace umw
