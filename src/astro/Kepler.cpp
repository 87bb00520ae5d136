#include "astro/Kepler.h"

#include <array>
#include <cmath>

#include "model/Konstanten.h"

namespace umw {
namespace {

double vorzeichen(double x) {
    return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}

// sin and cos of the step widths pi/4, pi/8, ... of the search. Below 2^-30 the cosine is 1
// and the sine the step itself to the last bit.
constexpr int TABELLIERTE_SCHRITTE = 32;
struct Schritt {
    double sin, cos;
};

const std::array<Schritt, TABELLIERTE_SCHRITTE>& schritte() {
    static const std::array<Schritt, TABELLIERTE_SCHRITTE> t = [] {
        std::array<Schritt, TABELLIERTE_SCHRITTE> s{};
        double D = PI / 4.0;
        for (Schritt& x : s) {
            x = Schritt{std::sin(D), std::cos(D)};
            D /= 2.0;
        }
        return s;
    }();
    return t;
}

}  // namespace

double keplerGleichung(double mittlereAnomalie, double e, int iterationen) {
    const double zweiPi = 2.0 * PI;
    double M = mittlereAnomalie * RAD_PRO_GRAD;
    double F = vorzeichen(M);
    M = std::fabs(M) / zweiPi;
    M = (M - std::floor(M)) * zweiPi * F;
    if (M < 0) M += zweiPi;
    F = 1.0;
    if (M > PI) {
        F = -1.0;
        M = zweiPi - M;
    }
    // sin E0 follows E0 by the addition theorem, so a step costs no sine; the rounding this
    // accumulates over 53 steps stays near 1e-14 rad.
    const std::array<Schritt, TABELLIERTE_SCHRITTE>& tabelle = schritte();
    double E0 = PI / 2.0, sinE = 1.0, cosE = 0.0;
    double D = PI / 4.0;
    for (int j = 0; j < iterationen; ++j) {
        const double M1 = E0 - e * sinE;
        const double richtung = vorzeichen(M - M1);
        E0 += D * richtung;
        if (richtung != 0) {
            const double sd = richtung * (j < TABELLIERTE_SCHRITTE ? tabelle[j].sin : D);
            const double cd = j < TABELLIERTE_SCHRITTE ? tabelle[j].cos : 1.0;
            const double s = sinE * cd + cosE * sd;
            cosE = cosE * cd - sinE * sd;
            sinE = s;
        }
        D /= 2.0;
    }
    return F * E0 * GRAD_PRO_RAD;
}

}  // namespace umw
