#pragma once

#include "astro/Sonne.h"
#include "model/Konstanten.h"

namespace umw {

// Keplerian elements. Angles in degrees, referred to the mean equator/ecliptic of `aequinoktium`.
struct Bahnelemente {
    double a = 0;        // semi-major axis, AU (elliptic motion)
    double q = 0;        // perihelion distance, AU (near-parabolic motion)
    double e = 0;        // eccentricity
    double i = 0;        // inclination
    double perihel = 0;  // argument of the perihelion omega
    double knoten = 0;   // longitude of the ascending node Omega
    double aequinoktium = J2000;
    double perihelZeit = 0;  // Julian Date of the perihelion passage
};

// The 18 values of an orbit position, in this order.
struct BahnErgebnis {
    double x, y, z;     // heliocentric rectangular equatorial, AU
    double xe, ye, ze;  // heliocentric rectangular in the reference plane of the elements, AU
    double laenge;      // heliocentric longitude, degrees 0..360 (Earth orbit: right ascension, hours)
    double breite;      // heliocentric latitude, degrees (Earth orbit: declination)
    double wahreRektaszension, wahreDeklination, wahreEntfernung, wahreLichtzeit;  // hours, deg, AU, days
    double astroRektaszension, astroDeklination, astroEntfernung, astroLichtzeit;  // with light time
    double elongation;                                                             // angle Sun-Earth-body, degrees
    double phasenwinkel;                                                           // angle Sun-body-Earth, degrees
};
static_assert(sizeof(BahnErgebnis) == 18 * sizeof(double));

// Anomalies of an orbit position (degrees, AU).
struct Bahnpunkt {
    double M, E, v, r;
};

inline constexpr double LICHTZEIT_PRO_AE = 0.0057755183;         // days
inline constexpr double MITTLERE_BEWEGUNG_SONNE = 0.9856076686;  // degrees/day for a = 1 AU
inline constexpr double MITTLERE_BEWEGUNG_ERDE = 0.0017081153;   // the same around the Earth

double lichtzeit(double abstandAE);
// Speed on an ellipse (vis-viva), r and a in AU, km/s.
double bahnGeschwindigkeit(double r, double a);
// Length of an ellipse by Ramanujan's formula, AU.
double ellipsenUmfang(double e, double a);

// Position on the ellipse for jd (mean motion in degrees per day for a = 1 AU).
Bahnpunkt ellipsenPunkt(const Bahnelemente& el, double jd, double mittlereBewegung = MITTLERE_BEWEGUNG_SONNE);

// Elliptic motion: heliocentric position and geocentric place with and without light time.
// The Sun's coordinates for the equinox of the elements may be given (AU).
BahnErgebnis ellipsenBewegung(const Bahnelemente& el, double jd);
BahnErgebnis ellipsenBewegung(const Bahnelemente& el, double jd, const Rechtwinklig& sonne);
// Only the heliocentric values (the first eight): no Sun, no light time.
BahnErgebnis ellipsenOrt(const Bahnelemente& el, double jd);

// Orbits around the Earth (elements referred to the Earth's equator): mean motion
// scaled to the Earth's mass; laenge/breite hold right ascension (hours, 0..24) and
// declination of the equatorial coordinates; no astrometric light time.
BahnErgebnis erdbahnBewegung(const Bahnelemente& el, double jd);

}  // namespace umw
