#pragma once

#include <vector>

#include "astro/Rahmen.h"
#include "files/TiefeSterne.h"
#include "sim/Eigenschaften.h"

namespace umw {

// The catalogue data of a deep star for the properties pane, after the rows every star has
// (name, coordinates, magnitude): catalogue number, J2000 place and mean place of the date jd
// (proper motion, then precession), colour index, parallax and distance, proper motion. A field
// the data lack is said to be missing, not shown as zero.
std::vector<Eigenschaft> tiefSternEigenschaften(const TiefStern& s, double jd, bool voll);

// Mean place of the date jd (equinox of date): the J2000 place moved by the proper motion, then
// precessed.
Aequatorial tiefOrtDesDatums(const TiefStern& s, double jd);

// Right ascension (hours) and declination (degrees) as "1h 38m 20.87s", "+88° 58' 49.7\"".
std::string rektaszensionText(double stunden);
std::string deklinationText(double grad);

}  // namespace umw
