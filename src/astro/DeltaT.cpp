/*
 * Gives Delta T in seconds, choosing a method by the decimal year. Years before the first measured
 * year use piecewise polynomials or a long-term parabola. Years inside the table interpolate
 * linearly between yearly values. Years at or after the last measured year use a parabola starting
 * at the last value. The two conversions add Delta T, in days, to the Julian Date.
 */
#include "astro/DeltaT.h"

#include <cmath>

#include "astro/DeltaTWerte.h"
#include "model/Konstanten.h"

namespace umw {

namespace {

// Horner: c[0] + c[1] t + c[2] t^2 + ...
template <int N>
double polynom(const double (&c)[N], double t) {
    double s = 0;
    // Starts at the highest coefficient: c = {1, 2, 3}, t = 2 gives 3, then 3·2+2 = 8, then 8·2+1
    // = 17 = 1+4+12.
    for (int i = N - 1; i >= 0; --i) s = s * t + c[i];
    return s;
}

// Long-term parabola (Morrison and Stephenson).
double langfristig(double jahr) {
    const double u = (jahr - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// Espenak and Meeus, "Polynomial expressions for Delta T", up to the first measured year.
double historisch(double y) {
    // Each later branch takes its interval's lower bound as its upper limit, so every year falls
    // into exactly one polynomial.
    if (y < -500) return langfristig(y);
    if (y < 500) {
        static constexpr double c[] = {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521};
        return polynom(c, y / 100.0);
    }
    if (y < 1600) {
        static constexpr double c[] = {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073};
        return polynom(c, (y - 1000.0) / 100.0);
    }
    if (y < 1700) {
        static constexpr double c[] = {120, -0.9808, -0.01532, 1.0 / 7129};
        return polynom(c, y - 1600.0);
    }
    if (y < 1800) {
        static constexpr double c[] = {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000};
        return polynom(c, y - 1700.0);
    }
    if (y < 1860) {
        static constexpr double c[] = {13.72,      -0.332447,     0.0068612,     0.0041116,
                                       -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875};
        return polynom(c, y - 1800.0);
    }
    if (y < 1900) {
        static constexpr double c[] = {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174};
        return polynom(c, y - 1860.0);
    }
    if (y < 1920) {
        static constexpr double c[] = {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197};
        return polynom(c, y - 1900.0);
    }
    if (y < 1941) {
        static constexpr double c[] = {21.20, 0.84493, -0.076100, 0.0020936};
        return polynom(c, y - 1920.0);
    }
    // Covers 1941 up to the first measured year, with the argument centred on 1950.
    static constexpr double c[] = {29.07, 0.407, -1.0 / 233, 1.0 / 2547};
    return polynom(c, y - 1950.0);
}

}  // namespace

double deltaT(double jd) {
    // A non-finite date returns 0 before it can reach the table index below.
    if (!std::isfinite(jd)) return 0;
    // Decimal year; 2451544.5 is 2000 January 1, 0h.
    const double jahr = 2000.0 + (jd - 2451544.5) / 365.25;
    // With 1955 and 71 values, letztes is 2025.
    const double erstes = DELTA_T_ERSTES_JAHR, letztes = DELTA_T_ERSTES_JAHR + DELTA_T_JAHRE - 1;
    if (jahr < erstes) return historisch(jahr);
    if (jahr >= letztes) {
        // u is 0 at the last year, so the curve joins the table exactly; a century later it adds
        // 32 s.
        const double u = (jahr - letztes) / 100.0;
        return DELTA_T_GEMESSEN[DELTA_T_JAHRE - 1] + 32.0 * u * u;
    }
    // jahr < letztes keeps i within 0..69, so i + 1 stays in the table; 1955.5 gives i = 0, f =
    // 0.5, midway between the first two values.
    const int i = static_cast<int>(jahr - erstes);
    const double f = jahr - erstes - i;
    return DELTA_T_GEMESSEN[i] + f * (DELTA_T_GEMESSEN[i + 1] - DELTA_T_GEMESSEN[i]);
}

double dynamischeZeit(double jd) {
    return jd + deltaT(jd) / SEKUNDEN_PRO_TAG;
}

TDTage dynamischeTage(double jd) {
    // Subtracting J2000 before adding the small Delta T term keeps its digits.
    return TDTage{(jd - J2000) + deltaT(jd) / SEKUNDEN_PRO_TAG};
}

}  // namespace umw
