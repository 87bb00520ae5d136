/*
 * Computes Pluto's heliocentric longitude, latitude and radius vector from a periodic series read
 * once from the table "pluto_37A". Each term's argument is an integer combination of three angles
 * J, S and P that grow linearly with T, counted in centuries of 36525 days. Each term adds a sine
 * and a cosine coefficient to each coordinate. The sums are then scaled and added to fixed base
 * values.
 */
#include "astro/Pluto.h"

#include <vector>

#include "astro/SinCos.h"
#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

struct Term {
    double j, s, p;  // multiples of J, S, P
    double lonA, lonB, latA, latB, radA, radB;
};

const std::vector<Term>& terme() {
    static const std::vector<Term> t = [] {
        const Tabelle& tab = astroTabelle("pluto_37A");
        std::vector<Term> v;
        for (const auto& w :
             spaltenWerte<9>(tab, {"J", "S", "P", "lon_A", "lon_B", "lat_A", "lat_B", "rad_A", "rad_B"}))
            v.push_back(Term{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8]});
        return v;
    }();
    return t;
}

}  // namespace

Kugel plutoOrt(double jd) {
    return plutoOrt(TDTage::ausJD(jd));
}

Kugel plutoOrt(TDTage t) {
    const double T = t.tage / 36525.0;
    // The angles go into radians without being reduced to one turn.
    const double J = (34.35 + 3034.9057 * T) * RAD_PRO_GRAD;
    const double S = (50.08 + 1222.1138 * T) * RAD_PRO_GRAD;
    const double P = (238.96 + 144.96 * T) * RAD_PRO_GRAD;
    double l = 0, b = 0, r = 0;
    for (const Term& t : terme()) {
        double s, c;
        schnellSinCos(t.j * J + t.s * S + t.p * P, s, c);
        l += t.lonA * s + t.lonB * c;
        b += t.latA * s + t.latB * c;
        r += t.radA * s + t.radB * c;
    }
    // Longitude and latitude sums are in 1e-6 degrees and the radius sum in 1e-7 AU. With all sums
    // 0 at T = 0, the result would be 238.958116°, -3.908239° and 40.7241346 AU.
    return Kugel{reduziere360(238.958116 + 144.96 * T + l * 1e-6), -3.908239 + b * 1e-6, 40.7241346 + r * 1e-7};
}

}  // namespace umw
