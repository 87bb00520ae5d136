#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "view/Kamera.h"

namespace umw {

class AstroObject;

// Where the objects landed in one view's last frame, looked up by object. The window fills it
// from the frame's hit list; the keys are only compared, never followed, so an entry of an
// object deleted since the frame does no harm.
class Bildorte {
public:
    void setzen(const AstroObject* o, Bildpunkt p) { orte_[o] = p; }
    const Bildpunkt* finden(const AstroObject* o) const {
        const auto it = orte_.find(o);
        return it == orte_.end() ? nullptr : &it->second;
    }
    // Squared pixel distance of o's point from (mx, my); false when o was not drawn.
    bool abstandQuadrat(const AstroObject* o, int mx, int my, double& d) const {
        const Bildpunkt* p = finden(o);
        if (!p) return false;
        const double dx = p->x - mx, dy = p->y - my;
        d = dx * dx + dy * dy;
        return true;
    }
    // The deep stars drawn, by their index in the deep-star data.
    void tiefSetzen(std::uint32_t index, Bildpunkt p) { tiefe_.push_back({index, p}); }
    // The deep star nearest to (mx, my) below the squared distance grenze2; -1 when none.
    long long naechsterTieferStern(int mx, int my, double grenze2) const {
        long long bester = -1;
        for (const auto& [index, p] : tiefe_) {
            const double dx = p.x - mx, dy = p.y - my, d = dx * dx + dy * dy;
            if (d < grenze2) {
                grenze2 = d;
                bester = index;
            }
        }
        return bester;
    }
    void leeren() {
        orte_.clear();
        tiefe_.clear();
    }
    void reservieren(std::size_t n) { orte_.reserve(n); }
    bool leer() const { return orte_.empty(); }

private:
    std::unordered_map<const AstroObject*, Bildpunkt> orte_;
    struct Tief {
        std::uint32_t index;
        Bildpunkt p;
    };
    std::vector<Tief> tiefe_;
};

}  // namespace umw
