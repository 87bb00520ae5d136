#include "astro/Geozentrisch.h"

#include "astro/Planeten.h"
#include "astro/Rahmen.h"

namespace umw {

vektor erdeImSimulationssystem(double jd) {
    // The J2000 series need no precession step before the frame matrix.
    const Kugel erde = erdeJ2000(jd);
    return theorieZuSimulation(erde.laenge, erde.breite, erde.radius);
}

void heliozentrischZuGeozentrisch(double& x, double& y, double& z, double jd) {
    const vektor erde = erdeImSimulationssystem(jd);
    x -= erde.x;
    y -= erde.y;
    z -= erde.z;
}

}  // namespace umw
