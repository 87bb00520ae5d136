#pragma once

#include <array>
#include <string>
#include <vector>

#include "view/AnsichtenVerwaltung.h"

namespace umw {

class CumlaufrechenwerkDoc;

// Choosing the objects a view's camera stands on and looks at ("Kameraobjekte wählen"): the
// dialog offers the document's names in four lists per group and applies the choice here.

enum class ObjektListe : int { DeepSky = 0, Sterne = 1, Sternbilder = 2, Planeten = 3 };
inline constexpr int OBJEKTLISTEN = 4;

inline constexpr const char* MELDUNG_OBJEKTE_IDENTISCH =
    "Positionsobjekt darf nicht mit dem  Richtungsobjekt identisch sein";

// Names of the deep-sky list, the star list, the text list (constellations) and the body list,
// trimmed, in list order; empty names and repeats are left out.
using ObjektNamen = std::array<std::vector<std::string>, OBJEKTLISTEN>;
ObjektNamen kameraobjektNamen(const CumlaufrechenwerkDoc& doc);

// One group of the dialog: the choice of each of its lists, at most one of them set.
struct ObjektGruppe {
    std::array<std::string, OBJEKTLISTEN> wahl;

    // Choosing in one list clears the others.
    void waehlen(ObjektListe liste, const std::string& name);
    // The planet buttons: the name in the planet list, or nothing when the list lacks it.
    void planetWaehlen(const ObjektNamen& namen, const std::string& name);
    // Deep-sky choice, else planet, else constellation, else star; empty when none.
    std::string gewaehlt() const;
};

// A group as the dialog opens it: the name selected in the list that holds it.
ObjektGruppe gruppeVorbelegen(const ObjektNamen& namen, const std::string& name);

struct KameraobjekteErgebnis {
    bool angenommen = false;  // false: the dialog stays open with the warning
    std::string meldung;      // warning, or the collected lines for the box "Fehler"
};

// "OK": refuses equal choices (also both empty). Otherwise sets the chosen objects on view
// nummer, or on all four views, except where a view already holds the other object under the
// chosen name; those views are named in the message, one line each. A view that gets an object
// starts a transition of 50 and wants its transition tick.
KameraobjekteErgebnis kameraobjekteUebernehmen(AnsichtenVerwaltung& ansichten, int nummer, const ObjektGruppe& position,
                                              const ObjektGruppe& richtung, bool alleAnsichten);

}  // namespace umw
