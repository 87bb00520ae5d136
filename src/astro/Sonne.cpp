/*
 * Gives the Sun's geocentric place by reversing the Earth's heliocentric one: the longitude is
 * turned by 180 degrees, the latitude is negated and the distance is kept. Rectangular results are
 * precessed from J2000 when another equinox is asked for.
 */
#include "astro/Sonne.h"

#include "astro/Planeten.h"
#include "astro/Rahmen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {

Kugel sonneGeometrisch(double jd) {
    const Kugel erde = planetOrt(Planet::Erde, jd);
    return Kugel{reduziere360(erde.laenge + 180.0), -erde.breite, erde.radius};
}

Rechtwinklig sonneRechtwinklig(double jd, double aequinoktium) {
    const Kugel erde = erdeJ2000(jd);
    vektor s;
    kugelZuRechtwinklig(erde.laenge + 180.0, -erde.breite, erde.radius, s.x, s.y, s.z);
    s = theorieZuSimulation(s);
    if (aequinoktium != J2000) s = drehen(praezessionsMatrix(J2000, aequinoktium), s);
    return Rechtwinklig{s.x, s.y, s.z};
}

}  // namespace umw
