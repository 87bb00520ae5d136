#pragma once

#include <string>
#include <vector>

#include "BildAngaben.h"

namespace umw::batch {

// Exit statuses of the tool.
inline constexpr int ERFOLG = 0;
inline constexpr int UEBERSETZUNG_FEHLGESCHLAGEN = 1;  // a command was faulty or none was found
inline constexpr int AUFRUF_ODER_DATEI = 2;            // usage or file error, output not written
inline constexpr int RECHNUNG_ABGEBROCHEN = 3;         // the integration gave up (memory, a state not finite)

enum class Befehl { Hilfe, Uebersetzen, Simulieren, Bild, Film };

struct Aufruf {
    Befehl befehl = Befehl::Hilfe;
    std::string datei;          // script (.umw) or, for simulieren, a translated simulation (.umc)
    std::string umcAusgabe;     // uebersetzen --umc
    std::string konfiguration;  // simulieren --konfiguration
    double bis = 0;             // shown time to reach, s
    bool zurueck = false;
    BildAngaben bild;  // bild, film
};

// Reads the arguments after the program name. Returns the German error text, empty on success.
std::string befehlszeileLesen(const std::vector<std::string>& argumente, Aufruf& aufruf);

// Beyond this a run of ticks could not end in any reasonable time; "Pause" has the same bound.
inline constexpr double GROESSTE_ZEIT = 1e20;

// A finite decimal number filling the whole text.
bool zahlLesen(const std::string& text, double& wert);

// The text of --hilfe.
std::string hilfeText();

// True when the file name ends in ".umc" (any case).
bool istUmcDatei(const std::string& pfad);

}  // namespace umw::batch
