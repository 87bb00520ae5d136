#pragma once

#include <cmath>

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
    const double q = std::nearbyint(x * ZWEI_DURCH_PI);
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
    const long long quadrant = static_cast<long long>(q) & 3;
    switch (quadrant) {
        case 0:
            s = ps;
            c = pc;
            break;
        case 1:
            s = pc;
            c = -ps;
            break;
        case 2:
            s = -ps;
            c = -pc;
            break;
        default:
            s = -pc;
            c = ps;
            break;
    }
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
