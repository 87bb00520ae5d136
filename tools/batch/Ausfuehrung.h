#pragma once

#include <iosfwd>
#include <string>

#include "Befehlszeile.h"

namespace umw {
class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
class SkriptUebersetzer;
}  // namespace umw

namespace umw::batch {

inline constexpr const char* MELDUNG_NACH_WEITERNACH =
    "Das Skript hat nach „WeiterNach“ keinen Befehl mehr; die Simulation wurde angehalten.";

// Where the tool writes: results (translation lines, listing) and messages.
struct Ausgaben {
    std::ostream& ergebnis;
    std::ostream& meldung;
};

// Runs one call; programmOrdner is where script commands find their files. Returns the exit status.
int ausfuehren(const Aufruf& aufruf, const std::string& programmOrdner, Ausgaben aus);

// Translates the script (or opens the translated simulation) of the call into doc, reading
// --konfiguration first; the camera commands and the configuration set the given views (none:
// dropped). Returns ERFOLG or the exit status.
int simulationOeffnen(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus, CumlaufrechenwerkDoc& doc,
                      SkriptUebersetzer& ue, AnsichtenVerwaltung* ansichten);

// Timer ticks as the run command performs them, until the shown time reaches bis, a "Pause"
// stops the timer or a failed continuation stops the simulation.
void ticken(CumlaufrechenwerkDoc& doc, double bis, bool zurueck);

}  // namespace umw::batch
