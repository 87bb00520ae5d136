#pragma once

#include "model/vektor.h"

// From a geometric position to the place an observer sees it: the steps after light-time (which
// needs the bodies' motion and is taken by the caller), composed once per view and frame.
namespace umw {

inline constexpr double LICHTGESCHWINDIGKEIT = 299792458.0;  // m/s

// Annual (and diurnal) aberration: the unit direction d seen by an observer moving with
// vDurchC = v / c: d + v/c, normalised.
vektor aberration(const vektor& d, const vektor& vDurchC);
// The inverse: the geometric unit direction of an apparent one (solved in two steps).
vektor aberrationEntfernen(const vektor& scheinbar, const vektor& vDurchC);

// The observer's chain: aberration (when vDurchC is not zero), then refraction along the zenith
// (horizon mode). Inactive: every direction stays as it is.
struct Beobachtungskette {
    bool aktiv = false;
    vektor ort{0, 0, 0};        // observer, m, simulation frame
    vektor vDurchC{0, 0, 0};    // observer's velocity / c; zero without aberration
    vektor zenit{0, 0, 1};      // unit vector along the local vertical
    bool refraktion = false;

    // Unit apparent direction of the unit geometric direction d, and the way back.
    vektor scheinbar(const vektor& d) const;
    vektor geometrisch(const vektor& scheinbar) const;
    // The point p moved to where it is seen: the same distance from the observer along the
    // apparent direction. p is where the light left (light-time already applied).
    vektor scheinbarerPunkt(const vektor& p) const;
};

}  // namespace umw
