/*
 * Holds a fixed list of columns with four texts each for every one of four catalogue kinds, and
 * decides which columns are in use. The parallax column of stars and deep-sky objects and the two
 * proper-motion columns of stars can be switched off. A column's index is its position in its
 * list, and every function here works with those indices.
 */
#include "catalog/KatalogArt.h"

#include <array>

namespace umw {

namespace {

// The order is the index scheme: parameterAktiv takes the proper-motion column and the one after
// it as a pair, so pmDE has to stay directly behind pmRA.
constexpr std::array<KatalogParameter, 7> STERNE = {{
    {"RA 2000", "_RAJ2000", "Rektaszension J2000 (Grad)", " Rektaszension: "},
    {"DE 2000", "_DEJ2000", "Deklination J2000 (Grad)", " Deklination: "},
    {"Helligkeit", "Vmag", "Relative Helligkeit (mag)", " Helligkeit: "},
    {"Name", "name", "Name des Sterns", ""},
    {"Parallaxe", "pi", "Parallaxe", " Parallaxe: "},
    {"pmRA", "pmRA", "Eigenbewegung RA mal cos DE (mas/Jahr)", " Eigenbewegung in Rektaszension: "},
    {"pmDE", "pmDE", "Eigenbewegung DE (mas/Jahr)", " Eigenbewegung in Deklination: "},
}};

constexpr std::array<KatalogParameter, 8> KLEINPLANETEN = {{
    {"Name", "Name", "Name des Kleinplaneten", ""},
    {"M", "M", "Mittlere Anomalie M (Grad)", " mittlere Anomalie: "},
    {"omega", "omega", "Argument des Perihels omega (Grad)", " Argument des Perihel: "},
    {"Omega", "Omega", "Knotenlänge Omega (Grad)", " Knotenlänge: "},
    {"i", "i", "Inklination i (Grad)", " Inklination: "},
    {"e", "e", "Numerische Exzentrizität e", " Exzentrizität: "},
    {"a", "a", "Große Halbachse a (AE)", " Große Halbachse: "},
    {"Datum", "Epoch", "Datum der Bahnelemente", " Datum: "},
}};

constexpr std::array<KatalogParameter, 7> KOMETEN = {{
    {"Name", "Name", "Name des Kometen", ""},
    {"omega", "omega", "Argument des Perihels omega (Grad)", " Argument des Perihel: "},
    {"Omega", "Omega", "Knotenlänge Omega (Grad)", " Knotenlänge: "},
    {"i", "i", "Inklination i (Grad)", " Inklination: "},
    {"e", "e", "Numerische Exzentrizität e", " Exzentrizität: "},
    {"q", "q", "Periheldistanz q (AE)", " Periheldistanz: "},
    {"T0", "T0", "Datum des Perihels T0", " Julianisches Datum: "},
}};

constexpr std::array<KatalogParameter, 7> HIMMELSOBJEKTE = {{
    {"RA 2000", "_RAJ2000", "Rektaszension J2000 (Grad)", " Rektaszension: "},
    {"DE 2000", "_DEJ2000", "Deklination J2000 (Grad)", " Deklination: "},
    {"Helligkeit", "Vmag", "Relative Helligkeit (mag)", " Helligkeit: "},
    {"Name", "Name", "Name des Objekts", ""},
    {"Dimension", "size", "Größte Dimension des Objekts (Bogenminuten)", " Dimension: "},
    {"Type", "Type", "Type des Objekts", ""},
    {"Parallaxe", "pi", "Parallaxe", " Entfernung: "},
}};

}  // namespace

// The spans view static arrays, so they stay valid for the whole run. A value outside the four
// enumerators yields an empty span, and with it no active column.
std::span<const KatalogParameter> katalogParameter(KatalogArt art) {
    switch (art) {
        case KatalogArt::Sterne:
            return STERNE;
        case KatalogArt::Kleinplaneten:
            return KLEINPLANETEN;
        case KatalogArt::Kometen:
            return KOMETEN;
        case KatalogArt::HimmelsObjekte:
            return HIMMELSOBJEKTE;
    }
    return {};
}

// -1 means the kind has no such column. Since parameterAktiv has already rejected negative
// indices, a comparison with -1 never matches and nothing is hidden.
int parallaxeParameter(KatalogArt art) {
    if (art == KatalogArt::Sterne) return sternParameter::PARALLAXE;
    if (art == KatalogArt::HimmelsObjekte) return himmelsParameter::PARALLAXE;
    return -1;
}

int eigenbewegungParameter(KatalogArt art) {
    return art == KatalogArt::Sterne ? sternParameter::PM_RA : -1;
}

// For comets and minor planets both helpers return -1, so every index below the list's size (7 or
// 8) stays active whatever the two switches say.
bool parameterAktiv(KatalogArt art, int p, bool mitParallaxe, bool mitEigenbewegung) {
    if (p < 0 || p >= static_cast<int>(katalogParameter(art).size())) return false;
    const int pm = eigenbewegungParameter(art);
    if (!mitEigenbewegung && pm >= 0 && (p == pm || p == pm + 1)) return false;
    return mitParallaxe || p != parallaxeParameter(art);
}

int aktiveParameter(KatalogArt art, bool mitParallaxe, bool mitEigenbewegung) {
    int n = 0;
    for (int p = 0; p < static_cast<int>(katalogParameter(art).size()); ++p)
        n += parameterAktiv(art, p, mitParallaxe, mitEigenbewegung) ? 1 : 0;
    return n;
}

const char* katalogArtName(KatalogArt art) {
    // Picked by the enumerator's integer value, so the names follow the order of KatalogArt's
    // values, which must lie in 0..KATALOG_ARTEN-1.
    static constexpr const char* NAMEN[KATALOG_ARTEN] = {"Sterne ", "Kleinplaneten", "Kometen", "Deep-Sky-Objekte"};
    return NAMEN[static_cast<int>(art)];
}

}  // namespace umw
