#pragma once

#include "astro/TDTage.h"

namespace umw {

struct MondErgebnis {
    double T;                          // Julian centuries from J2000
    double Lstrich, D, M, Mstrich, F;  // fundamental arguments, degrees 0..360
    double A1, A2, A3;                 // degrees 0..360
    double E;                          // eccentricity factor
    double summeL, summeB;             // 1e-6 degree
    double summeR;                     // 0.001 km
    double laengeMittel;               // geocentric longitude, mean equinox of date, 0..360
    double deltaPsi;                   // nutation in longitude, degrees
    double laenge;                     // laengeMittel + deltaPsi (true equinox of date), 0..360
    double breite;                     // degrees
    double abstand;                    // centre to centre, km
};

// The Moon by the main terms of ELP-2000/82 (Tables 47.A, 47.B).
MondErgebnis mondOrt(double jd);
// mitNutation false: deltaPsi 0 and laenge the mean longitude, for callers that read only that.
MondErgebnis mondOrt(TDTage t, bool mitNutation = true);

}  // namespace umw
