#pragma once

#include "model/vektor.h"

// Proper motion of a star: its J2000 place moved to a date. The place is any vector in the
// simulation frame (equator and equinox J2000); its direction turns, its length stays. The motion
// is linear in time from J2000.0 (straight across the tangent plane, then back onto the sphere),
// which is the rigorous motion of a star without radial velocity and good to far below a
// milliarcsecond within +-200 years even for the fastest stars.
namespace umw {

inline constexpr double RAD_PRO_MILLIBOGENSEKUNDE = 4.84813681109535994e-9;
inline constexpr double JULIANISCHES_JAHR_TAGE = 365.25;
// Largest proper motion accepted from scripts, files and catalogues (mas/yr): ten times the
// fastest known star, so a value in the wrong unit is refused rather than flung across the sky.
inline constexpr double EIGENBEWEGUNG_HOECHSTENS = 1e5;

// The place's velocity across the sky per Julian year, in the unit of p: the proper motion in
// right ascension (mu_alpha * cos delta) and in declination, milliarcseconds per year, along the
// east and north directions at p, times |p|. At a pole east is taken at right ascension 0.
vektor eigenbewegungsGeschwindigkeit(const vektor& p, double pmRektaszension, double pmDeklination);

// p (J2000.0) moved by v (from eigenbewegungsGeschwindigkeit) to the Julian date jd: p + t*v with t
// in Julian years since J2000.0, scaled back to |p|. One multiply-add per coordinate and a norm.
vektor eigenbewegungsOrt(const vektor& p, const vektor& v, double jd);

// Both in one, for a single star.
vektor eigenbewegt(const vektor& p, double pmRektaszension, double pmDeklination, double jd);

}  // namespace umw
