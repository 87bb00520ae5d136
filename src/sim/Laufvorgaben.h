#pragma once

// The run settings a translation starts from and a new document has; the configuration file
// falls back on the same values.
namespace umw::vorgabe {

inline constexpr double ZEIT_SCHRITT = 1.0;  // s per tick
inline constexpr double SCHRITTWEITE = 1.0;  // s
inline constexpr int SPUR_INTERVALL = 100;   // ticks between two trace recordings
inline constexpr bool KARTHESISCH = true;
inline constexpr double MOTOR_GAS_GESCHWINDIGKEIT = 3000;  // m/s
inline constexpr int VERFAHREN = 1;                        // Euler
inline constexpr int ZEIT_ZONE = 1;                        // hours
inline constexpr double STANDPUNKT_LAENGE = 13.4;          // degrees
inline constexpr double STANDPUNKT_BREITE = 52.5333;
inline constexpr bool HELIOZENTRISCH = false;
inline constexpr int PUNKTE_JE_LAUF = 5000;
inline constexpr double RECHENSCHRITT = 1000;  // s
inline constexpr int RECHENSCHRITTE_JE_PUNKT = 100;

// Units after emptying the document.
inline constexpr double EINHEIT_FAKTOR = 1;
inline constexpr const char* ZEIT_EINHEIT = "s";
inline constexpr const char* LAENGEN_EINHEIT = "m";
inline constexpr const char* GESCHW_EINHEIT = "m/s";

}  // namespace umw::vorgabe
