#include "astro/Sonne.h"

#include <cmath>

#include "astro/Planeten.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {

Kugel sonneGeometrisch(double jd) {
    const Kugel erde = planetOrt(Planet::Erde, jd);
    return Kugel{reduziere360(erde.laenge + 180.0), -erde.breite, erde.radius};
}

Rechtwinklig sonneRechtwinklig(double jd, double aequinoktium) {
    const Kugel erde = erdeJ2000(jd);
    double x, y, z;
    kugelZuRechtwinklig(erde.laenge + 180.0, -erde.breite, erde.radius, x, y, z);
    Rechtwinklig s;
    theorieZuAequatorJ2000(x, y, z, s.x, s.y, s.z);
    if (aequinoktium == J2000) return s;

    // Precession from J2000 to the requested equinox (zeta, z, theta with T = 0).
    const double t = (aequinoktium - J2000) / 36525.0;
    const double bogensekunde = RAD_PRO_GRAD / 3600.0;
    const double zeta = ((0.017998 * t + 0.30188) * t + 2306.2181) * t * bogensekunde;
    const double zz = ((0.018203 * t + 1.09468) * t + 2306.2181) * t * bogensekunde;
    const double theta = ((-0.041833 * t - 0.42665) * t + 2004.3109) * t * bogensekunde;
    const double cz = std::cos(zeta), sz = std::sin(zeta);
    const double cZ = std::cos(zz), sZ = std::sin(zz);
    const double ct = std::cos(theta), st = std::sin(theta);
    const double xx = cz * cZ * ct - sz * sZ, yx = -cz * sZ - sz * cZ * ct, zx = -cZ * st;
    const double xy = sz * cZ + cz * sZ * ct, yy = cz * cZ - sz * sZ * ct, zy = -sZ * st;
    const double xz = cz * st, yz = -sz * st, zzz = ct;
    return Rechtwinklig{xx * s.x + yx * s.y + zx * s.z, xy * s.x + yy * s.y + zy * s.z,
                        xz * s.x + yz * s.y + zzz * s.z};
}

}  // namespace umw
