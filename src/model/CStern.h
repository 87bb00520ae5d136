#pragma once

#include "model/AstroObject.h"
#include "model/GeteilterText.h"

namespace umw {

// A star: its position places it on the sky.
class CStern : public AstroObject {
public:
    CStern() = default;
    CStern(std::string name_, double x_, double y_, double z_, double helligkeit_)
        : AstroObject(std::move(name_), x_, y_, z_), helligkeit(helligkeit_) {}

    double helligkeit = 0;       // magnitude
    GeteilterText katalogSpalten;  // column list of the source catalogue (import only), shared by its objects
    std::string katalogZeile;    // the object's catalogue line (import only)
};

}  // namespace umw
