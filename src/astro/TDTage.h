#pragma once

#include "model/Konstanten.h"

namespace umw {

// An instant of dynamical time as days since J2000.0. A Julian Date near today resolves only
// 40 µs, and adding Delta T to one rounds to that: up to a metre for the fast bodies, differently
// from one sub-step to the next. Days since J2000 resolve 0.2 µs, so the theories move smoothly.
struct TDTage {
    double tage = 0;

    // The Julian Ephemeris Day, for what changes slowly (precession, nutation, frames).
    double jd() const { return J2000 + tage; }
    // jde - J2000 is exact for every date after 1360 BC.
    static TDTage ausJD(double jde) { return TDTage{jde - J2000}; }
};

}  // namespace umw
