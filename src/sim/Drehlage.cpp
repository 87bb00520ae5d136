/*
 * Gives each body's rotation state: the Earth from its orientation model, all others from pole
 * data and a meridian angle advanced linearly since J2000.
 */
#include "sim/Drehlage.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

namespace {
constexpr double ERDE_GRAD_PRO_TAG = 360.985612288808;
}

Rotationslage drehlage(int art, double polRektaszension, double polDeklination, double nullMeridian,
                       double rotation, double jd) {
    if (art == ART_ERDE) return erdeRotationslage(jd);
    Rotationslage r;
    r.polRektaszension = polRektaszension;
    r.polDeklination = polDeklination;
    // fmod keeps the sign of its argument, so dates before J2000 can give negative angles; these
    // are folded into 0..360, for example −30 becomes 330.
    r.w = std::fmod((jd - J2000) * rotation + nullMeridian, 360.0);
    if (r.w < 0) r.w += 360.0;
    return r;
}

double drehrate(const massekoerper& k) {
    const double gradProTag = k.art == ART_ERDE ? ERDE_GRAD_PRO_TAG : k.rotation;
    return gradProTag * RAD_PRO_GRAD / SEKUNDEN_PRO_TAG;
}

}  // namespace umw
