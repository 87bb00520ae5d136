#pragma once

#include "model/CStern.h"

namespace umw {

// A straight line in space; the inherited position is its start.
class Linie : public CStern {
public:
    Linie() = default;
    Linie(std::string name_, double x1, double y1, double z1, double x2_, double y2_, double z2_)
        : CStern(std::move(name_), x1, y1, z1, 0.0), x2(x2_), y2(y2_), z2(z2_) {}

    double x2 = 0, y2 = 0, z2 = 0;  // m
    int bildX2 = 0, bildY2 = 0;     // screen cache of the end point
};

}  // namespace umw
