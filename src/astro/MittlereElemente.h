#pragma once

#include "astro/Planeten.h"

namespace umw {

struct MittlereElemente {
    double a;        // semi-major axis, AU
    double e;        // eccentricity
    double i;        // inclination, degrees
    double perihel;  // longitude of the perihelion (varpi), degrees 0..360
    double knoten;   // longitude of the ascending node, degrees 0..360
    double laenge;   // mean longitude, degrees 0..360
};

// Mean elements of a planet as cubic polynomials in T, referred to the standard
// equinox J2000 (Table 31.B) ...
MittlereElemente mittlereElementeJ2000(Planet p, double jd);
// ... or to the mean equinox of the date (Table 31.A; the Earth has i = 0 and no node there).
MittlereElemente mittlereElementeDatum(Planet p, double jd);

}  // namespace umw
