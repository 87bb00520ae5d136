#pragma once

#include <array>

#include "astro/GalileischeMonde.h"
#include "astro/Mond.h"
#include "astro/Planeten.h"

namespace umw {

// Every theory body for one instant, as the integration places them after each sub-step.
struct TheorieOrte {
    std::array<Kugel, PLANETEN_ANZAHL> planet;  // heliocentric, ecliptic and equinox of date
    Kugel pluto;                                // heliocentric, ecliptic and equinox J2000
    MondErgebnis mond;                          // geocentric
    GalileiErgebnis galilei;
};

// The Galilean moons by default at jd itself and without the Earth's view (their places in space).
void theorieOrte(double jd, TheorieOrte& orte, GalileiOptionen galilei = {false, false});

}  // namespace umw
