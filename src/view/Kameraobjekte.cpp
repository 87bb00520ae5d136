/*
 * Builds the name lists the camera-object dialog offers, keeps one choice per dialog group, and
 * writes the chosen position and direction objects onto one view or every view. kameraobjektNamen
 * supplies the lists that gruppeVorbelegen and planetWaehlen check names against. gewaehlt reads a
 * group back in the same precedence that gruppeVorbelegen searches in, so a pre-filled group
 * returns the name it was opened with. kameraobjekteUebernehmen compares the two groups' choices
 * before any view is touched.
 */
#include "view/Kameraobjekte.h"

#include <algorithm>
#include <unordered_set>

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

// Strips space, tab, CR and LF from both ends; an empty or all-blank string gives an empty string,
// and "  Mars\n" gives "Mars".
std::string getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(a, e - a + 1);
}

// Null entries are skipped and names are compared after trimming, so the first occurrence keeps
// its place and later equal names are dropped; the set only records what was seen, while the
// vector keeps list order.
template <typename Liste>
std::vector<std::string> namenVon(const Liste& liste) {
    std::vector<std::string> namen;
    std::unordered_set<std::string> gesehen;
    for (const auto& o : liste) {
        if (!o) continue;
        std::string n = getrimmt(o->name);
        if (!n.empty() && gesehen.insert(n).second) namen.push_back(std::move(n));
    }
    return namen;
}

bool enthaelt(const std::vector<std::string>& liste, const std::string& name) {
    return std::find(liste.begin(), liste.end(), name) != liste.end();
}

int index(ObjektListe l) {
    return static_cast<int>(l);
}

}  // namespace

ObjektNamen kameraobjektNamen(const CumlaufrechenwerkDoc& doc) {
    ObjektNamen n;
    n[index(ObjektListe::DeepSky)] = namenVon(doc.himmelsObjekte);
    n[index(ObjektListe::Sterne)] = namenVon(doc.sterne);
    n[index(ObjektListe::Sternbilder)] = namenVon(doc.texte);
    n[index(ObjektListe::Planeten)] = namenVon(doc.koerper);
    return n;
}

// Every slot is cleared before one is set, so at most one slot is non-empty; an empty name leaves
// the group with no choice at all.
void ObjektGruppe::waehlen(ObjektListe liste, const std::string& name) {
    for (std::string& w : wahl) w.clear();
    wahl[index(liste)] = name;
}

// A name missing from the planet list clears the whole group instead of keeping an earlier choice.
void ObjektGruppe::planetWaehlen(const ObjektNamen& namen, const std::string& name) {
    waehlen(ObjektListe::Planeten, enthaelt(namen[index(ObjektListe::Planeten)], name) ? name : std::string());
}

std::string ObjektGruppe::gewaehlt() const {
    for (ObjektListe l : {ObjektListe::DeepSky, ObjektListe::Planeten, ObjektListe::Sternbilder, ObjektListe::Sterne})
        if (!wahl[index(l)].empty()) return wahl[index(l)];
    return {};
}

ObjektGruppe gruppeVorbelegen(const ObjektNamen& namen, const std::string& name) {
    ObjektGruppe g;
    const std::string n = getrimmt(name);
    if (n.empty()) return g;
    // The order of precedence of gewaehlt(), so the group yields the name it opened with.
    for (ObjektListe l : {ObjektListe::DeepSky, ObjektListe::Planeten, ObjektListe::Sternbilder, ObjektListe::Sterne}) {
        if (enthaelt(namen[index(l)], n)) {
            g.waehlen(l, n);
            break;
        }
    }
    return g;
}

KameraobjekteErgebnis kameraobjekteUebernehmen(AnsichtenVerwaltung& ansichten, int nummer, const ObjektGruppe& position,
                                              const ObjektGruppe& richtung, bool alleAnsichten) {
    // Two empty groups are equal strings, so a dialog with nothing chosen is refused as well.
    const std::string p = position.gewaehlt(), r = richtung.gewaehlt();
    if (p == r) return {false, MELDUNG_OBJEKTE_IDENTISCH};
    KameraobjekteErgebnis e{true, {}};
    ansichten.fuerAnsichten(nummer, alleAnsichten, [&](CumlaufrechenwerkView& v) {
        // With only a direction chosen that equals the view's current camera object, or the
        // reverse below, the view is left unchanged and only reported.
        if (p.empty() && v.kameraObjekt == r) {
            e.meldung += "Ansicht " + std::to_string(v.nummer) +
                         ": ausgewähltes Richtungsobjekt ist identisch mit vorhandenem Kameraobjekt\n";
        } else if (r.empty() && v.richtungsObjekt == p) {
            e.meldung += "Ansicht " + std::to_string(v.nummer) +
                         ": ausgewähltes Kameraobjekt ist identisch mit vorhandenem Richtungsobjekt\n";
        } else {
            // Past the equality check at most one of p and r is empty; each object that is set
            // releases its own kind of bindings.
            if (!r.empty()) {
                v.richtungsObjekt = r;
                v.bindungenLoesen(Loesen::VornUndAuto);
            }
            if (!p.empty()) {
                v.kameraObjekt = p;
                v.bindungenLoesen(Loesen::AutoUndAbhaengig);
            }
            // Every view reaching this branch starts a 50-step transition with the shared values,
            // even if only one of its two objects changed.
            v.uebergangStarten(ansichten.werte, 50);
            v.neuZeichnenAnfordern();
        }
    });
    return e;
}

}  // namespace umw
