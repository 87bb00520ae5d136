#pragma once

#include "model/Koordinaten.h"

namespace umw {

// The Sun's geometric longitude (Earth's L + 180, 0..360), latitude (-B) in degrees and
// distance (AU), mean ecliptic and equinox of the date.
Kugel sonneGeometrisch(double jd);

struct Rechtwinklig {
    double x, y, z;
};

// Geocentric rectangular equatorial coordinates of the Sun (AU) referred to the mean
// equator and equinox of `aequinoktium` (a Julian Date; J2000 for every element set
// of the program). Not corrected for light time, nutation or aberration.
Rechtwinklig sonneRechtwinklig(double jd, double aequinoktium);

}  // namespace umw
