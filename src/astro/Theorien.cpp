#include "astro/Theorien.h"

#include "astro/Pluto.h"

namespace umw {

void theorieOrte(double jd, TheorieOrte& orte, GalileiOptionen galilei) {
    for (int p = 0; p < PLANETEN_ANZAHL; ++p) orte.planet[p] = planetOrt(static_cast<Planet>(p), jd);
    orte.pluto = plutoOrt(jd);
    orte.mond = mondOrt(jd);
    orte.galilei = galileischeMonde(jd, galilei);
}

}  // namespace umw
