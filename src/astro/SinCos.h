#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace umw {

namespace sinus_detail {

// sin(j pi / 32), j = 0..63, computed at compile time in extended precision.
constexpr long double PI_L = 3.14159265358979323846264338327950288L;

constexpr long double taylorSin(long double a) {
    long double summe = 0, glied = a;
    for (int n = 1; n < 60; n += 2) {
        summe += glied;
        glied *= -a * a / ((n + 1) * (n + 2));
    }
    return summe;
}

constexpr std::array<double, 64> tabelle() {
    std::array<double, 64> t{};
    for (int j = 0; j < 64; ++j) {
        // Reduce to 0..pi/2 by symmetry so the series converges quickly.
        const int k = j % 32;
        const int m = k <= 16 ? k : 32 - k;
        const long double s = taylorSin(m * PI_L / 32);
        t[j] = static_cast<double>(j < 32 ? s : -s);
    }
    return t;
}

inline constexpr std::array<double, 64> SIN_TABELLE = tabelle();

}  // namespace sinus_detail

// Sine and cosine together for the series sums, several times faster than the library's
// and within about one unit of the last place for |x| < 1e5 rad (larger arguments go to
// the library): the argument is reduced by multiples of pi/32 (split into three parts that
// multiply exactly), short Taylor polynomials cover the rest, and a table of sin(j pi/32)
// puts the pieces together. No branch depends on the argument's quadrant.
inline void schnellSinCos(double x, double& s, double& c);

// The same without the test for large arguments: only for |x| <= 1e5. Free of branches, so a loop
// over an array of arguments runs in vector registers.
inline void schnellSinCosKern(double x, double& s, double& c) {
    constexpr double K = 10.185916357881301489;  // 32 / pi
    // pi/32 in three parts of 29 significant bits each, so q * teil is exact for |q| < 2^24.
    constexpr double P1 = 1.57079632673412561417e+00 / 16;
    constexpr double P2 = 6.07710050630396597660e-11 / 16;
    constexpr double P3 = 2.02226624871116645580e-21 / 16;
    // Rounding to the nearest integer by adding 1.5 * 2^52 (nearbyint is a library call on
    // the x86-64 baseline); the low bits of the sum are then q modulo 64.
    constexpr double RUNDUNG = 6755399441055744.0;
    const double summe = x * K + RUNDUNG;
    const double q = summe - RUNDUNG;
    std::uint64_t bits;
    std::memcpy(&bits, &summe, sizeof bits);
    const unsigned j = static_cast<unsigned>(bits) & 63u;
    const double r = ((x - q * P1) - q * P2) - q * P3;  // |r| <= pi/64
    const double r2 = r * r;
    const double sr = r + r * r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880))));
    const double cr = 1.0 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320))));
    const double sj = sinus_detail::SIN_TABELLE[j];
    const double cj = sinus_detail::SIN_TABELLE[(j + 16u) & 63u];
    s = sj * cr + cj * sr;
    c = cj * cr - sj * sr;
}

inline void schnellSinCos(double x, double& s, double& c) {
    if (!(std::fabs(x) <= 1e5)) {  // also NaN
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    schnellSinCosKern(x, s, c);
}

// Sines and cosines of n arguments; any argument beyond 1e5 (or NaN) sends all to the checked path.
void schnellSinCosFeld(const double* x, int n, double* s, double* c);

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
