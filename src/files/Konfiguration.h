#pragma once

#include <array>
#include <string>

#include "view/AnsichtenVerwaltung.h"

namespace umw {

// The configuration file's own share: application options and the document's settings (field
// names as the document uses them). The settings of the views and those they share live in the
// views' owner (AnsichtenVerwaltung); reading and writing go straight to it.
struct Konfiguration {
    // application
    bool simulationStaendigAnzeigen = false;
    bool debugModus = false;  // "Autostart und Vollbild deaktivieren"

    // document
    double schrittweite = 1.0;  // s, remembered display step
    int spurIntervall = 100;    // timer ticks between trace recordings
    bool karthesisch = true;
    bool anzeigeKarthesisch = false;
    double motorGasGeschwindigkeit = 3000.0;  // m/s
    double zeitEinheit = 1;
    double laengenEinheit = 1;
    double geschwEinheit = 1;
    std::string zeitEinheitName = "s";
    std::string laengenEinheitName = "m";
    std::string geschwEinheitName = "m/s";
    int verfahren = 1;     // 1 Euler, 2 Runge-Kutta
    int anzeigeGenau = 1;  // 0 full output precision
    bool sexagesimalAnzeige = true;
    double standpunktLaenge = 13.4;  // degrees
    double standpunktBreite = 52.5333;
    int zeitZone = 1;  // hours from GMT
    bool anzeigeEquinDat = false;
    bool anzeigeEkliptik = false;
    bool anzeigeGeoZentrisch = true;
    int punkteJeLauf = 5000;
    int rechenschritteJePunkt = 100;
    double rechenschritt = 1000.0;  // s

    bool operator==(const Konfiguration&) const = default;
};

// File name of the configuration in the program's folder.
inline constexpr const char* KONFIGURATIONSDATEI = "Umlaufrechenwerk.ini";

// Messages (UTF-8).
inline constexpr const char* MELDUNG_KONFIG_OEFFNEN = "Konfigurationsdatei lässt sich nicht öffnen oder lesen";
inline constexpr const char* MELDUNG_KONFIG_SCHREIBEN = "Fehler beim Schreiben der Konfigurationsdatei";
inline constexpr const char* MELDUNG_KONFIG_FEHLER = "Fehler in Konfigurationsdatei\n";
inline constexpr const char* MELDUNG_NUR_TRUE_FALSE = "Wert darf nur true oder false sein";
inline constexpr const char* MELDUNG_ANSICHTSNUMMER = "Kann Ansichtsnummer nicht finden";

// Reads a configuration file into k and the views. Returns the German error text, empty on
// success. Lines before a faulty line keep their effect; a file that cannot be read changes nothing.
std::string konfigurationLesen(const std::string& pfad, Konfiguration& k, AnsichtenVerwaltung& ansichten);
// The same on the file's bytes (ISO 8859-1 or UTF-8, CR LF or LF).
std::string konfigurationAusText(const std::string& bytes, Konfiguration& k, AnsichtenVerwaltung& ansichten);
// One line "key value" applied as a line of a file whose view section is view n (1-4).
std::string konfigurationZeileAnwenden(const std::string& zeile, int ansicht, Konfiguration& k,
                                       AnsichtenVerwaltung& ansichten);

// Writes k atomically: the previous file survives any failure. Returns the German error text.
std::string konfigurationSchreiben(const std::string& pfad, const Konfiguration& k,
                                   const AnsichtenVerwaltung& ansichten);
// The file's bytes: ISO 8859-1 when every character fits, else UTF-8; CR LF line ends.
std::string konfigurationAlsText(const Konfiguration& k, const AnsichtenVerwaltung& ansichten);

}  // namespace umw
