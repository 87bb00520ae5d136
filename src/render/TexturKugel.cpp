#include "render/TexturKugel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umw {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double GRAD = PI / 180.0;

struct Punkt {
    double x, y, z;
};

Punkt ecke(double lambda, double theta) {
    return {std::cos(lambda) * std::cos(theta), std::sin(lambda) * std::cos(theta), std::sin(theta)};
}

Drehmatrix mal(const Drehmatrix& a, const Drehmatrix& b) {
    Drehmatrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[3 * i + j] += a[3 * i + k] * b[3 * k + j];
    return c;
}

// Rotation by w (radians) about the unit axis (ax, ay, az).
Drehmatrix drehung(double ax, double ay, double az, double w) {
    const double c = std::cos(w), s = std::sin(w), t = 1 - c;
    return {t * ax * ax + c,      t * ax * ay - s * az, t * ax * az + s * ay,
            t * ax * ay + s * az, t * ay * ay + c,      t * ay * az - s * ax,
            t * ax * az - s * ay, t * ay * az + s * ax, t * az * az + c};
}

}  // namespace

KugelZellen kugelZellen(int texturFeinheit) {
    KugelZellen z{texturFeinheit * 36 / 100, texturFeinheit * 72 / 100};
    if (z.breiten <= 0 || z.laengen <= 0) return {};
    return z;
}

KugelNetz kugelNetz(KugelZellen z) {
    KugelNetz netz;
    if (z.breiten <= 0 || z.laengen <= 0) return netz;
    const double dTheta = PI / z.breiten, dLambda = 2 * PI / z.laengen;
    const std::size_t dreiecke = 2 * static_cast<std::size_t>(z.breiten) * z.laengen;
    netz.orte.reserve(9 * dreiecke);
    netz.normalen.reserve(9 * dreiecke);
    netz.karte.reserve(6 * dreiecke);
    // The normal of a corner is the sphere's own there: the light then varies smoothly across a
    // cell and the terminator lies where the Sun's direction puts it, not on a cell edge.
    auto eckeAnfuegen = [&](double lambda, double theta) {
        const Punkt p = ecke(lambda, theta);
        netz.orte.insert(netz.orte.end(), {float(p.x), float(p.y), float(p.z)});
        netz.normalen.insert(netz.normalen.end(), {float(p.x), float(p.y), float(p.z)});
        netz.karte.insert(netz.karte.end(), {float(lambda / (2 * PI) - 0.5), float(1 - (theta + PI / 2) / PI)});
    };
    // Corners in the order a, b, c as (longitude, latitude); emitted a, c, b so that the outside
    // is the front face. (c - a) x (c - b) points inward for that order; a triangle without area
    // (at the poles) is left out.
    auto dreieck = [&](double la, double ta, double lb, double tb, double lc, double tc) {
        const Punkt a = ecke(la, ta), b = ecke(lb, tb), c = ecke(lc, tc);
        const Punkt u{c.x - a.x, c.y - a.y, c.z - a.z}, v{c.x - b.x, c.y - b.y, c.z - b.z};
        const Punkt n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        if (std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) < 1e-12) return;
        eckeAnfuegen(la, ta);
        eckeAnfuegen(lc, tc);
        eckeAnfuegen(lb, tb);
    };
    for (int i = 0; i < z.laengen; ++i) {
        const double l0 = i * dLambda, l1 = (i + 1) * dLambda;
        for (int j = 0; j < z.breiten; ++j) {
            const double t0 = -PI / 2 + j * dTheta, t1 = -PI / 2 + (j + 1) * dTheta;
            dreieck(l0, t0, l0, t1, l1, t1);
            dreieck(l0, t0, l1, t1, l1, t0);
        }
    }
    return netz;
}

double drehwinkel(double polRektaszension, double nullMeridian, double rotation, double jd) {
    double w = std::fmod(polRektaszension + 90.0 + nullMeridian + (jd - 2451545.0) * rotation, 360.0);
    if (w < 0) w += 360.0;
    return w;
}

Drehmatrix koerperAusrichtung(double polRektaszension, double polDeklination, double nullMeridian, double rotation,
                              double jd) {
    const double a = polRektaszension * GRAD, d = polDeklination * GRAD;
    const double px = std::cos(a) * std::cos(d), py = std::sin(a) * std::cos(d), pz = std::sin(d);
    Drehmatrix kippung{1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (std::abs(px) >= 1e-6 || std::abs(py) >= 1e-6) {
        // About z x P, the node of the body's equator, by the angle between z and the pole.
        const double q = std::hypot(px, py);
        kippung = drehung(-py / q, px / q, 0, std::acos(std::clamp(pz, -1.0, 1.0)));
    }
    return mal(kippung, drehung(0, 0, 1, drehwinkel(polRektaszension, nullMeridian, rotation, jd) * GRAD));
}

}  // namespace umw
