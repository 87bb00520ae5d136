#pragma once

// Shared steps of the elliptic and near-parabolic methods (not a public interface).
#include <cmath>

#include "astro/Bahnbewegung.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw::bahn {

// Orbit constants of one element set (eq. 33.7), angles in radians.
struct Ebene {
    double A, B, C;     // phase angles
    double ga, gb, gc;  // their amplitudes (a, b, c of the book)
    double omega;       // argument of the perihelion
    double cosKnoten, sinKnoten, cosI, sinI;
};

Ebene ebene(const Bahnelemente& el);

// Heliocentric values (the first eight of the result) for true anomaly v (degrees) and r.
void ortSetzen(const Ebene& eb, double v, double r, BahnErgebnis& e);

// Fills the geocentric values of e (whose heliocentric values hold for jd); anomalie(t)
// returns {v, r} for the instant t, used again for the light-time iterations.
template <class AnomalieFunktion>
void geozentrischErgaenzen(const Ebene& eb, double jd, const Rechtwinklig& s, AnomalieFunktion anomalie,
                           BahnErgebnis& e) {
    auto ort = [&](double x, double y, double z, double& ra, double& dec, double& delta) {
        const double xi = s.x + x, eta = s.y + y, zeta = s.z + z;
        delta = std::sqrt(xi * xi + eta * eta + zeta * zeta);
        ra = reduziere24(std::atan2(eta, xi) * STUNDEN_PRO_RAD);
        dec = std::atan2(zeta, std::sqrt(xi * xi + eta * eta)) * GRAD_PRO_RAD;
    };
    ort(e.x, e.y, e.z, e.wahreRektaszension, e.wahreDeklination, e.wahreEntfernung);
    e.wahreLichtzeit = lichtzeit(e.wahreEntfernung);

    BahnErgebnis p = e;
    double tau = e.wahreLichtzeit;
    double r = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    double delta = e.wahreEntfernung;
    for (int pass = 0; pass < 10; ++pass) {
        const auto [v, rr] = anomalie(jd - tau);
        ortSetzen(eb, v, rr, p);
        r = rr;
        ort(p.x, p.y, p.z, e.astroRektaszension, e.astroDeklination, delta);
        const double neu = lichtzeit(delta);
        const bool fertig = std::fabs(neu - tau) < 1e-10;
        tau = neu;
        if (fertig) break;
    }
    e.astroEntfernung = delta;
    e.astroLichtzeit = tau;

    const double R0 = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    auto winkel = [](double c) { return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * GRAD_PRO_RAD; };
    e.elongation = winkel((R0 * R0 + delta * delta - r * r) / (2 * R0 * delta));
    e.phasenwinkel = winkel((r * r + delta * delta - R0 * R0) / (2 * r * delta));
}

}  // namespace umw::bahn
