#pragma once

#include "model/vektor.h"

namespace umw {

// Screen point of everything that does not land on the drawing area.
inline constexpr int AUSSERHALB = -32000;

struct Bildpunkt {
    int x = AUSSERHALB;
    int y = AUSSERHALB;
    bool operator==(const Bildpunkt&) const = default;
};

// The camera's angular projection, fixed for one frame: a copy of the pose and the picture
// geometry that all drawing code shares and never changes. Positions are metres, angles radians.
struct Projektion {
    vektor position{0, 0, -500};
    vektor rechts{1, 0, 0};
    vektor unten{0, 1, 0};
    vektor sicht{0, 0, 1};
    double oeffnungH = 1.0;  // full horizontal angle of view
    double oeffnungV = 1.0;
    int breite = 400;
    int hoehe = 400;
    int versatzX = 0;       // stereo shift of every projected x
    int vorzeichenH = 1;    // -1 mirrored
    int vorzeichenV = 1;    // -1 upside down

    vektor kameraKoordinaten(const vektor& p) const {
        const double dx = p.x - position.x, dy = p.y - position.y, dz = p.z - position.z;
        return {rechts.x * dx + rechts.y * dy + rechts.z * dz, unten.x * dx + unten.y * dy + unten.z * dz,
                sicht.x * dx + sicht.y * dy + sicht.z * dz};
    }
    // Unrounded screen point of a point in camera coordinates.
    void bildAusKamera(const vektor& c, double& X, double& Y) const;
    Bildpunkt ausKamera(const vektor& c) const;
    Bildpunkt projizieren(const vektor& p) const { return ausKamera(kameraKoordinaten(p)); }
    // Only points inside the apertures (and, as the camera test has it, behind the camera).
    bool sichtbar(const vektor& c) const;
    bool projizierenFallsSichtbar(const vektor& p, Bildpunkt& b) const;
    // Direction at screen angles (a, b), not normalised.
    vektor richtungBei(double a, double b) const;
    // Apparent radius in pixels of a sphere of radius r at distance d straight ahead.
    int bildRadius(double r, double d) const;
    // The same pose with its axes expressed in another frame (unit vectors f1..f3, world
    // coordinates) and the camera at the origin: the grids draw pure directions through it.
    Projektion imRahmen(const vektor& f1, const vektor& f2, const vektor& f3) const;
};

}  // namespace umw
