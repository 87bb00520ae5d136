#include "astro/Erdorientierung.h"

#include <cmath>

#include "astro/DeltaT.h"
#include "astro/Nutation.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {

namespace {

constexpr double RAD_PRO_BOGENSEKUNDE = PI / 648000.0;

// Rotation of the frame by a (radians) about its x axis, and about its z axis.
Drehmatrix umX(double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}
Drehmatrix umZ(double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

vektor dritteZeile(const Drehmatrix& m) {
    return {m.m[2][0], m.m[2][1], m.m[2][2]};
}

}  // namespace

double erdrotationswinkel(double jd) {
    // The whole days apart, so the fraction of the day keeps its digits.
    const double tage = jd - J2000;
    const double ganze = std::floor(tage);
    return reduziere360(280.46061837504 + 0.985612288808 * tage + 360.0 * (tage - ganze));
}

Drehmatrix nutationsMatrix(double jde) {
    const Nutation n = nutation(jde);
    const double eps0 = mittlereSchiefe(jde) * RAD_PRO_GRAD;
    const double eps = eps0 + n.deltaEpsilon * RAD_PRO_BOGENSEKUNDE;
    return verketten(umX(-eps), verketten(umZ(-n.deltaPsi * RAD_PRO_BOGENSEKUNDE), umX(eps0)));
}

Drehmatrix wahrerAequatorMatrix(double jde) {
    return verketten(nutationsMatrix(jde), praezessionsMatrix(J2000, jde));
}

vektor mittlererPol(double jde) {
    return dritteZeile(praezessionsMatrix(J2000, jde));
}

vektor wahrerPol(double jde) {
    return dritteZeile(wahrerAequatorMatrix(jde));
}

Rotationslage erdeRotationslage(double jd) {
    const vektor p = wahrerPol(dynamischeZeit(jd));
    Rotationslage r;
    r.polRektaszension = std::atan2(p.y, p.x) * GRAD_PRO_RAD;
    r.polDeklination = std::atan2(p.z, std::hypot(p.x, p.y)) * GRAD_PRO_RAD;
    // The celestial intermediate origin lies as far from the node along the equator of date as
    // the x axis of the frame does along the J2000 equator (to a few milliarcseconds), so the
    // angle from the node is the rotation angle less the node's right ascension.
    r.w = reduziere360(erdrotationswinkel(jd) - r.polRektaszension - 90.0);
    return r;
}

}  // namespace umw
