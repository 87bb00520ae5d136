/*
 * Rebuilds a frame's picking positions from its hit lists: the document objects first, then the
 * deep stars together with their current and J2000 places.
 */
#include "render/TiefeBildorte.h"

#include "files/TiefeSterne.h"

namespace umw {

void bildorteFuellen(const BildAusgabe& aus, const TiefeSterne* tief, Bildorte& orte) {
    orte.leeren();
    orte.reservieren(aus.treffer.size());
    for (const Treffer& t : aus.treffer) orte.setzen(t.objekt, t.punkt);
    if (!tief) return;
    for (const BildAusgabe::TiefTreffer& t : aus.tiefeTreffer) {
        // An index at or beyond the data's count is skipped instead of read.
        if (t.index >= tief->anzahl()) continue;
        const TiefStern& s = tief->stern(t.index);
        orte.tiefSetzen(t.index, t.punkt, TiefeSterne::ort(s), TiefeSterne::ort2000(s));
    }
}

}  // namespace umw
