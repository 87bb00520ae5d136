#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace umw {

// Sine and cosine together for the series sums, several times faster than the library's
// sincos and within about one unit of the last place for |x| < 1e6 rad: the argument is
// reduced to -pi/4..pi/4 by multiples of pi/2 split into three exactly multipliable
// parts, then Taylor polynomials of degree 15/16.
inline void schnellSinCos(double x, double& s, double& c) {
    constexpr double ZWEI_DURCH_PI = 0.63661977236758134308;
    // pi/2 in three parts of 33 significant bits each, so q * teil is exact for |q| < 2^20.
    constexpr double PI2_1 = 1.57079632673412561417e+00;
    constexpr double PI2_2 = 6.07710050630396597660e-11;
    constexpr double PI2_3 = 2.02226624871116645580e-21;
    if (!(std::fabs(x) <= 1e6)) {  // also NaN
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    // Rounding to the nearest integer by adding 1.5 * 2^52: nearbyint is a library call
    // on the x86-64 baseline. The low bits of the sum are then the quadrant.
    constexpr double RUNDUNG = 6755399441055744.0;
    const double summe = x * ZWEI_DURCH_PI + RUNDUNG;
    const double q = summe - RUNDUNG;
    const double r = ((x - q * PI2_1) - q * PI2_2) - q * PI2_3;
    const double r2 = r * r;
    // Taylor coefficients 1/n! with alternating signs.
    const double ps =
        r + r * r2 *
                (-1.0 / 6 +
                 r2 * (1.0 / 120 +
                       r2 * (-1.0 / 5040 +
                             r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800 +
                                                        r2 * (1.0 / 6227020800.0 + r2 * (-1.0 / 1307674368000.0)))))));
    const double pc =
        1.0 - 0.5 * r2 +
        r2 * r2 *
            (1.0 / 24 +
             r2 * (-1.0 / 720 +
                   r2 * (1.0 / 40320 +
                         r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600.0 +
                                                      r2 * (-1.0 / 87178291200.0 + r2 * (1.0 / 20922789888000.0)))))));
    // Quadrant by table look-up instead of a branch: the quadrants of the series' arguments
    // are random, and mispredicted branches would cost more than the polynomials.
    std::uint64_t bits;
    std::memcpy(&bits, &summe, sizeof bits);
    const unsigned quadrant = static_cast<unsigned>(bits) & 3u;
    const double werte[2] = {ps, pc};
    constexpr double VORZEICHEN[2] = {1.0, -1.0};
    s = werte[quadrant & 1u] * VORZEICHEN[quadrant >> 1];
    c = werte[(quadrant & 1u) ^ 1u] * VORZEICHEN[((quadrant + 1u) >> 1) & 1u];
}

inline double schnellSin(double x) {
    double s, c;
    schnellSinCos(x, s, c);
    return s;
}

inline double schnellCos(double x) {
    double s, c;
    schnellSinCos(x, s, c);
    return c;
}

}  // namespace umw
