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
    bool terminal = false;  // messages go to a terminal: long runs show their progress there
};

// Runs one call; programmOrdner is where script commands find their files. Returns the exit status.
int ausfuehren(const Aufruf& aufruf, const std::string& programmOrdner, Ausgaben aus);

// Translates the script (or opens the translated simulation) of the call into doc, reading
// --konfiguration first; the camera commands and the configuration set the given views (none:
// dropped). Between the ticks nobody reads, theory and element bodies are not placed (see
// CumlaufrechenwerkDoc::bahnKoerperBeiBedarf). fehlerhaft, when given, counts the faulty
// commands of every batch. Returns ERFOLG or the exit status.
int simulationOeffnen(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus, CumlaufrechenwerkDoc& doc,
                      SkriptUebersetzer& ue, AnsichtenVerwaltung* ansichten, int* fehlerhaft = nullptr);

// A run of more ticks than this cannot end in reasonable time.
inline constexpr double HOECHSTE_TICKS = 1e8;
// The message for a run over spanne seconds in ticks of schritt seconds; empty when allowed. It
// names the ticks readably and the "ZeitIntervall" that would fit in the script's time unit
// (zeitEinheit seconds).
std::string tickGrenzeMeldung(double spanne, double schritt, double zeitEinheit = 1);
// A count as grouped digits ("277.777.777.778"); empty from 1e15 on.
std::string anzahlText(double n);

// The whole run of a film or table checked before it starts, as ticken checks one call: from
// the simulation's time to letztesZiel in the script's step. ERFOLG or AUFRUF_ODER_DATEI
// (message written).
int ganzenLaufPruefen(const CumlaufrechenwerkDoc& doc, double letztesZiel, bool zurueck, Ausgaben aus);

// The last time a run to bis reaches: the run commands never go against their direction, so a
// --bis behind the start (negative without --zurueck) stays at 0, as for simulieren.
double laufZiel(double bis, bool zurueck);

// Timer ticks as the run command performs them, until the shown time reaches bis, a "Pause"
// stops the timer or a failed continuation stops the simulation. Refuses a run of more than
// HOECHSTE_TICKS ticks (message written, AUFRUF_ODER_DATEI); shows progress on a terminal.
// Afterwards every body is placed for the instant reached. ERFOLG or the exit status.
int ticken(CumlaufrechenwerkDoc& doc, double bis, bool zurueck, Ausgaben aus);

// The exit status at the end of a run that got this far: RECHNUNG_ABGEBROCHEN when the
// integration gave up (message written), UEBERSETZUNG_FEHLGESCHLAGEN when a command was faulty.
int endStatus(CumlaufrechenwerkDoc& doc, int fehlerhaft, Ausgaben aus);

}  // namespace umw::batch
