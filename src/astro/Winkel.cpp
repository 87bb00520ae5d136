/*
 * Maps angles into the closed range 0..period. Example: -30 becomes 330, and 720 becomes 360
 * rather than 0, because a positive exact multiple maps to the period.
 */
#include "astro/Winkel.h"

#include <cmath>

namespace umw {
namespace {

double reduziere(double w, double periode) {
    if (w >= 0 && w <= periode) return w;
    if (!std::isfinite(w)) return w;
    double r = std::fmod(w, periode);  // exact
    if (w > periode) return r == 0 ? periode : r;
    if (r < 0) r += periode;
    return r;
}

}  // namespace

double reduziere360(double grad) {
    return reduziere(grad, 360.0);
}
double reduziere24(double stunden) {
    return reduziere(stunden, 24.0);
}

}  // namespace umw
