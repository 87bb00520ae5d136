#pragma once

#include <string>

#include "model/Kalenderdatum.h"

namespace umw {

// Root of every simulated or drawn object; a plain AstroObject is a trace point or a text label.
class AstroObject {
public:
    AstroObject() = default;
    AstroObject(std::string name_, double x_, double y_, double z_) : x(x_), y(y_), z(z_), name(std::move(name_)) {}
    AstroObject(const AstroObject&) = default;
    AstroObject& operator=(const AstroObject&) = default;
    virtual ~AstroObject() = default;

    double x = 0, y = 0, z = 0;     // m, simulation frame
    double vx = 0, vy = 0, vz = 0;  // m/s
    bool markiert = false;
    bool sichtbar = true;
    bool nameSichtbar = true;
    int zeitZone = 1;  // hours
    Kalenderdatum datum{};
    std::string name;

    // Screen cache of the last drawing (not archived).
    int bildX = 0;
    int bildY = 0;
};

}  // namespace umw
