#pragma once

#include <optional>
#include <string>

#include "files/Konfiguration.h"
#include "files/UmcFormat.h"

namespace umw {

class CumlaufrechenwerkDoc;

inline constexpr const char* UMC_FILTER = "Übersetzte Simulation (*.umc)";
inline constexpr const char* UMC_MUSTER = "*.umc";
inline constexpr const char* UMC_TITEL_OEFFNEN = "Übersetzte Simulation öffnen";
inline constexpr const char* UMC_TITEL_SPEICHERN = "Aktuelle Simulation speichern unter";
inline constexpr const char* MELDUNG_UMC_SPEICHERN_LAEUFT =
    "Speichern bei laufender Simulation nicht möglich - bitte in den Pausenmodus wechseln";

struct UmcErgebnis {
    // The file was opened and read without damage. Also true for a wrong header or a newer
    // version (nothing read, meldung says why), and for an empty file in the merge-load.
    bool geoeffnet = false;
    // German text for a message box with the caption "Fehler"; empty when there is nothing to say.
    std::string meldung;
    // The file's clock and settings; none in files written without them.
    std::optional<UmcEinstellungen> einstellungen;
};

// The open of a translated simulation: reads the file, empties the document, then takes the
// file's objects. Objects go into their lists and the derived lists, steering targets are
// resolved by name, and a file with bodies marks the document translated. A file that cannot
// be read, a damaged, foreign or newer one leaves the document as it was. The file's clock and
// settings (start date, zone, units, run and listing settings) become the document's.
// Prepares no run: see laufNachOeffnenVorbereiten.
UmcErgebnis uebersetzteSimulationLesen(CumlaufrechenwerkDoc& doc, const std::string& pfad);

// Whether uebersetzteSimulationLesen would take the file, without touching any document: the
// same geoeffnet and meldung (empty when the file reads in full). The window asks first, so a
// file it cannot read does not stop and empty the running simulation.
UmcErgebnis umcPruefen(const std::string& pfad);

// Makes a document that was read from a file runnable as after a translation: every
// integrated body gets a state list, the force law follows from the bodies (heliocentric when
// theory or element bodies are present, as the commands that create them decide), perturbers
// without a mass ratio get it from the masses, and the run is prepared. False when there is
// nothing translated or a run already exists.
bool laufNachOeffnenVorbereiten(CumlaufrechenwerkDoc& doc);

// "Übersetzte Simulation öffnen..." as a whole: uebersetzteSimulationLesen; when the file was
// opened, the configuration file in the program's folder is read into k, the views and the document (its
// errors are ignored, as at start-up); then the run is prepared. Stopping the simulation
// before and refreshing the views after are the caller's.
UmcErgebnis uebersetzteSimulationOeffnen(CumlaufrechenwerkDoc& doc, const std::string& pfad, Konfiguration& k,
                                         AnsichtenVerwaltung& ansichten, const std::string& programmOrdner);

// Merge-load for "DateiLaden": appends the file's objects to the document without emptying
// it (the script's clock and settings stay). An empty file reads nothing. geoeffnet false: the file could not be opened
// or is damaged, meldung holds the reason and the document is unchanged. Integrated bodies read get a state list, so
// the run that the translation prepares moves them.
UmcErgebnis uebersetzteSimulationDazuLaden(CumlaufrechenwerkDoc& doc, const std::string& pfad);

// Writes the document's objects in the newest form. The previous file survives any failure.
// Returns the German error text, empty on success.
std::string dokumentSpeichern(const CumlaufrechenwerkDoc& doc, const std::string& pfad);

// "Übersetzte Simulation speichern unter...": refused while the simulation runs
// (MELDUNG_UMC_SPEICHERN_LAEUFT), otherwise dokumentSpeichern.
std::string uebersetzteSimulationSpeichern(const CumlaufrechenwerkDoc& doc, const std::string& pfad);

// Name proposed in the save dialog: the document title up to its first ".", cut, with ".umc".
std::string umcNamenVorschlag(const std::string& titel);

}  // namespace umw
