/*
 * Places the Earth in the simulation frame from its J2000-referred series, and subtracts that
 * position to turn heliocentric coordinates geocentric. The JD overloads only convert to TDTage.
 */
#include "astro/Geozentrisch.h"

#include "astro/Planeten.h"
#include "astro/Rahmen.h"

namespace umw {

vektor erdeImSimulationssystem(double jd) {
    return erdeImSimulationssystem(TDTage::ausJD(jd));
}

vektor erdeImSimulationssystem(TDTage t) {
    // The J2000 series need no precession step before the frame matrix.
    const Kugel erde = erdeJ2000(t);
    return theorieZuSimulation(erde.laenge, erde.breite, erde.radius);
}

void heliozentrischZuGeozentrisch(double& x, double& y, double& z, double jd) {
    heliozentrischZuGeozentrisch(x, y, z, TDTage::ausJD(jd));
}

void heliozentrischZuGeozentrisch(double& x, double& y, double& z, TDTage t) {
    // Each call evaluates the Earth series afresh. Inputs must already be metres in the simulation
    // frame.
    const vektor erde = erdeImSimulationssystem(t);
    x -= erde.x;
    y -= erde.y;
    z -= erde.z;
}

}  // namespace umw
