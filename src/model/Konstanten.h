#pragma once

// Constants shared by the whole simulation (SI units, Julian Dates in days).
namespace umw {

inline constexpr double AE = 149597870691.0;        // astronomical unit, m
inline constexpr double GAUSS_K = 0.01720209895;    // AU^1.5 / day, solar masses
inline constexpr double GRAVITATION = 6.67428e-11;  // m^3 kg^-1 s^-2
inline constexpr double SEKUNDEN_PRO_TAG = 86400.0;
inline constexpr double J2000 = 2451545.0;  // Julian Date of J2000.0
inline constexpr double GRAD_PRO_RAD = 57.29577951308232;
inline constexpr double RAD_PRO_GRAD = 1.0 / GRAD_PRO_RAD;
inline constexpr double RAD_PRO_STUNDE = 0.26179938779914946;  // pi/12
inline constexpr double STUNDEN_PRO_RAD = 3.819718634205488;   // 12/pi
inline constexpr double PI = 3.14159265358979323846;
inline constexpr double KEINE_ZEIT = 1e300;  // a time limit that is not set

// GM of the Sun for the heliocentric force law, m^3/s^2.
inline constexpr double GM_SONNE = GAUSS_K * GAUSS_K * AE * AE * AE / (SEKUNDEN_PRO_TAG * SEKUNDEN_PRO_TAG);

}  // namespace umw
