#pragma once

#include "model/vektor.h"

// Output transformations of simulation-frame vectors for the coordinate listing and the
// properties window.
namespace umw {

struct AusgabeArt {
    bool geozentrisch = false;        // origin at the Earth instead of the Sun
    bool ekliptikal = false;          // ecliptic instead of equatorial reference plane
    bool datumsAequinoktium = false;  // mean equinox of the output date instead of J2000
};

struct Bewegung {
    vektor ort;
    vektor geschwindigkeit;
};

// Position and velocity (simulation frame) in the frame the switches choose, at output date jd.
// erdOrt is the Earth's simulation-frame position at jd, used when geocentric; the velocity
// stays heliocentric.
Bewegung ausgabeTransformieren(const Bewegung& simulation, double jd, const AusgabeArt& art, const vektor& erdOrt);

// Last step: rectangular components divided by the unit, or (kugel) longitude and latitude in
// degrees with the length divided by the unit.
vektor inEinheit(const vektor& v, double einheit, bool kugel);

}  // namespace umw
