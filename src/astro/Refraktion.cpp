#include "astro/Refraktion.h"

#include <algorithm>
#include <cmath>

#include "model/Konstanten.h"

namespace umw {

namespace {

constexpr double VOLL_BIS = -2.0, NULL_BEI = -5.0;  // degrees of true altitude

double saemundsson(double h) {
    return 1.02 / std::tan((h + 10.3 / (h + 5.11)) * RAD_PRO_GRAD) / 60.0;
}

// The direction at altitude h (degrees) in the vertical plane of d: zenith part and horizontal part.
vektor aufHoehe(const vektor& d, const vektor& zenit, double sinAlt, double h) {
    vektor horizontal{d.x - sinAlt * zenit.x, d.y - sinAlt * zenit.y, d.z - sinAlt * zenit.z};
    const double l = betrag(horizontal);
    if (l < 1e-15) return d;  // in the zenith or nadir refraction has no direction to act in
    const double c = std::cos(h * RAD_PRO_GRAD) / l, s = std::sin(h * RAD_PRO_GRAD);
    return {horizontal.x * c + zenit.x * s, horizontal.y * c + zenit.y * s, horizontal.z * c + zenit.z * s};
}

double hoeheVon(const vektor& d, const vektor& zenit, double& sinAlt) {
    sinAlt = std::clamp(skalarprodukt(d, zenit), -1.0, 1.0);
    return std::asin(sinAlt) * GRAD_PRO_RAD;
}

}  // namespace

double refraktionAusWahrerHoehe(double h) {
    if (!(h > NULL_BEI)) return 0;
    if (h < VOLL_BIS) return saemundsson(VOLL_BIS) * (h - NULL_BEI) / (VOLL_BIS - NULL_BEI);
    // The formula gives -0.0013' in the zenith; a body there is not displaced.
    return std::max(0.0, saemundsson(h));
}

double refraktionAusScheinbarerHoehe(double h0) {
    const double r = 1.0 / std::tan((h0 + 7.31 / (h0 + 4.4)) * RAD_PRO_GRAD) / 60.0;
    return std::max(0.0, r);
}

vektor refraktionAnwenden(const vektor& d, const vektor& zenit) {
    static const double unterHorizont = std::sin(NULL_BEI * RAD_PRO_GRAD);
    if (skalarprodukt(d, zenit) <= unterHorizont) return d;  // most of the lower half: nothing to do
    double s;
    const double h = hoeheVon(d, zenit, s);
    const double r = refraktionAusWahrerHoehe(h);
    if (r == 0) return d;
    return aufHoehe(d, zenit, s, std::min(90.0, h + r));
}

vektor refraktionEntfernen(const vektor& d, const vektor& zenit) {
    double s;
    const double h0 = hoeheVon(d, zenit, s);
    if (!(h0 > NULL_BEI)) return d;
    // Where the refraction fades out it is linear in h and solved at once; above, Bennett is the
    // first guess and the forward formula is solved by iteration (its slope stays below 0.1 there),
    // so that removing undoes applying.
    const double steigung = saemundsson(VOLL_BIS) / (VOLL_BIS - NULL_BEI);
    double h = (h0 + steigung * NULL_BEI) / (1 + steigung);
    if (h > VOLL_BIS) {
        h = h0 - refraktionAusScheinbarerHoehe(h0);
        for (int i = 0; i < 6; ++i) h = h0 - refraktionAusWahrerHoehe(h);
    }
    return aufHoehe(d, zenit, s, h);
}

}  // namespace umw
