#pragma once

#include <array>
#include <string_view>

namespace umw {

// One body that "SonnenSystem" can create, with its physical data and rotation.
struct SonnenSystemEintrag {
    const char* name;
    int art;                   // kind code; also the row's place in the table
    double masse;              // kg
    double radius;             // m
    double massenVerhaeltnis;  // mass of the Sun / mass of the body
    double polRektaszension;   // degrees, J2000
    double polDeklination;     // degrees, J2000
    double nullMeridian;       // degrees at JD 2451545.0
    double rotation;           // degrees per day
    int textur;                // resource number of the surface map
};

inline constexpr int SONNENSYSTEM_ANZAHL = 15;
extern const std::array<SonnenSystemEintrag, SONNENSYSTEM_ANZAHL> SonnenSystemTabelle;

// Exact, case-sensitive lookup; nullptr for any other name.
const SonnenSystemEintrag* sonnenSystemEintrag(std::string_view name);

}  // namespace umw
