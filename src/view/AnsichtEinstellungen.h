#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace umw {

// A colour as the views use it: three bytes red, green, blue.
struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;

    // Channel 0 red, 1 green, 2 blue; lets the configuration table address channels by number.
    std::uint8_t& operator[](int kanal) { return kanal == 0 ? rot : (kanal == 1 ? gruen : blau); }
    std::uint8_t operator[](int kanal) const { return kanal == 0 ? rot : (kanal == 1 ? gruen : blau); }
    bool operator==(const Farbe&) const = default;
};

// Slots of a view's colour table, in the order of the configuration keys.
enum FarbIndex : int {
    FARBE_HINTERGRUND,
    FARBE_PLANET_FUELLUNG,
    FARBE_PLANET_UMRANDUNG,
    FARBE_SPUREN,
    FARBE_AEQUATORIAL_GITTER,
    FARBE_AEQUATORIAL_AEQUATOR,
    FARBE_HORIZONT_GITTER,
    FARBE_HORIZONT_AEQUATOR,
    FARBE_EKLIPTIK_GITTER,
    FARBE_EKLIPTIK_AEQUATOR,
    FARBE_GEZEICHNETE_KAMERA,
    FARBE_TEXT_AEQUATORIAL,
    FARBE_TEXT_HORIZONTAL,
    FARBE_TEXT_EKLIPTIK,
    FARBE_BESCHRIFTUNG_PLANETEN,
    FARBE_STERNBILD_LINIEN,
    FARBE_STERNBILD_GRENZE,
    FARBE_STERNBILD_NAMEN,
    FARBE_KLEINPLANETEN_BAHNEN,
    FARBE_KLEINPLANETEN_EKLIPTIK,
    FARBE_KLEINPLANETEN_BESCHRIFTUNG,
    FARBEN_ANZAHL
};

struct FarbEintrag {
    const char* name;  // key prefix; the file keys append "Rot", "Grün", "Blau"
    Farbe standard;
};

// Colour table of a view with its defaults (UTF-8 names).
inline constexpr std::array<FarbEintrag, FARBEN_ANZAHL> FARBTABELLE{{
    {"Hintergrund", {0, 0, 0}},
    {"PlanetFüllung", {255, 150, 30}},
    {"PlanetUmrandung", {155, 100, 20}},
    {"Spuren", {255, 255, 255}},
    {"ÄquatorialKoordinatensystem", {30, 30, 90}},
    {"ÄquatorÄquatorialKoordinatensystem", {80, 80, 240}},
    {"HorizontKoordinatensystem", {30, 30, 30}},
    {"ÄquatorHorizontKoordinatensystem", {110, 110, 110}},
    {"EkliptikKoordinatensystem", {60, 0, 0}},
    {"ÄquatorEkliptikKoordinatensystem", {200, 0, 0}},
    {"GezeichneteKamera", {0, 255, 255}},
    {"TextÄquatorialKoordinatensystem", {30, 50, 150}},
    {"TextHorizontalKoordinatensystem", {60, 60, 60}},
    {"TextEkliptikKoordinatensystem", {100, 0, 0}},
    {"BeschriftungPlaneten", {255, 255, 255}},
    {"SternbildLinien", {0, 200, 0}},
    {"SternbildGrenze", {0, 0, 120}},
    {"SternbildNamen", {0, 255, 0}},
    {"KleinPlanetenBahnen", {255, 150, 0}},
    {"KleinPlanetenEkliptik", {150, 100, 0}},
    {"KleinPlanetenBahnBeschriftungen", {255, 150, 0}},
}};

inline std::array<Farbe, FARBEN_ANZAHL> standardFarben() {
    std::array<Farbe, FARBEN_ANZAHL> f{};
    for (int i = 0; i < FARBEN_ANZAHL; ++i) f[i] = FARBTABELLE[i].standard;
    return f;
}

// The stored settings of one view (display switches, dependence, colours, recorder switches).
// The view layer owns one per view; the configuration file reads and writes them.
struct AnsichtEinstellungen {
    bool anzeigeSpuren = true;
    bool anzeigeNamen = true;
    bool anzeigePlanetDaten = false;
    bool anzeigeHimmelsKoor = true;
    bool anzeigeEkKoor = false;
    bool anzeigeHoKoor = true;
    bool immerAutoBild = false;
    double beschleunigung = 1.0;  // scale of keyboard movement
    std::string ansichtsName;
    bool anzeigeSterne = false;
    bool anzeigeSternBilder = true;
    bool anzeigeSternBildGrenzen = true;
    bool horizontModusErlaubt = false;
    int ansichtAbhaengigVon = 0;           // master view 1-4, 0 independent
    double rotierePositionHorizontal = 0;  // radians, dependent views only
    double rotierePositionVertikal = 0;
    double dreheHorizontal = 0;
    double dreheVertikal = 0;
    bool sichtZumUrsprung = true;
    bool anzeigeSpiegelVerkehrt = false;
    bool anzeigeKopfStehend = false;
    bool kameraZeichnen = false;
    bool kameraZeichnenErlauben = true;
    bool anzeigeDatum = false;  // the shown date and time in the bottom-left corner
    std::array<Farbe, FARBEN_ANZAHL> farben = standardFarben();
    bool kameraRecord = false;
    bool kameraPlay = false;
    // Names of bodies on orbital elements (comets, minor planets, satellites): only the n nearest
    // the Sun ("KleinkörperNamen"); -1 all. A thousand comet labels hide each other.
    int kleinkoerperNamen = -1;

    // Reset of a view ("KameraReset"): the dependence and the recorder switches keep their values.
    void zuruecksetzen() {
        AnsichtEinstellungen neu;
        neu.ansichtAbhaengigVon = ansichtAbhaengigVon;
        neu.rotierePositionHorizontal = rotierePositionHorizontal;
        neu.rotierePositionVertikal = rotierePositionVertikal;
        neu.dreheHorizontal = dreheHorizontal;
        neu.dreheVertikal = dreheVertikal;
        neu.sichtZumUrsprung = sichtZumUrsprung;
        neu.kameraRecord = kameraRecord;
        neu.kameraPlay = kameraPlay;
        neu.farben = farben;
        *this = neu;
    }

    bool operator==(const AnsichtEinstellungen&) const = default;
};

}  // namespace umw
