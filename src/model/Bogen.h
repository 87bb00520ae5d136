#pragma once

#include "model/Linie.h"

namespace umw {

// One segment of an arc: start, two inner points, end (a cubic curve).
class Bogen : public Linie {
public:
    Bogen() = default;
    Bogen(std::string name_, const double start[3], const double innen1[3], const double innen2[3],
          const double ende[3])
        : Linie(std::move(name_), start[0], start[1], start[2], ende[0], ende[1], ende[2]) {
        for (int i = 0; i < 3; ++i) {
            innenPunkt1[i] = innen1[i];
            innenPunkt2[i] = innen2[i];
        }
    }

    double innenPunkt1[3] = {0, 0, 0};
    double innenPunkt2[3] = {0, 0, 0};
};

}  // namespace umw
