#pragma once

#include <string>

#include "view/AnsichtsWerte.h"

namespace umw {

// The text of status value nr (0 eye distance, 1 base, 2 time step, 3 acceleration, 4-6 the
// red, green and blue of the stereo colour) that a held letter key shows; empty for others.
std::string statusText(int nr, const AnsichtsWerte& w, double zeitSchritt, double beschleunigung);

}  // namespace umw
