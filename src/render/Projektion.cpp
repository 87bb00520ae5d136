#include "render/Projektion.h"

#include <cmath>

namespace umw {

void bildAusKamera(const Kamera& k, const vektor& c, double& X, double& Y) {
    X = k.breite * (k.vorzeichenH * std::atan2(c.x, c.z) / k.oeffnungH + 0.5);
    Y = k.hoehe * (k.vorzeichenV * std::atan2(c.y, c.z) / k.oeffnungV + 0.5);
}

Bildpunkt ausKamera(const Kamera& k, const vektor& c) {
    double X, Y;
    bildAusKamera(k, c, X, Y);
    if (!(std::fabs(X) < 32700 && std::fabs(Y) < 32700)) return {BILD_AUSSERHALB, BILD_AUSSERHALB};
    return {static_cast<int>(k.xVersatz + X), static_cast<int>(Y)};
}

int bildRadius(const Kamera& k, double r, double d) {
    return std::abs(ausKamera(k, {r, 0, d}).x - ausKamera(k, {0, 0, d}).x);
}

Kamera imRahmen(const Kamera& k, const vektor& f1, const vektor& f2, const vektor& f3) {
    Kamera g = k;
    g.position = {0, 0, 0};
    auto um = [&](const vektor& a) {
        return vektor{a.x * f1.x + a.y * f1.y + a.z * f1.z, a.x * f2.x + a.y * f2.y + a.z * f2.z,
                      a.x * f3.x + a.y * f3.y + a.z * f3.z};
    };
    g.rechts = um(k.rechts);
    g.unten = um(k.unten);
    g.sicht = um(k.sicht);
    return g;
}

}  // namespace umw
