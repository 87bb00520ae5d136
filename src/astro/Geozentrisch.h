#pragma once

#include "astro/TDTage.h"
#include "model/vektor.h"

namespace umw {

// The Earth's position in the simulation frame (metres, FK5 J2000 equator, origin at the
// Sun of the theory), from the Earth series referred to the J2000 ecliptic.
vektor erdeImSimulationssystem(double jd);
vektor erdeImSimulationssystem(TDTage t);

// Subtracts the Earth's simulation-frame position at jd from a heliocentric position (m).
void heliozentrischZuGeozentrisch(double& x, double& y, double& z, double jd);
void heliozentrischZuGeozentrisch(double& x, double& y, double& z, TDTage t);

}  // namespace umw
