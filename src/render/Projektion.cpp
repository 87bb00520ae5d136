#include "render/Projektion.h"

#include <cmath>

namespace umw {

namespace {
constexpr double GRENZE = 32700;

double skalar(const vektor& a, const vektor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The camera's aperture test: passes inside the half-angle, and for points behind the camera.
bool innerhalb(double verhaeltnis, double tangens) {
    if (tangens > verhaeltnis) return true;
    return tangens <= 0 && verhaeltnis > 0;
}
}  // namespace

void Projektion::bildAusKamera(const vektor& c, double& X, double& Y) const {
    const double ah = std::atan2(c.x, c.z);
    const double av = std::atan2(c.y, c.z);
    X = breite * (vorzeichenH * ah / oeffnungH + 0.5);
    Y = hoehe * (vorzeichenV * av / oeffnungV + 0.5);
}

Bildpunkt Projektion::ausKamera(const vektor& c) const {
    double X, Y;
    bildAusKamera(c, X, Y);
    if (!(std::fabs(X) < GRENZE && std::fabs(Y) < GRENZE)) return {};
    return {static_cast<int>(versatzX + X), static_cast<int>(Y)};
}

bool Projektion::sichtbar(const vektor& c) const {
    const double rx = std::fabs(c.x) / c.z, ry = std::fabs(c.y) / c.z;
    return innerhalb(rx, std::tan(oeffnungH / 2)) && innerhalb(ry, std::tan(oeffnungV / 2));
}

bool Projektion::projizierenFallsSichtbar(const vektor& p, Bildpunkt& b) const {
    const vektor c = kameraKoordinaten(p);
    if (!sichtbar(c)) return false;
    b = ausKamera(c);
    return true;
}

vektor Projektion::richtungBei(double a, double b) const {
    const double ta = std::tan(a), tb = std::tan(b);
    return {rechts.x * ta + unten.x * tb + sicht.x, rechts.y * ta + unten.y * tb + sicht.y,
            rechts.z * ta + unten.z * tb + sicht.z};
}

int Projektion::bildRadius(double r, double d) const {
    return std::abs(ausKamera({r, 0, d}).x - ausKamera({0, 0, d}).x);
}

Projektion Projektion::imRahmen(const vektor& f1, const vektor& f2, const vektor& f3) const {
    Projektion p = *this;
    p.position = {0, 0, 0};
    auto um = [&](const vektor& a) { return vektor{skalar(a, f1), skalar(a, f2), skalar(a, f3)}; };
    p.rechts = um(rechts);
    p.unten = um(unten);
    p.sicht = um(sicht);
    return p;
}

}  // namespace umw
