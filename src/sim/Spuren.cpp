/*
 * Appends one trace point per body; past SPUR_GRENZE, the oldest points are dropped first.
 */
#include "sim/Spuren.h"

#include <algorithm>

namespace umw {

void spurpunkteAufzeichnen(Besitzliste<AstroObject>& spur, const KoerperListe& koerper) {
    if (spur.size() > SPUR_GRENZE) {
        // One point per body, so this drops the oldest set.
        const std::size_t m = std::min(koerper.size(), spur.size());
        spur.erase(spur.begin(), spur.begin() + static_cast<std::ptrdiff_t>(m));
    }
    for (const auto& k : koerper) {
        auto p = std::make_unique<AstroObject>("Spurpunkt " + k->name, k->x, k->y, k->z);
        p->zeitZone = k->zeitZone;
        p->datum = k->datum;
        spur.push_back(std::move(p));
    }
}

}  // namespace umw
