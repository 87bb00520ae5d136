/*
 * Fills one TheorieOrte for a Julian Date by asking each body's theory in turn.
 */
#include "astro/Theorien.h"

#include "astro/Pluto.h"

namespace umw {

void theorieOrte(double jd, TheorieOrte& orte, GalileiOptionen galilei) {
    allePlaneten(jd, orte.planet);
    orte.pluto = plutoOrt(jd);
    orte.mond = mondOrt(jd);
    orte.galilei = galileischeMonde(jd, galilei);
}

}  // namespace umw
