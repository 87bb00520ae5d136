#pragma once

#include "model/vektor.h"
#include "view/Kamera.h"

namespace umw {

// Projection helpers for the drawing code, which often needs a point's camera coordinates
// (its distance) as well as its screen point; the arithmetic is the camera's.
inline vektor kameraKoordinaten(const Kamera& k, const vektor& p) {
    return k.kameraKoordinaten(p.x, p.y, p.z);
}
// Unrounded screen point of a point given in camera coordinates.
void bildAusKamera(const Kamera& k, const vektor& c, double& X, double& Y);
Bildpunkt ausKamera(const Kamera& k, const vektor& c);
inline bool projizierenFallsSichtbar(const Kamera& k, const vektor& p, Bildpunkt& b) {
    return k.projizierenFallsSichtbar(p.x, p.y, p.z, b);
}
// Apparent radius in pixels of a sphere of radius r at distance d straight ahead.
int bildRadius(const Kamera& k, double r, double d);
// The same pose with its axes expressed in another frame (unit vectors f1..f3 in world
// coordinates) and the camera at the origin: the grids draw pure directions through it.
Kamera imRahmen(const Kamera& k, const vektor& f1, const vektor& f2, const vektor& f3);

inline bool gleichePunkte(const Bildpunkt& a, const Bildpunkt& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace umw
