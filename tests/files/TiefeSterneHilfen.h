#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "files/TiefeSterne.h"
#include "model/Konstanten.h"
#include "model/vektor.h"

namespace umw::test {

// The bundled deep-star file, read once per test program.
inline const TiefeSterne& gebuendelteTiefeSterne() {
    static std::unique_ptr<TiefeSterne> t = [] {
        std::unique_ptr<TiefeSterne> k;
        EXPECT_EQ(TiefeSterne::dateiLesen(std::string(UMW_QUELLEN) + "/data/" + TIEFE_STERNE_DATEI, k), "");
        return k;
    }();
    if (!t) throw std::runtime_error("TiefeSterne.dat fehlt");
    return *t;
}

// Unit vector of right ascension and declination in degrees.
inline vektor richtung(double raGrad, double deGrad) {
    const double a = raGrad * RAD_PRO_GRAD, d = deGrad * RAD_PRO_GRAD;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

}  // namespace umw::test
