#pragma once

namespace umw {

// A 3D vector: directions, thrust, camera axes and scratch. Body states are plain doubles.
struct vektor {
    double x;
    double y;
    double z;
    vektor() = default;
    constexpr vektor(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
};

inline double quadrat(double v) {
    return v * v;
}
inline double skalarprodukt(const vektor& a, const vektor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double betrag(double x, double y, double z);
inline double betrag(const vektor& v) {
    return betrag(v.x, v.y, v.z);
}
void normieren(vektor& v);
// out must be neither a nor b.
void kreuzprodukt(const vektor& a, const vektor& b, vektor& out);
// Angle in degrees; 180 when either vector has length 0.
double winkel(const vektor& a, const vektor& b);
// Normalises a and b in place, then out = cos(w) a + sin(w) b (w in degrees).
void drehenZu(vektor& a, vektor& b, double w, vektor& out);
void laengeSetzen(double& x, double& y, double& z, double laenge);

}  // namespace umw
