#pragma once

#include "astro/TDTage.h"
#include "model/Koordinaten.h"

namespace umw {

// Pluto's heliocentric longitude (0..360), latitude (degrees) and radius vector (AU),
// referred to the mean ecliptic and equinox J2000 (not of the date). The fit holds for
// 1885..2099; other dates get its unchecked result.
Kugel plutoOrt(double jd);
Kugel plutoOrt(TDTage t);

}  // namespace umw
