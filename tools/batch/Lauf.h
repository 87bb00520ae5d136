#pragma once

#include <string>

#include "Ausfuehrung.h"

namespace umw {
class CumlaufrechenwerkDoc;
class SkriptUebersetzer;
}  // namespace umw

namespace umw::batch {

// What the subcommands that run a simulation share.

// Translates the script (or opens the translated simulation) of a.datei into doc, after reading
// a.konfiguration; translation lines go to aus.ergebnis. Returns the exit status (ERFOLG when
// the simulation is ready to run).
int simulationLaden(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus, CumlaufrechenwerkDoc& doc,
                    SkriptUebersetzer& ue);

// Timer ticks as the run command performs them until the shown time reaches bis (or a "Pause" or
// a failed continuation stops the run).
void ticken(CumlaufrechenwerkDoc& doc, double bis, bool zurueck);

}  // namespace umw::batch
