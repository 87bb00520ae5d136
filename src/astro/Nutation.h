#pragma once

namespace umw {

struct Nutation {
    // Fundamental arguments in degrees, reduced to 0..360.
    double D, M, Mstrich, F, Omega;
    double deltaPsi;      // nutation in longitude, arcseconds
    double deltaEpsilon;  // nutation in obliquity, arcseconds
};

// The 63 largest terms of the IAU 1980 nutation (Table 22.A).
Nutation nutation(double jd);
// Delta psi in arcseconds.
double nutationInLaenge(double jd);

}  // namespace umw
