/*
 * Converts between rectangular coordinates and spherical longitude, latitude and radius in
 * degrees, one function for each direction.
 */
#include "model/Koordinaten.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

Kugel rechtwinkligZuKugel(double x, double y, double z) {
    Kugel k;
    // atan2 yields -180..180 degrees and the first loop folds negatives up, so x = 0, y = -1 gives
    // -90 and then 270.
    k.laenge = std::atan2(y, x) * GRAD_PRO_RAD;
    while (k.laenge < 0) k.laenge += 360.0;
    while (k.laenge > 360) k.laenge -= 360.0;
    k.breite = std::atan2(z, std::sqrt(x * x + y * y)) * GRAD_PRO_RAD;
    k.radius = std::sqrt(x * x + y * y + z * z);
    return k;
}

void kugelZuRechtwinklig(double laenge, double breite, double r, double& x, double& y, double& z) {
    const double l = laenge * RAD_PRO_GRAD;
    const double b = breite * RAD_PRO_GRAD;
    const double cb = std::cos(b);
    x = r * cb * std::cos(l);
    y = r * cb * std::sin(l);
    z = r * std::sin(b);
}

}  // namespace umw
