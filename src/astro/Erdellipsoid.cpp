/*
 * Converts geodetic latitude and height into the observer's geocentric rho sin phi' and rho cos
 * phi'.
 */
#include "astro/Erdellipsoid.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

GeozentrischeLage geozentrischeLage(double breite, double hoehe) {
    const double phi = breite * RAD_PRO_GRAD;
    const double bDurchA = 1.0 - ERDE_ABPLATTUNG;
    // u is the reduced latitude, using the polar-to-equatorial radius ratio.
    const double u = std::atan(bDurchA * std::tan(phi));
    const double h = hoehe / ERDE_AEQUATORRADIUS;
    return {bDurchA * std::sin(u) + h * std::sin(phi), std::cos(u) + h * std::cos(phi)};
}

}  // namespace umw
