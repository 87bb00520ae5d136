#pragma once

#include <cstddef>

#include "view/Kamera.h"

namespace umw {

// Projects n world points given as three arrays, each to exactly the pixel Kamera::projizieren
// gives it, two at a time through the vector arctangent: a frame with thousands of orbits
// projects hundreds of thousands of points.
void feldProjizieren(const Kamera& k, std::size_t n, const double* x, const double* y, const double* z,
                     Bildpunkt* aus);

}  // namespace umw
