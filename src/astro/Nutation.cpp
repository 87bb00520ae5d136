/*
 * Computes nutation in longitude and obliquity at a Julian day by summing a periodic series read
 * once from the table "nutation_22A". terme() builds the term list on its first call and keeps it
 * in a function-local static. argumente gives the five fundamental arguments as polynomials in T,
 * the Julian centuries from J2000. nutation turns them into radians and adds each term's sine into
 * psi and its cosine into eps. It then scales both sums from units of 0.0001" to arcseconds.
 */
#include "astro/Nutation.h"

#include <vector>

#include "astro/SinCos.h"
#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

struct Term {
    double d, m, mp, f, om;
    double psi, psiT, eps, epsT;  // 0.0001"
};

const std::vector<Term>& terme() {
    static const std::vector<Term> t = [] {
        const Tabelle& tab = astroTabelle("nutation_22A");
        std::vector<Term> v;
        for (const auto& w :
             spaltenWerte<9>(tab, {"D", "M", "Mp", "F", "Omega", "psi_sin", "psi_sin_T", "eps_cos", "eps_cos_T"}))
            v.push_back(Term{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8]});
        return v;
    }();
    return t;
}

// The results are in degrees and are not reduced, so for large |T| they grow far past 360.
void argumente(double T, double& D, double& M, double& Mp, double& F, double& Om) {
    D = 297.85036 + T * (445267.111480 + T * (-0.0019142 + T / 189474.0));
    M = 357.52772 + T * (35999.050340 + T * (-0.0001603 - T / 300000.0));
    Mp = 134.96298 + T * (477198.867398 + T * (0.0086972 + T / 56250.0));
    F = 93.27191 + T * (483202.017538 + T * (-0.0036825 + T / 327270.0));
    Om = 125.04452 + T * (-1934.136261 + T * (0.0020708 + T / 450000.0));
}

}  // namespace

Nutation nutation(double jd) {
    const double T = (jd - J2000) / 36525.0;
    double D, M, Mp, F, Om;
    argumente(T, D, M, Mp, F, Om);
    const double d = D * RAD_PRO_GRAD, m = M * RAD_PRO_GRAD, mp = Mp * RAD_PRO_GRAD, f = F * RAD_PRO_GRAD,
                 om = Om * RAD_PRO_GRAD;
    double psi = 0, eps = 0;
    // Each term's argument is an integer-weighted sum of the five angles, so one sincos serves
    // both psi and eps.
    for (const Term& t : terme()) {
        double s, c;
        schnellSinCos(t.d * d + t.m * m + t.mp * mp + t.f * f + t.om * om, s, c);
        // The amplitudes change linearly with T. At jd = J2000, T = 0 and only psi and eps count.
        psi += (t.psi + t.psiT * T) * s;
        eps += (t.eps + t.epsT * T) * c;
    }
    // Only the returned angles are reduced to 0..360; the series itself used the unreduced values.
    return Nutation{reduziere360(D),  reduziere360(M), reduziere360(Mp), reduziere360(F),
                    reduziere360(Om), psi * 1e-4,      eps * 1e-4};
}

double nutationInLaenge(double jd) {
    return nutation(jd).deltaPsi;
}

}  // namespace umw
