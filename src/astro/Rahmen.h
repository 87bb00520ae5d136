#pragma once

#include "model/vektor.h"

// Astronomical frames and their conversions: ecliptic and equatorial, precession, and the way
// from the frames of the theories into the simulation frame (FK5 equator and equinox J2000).
// Angles in degrees, right ascension in hours.
namespace umw {

struct Aequatorial {
    double rektaszension;  // hours, 0..24
    double deklination;    // degrees
};

struct Ekliptikal {
    double laenge;  // degrees, 0..360
    double breite;  // degrees
};

// A rotation of rectangular coordinates.
struct Drehmatrix {
    double m[3][3];
};
vektor drehen(const Drehmatrix& a, const vektor& v);
// a times b: first b, then a.
Drehmatrix verketten(const Drehmatrix& a, const Drehmatrix& b);
Drehmatrix transponiert(const Drehmatrix& a);

// Mean obliquity of the ecliptic (Laskar), degrees.
double mittlereSchiefe(double jd);

Aequatorial ekliptikalZuAequatorial(double laenge, double breite, double schiefe);
Ekliptikal aequatorialZuEkliptikal(double rektaszension, double deklination, double schiefe);
// Rotation of rectangular equatorial coordinates onto the ecliptic of the given obliquity.
Drehmatrix aequatorZuEkliptikMatrix(double schiefe);

double gradMinutenSekunden(double grad, double minuten, double sekunden, bool negativ);

// Rigorous precession of equatorial coordinates from the mean equinox of jd0 to that of jd.
Aequatorial praezession(double rektaszension, double deklination, double jd0, double jd);
// The same rotation for rectangular equatorial coordinates.
Drehmatrix praezessionsMatrix(double jd0, double jd);
// Precession of ecliptic coordinates from the mean ecliptic and equinox of jd0 to that of jd.
Ekliptikal praezessionEkliptikal(double laenge, double breite, double jd0, double jd);
// The same rotation for rectangular ecliptic coordinates.
Drehmatrix praezessionEkliptikMatrix(double jd0, double jd);

// Rectangular coordinates on the J2000 ecliptic of the planetary theory into the simulation frame.
vektor theorieZuSimulation(const vektor& ekliptikJ2000);
// Heliocentric L, B (degrees) and R (AU) on the J2000 theory ecliptic into simulation-frame metres.
vektor theorieZuSimulation(double laenge, double breite, double radiusAE);
// As above for L, B, R referred to the ecliptic and equinox of jd: first precessed to J2000.
vektor theorieDatumZuSimulation(double laenge, double breite, double radiusAE, double jd);

// Rectangular coordinates on the mean ecliptic of jd (any unit) into the simulation frame.
vektor datumEkliptikZuSimulation(const vektor& ekliptikDatum, double jd);

// The two ways from the ecliptic of jd as matrices, for many bodies at one instant:
// of the planetary theories (ecliptic precession, then the theory matrix) ...
Drehmatrix theorieDatumZuSimulationMatrix(double jd);
// ... and of the Galilean moons (equator of date by the mean obliquity, then equatorial precession).
Drehmatrix datumEkliptikZuSimulationMatrix(double jd);

}  // namespace umw
