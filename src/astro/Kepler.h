#pragma once

namespace umw {

// Eccentric anomaly E (degrees, -180..180) for the mean anomaly M (degrees, any value)
// and eccentricity e, by binary search: each iteration halves the interval, 53 reach the
// resolution of a double.
double keplerGleichung(double mittlereAnomalie, double e, int iterationen = 53);

}  // namespace umw
