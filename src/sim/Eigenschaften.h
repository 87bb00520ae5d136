#pragma once

#include <string>
#include <vector>

#include "sim/Koordinatenliste.h"

namespace umw {

class AstroObject;

// The data of a picked object as the properties pane shows them: named values in groups, each
// with its description. Plain data, so the pane only updates its grid from it.
struct Eigenschaft {
    std::string gruppe;  // empty: top level
    std::string name;
    std::string wert;
    std::string beschreibung;

    bool operator==(const Eigenschaft&) const = default;
};

// By class: every object its coordinates; a star its magnitude; a deep-sky object its type and
// diameter; a body its mass and diameter, its orbital elements (element orbits only) and its pole.
std::vector<Eigenschaft> eigenschaften(const AstroObject& o, const ListenEinstellungen& e, const ListenEinheiten& u,
                                       double weltJD, const vektor& erdOrt);

}  // namespace umw
