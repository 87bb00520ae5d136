#pragma once

#include <string>
#include <vector>

namespace umw::batch {

// Exit statuses of the tool.
inline constexpr int ERFOLG = 0;
inline constexpr int UEBERSETZUNG_FEHLGESCHLAGEN = 1;  // the translator found no command
inline constexpr int AUFRUF_ODER_DATEI = 2;            // usage or file error
inline constexpr int RECHNUNG_ABGEBROCHEN = 3;         // the integration gave up (memory, a state not finite)

enum class Befehl { Hilfe, Uebersetzen, Simulieren };

struct Aufruf {
    Befehl befehl = Befehl::Hilfe;
    std::string datei;          // script (.umw) or, for simulieren, a translated simulation (.umc)
    std::string umcAusgabe;     // uebersetzen --umc
    std::string konfiguration;  // simulieren --konfiguration
    double bis = 0;             // shown time to reach, s
    bool zurueck = false;
};

// Reads the arguments after the program name. Returns the German error text, empty on success.
std::string befehlszeileLesen(const std::vector<std::string>& argumente, Aufruf& aufruf);

// The text of --hilfe.
std::string hilfeText();

// True when the file name ends in ".umc" (any case).
bool istUmcDatei(const std::string& pfad);

}  // namespace umw::batch
