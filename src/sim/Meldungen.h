#pragma once

// Messages of the simulation core that the window program shows.
namespace umw {

inline constexpr const char* MELDUNG_KEINE_PLANETEN = "Planeten/Start muß erst gewählt werden";

}  // namespace umw
