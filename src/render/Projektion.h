#pragma once

#include "model/vektor.h"
#include "view/Kamera.h"

namespace umw {

// Projection helpers for the drawing code; all go through the camera's own projection.
inline vektor kameraKoordinaten(const Kamera& k, const vektor& p) {
    return k.kameraKoordinaten(p.x, p.y, p.z);
}
inline bool projizierenFallsSichtbar(const Kamera& k, const vektor& p, Bildpunkt& b) {
    return k.projizierenFallsSichtbar(p.x, p.y, p.z, b);
}
// Unrounded screen point of a world point (without the stereo shift).
void bildpunktGenau(const Kamera& k, const vektor& p, double& X, double& Y);
// Apparent radius in pixels of a sphere of radius r at distance d straight ahead: the screen x
// of the camera-coordinate points (r, 0, d) and (0, 0, d).
int bildRadius(const Kamera& k, double r, double d);
// The same pose with its axes expressed in another frame (unit vectors f1..f3 in world
// coordinates) and the camera at the origin: the grids draw pure directions through it.
Kamera imRahmen(const Kamera& k, const vektor& f1, const vektor& f2, const vektor& f3);

inline bool gleichePunkte(const Bildpunkt& a, const Bildpunkt& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace umw
