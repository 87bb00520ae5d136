#pragma once

#include "astro/Erdorientierung.h"
#include "model/massekoerper.h"

namespace umw {

// How a body stands at the universal Julian Date jd: the Earth (art 3) by its orientation of date
// (true pole, Earth rotation angle), every other body by the pole, prime meridian and rate of its
// data. The horizon placement and the textured globe both ask here, so the map under the
// observer agrees with the sky.
Rotationslage drehlage(int art, double polRektaszension, double polDeklination, double nullMeridian,
                       double rotation, double jd);
inline Rotationslage drehlage(const massekoerper& k, double jd) {
    return drehlage(k.art, k.polRektaszension, k.polDeklination, k.nullMeridian, k.rotation, jd);
}

// The body's rotation rate in radians per second (the Earth's from its rotation angle).
double drehrate(const massekoerper& k);

}  // namespace umw
