#pragma once

#include <array>
#include <string>

#include "sim/Koordinatenliste.h"

namespace umw {

class AstroObject;

// The seven cells of one line of the coordinate listing: name, position and velocity (x, y, z,
// vx, vy, vz, or the polar forms) of any object, and their column headers.
using ListenZellen = std::array<std::string, 7>;
ListenZellen listenKopf(const ListenEinstellungen& e, const ListenEinheiten& u);
ListenZellen listenZellen(const ListenEinstellungen& e, const ListenEinheiten& u, const AstroObject& o,
                          double weltJD, const vektor& erdOrt);

}  // namespace umw
