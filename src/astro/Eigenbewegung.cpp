/*
 * Turns proper motion into a velocity along the tangent plane, scaled by the vector's length. It
 * then moves the place linearly in Julian years and scales the result back to the original length.
 */
#include "astro/Eigenbewegung.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

vektor eigenbewegungsGeschwindigkeit(const vektor& p, double pmRektaszension, double pmDeklination) {
    const double r = betrag(p);
    // A zero or NaN length gives zero motion.
    if (!(r > 0)) return {0, 0, 0};
    const double ux = p.x / r, uy = p.y / r, uz = p.z / r;
    // cosd is the cosine of the declination; at a pole it is 0 and the fallback east and north
    // axes are kept.
    const double cosd = std::hypot(ux, uy);
    vektor ost{0, 1, 0}, nord{-uz, 0, 0};
    if (cosd > 0) {
        ost = {-uy / cosd, ux / cosd, 0};
        nord = {-uz * ux / cosd, -uz * uy / cosd, cosd};
    }
    const double a = pmRektaszension * RAD_PRO_MILLIBOGENSEKUNDE * r;
    const double d = pmDeklination * RAD_PRO_MILLIBOGENSEKUNDE * r;
    return {a * ost.x + d * nord.x, a * ost.y + d * nord.y, a * ost.z + d * nord.z};
}

vektor eigenbewegungsOrt(const vektor& p, const vektor& v, double jd) {
    const double t = (jd - J2000) / JULIANISCHES_JAHR_TAGE;
    vektor q{p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
    // v is perpendicular to p, so |q|^2 = |p|^2 + t^2 |v|^2.
    const double pp = skalarprodukt(p, p);
    if (!(pp > 0)) return p;
    // Scales q back onto the sphere of radius |p|.
    const double f = std::sqrt(pp / (pp + t * t * skalarprodukt(v, v)));
    q.x *= f;
    q.y *= f;
    q.z *= f;
    return q;
}

vektor eigenbewegt(const vektor& p, double pmRektaszension, double pmDeklination, double jd) {
    return eigenbewegungsOrt(p, eigenbewegungsGeschwindigkeit(p, pmRektaszension, pmDeklination), jd);
}

}  // namespace umw
