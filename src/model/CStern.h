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
    // Proper motion in milliarcseconds per Julian year: mu_alpha * cos delta and mu_delta. While a
    // star has one, ort2000 holds its J2000 place and x, y, z its place at the shown date.
    double pmRektaszension = 0;
    double pmDeklination = 0;
    double ort2000[3] = {0, 0, 0};
    double bewegung[3] = {0, 0, 0};  // m per Julian year across the sky
    double ortJD = 0;                // Julian date that x, y, z are for while it moves
    GeteilterText katalogSpalten;  // column list of the source catalogue (import only), shared by its objects
    std::string katalogZeile;    // the object's catalogue line (import only)

    bool hatEigenbewegung() const { return pmRektaszension != 0 || pmDeklination != 0; }
    // The place at J2000.0, the one scripts and files hold.
    double x2000() const { return hatEigenbewegung() ? ort2000[0] : x; }
    double y2000() const { return hatEigenbewegung() ? ort2000[1] : y; }
    double z2000() const { return hatEigenbewegung() ? ort2000[2] : z; }
};

}  // namespace umw
