#include "astro/Geozentrisch.h"

#include "astro/Planeten.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"

namespace umw {

vektor erdeImSimulationssystem(double jd) {
    // The J2000 series need no precession step before the frame matrix.
    const Kugel erde = erdeJ2000(jd);
    double x, y, z;
    kugelZuRechtwinklig(erde.laenge, erde.breite, erde.radius * AE, x, y, z);
    vektor v;
    theorieZuAequatorJ2000(x, y, z, v.x, v.y, v.z);
    return v;
}

void heliozentrischZuGeozentrisch(double& x, double& y, double& z, double jd) {
    const vektor erde = erdeImSimulationssystem(jd);
    x -= erde.x;
    y -= erde.y;
    z -= erde.z;
}

}  // namespace umw
