/*
 * Holds the command table: for each command its word, its parameter count in cartesian and in
 * polar mode, and the message for a wrong count in each mode. A command's number is its row plus
 * one; befehlsNummer finds it by exact, case-sensitive linear search over narrow or UTF-32 text
 * and returns 0 for an unknown word. befehlsEintrag maps a number back to its row, and
 * anzahlFalsch picks the count for the current coordinate mode.
 */
#include "script/parser/BefehlsTabelle.h"

namespace umw {

namespace {
// Messages shared by several rows; the wording shown for a wrong count is chosen per row, so rows
// with the same count can show different texts, such as P1 and P1E.
constexpr const char* P0 = "0 Parameter werden erwartet";
constexpr const char* KEINE = "keine Parameter erforderlich";
constexpr const char* P1 = "1 Parameter wird erwartet";
constexpr const char* P1E = "1 Parameter erforderlich";
constexpr const char* P1W = "1 Parameter werden erwartet";
constexpr const char* P2 = "2 Parameter werden erwartet";
constexpr const char* P3 = "3 Parameter werden erwartet";
constexpr const char* P4 = "4 Parameter werden erwartet";
constexpr const char* P5 = "5 Parameter werden erwartet";
constexpr const char* P6 = "6 Parameter werden erwartet";
constexpr const char* P7 = "7 Parameter werden erwartet";
constexpr const char* P8 = "8 Parameter werden erwartet";
constexpr const char* P11 = "11 Parameter werden erwartet";
}  // namespace

// clang-format off
const std::array<BefehlsEintrag, BEFEHLE_ANZAHL> BefehlsTabelle = {{
    {"Planet",                   8, 8, P8, P8},
    {"KameraPlanet",             3, 3, P3, P3},
    {"KameraRichtungsPlanet",    2, 2, P2, P2},
    {"KameraPosition",           4, 4, P4, P4},
    {"KameraRichtung",           4, 3, P4, P3},
    {"KameraWinkel",             2, 2, P2, P2},
    {"Ansichten",                2, 2, P2, P2},
    {"ZeitIntervall",            1, 1, P1, P1},
    {"ZwischenRechnungen",       1, 1, P1, P1},
    {"Relativ",                  1, 1, P1, P1},
    {"Absolut",                  0, 0, KEINE, KEINE},
    {"AutoBild",                 1, 1, P1E, P1E},
    {"Pos1Pos2",                 1, 1, P1, P1},
    {"Karthesisch",              0, 0, KEINE, KEINE},
    {"Polar",                    0, 0, KEINE, KEINE},
    {"KameraVorn",               1, 1, P1E, P1E},
    {"Pause",                    1, 1, P1, P1},
    {"Bogen",                    6, 6, P6, P6},
    {"WeiterNach",               1, 1, P1, P1},
    {"RaketenMotor",             1, 1, P1, P1},
    {"Rakete",                   6, 5, P6, P5},
    {"RaketeAus",                1, 1, P1, P1},
    {"RaketeVorn",               2, 2, P2, P2},
    {"RaketeSteuerung",          3, 3, P3, P3},
    {"SwingBy",                  5, 5, P5, P5},
    {"Einheiten",                6, 6, P6, P6},
    {"Euler",                    0, 0, P0, P0},
    {"RungeKutta4",              0, 0, P0, P0},
    {"ImpulsAusgleich",          0, 0, P0, P0},
    {"DateiAutoStart",           1, 1, P1W, P1W},
    {"StartDatum",               6, 6, P6, P6},
    {"Stern",                    5, 5, P5, P5},
    {"Linie",                    7, 7, P7, P7},
    {"DateiLaden",               1, 1, P1, P1},
    {"Text",                     4, 4, P4, P4},
    {"SonnenSystem",             1, 1, P1, P1},
    {"KameraReset",              1, 1, P1, P1},
    {"PlanetRotation",           5, 5, P5, P5},
    {"PlanetBeobachter",         7, 7, P7, P7},
    {"KleinPlanet",              8, 8, P8, P8},
    {"KleinPlanetenLaden",       2, 2, P2, P2},
    {"KometenLaden",             2, 2, P2, P2},
    {"Komet",                    8, 8, P8, P8},
    {"Ephemeride",               3, 3, P3, P3},
    {"KonfigurationLaden",       1, 1, P1, P1},
    {"Konfiguration",            3, 3, P3, P3},
    {"ZeitZone",                 1, 1, P1, P1},
    {"AbhaengigeAnsicht",        8, 8, P8, P8},
    {"AbhaengigkeitBeenden",     1, 1, P1, P1},
    {"HimmelsObjekt",            7, 7, P7, P7},
    {"KameraRecorderLaden",      2, 2, P2, P2},
    {"KameraRecorderAbspielen",  1, 1, P1, P1},
    {"ErdSatellit",             11, 11, P11, P11},
    {"ErdSatellitenLaden",       2, 2, P2, P2},
    {"Koordinaten",              6, 6, P6, P6},
}};
// clang-format on

namespace {
// Casting through unsigned char keeps a byte above 127 from turning negative before it is widened
// to the word's character type.
template <class Zeichen>
bool gleich(std::basic_string_view<Zeichen> wort, const char* eintrag) {
    size_t i = 0;
    for (; eintrag[i] != 0; ++i) {
        // A word shorter than the entry fails here.
        if (i >= wort.size() || wort[i] != static_cast<Zeichen>(static_cast<unsigned char>(eintrag[i]))) return false;
    }
    // A word longer than the entry fails here: "PlanetRotation" against "Planet" stops at 6 of 14
    // characters.
    return i == wort.size();
}

template <class Zeichen>
int suchen(std::basic_string_view<Zeichen> wort) {
    // Numbers are 1-based rows: "Planet" gives 1, "Rakete" gives 21; since matching is exact, row
    // order does not affect prefixes.
    for (int i = 0; i < BEFEHLE_ANZAHL; ++i) {
        if (gleich(wort, BefehlsTabelle[i].wort)) return i + 1;
    }
    return 0;
}
}  // namespace

// Both overloads share one template, so decoded UTF-32 script text and narrow strings use the same
// table.
int befehlsNummer(std::u32string_view wort) {
    return suchen(wort);
}
int befehlsNummer(std::string_view wort) {
    return suchen(wort);
}

const BefehlsEintrag& befehlsEintrag(int nummer) {
    // at() throws std::out_of_range for a number outside 1..BEFEHLE_ANZAHL, such as the 0 of an
    // unknown word.
    return BefehlsTabelle.at(static_cast<size_t>(nummer - 1));
}

const char* anzahlFalsch(int nummer, int anzahl, bool karthesisch) {
    // "Stern" takes the proper motion as two optional trailing values.
    if (nummer == befehl::Stern) return anzahl == 5 || anzahl == 7 ? nullptr : "5 oder 7 Parameter werden erwartet";
    const BefehlsEintrag& e = befehlsEintrag(nummer);
    // The mode selects the expected count: "KameraRichtung" takes 4 in cartesian and 3 in polar
    // mode, so 4 parameters in polar mode return "3 Parameter werden erwartet"; nullptr means the
    // count is right.
    if (karthesisch) return anzahl == e.parameterKarthesisch ? nullptr : e.meldungKarthesisch;
    return anzahl == e.parameterPolar ? nullptr : e.meldungPolar;
}

}  // namespace umw
