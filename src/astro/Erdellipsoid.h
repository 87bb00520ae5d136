#pragma once

// An observer on the reference ellipsoid (Meeus ch. 11, IAU 1976 values).
namespace umw {

inline constexpr double ERDE_AEQUATORRADIUS = 6378140.0;  // m
inline constexpr double ERDE_ABPLATTUNG = 1.0 / 298.257;

// rho sin phi' and rho cos phi' in units of the equatorial radius, for the geodetic latitude phi
// (degrees) and the height above the ellipsoid (m).
struct GeozentrischeLage {
    double rhoSinPhi;
    double rhoCosPhi;
};
GeozentrischeLage geozentrischeLage(double breite, double hoehe = 0);

}  // namespace umw
