#pragma once

#include <string>
#include <vector>

#include "model/Kalenderdatum.h"
#include "model/Listen.h"
#include "model/vektor.h"

namespace umw {

// How the output window lists coordinates (kept in the configuration).
struct ListenEinstellungen {
    bool geozentrisch = true;
    bool ekliptikal = false;
    bool datumsAequinoktium = false;
    bool karthesisch = false;
    bool sexagesimal = true;
    int genauigkeit = 1;  // 0 full, 2 angles without seconds, other simple
};

struct ListenEinheiten {
    double laenge = 1.0;
    double geschwindigkeit = 1.0;
    std::string laengeName = "m";
    std::string geschwindigkeitName = "m/s";
};

// The lines of the coordinate listing for the shown instant (startDatum + laufzeit, local time).
// erdOrt: the Earth's simulation-frame position at the universal date (used when geocentric).
std::vector<std::string> koordinatenListe(const ListenEinstellungen& einstellungen, const ListenEinheiten& einheiten,
                                          const Kalenderdatum& startDatum, double laufzeit, int zeitZone,
                                          const KoerperZeiger& koerper, const vektor& erdOrt);

// The universal Julian Date of the shown instant, at which erdOrt must be taken.
double listenWeltJD(const Kalenderdatum& startDatum, double laufzeit, int zeitZone);

}  // namespace umw
