#pragma once

// Elementary rectangular <-> spherical conversions (angles in degrees).
namespace umw {

struct Kugel {
    double laenge;  // 0..360
    double breite;  // -90..90
    double radius;
};

Kugel rechtwinkligZuKugel(double x, double y, double z);
void kugelZuRechtwinklig(double laenge, double breite, double r, double& x, double& y, double& z);

}  // namespace umw
