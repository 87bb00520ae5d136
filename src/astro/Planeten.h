#pragma once

#include <array>

#include "astro/TDTage.h"
#include "model/Koordinaten.h"

namespace umw {

enum class Planet { Merkur, Venus, Erde, Mars, Jupiter, Saturn, Uranus, Neptun };
inline constexpr int PLANETEN_ANZAHL = 8;

// Heliocentric ecliptic longitude (0..360 degrees), latitude (degrees) and radius
// vector (AU) from the truncated VSOP87D series, referred to the mean ecliptic and
// equinox of the date. jd is used as dynamical time.
// Repeated calls for the same jd and planet in one thread are served from a cache,
// so the Earth shared by Sun, Moon and satellites is summed once per instant.
Kugel planetOrt(Planet p, double jd);
Kugel planetOrt(Planet p, TDTage t);

// All eight at once, identical to eight calls of planetOrt but cheaper: frequencies that
// several planets share are evaluated once. Fills the cache of planetOrt as well.
void allePlaneten(double jd, std::array<Kugel, PLANETEN_ANZAHL>& orte);
void allePlaneten(TDTage t, std::array<Kugel, PLANETEN_ANZAHL>& orte);

// The Earth referred to the ecliptic and equinox J2000: the series above with the
// J2000 ones substituted for L1..L4 and B1..B4.
Kugel erdeJ2000(double jd);
Kugel erdeJ2000(TDTage t);

}  // namespace umw
