/*
 * Converts between ecliptic and equatorial coordinates, precesses both, and builds 3x3 rotations
 * into the simulation frame. Angles cross the interface in degrees, with right ascension in hours,
 * and are radians inside. Matrices combine with verketten, where the right factor acts first.
 * theorieDatumZuSimulationMatrix precesses the ecliptic of date back to J2000 and then applies the
 * fixed theory matrix. datumEkliptikZuSimulationMatrix first turns the ecliptic of date onto the
 * equator of date and then precesses that equator to J2000.
 */
#include "astro/Rahmen.h"

#include <algorithm>
#include <cmath>

#include "model/Konstanten.h"
#include "model/Koordinaten.h"

namespace umw {

namespace {
// 648000 is the number of arcseconds in 180 degrees, that is, in pi radians.
constexpr double RAD_PRO_BOGENSEKUNDE = PI / 648000.0;
constexpr double JULIANISCHES_JAHRHUNDERT = 36525.0;

// asin of a value that rounding may have pushed just outside [-1, 1].
double asinSicher(double s) {
    return std::asin(std::clamp(s, -1.0, 1.0));
}

double stundenNormiert(double stunden) {
    // One shift each way is enough only for inputs in (-24, 48). The callers pass values from
    // atan2 or from fmod by 24.
    if (stunden < 0) stunden += 24.0;
    if (stunden >= 24.0) stunden -= 24.0;
    return stunden;
}

double gradNormiert(double grad) {
    // fmod keeps the sign of its argument, so negative remainders are shifted up. The last check
    // catches cases like -1e-20 + 360, which rounds to exactly 360 and becomes 0.
    grad = std::fmod(grad, 360.0);
    if (grad < 0) grad += 360.0;
    if (grad >= 360.0) grad -= 360.0;
    return grad;
}

// Precession angles zeta, z, theta of the equator (radians).
struct Winkel {
    double zeta, z, theta;
};

// T is the starting epoch and t the interval, both in Julian centuries, and the polynomials are in
// arcseconds. From J2000 to J2000 + 36525 days (T = 0, t = 1), zeta = 2306.2181 + 0.30188 +
// 0.017998 = 2306.537978".
Winkel aequatorWinkel(double jd0, double jd) {
    const double T = (jd0 - J2000) / JULIANISCHES_JAHRHUNDERT;
    const double t = (jd - jd0) / JULIANISCHES_JAHRHUNDERT;
    // zeta and z share this first-order coefficient. They differ only in their t^2 and t^3 terms.
    const double linear = 2306.2181 + (1.39656 - 0.000139 * T) * T;
    Winkel w;
    w.zeta = ((linear + ((0.30188 - 0.000344 * T) + 0.017998 * t) * t) * t) * RAD_PRO_BOGENSEKUNDE;
    w.z = ((linear + ((1.09468 + 0.000066 * T) + 0.018203 * t) * t) * t) * RAD_PRO_BOGENSEKUNDE;
    w.theta = ((2004.3109 - (0.85330 + 0.000217 * T) * T - ((0.42665 + 0.000217 * T) + 0.041833 * t) * t) * t) *
              RAD_PRO_BOGENSEKUNDE;
    return w;
}

// The theory's J2000 ecliptic onto the FK5 equator (VSOP87 to FK5).
constexpr Drehmatrix THEORIE_ZU_SIMULATION = {{
    {1.0, 0.000000440360, -0.000000190919},
    {-0.000000479966, 0.917482137087, -0.397776982902},
    {0.0, 0.397776982902, 0.917482137087},
}};
}  // namespace

// Matrix times column vector.
vektor drehen(const Drehmatrix& a, const vektor& v) {
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z, a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

Drehmatrix verketten(const Drehmatrix& a, const Drehmatrix& b) {
    Drehmatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return c;
}

// For a rotation the transpose is its inverse.
Drehmatrix transponiert(const Drehmatrix& a) {
    Drehmatrix t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] = a.m[j][i];
    return t;
}

double mittlereSchiefe(double jd) {
    static constexpr double koeffizienten[] = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                                               -39.05,    7.12,     27.87, 5.79,    2.45};
    // u counts units of 10000 Julian years. Horner's scheme runs from the highest power down. At
    // J2000, u = 0 gives 84381.448", which is 23.4392911°.
    const double u = (jd - J2000) / 3652500.0;
    double bogensekunden = 0;
    for (int i = 10; i >= 0; --i) bogensekunden = bogensekunden * u + koeffizienten[i];
    return bogensekunden / 3600.0;
}

Aequatorial ekliptikalZuAequatorial(double laenge, double breite, double schiefe) {
    const double l = laenge * RAD_PRO_GRAD, b = breite * RAD_PRO_GRAD, e = schiefe * RAD_PRO_GRAD;
    Aequatorial a;
    // atan2 chooses the quadrant of the right ascension from the signs of both parts.
    a.rektaszension = stundenNormiert(std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) *
                                      STUNDEN_PRO_RAD);
    a.deklination = asinSicher(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l)) * GRAD_PRO_RAD;
    return a;
}

Ekliptikal aequatorialZuEkliptikal(double rektaszension, double deklination, double schiefe) {
    const double a = rektaszension * RAD_PRO_STUNDE, d = deklination * RAD_PRO_GRAD, e = schiefe * RAD_PRO_GRAD;
    Ekliptikal k;
    k.laenge =
        gradNormiert(std::atan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a)) * GRAD_PRO_RAD);
    k.breite = asinSicher(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a)) * GRAD_PRO_RAD;
    return k;
}

Drehmatrix aequatorZuEkliptikMatrix(double schiefe) {
    const double s = std::sin(schiefe * RAD_PRO_GRAD), c = std::cos(schiefe * RAD_PRO_GRAD);
    // This is a rotation of the coordinates about x by the obliquity: the ecliptic y' = c y + s z
    // and z' = -s y + c z.
    return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}

double gradMinutenSekunden(double grad, double minuten, double sekunden, bool negativ) {
    // The sign is applied to the whole sum, so 0°, 30', 0" with negativ true gives -0.5.
    const double g = grad + minuten / 60.0 + sekunden / 3600.0;
    return negativ ? -g : g;
}

Aequatorial praezession(double rektaszension, double deklination, double jd0, double jd) {
    const Winkel w = aequatorWinkel(jd0, jd);
    // zeta is added before the spherical step and z after it.
    const double a0 = rektaszension * RAD_PRO_STUNDE + w.zeta;
    const double d0 = deklination * RAD_PRO_GRAD;
    const double A = std::cos(d0) * std::sin(a0);
    const double B = std::cos(w.theta) * std::cos(d0) * std::cos(a0) - std::sin(w.theta) * std::sin(d0);
    const double C = std::sin(w.theta) * std::cos(d0) * std::cos(a0) + std::cos(w.theta) * std::sin(d0);
    Aequatorial e;
    // fmod keeps a negative sign, which stundenNormiert then lifts into 0..24.
    e.rektaszension = stundenNormiert(std::fmod((std::atan2(A, B) + w.z) * STUNDEN_PRO_RAD, 24.0));
    // atan2 instead of asin: exact near the poles too.
    e.deklination = std::atan2(C, std::sqrt(A * A + B * B)) * GRAD_PRO_RAD;
    return e;
}

Drehmatrix praezessionsMatrix(double jd0, double jd) {
    const Winkel w = aequatorWinkel(jd0, jd);
    const double cz = std::cos(w.zeta), sz = std::sin(w.zeta);
    const double cZ = std::cos(w.z), sZ = std::sin(w.z);
    const double ct = std::cos(w.theta), st = std::sin(w.theta);
    // This is the same rotation as praezession, in matrix form, built from the cosines and sines
    // of zeta, z and theta.
    return {{
        {cz * cZ * ct - sz * sZ, -sz * cZ * ct - cz * sZ, -cZ * st},
        {cz * sZ * ct + sz * cZ, -sz * sZ * ct + cz * cZ, -sZ * st},
        {cz * st, -sz * st, ct},
    }};
}

namespace {

// Angles eta, Pi, p of the ecliptic precession from jd0 to jd (radians).
struct EkliptikWinkel {
    double eta, Pi, p;
};

EkliptikWinkel ekliptikWinkel(double jd0, double jd) {
    const double T = (jd0 - J2000) / JULIANISCHES_JAHRHUNDERT;
    const double t = (jd - jd0) / JULIANISCHES_JAHRHUNDERT;
    EkliptikWinkel w;
    w.eta = ((47.0029 - (0.06603 - 0.000598 * T) * T) + ((-0.03302 + 0.000598 * T) + 0.000060 * t) * t) * t *
            RAD_PRO_BOGENSEKUNDE;
    // Pi is a constant of 174.876384° plus arcsecond terms in T and t.
    w.Pi = 174.876384 * RAD_PRO_GRAD +
           ((3289.4789 + 0.60622 * T) * T - (869.8089 + 0.50491 * T) * t + 0.03536 * t * t) * RAD_PRO_BOGENSEKUNDE;
    w.p = ((5029.0966 + (2.22226 - 0.000042 * T) * T) + ((1.11113 - 0.000042 * T) - 0.000006 * t) * t) * t *
          RAD_PRO_BOGENSEKUNDE;
    return w;
}

// Rotations of the coordinates (not of the point) about x and z.
Drehmatrix umX(double w) {
    const double c = std::cos(w), s = std::sin(w);
    return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}
Drehmatrix umZ(double w) {
    const double c = std::cos(w), s = std::sin(w);
    return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

}  // namespace

Ekliptikal praezessionEkliptikal(double laenge, double breite, double jd0, double jd) {
    const EkliptikWinkel w = ekliptikWinkel(jd0, jd);
    const double l0 = laenge * RAD_PRO_GRAD, b0 = breite * RAD_PRO_GRAD;
    // A, B and C are the point's coordinates with longitude counted from Pi on the tilted plane.
    const double A = std::cos(w.eta) * std::cos(b0) * std::sin(w.Pi - l0) - std::sin(w.eta) * std::sin(b0);
    const double B = std::cos(b0) * std::cos(w.Pi - l0);
    const double C = std::cos(w.eta) * std::sin(b0) + std::sin(w.eta) * std::cos(b0) * std::sin(w.Pi - l0);
    Ekliptikal e;
    // Longitude is measured back from the node and then shifted by p + Pi to the new equinox.
    e.laenge = gradNormiert((w.p + w.Pi - std::atan2(A, B)) * GRAD_PRO_RAD);
    e.breite = std::atan2(C, std::sqrt(A * A + B * B)) * GRAD_PRO_RAD;
    return e;
}

Drehmatrix praezessionEkliptikMatrix(double jd0, double jd) {
    // Longitudes counted from Pi, tilted by eta about that line, counted from the new equinox.
    const EkliptikWinkel w = ekliptikWinkel(jd0, jd);
    return verketten(umZ(-(w.p + w.Pi)), verketten(umX(w.eta), umZ(w.Pi)));
}

vektor theorieZuSimulation(const vektor& ekliptikJ2000) {
    return drehen(THEORIE_ZU_SIMULATION, ekliptikJ2000);
}

vektor theorieZuSimulation(double laenge, double breite, double radiusAE) {
    vektor v;
    // Multiplying by AE gives the result in metres, not AU.
    kugelZuRechtwinklig(laenge, breite, radiusAE * AE, v.x, v.y, v.z);
    return theorieZuSimulation(v);
}

vektor theorieDatumZuSimulation(double laenge, double breite, double radiusAE, double jd) {
    vektor v;
    kugelZuRechtwinklig(laenge, breite, radiusAE * AE, v.x, v.y, v.z);
    return drehen(theorieDatumZuSimulationMatrix(jd), v);
}

vektor datumEkliptikZuSimulation(const vektor& ekliptikDatum, double jd) {
    return drehen(datumEkliptikZuSimulationMatrix(jd), ekliptikDatum);
}

Drehmatrix theorieDatumZuSimulationMatrix(double jd) {
    // jd is the start and J2000 the target: the ecliptic of date is precessed to J2000 before the
    // theory matrix applies.
    return verketten(THEORIE_ZU_SIMULATION, praezessionEkliptikMatrix(jd, J2000));
}

Drehmatrix datumEkliptikZuSimulationMatrix(double jd) {
    // The transpose turns equator-to-ecliptic into ecliptic-to-equator. The obliquity used is the
    // mean one, without nutation.
    return verketten(praezessionsMatrix(jd, J2000), transponiert(aequatorZuEkliptikMatrix(mittlereSchiefe(jd))));
}

}  // namespace umw
