/*
 * Computes the Moon's longitude, latitude and distance from two term tables loaded once. The
 * fundamental arguments are polynomials in Julian centuries. Longitude sums sine terms, distance
 * sums cosine terms of the same arguments, and latitude sums its own sine terms. Each term is
 * scaled by E to the power |M|, and fixed additive terms follow. Nutation in longitude is added on
 * request.
 */
#include "astro/Mond.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "astro/Nutation.h"
#include "astro/SinCos.h"
#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

struct Term {
    // Multiples of the arguments D, M, M' and F.
    double d, m, mp, f;
    double sinus, kosinus;  // 1e-6 degree / 0.001 km
    // Used as an index into faktorE, which selects 1, E or E squared.
    int potenzE;            // |multiple of M|: factor E^|M|
};

struct Terme {
    std::vector<Term> laengeAbstand, breite;
};

std::vector<Term> laden(const char* name, const char* sinus, const char* kosinus) {
    const Tabelle& tab = astroTabelle(name);
    const int sd = pflichtSpalte(tab, "D"), sm = pflichtSpalte(tab, "M"), smp = pflichtSpalte(tab, "Mp"),
              sf = pflichtSpalte(tab, "F"), ss = pflichtSpalte(tab, sinus);
    // A null cosine name means the table has no distance column, and kosinus stays 0.
    const int sc = kosinus ? pflichtSpalte(tab, kosinus) : -1;
    std::vector<Term> v;
    for (int z = 0; z < tab.zeilen; ++z) {
        const double m = tab.wert(z, sm);
        // |M| above 2 is rejected, because faktorE has only three entries.
        if (std::fabs(m) > 2) throw std::invalid_argument("Mondterm mit M-Vielfachem ueber 2");
        v.push_back(Term{tab.wert(z, sd), m, tab.wert(z, smp), tab.wert(z, sf), tab.wert(z, ss),
                         sc >= 0 ? tab.wert(z, sc) : 0.0, static_cast<int>(std::fabs(m))});
    }
    return v;
}

const Terme& terme() {
    // Both tables load on first use. An exception thrown while loading leaves the initialisation
    // to be retried on the next call.
    static const Terme t{laden("moon_47A", "sigma_l", "sigma_r"), laden("moon_47B", "sigma_b", nullptr)};
    return t;
}

}  // namespace

MondErgebnis mondOrt(double jd) {
    return mondOrt(TDTage::ausJD(jd));
}

MondErgebnis mondOrt(TDTage t, bool mitNutation) {
    MondErgebnis e{};
    // tage are days from J2000, so T is Julian centuries.
    const double T = t.tage / 36525.0;
    e.T = T;
    const double Lp = 218.3164477 + T * (481267.88123421 + T * (-0.0015786 + T * (1.0 / 538841 - T / 65194000.0)));
    const double D = 297.8501921 + T * (445267.1114034 + T * (-0.0018819 + T * (1.0 / 545868 - T / 113065000.0)));
    const double M = 357.5291092 + T * (35999.0502909 + T * (-0.0001536 + T / 24490000.0));
    const double Mp = 134.9633964 + T * (477198.8675055 + T * (0.0087414 + T * (1.0 / 69699 - T / 14712000.0)));
    const double F = 93.2720950 + T * (483202.0175233 + T * (-0.0036539 + T * (-1.0 / 3526000 + T / 863310000.0)));
    const double A1 = 119.75 + 131.849 * T;
    const double A2 = 53.09 + 479264.290 * T;
    const double A3 = 313.45 + 481266.484 * T;
    // At T = 1, E = 1 - 0.0025234 = 0.9974766.
    const double E = 1.0 - T * (0.002516 + 0.0000074 * T);
    const double faktorE[3] = {1.0, E, E * E};

    const double d = D * RAD_PRO_GRAD, m = M * RAD_PRO_GRAD, mp = Mp * RAD_PRO_GRAD, f = F * RAD_PRO_GRAD;
    double sl = 0, sr = 0, sb = 0;
    for (const Term& t : terme().laengeAbstand) {
        double s, c;
        // One sin/cos call serves both longitude and distance, since they share the argument.
        schnellSinCos(t.d * d + t.m * m + t.mp * mp + t.f * f, s, c);
        const double k = faktorE[t.potenzE];
        sl += t.sinus * k * s;
        sr += t.kosinus * k * c;
    }
    for (const Term& t : terme().breite) {
        sb += t.sinus * faktorE[t.potenzE] * schnellSin(t.d * d + t.m * m + t.mp * mp + t.f * f);
    }
    const double lp = Lp * RAD_PRO_GRAD, a1 = A1 * RAD_PRO_GRAD, a2 = A2 * RAD_PRO_GRAD, a3 = A3 * RAD_PRO_GRAD;
    // Additive terms, like the tables, are in 1e-6 degree.
    sl += 3958 * schnellSin(a1) + 1962 * schnellSin(lp - f) + 318 * schnellSin(a2);
    sb += -2235 * schnellSin(lp) + 382 * schnellSin(a3) + 175 * schnellSin(a1 - f) + 175 * schnellSin(a1 + f) +
          127 * schnellSin(lp - mp) - 115 * schnellSin(lp + mp);

    e.Lstrich = reduziere360(Lp);
    e.D = reduziere360(D);
    e.M = reduziere360(M);
    e.Mstrich = reduziere360(Mp);
    e.F = reduziere360(F);
    e.A1 = reduziere360(A1);
    e.A2 = reduziere360(A2);
    e.A3 = reduziere360(A3);
    e.E = E;
    e.summeL = sl;
    e.summeB = sb;
    e.summeR = sr;
    // The sums are in 1e-6 degree: sl = 1e6 adds one degree.
    e.laengeMittel = reduziere360(Lp + sl / 1e6);
    // Nutation comes in arcseconds. Without it, deltaPsi is 0 and laenge equals laengeMittel.
    e.deltaPsi = mitNutation ? nutationInLaenge(t.jd()) / 3600.0 : 0.0;
    e.laenge = reduziere360(Lp + sl / 1e6 + e.deltaPsi);
    e.breite = sb / 1e6;
    // sr is in 0.001 km, so sr / 1000 km is added to the mean distance.
    e.abstand = 385000.56 + sr / 1000.0;
    return e;
}

}  // namespace umw
