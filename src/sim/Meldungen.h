#pragma once

// Messages of the simulation core that the window program shows.
namespace umw {

inline constexpr const char* MELDUNG_KEINE_PLANETEN = "Planeten/Start muß erst gewählt werden";
inline constexpr const char* MELDUNG_KEIN_SPEICHER = "Kein freier Arbeitsspeicher";
inline constexpr const char* MELDUNG_RECHNUNG_ABGEBROCHEN = "Die Berechnung der Ephemeride wurde abgebrochen";

}  // namespace umw
