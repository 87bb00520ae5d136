/*
 * Sums the force on each integrated body directly over every other body, writing only kraft; it
 * sets no acceleration and evaluates each pair twice, once from each side.
 */
#include "sim/NKoerperReferenz.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

void nKoerperKraefteReferenz(const KoerperZeiger& koerper) {
    for (massekoerper* i : koerper) {
        if (i->bewegungsArt != BEWEGUNG_INTEGRIERT) continue;
        double fx = 0, fy = 0, fz = 0;
        for (massekoerper* j : koerper) {
            if (j == i) continue;
            double dx = i->x - j->x;
            const double dy = i->y - j->y, dz = i->z - j->z;
            double r2 = dx * dx + dy * dy + dz * dz;
            // Coincident bodies: each sees dx = +1e-50, so both are pushed the same way along x.
            if (r2 < KLEINSTES_ABSTANDSQUADRAT) {
                r2 = KLEINSTES_ABSTANDSQUADRAT;
                dx = KLEINSTER_X_ABSTAND;
            }
            const double rr = (i->radius + j->radius) * (i->radius + j->radius);
            // When the radii touch or overlap, a repulsion of constant size replaces gravity.
            const double f =
                rr < r2 ? GRAVITATION * i->masse * j->masse / r2 : -KONTAKT_KONSTANTE * i->masse * j->masse / rr;
            const double r = std::sqrt(r2);
            fx -= dx * f / r;
            fy -= dy * f / r;
            fz -= dz * f / r;
        }
        i->kraft[0] = fx;
        i->kraft[1] = fy;
        i->kraft[2] = fz;
    }
}

}  // namespace umw
