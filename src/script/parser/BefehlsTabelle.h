#pragma once

#include <array>
#include <string_view>

namespace umw {

// One command word with the number of parameters it takes. Two commands take a different number in the
// cartesian and in the polar coordinate mode; all others have the same count and message twice.
struct BefehlsEintrag {
    const char* wort;
    int parameterKarthesisch;
    int parameterPolar;
    const char* meldungKarthesisch;  // reported when the count does not fit
    const char* meldungPolar;
};

inline constexpr int BEFEHLE_ANZAHL = 55;

// A command's number is its slot index + 1; 0 stands for an unknown word, -1 for no word at all.
extern const std::array<BefehlsEintrag, BEFEHLE_ANZAHL> BefehlsTabelle;

namespace befehl {
enum Nummer : int {
    Planet = 1,
    KameraPlanet,
    KameraRichtungsPlanet,
    KameraPosition,
    KameraRichtung,
    KameraWinkel,
    Ansichten,
    ZeitIntervall,
    ZwischenRechnungen,
    Relativ,
    Absolut,
    AutoBild,
    Pos1Pos2,
    Karthesisch,
    Polar,
    KameraVorn,
    Pause,
    Bogen,
    WeiterNach,
    RaketenMotor,
    Rakete,
    RaketeAus,
    RaketeVorn,
    RaketeSteuerung,
    SwingBy,
    Einheiten,
    Euler,
    RungeKutta4,
    ImpulsAusgleich,
    DateiAutoStart,
    StartDatum,
    Stern,
    Linie,
    DateiLaden,
    Text,
    SonnenSystem,
    KameraReset,
    PlanetRotation,
    PlanetBeobachter,
    KleinPlanet,
    KleinPlanetenLaden,
    KometenLaden,
    Komet,
    Ephemeride,
    KonfigurationLaden,
    Konfiguration,
    ZeitZone,
    AbhaengigeAnsicht,
    AbhaengigkeitBeenden,
    HimmelsObjekt,
    KameraRecorderLaden,
    KameraRecorderAbspielen,
    ErdSatellit,
    ErdSatellitenLaden,
    Koordinaten,
};
}  // namespace befehl

// Case-sensitive, exact lookup as the translator does it: 1..55, or 0 when the word is no command.
int befehlsNummer(std::u32string_view wort);
int befehlsNummer(std::string_view wort);

// The entry of command number 1..55.
const BefehlsEintrag& befehlsEintrag(int nummer);

// The count message when `anzahl` parameters do not fit the command in the given coordinate mode, else nullptr.
const char* anzahlFalsch(int nummer, int anzahl, bool karthesisch);

}  // namespace umw
