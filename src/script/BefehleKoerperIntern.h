#pragma once

#include <string>
#include <vector>

#include "script/Uebersetzung.h"

namespace umw {

class Bogen;

namespace koerperbefehle {

// Handlers of the body group that live in their own files.
void kleinPlanet(Uebersetzung& u);
void komet(Uebersetzung& u);
void erdSatellit(Uebersetzung& u);
void stern(Uebersetzung& u);
void himmelsObjekt(Uebersetzung& u);
void linie(Uebersetzung& u);
void text(Uebersetzung& u);
void bogen(Uebersetzung& u);

// Epoch of the B1875.0 constellation boundaries.
inline constexpr double JD_B1875 = 2405889.25855;

// The segments of an arc between two points given in B1875.0 right ascension (hours) and
// declination (degrees), at distance r in metres, precessed to J2000. Each segment spans at
// most about 10 degrees; the arc takes the short way across 0h.
std::vector<Bogen> bogenTeilen(const std::string& name, double ra1, double dek1, double ra2, double dek2, double r);

}  // namespace koerperbefehle
}  // namespace umw
