#pragma once

#include <span>

namespace umw {

// The four kinds of catalogue; the numbers are the wizard's radio buttons.
enum class KatalogArt : int { Sterne = 0, Kleinplaneten = 1, Kometen = 2, HimmelsObjekte = 3 };

inline constexpr int KATALOG_ARTEN = 4;
// The most parameters one kind has (minor planets).
inline constexpr int PARAMETER_HOECHSTENS = 8;

// One parameter of a kind: the label in the preview, the name matched against the catalogue's
// column names (case-sensitive), the caption of its radio button, and the caption in messages
// about a faulty field (empty for text fields, which cannot be faulty).
struct KatalogParameter {
    const char* kurz;
    const char* kopfName;
    const char* lang;
    const char* feld;
};

// Parameter numbers of each kind, in table order.
namespace sternParameter {
enum : int { RA = 0, DE = 1, HELLIGKEIT = 2, NAME = 3, PARALLAXE = 4, PM_RA = 5, PM_DE = 6 };
}
namespace kleinplanetParameter {
enum : int { NAME = 0, M = 1, OMEGA = 2, KNOTEN = 3, I = 4, E = 5, A = 6, DATUM = 7 };
}
namespace kometParameter {
enum : int { NAME = 0, OMEGA = 1, KNOTEN = 2, I = 3, E = 4, Q = 5, T0 = 6 };
}
namespace himmelsParameter {
enum : int { RA = 0, DE = 1, HELLIGKEIT = 2, NAME = 3, DIMENSION = 4, TYP = 5, PARALLAXE = 6 };
}

std::span<const KatalogParameter> katalogParameter(KatalogArt art);
// The parallax parameter of the kind, -1 when the kind has none.
int parallaxeParameter(KatalogArt art);
// The first of the two proper-motion parameters (right ascension, then declination), -1 when the
// kind has none.
int eigenbewegungParameter(KatalogArt art);
// Whether parameter p takes part: the parallax only while the catalogue gives one, the proper
// motion likewise.
bool parameterAktiv(KatalogArt art, int p, bool mitParallaxe, bool mitEigenbewegung = false);
int aktiveParameter(KatalogArt art, bool mitParallaxe, bool mitEigenbewegung = false);
// A kind's caption on page 1 ("Sterne ", "Kleinplaneten", ...).
const char* katalogArtName(KatalogArt art);

}  // namespace umw
