#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sim/Koordinatenliste.h"
#include "sim/Laufvorgaben.h"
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
    double schrittweite = vorgabe::SCHRITTWEITE;  // s, remembered display step
    int spurIntervall = vorgabe::SPUR_INTERVALL;  // timer ticks between trace recordings
    bool karthesisch = vorgabe::KARTHESISCH;
    bool anzeigeKarthesisch = ListenEinstellungen{}.karthesisch;
    double motorGasGeschwindigkeit = vorgabe::MOTOR_GAS_GESCHWINDIGKEIT;  // m/s
    double zeitEinheit = vorgabe::EINHEIT_FAKTOR;
    double laengenEinheit = vorgabe::EINHEIT_FAKTOR;
    double geschwEinheit = vorgabe::EINHEIT_FAKTOR;
    std::string zeitEinheitName = vorgabe::ZEIT_EINHEIT;
    std::string laengenEinheitName = vorgabe::LAENGEN_EINHEIT;
    std::string geschwEinheitName = vorgabe::GESCHW_EINHEIT;
    int verfahren = vorgabe::VERFAHREN;                    // 1 Euler, 2 Runge-Kutta
    int anzeigeGenau = ListenEinstellungen{}.genauigkeit;  // 0 full output precision
    bool sexagesimalAnzeige = ListenEinstellungen{}.sexagesimal;
    double standpunktLaenge = vorgabe::STANDPUNKT_LAENGE;  // degrees
    double standpunktBreite = vorgabe::STANDPUNKT_BREITE;
    int zeitZone = vorgabe::ZEIT_ZONE;  // hours from GMT
    // "ZeitZoneFest": true fixes the start-up zone to "ZeitZone"; false (the default, and files
    // without the key) takes the zone the system reports, summer time included.
    bool zeitZoneFest = false;
    int nachtseitenHelligkeit = 34;  // percent, textured bodies' night side
    bool anzeigeEquinDat = ListenEinstellungen{}.datumsAequinoktium;
    bool anzeigeEkliptik = ListenEinstellungen{}.ekliptikal;
    bool anzeigeGeoZentrisch = ListenEinstellungen{}.geozentrisch;
    int punkteJeLauf = vorgabe::PUNKTE_JE_LAUF;
    int rechenschritteJePunkt = vorgabe::RECHENSCHRITTE_JE_PUNKT;
    double rechenschritt = vorgabe::RECHENSCHRITT;  // s
    bool aberration = true, refraktion = true;       // horizon mode: the sky as seen

    bool operator==(const Konfiguration&) const = default;
};

// File name of the configuration in the program's folder.
inline constexpr const char* KONFIGURATIONSDATEI = "Umlaufrechenwerk.ini";

// Messages (UTF-8).
// A larger file is refused before it is read; the program's own is a few kilobytes.
inline constexpr std::uint64_t KONFIGURATION_HOECHSTENS = 1u << 20;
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
