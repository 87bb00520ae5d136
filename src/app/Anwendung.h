#pragma once

#include <string>

#include "files/Anzeigefilter.h"
#include "files/Konfiguration.h"
#include "files/Skripttext.h"
#include "script/Generatoren.h"

namespace umw::app {

inline constexpr const char* VERSION = "5.21";
inline constexpr const char* STARTSKRIPT = "Planetarium.umw";
// Title of a new document; proposed names of .umc and .ini files start from it.
inline constexpr const char* DOKUMENTTITEL = "umlaufrechenwer";

// What the application keeps beside the document: options, the configuration record and the
// script file names of the open and save dialogs.
struct Anwendung {
    std::string programmOrdner;
    Konfiguration konfiguration;  // holds "Simulation ständig anzeigen" and "DebugModus" too
    speichernoeffnen dateien;
    bool initialisiert = false;
    LinienZaehler linienZaehler;  // which drawn lines are in the script already
    // Settings of the document's dialogs that the configuration does not store.
    Anzeigefilter anzeigefilter;
    bool alleAnsichten = true;  // "Gilt für alle Ansichten" of the options

    bool simulationStaendigAnzeigen() const { return konfiguration.simulationStaendigAnzeigen; }
    // "Autostart und Vollbild deaktivieren"
    bool autostartGesperrt() const { return konfiguration.debugModus; }
};

}  // namespace umw::app
