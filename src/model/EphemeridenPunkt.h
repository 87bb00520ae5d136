#pragma once

#include "model/AstroObject.h"

namespace umw {

// One recorded state of a body; every massekoerper carries these fields too.
class EphemeridenPunkt : public AstroObject {
public:
    EphemeridenPunkt() = default;
    EphemeridenPunkt(std::string name_, double x_, double y_, double z_, double masse_)
        : AstroObject(std::move(name_), x_, y_, z_), masse(masse_) {}

    double ax = 0, ay = 0, az = 0;              // m/s^2
    double schubX = 0, schubY = 0, schubZ = 0;  // thrust direction (unit vector)
    double masse = 0;                           // kg
    int steuerModus = 0;                        // 0 fixed, 1 along v, 2 toward target, 3 swing-by, 4 against v
    bool istRakete = false;
    bool motorAn = false;
};

}  // namespace umw
