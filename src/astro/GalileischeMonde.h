#pragma once

#include <array>

#include "astro/TDTage.h"

namespace umw {

inline constexpr double JUPITERRADIUS_ERGEBNIS = 7e7;     // m, scale of the ecliptic x, y, z of the result
inline constexpr double JUPITERRADIUS_THEORIE = 71398e3;  // m, the theory's unit of length

struct GalileiMond {
    double mittlereLaenge;                      // l, degrees 0..360
    double wahreLaenge;                         // L, degrees 0..360
    double tropischeLaenge;                     // L + P, degrees 0..360
    double breite;                              // on Jupiter's equator, degrees
    double radius;                              // Jupiter radii
    double X, Y, Z;                             // true, as seen from the Earth, Jupiter radii
    double scheinbarX, scheinbarY, scheinbarZ;  // apparent (light time and perspective)
    double x, y, z;  // ecliptic and equinox of date, Jupiter-centred, metres (7e7 m per radius)
    bool durchgang, bedeckung, verfinsterung, schattenDurchgang;

    // The same positions in Jupiter radii: on Jupiter's equator (X along the node of the
    // equator on the ecliptic) and turned to the ecliptic of date (the four rotations).
    double aequatorX, aequatorY, aequatorZ;
    double ekliptikX, ekliptikY, ekliptikZ;
};

struct GalileiErgebnis {
    std::array<GalileiMond, 4> mond;  // Io, Europa, Ganymed, Kallisto
    // Angles of the rotations, degrees: inclination of Jupiter's equator on its orbit,
    // node of the equator on the ecliptic (equinox of date), inclination and node of the orbit.
    double I, psi, i, knoten;
    // Jupiter as seen from the Earth (zero without the Earth's view): geocentric ecliptic
    // longitude and latitude (degrees), distance (AU), light time (days).
    double lambda0, beta0, delta, tau;
};

struct GalileiOptionen {
    // Evaluate the satellites at jd minus Jupiter's light time from the Earth (the configuration
    // seen at jd). Without it, at jd itself: their places in space.
    bool lichtzeit = true;
    // Compute the view from the Earth: true and apparent X, Y, Z and the four flags.
    bool erdansicht = true;
    // Only the places (ekliptikX .. z): the longitudes and psi stay unreduced, which spares the
    // integration thread's orbit fits a dozen remainders per evaluation.
    bool nurOrte = false;
};

// Galilean satellites by the higher-accuracy method (E5 theory as abridged by Meeus).
GalileiErgebnis galileischeMonde(double jd, GalileiOptionen optionen = {});
GalileiErgebnis galileischeMonde(TDTage t, GalileiOptionen optionen = {});

// Coordinates on Jupiter's equator (any unit) turned into the ecliptic and equinox of date
// by the method's first four rotations; angles in degrees.
void jupiterAequatorZurEkliptik(double X, double Y, double Z, double I, double psi, double i, double knoten, double& x,
                                double& y, double& z);

}  // namespace umw
