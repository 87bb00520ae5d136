/*
 * Small vector helpers for directions: length, in-place normalising, cross product, angle in
 * degrees, turning from one axis toward another, and rescaling three doubles to a given length.
 */
#include "model/vektor.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

double betrag(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

void normieren(vektor& v) {
    const double l = betrag(v);
    // A zero vector is left as it is instead of being divided by zero.
    if (l > 0) {
        v.x /= l;
        v.y /= l;
        v.z /= l;
    }
}

void kreuzprodukt(const vektor& a, const vektor& b, vektor& out) {
    out.x = a.y * b.z - a.z * b.y;
    out.y = a.z * b.x - a.x * b.z;
    out.z = a.x * b.y - a.y * b.x;
}

double winkel(const vektor& a, const vektor& b) {
    const double la = betrag(a);
    const double lb = betrag(b);
    if (la * lb == 0) return 180.0;
    const double c = skalarprodukt(a, b) / la / lb;
    if (c >= -1.0 && c <= 1.0) return std::acos(c) * 180.0 / PI;
    return 0.0;
}

void drehenZu(vektor& a, vektor& b, double w, vektor& out) {
    normieren(a);
    normieren(b);
    const double c = std::cos(w * RAD_PRO_GRAD);
    const double s = std::sin(w * RAD_PRO_GRAD);
    out.x = c * a.x + s * b.x;
    out.y = c * a.y + s * b.y;
    out.z = c * a.z + s * b.z;
}

// Example: (3, 4, 0) with laenge 10 becomes (6, 8, 0), while a zero vector stays zero whatever
// laenge is.
void laengeSetzen(double& x, double& y, double& z, double laenge) {
    vektor v(x, y, z);
    normieren(v);
    x = v.x * laenge;
    y = v.y * laenge;
    z = v.z * laenge;
}

}  // namespace umw
