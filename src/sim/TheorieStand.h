#pragma once

#include <array>
#include <cstdint>

#include "astro/TDTage.h"
#include "model/vektor.h"

namespace umw {

// The bodies that the planetary and lunar theories move: art 0 (Sonne) to 14 (Kallisto).
inline constexpr int THEORIE_ARTEN = 15;

inline constexpr bool istTheorieArt(int art) {
    return art >= 0 && art < THEORIE_ARTEN;
}
inline constexpr std::uint32_t theorieBit(int art) {
    return std::uint32_t{1} << art;
}
inline constexpr std::uint32_t ALLE_THEORIE_ARTEN = (std::uint32_t{1} << THEORIE_ARTEN) - 1;

// Simulation-frame positions (m) of theory bodies at one instant. Every theory that the
// requested kinds need is evaluated once, however many bodies share it.
struct TheorieStand {
    TDTage zeit;
    std::uint32_t arten = 0;  // bits of the kinds held in ort
    std::array<vektor, THEORIE_ARTEN> ort{};
};

// Fills stand for the dynamical time t with the kinds in arten (bits by theorieBit; others are
// ignored).
void theorieStandBerechnen(TDTage t, std::uint32_t arten, TheorieStand& stand);

// The position of one kind alone (the same values as theorieStandBerechnen); jde is a Julian
// Ephemeris Day.
vektor theorieOrt(int art, TDTage t);
vektor theorieOrt(int art, double jde);

// The four Galilean moons (Io to Kallisto) relative to Jupiter, without Jupiter's own series:
// theorieStandBerechnen places them at Jupiter's position plus these very vectors.
std::array<vektor, 4> galileiRelativ(TDTage t);

}  // namespace umw
