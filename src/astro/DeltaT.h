#pragma once

#include "astro/TDTage.h"

// Delta T = TD - UT: the theories run on dynamical time, the Earth's rotation on universal time.
namespace umw {

// Delta T in seconds for the universal Julian Date jd: measured values (start of each year
// 1955-2025, interpolated linearly), the polynomial expressions of Espenak and Meeus before
// 1955, and after the last measured year a parabola that starts there without slope and bends
// upward with the long-term 32 s per century squared.
double deltaT(double jd);

// The Julian Ephemeris Day (dynamical time) of the universal Julian Date jd.
double dynamischeZeit(double jd);

// The same instant as days since J2000 (TD): without the rounding of the sum to a whole JD.
TDTage dynamischeTage(double jd);

}  // namespace umw
