#pragma once

#include <string>

#include "model/vektor.h"

namespace umw {

// A stored camera pose (camera recorder).
class CPosition {
public:
    CPosition() = default;
    virtual ~CPosition() = default;

    std::string positionsObjekt;  // name of the camera's position object
    std::string richtungsObjekt;  // name of the camera's direction object
    bool flag1 = false;
    bool flag2 = false;
    double werte[4] = {0, 0, 0, 0};
    vektor richtung{0, 0, 0};
    vektor oben{0, 0, 0};
    vektor position{0, 0, 0};
    double oeffnungH = 0;
    double oeffnungV = 0;
    int ganzzahl = 0;
    bool flag3 = false;
};

}  // namespace umw
