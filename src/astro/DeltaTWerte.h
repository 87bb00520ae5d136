#pragma once

namespace umw {

// Measured Delta T (seconds) at 0h UT on 1 January of the years DELTA_T_ERSTES_JAHR,
// DELTA_T_ERSTES_JAHR + 1, ... (IERS / Astronomical Almanac).
inline constexpr int DELTA_T_ERSTES_JAHR = 1955;
inline constexpr int DELTA_T_JAHRE = 71;
extern const double DELTA_T_GEMESSEN[DELTA_T_JAHRE];

}  // namespace umw
