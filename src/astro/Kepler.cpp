#include "astro/Kepler.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {
namespace {

double vorzeichen(double x) {
    return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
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
    double E0 = PI / 2.0;
    double D = PI / 4.0;
    for (int j = 0; j < iterationen; ++j) {
        const double M1 = E0 - e * std::sin(E0);
        E0 += D * vorzeichen(M - M1);
        D /= 2.0;
    }
    return F * E0 * GRAD_PRO_RAD;
}

}  // namespace umw
