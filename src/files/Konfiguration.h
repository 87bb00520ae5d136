#pragma once

#include <array>
#include <string>

#include "files/AnsichtEinstellungen.h"
#include "sim/Koordinatenliste.h"
#include "sim/Laufvorgaben.h"

namespace umw {

inline constexpr int ANSICHTEN_ANZAHL = 4;

// Everything the configuration file holds: application options, the document's settings
// (field names as the document uses them) and the stored settings of the four views.
struct Konfiguration {
    // application
    bool simulationStaendigAnzeigen = false;
    bool debugModus = false;  // "Autostart und Vollbild deaktivieren"

    // document
    double schrittweite = vorgabe::SCHRITTWEITE;  // s, remembered display step
    int spurIntervall = vorgabe::SPUR_INTERVALL;  // timer ticks between trace recordings
    bool karthesisch = vorgabe::KARTHESISCH;
    bool anzeigeKarthesisch = ListenEinstellungen{}.karthesisch;
    double augenAbstandsFaktor = 0.4;
    double basisAbstand = 10.0;  // m
    bool darstellung3D = false;
    Farbe farbe3D{255, 180, 0};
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
    bool anzeigeEquinDat = ListenEinstellungen{}.datumsAequinoktium;
    bool anzeigeEkliptik = ListenEinstellungen{}.ekliptikal;
    bool anzeigeGeoZentrisch = ListenEinstellungen{}.geozentrisch;
    bool anzeigeOrbitDatum = false;
    bool orbitAufEkliptik = true;
    int punkteJeLauf = vorgabe::PUNKTE_JE_LAUF;
    int rechenschritteJePunkt = vorgabe::RECHENSCHRITTE_JE_PUNKT;
    double rechenschritt = vorgabe::RECHENSCHRITT;  // s
    bool sanftModeErlaubt = true;
    int sanftModeDauer = 100;  // percent
    Farbe links3D{255, 0, 0};
    Farbe rechts3D{0, 255, 0};
    double minimalSternHelligkeitDarstellung = 25.0;
    double minimalSternHelligkeitName = 25.0;
    bool openGlErlaubt = true;
    int texturFeinheit = 100;  // percent
    int ansichten = 1;         // number of shown views

    // views 1-4 at index 0-3
    std::array<AnsichtEinstellungen, ANSICHTEN_ANZAHL> ansicht{};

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

// Reads a configuration file into k. Returns the German error text, empty on success.
// Lines before a faulty line keep their effect; a file that cannot be read changes nothing.
std::string konfigurationLesen(const std::string& pfad, Konfiguration& k);
// The same on the file's bytes (ISO 8859-1 or UTF-8, CR LF or LF).
std::string konfigurationAusText(const std::string& bytes, Konfiguration& k);

// Writes k atomically: the previous file survives any failure. Returns the German error text.
std::string konfigurationSchreiben(const std::string& pfad, const Konfiguration& k);
// The file's bytes: ISO 8859-1 when every character fits, else UTF-8; CR LF line ends.
std::string konfigurationAlsText(const Konfiguration& k);

}  // namespace umw
