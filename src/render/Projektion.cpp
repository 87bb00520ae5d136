/*
 * Turns world points into screen quantities through the camera: an unrounded pixel point, the
 * apparent radius of a sphere, and the same camera re-expressed in another frame for the grids.
 */
#include "render/Projektion.h"

#include <cmath>
#include <cstdlib>

namespace umw {

void bildpunktGenau(const Kamera& k, const vektor& p, double& X, double& Y) {
    double ah, av;
    k.punktWinkel(p.x, p.y, p.z, ah, av);
    // Angle as a fraction of the aperture, centred by + 0.5: with sign 1, ah = oeffnungH / 2 lands
    // on X = breite.
    X = k.breite * (k.vorzeichenH * ah / k.oeffnungH + 0.5);
    Y = k.hoehe * (k.vorzeichenV * av / k.oeffnungV + 0.5);
}

int bildRadius(const Kamera& k, double r, double d) {
    const vektor mitte{k.position.x + d * k.sicht.x, k.position.y + d * k.sicht.y, k.position.z + d * k.sicht.z};
    const vektor rand{mitte.x + r * k.rechts.x, mitte.y + r * k.rechts.y, mitte.z + r * k.rechts.z};
    // The horizontal screen distance between the projected centre and the point r along the
    // camera's right axis.
    return std::abs(k.projizieren(rand).x - k.projizieren(mitte).x);
}

Kamera imRahmen(const Kamera& k, const vektor& f1, const vektor& f2, const vektor& f3) {
    Kamera g = k;
    g.position = {0, 0, 0};
    auto um = [&](const vektor& a) {
        // Each component is the dot product with one frame axis, which gives the vector's
        // coordinates in that frame.
        return vektor{a.x * f1.x + a.y * f1.y + a.z * f1.z, a.x * f2.x + a.y * f2.y + a.z * f2.z,
                      a.x * f3.x + a.y * f3.y + a.z * f3.z};
    };
    g.rechts = um(k.rechts);
    g.unten = um(k.unten);
    g.sicht = um(k.sicht);
    return g;
}

}  // namespace umw
