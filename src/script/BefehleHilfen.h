#pragma once

#include <memory>
#include <string>

#include "model/Kalenderdatum.h"
#include "model/massekoerper.h"
#include "model/vektor.h"
#include "script/Uebersetzung.h"

namespace umw {

class CStern;
class CHimmelsObjekt;

namespace befehlshilfe {

// Largest length, speed or position coordinate a script may give, in SI units.
inline constexpr double GROESSTER_BETRAG = 1e40;
inline constexpr double LICHTGESCHWINDIGKEIT = 3e8;  // m/s

// Reports the count message when the command's parameter count does not fit; false then.
bool anzahlPasst(Uebersetzung& u, int nummer);

// A bound in SI units as the script writes it: divided by the unit factor (a factor of 0 makes
// every bound infinite, a negative one turns the bounds round so that every value is refused).
double skalierteGrenze(double grenze, double faktor);

// Parameters in the script's units, bounds in SI units; the result in SI units.
double laengeLesen(Uebersetzung& u, int n, double unten, double oben);
double geschwindigkeitLesen(Uebersetzung& u, int n, double unten, double oben);
double zeitLesen(Uebersetzung& u, int n, double unten, double oben);

// A position from parameters n..n+2 in the current coordinate mode: x, y, z, or longitude,
// latitude and distance. Neither the relative body nor the two-position interval applies here.
vektor positionLesen(Uebersetzung& u, int n);
// A velocity from parameters n..n+2: vx, vy, vz, or direction longitude, latitude and speed.
vektor geschwindigkeitsVektorLesen(Uebersetzung& u, int n);

// Name lookups: exact and case-sensitive; of several objects of one name the last one counts.
massekoerper* koerperSuchen(CumlaufrechenwerkDoc& doc, const std::string& name);
CStern* sternSuchen(CumlaufrechenwerkDoc& doc, const std::string& name);
CHimmelsObjekt* himmelsObjektSuchen(CumlaufrechenwerkDoc& doc, const std::string& name);

// Radius of a sphere of density 5600 kg/m^3 and the given mass.
double radiusAusMasse(double masse);

// The shown instant in universal time: the start date while the first batch is translated, the
// time of the continuation in a batch after "WeiterNach". New bodies take it as their datum.
Kalenderdatum jetztWelt(const CumlaufrechenwerkDoc& doc);

// After a body on a theory or on elements was created: places the theory bodies (when asked)
// and the element bodies for the shown instant and switches to the heliocentric force law.
void bahnKoerperPlatzieren(CumlaufrechenwerkDoc& doc, bool theorie);

}  // namespace befehlshilfe
}  // namespace umw
