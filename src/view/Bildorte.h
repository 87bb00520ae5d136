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
    // A deep star drawn (they are no document objects): its index in the deep-star data, its
    // screen point, the place it was drawn at and its J2000 place (m, simulation frame).
    struct TiefOrt {
        std::uint32_t index;
        Bildpunkt p;
        vektor ort, ort2000;
    };
    void tiefSetzen(std::uint32_t index, Bildpunkt p, const vektor& ort = {}, const vektor& ort2000 = {}) {
        tiefe_.push_back({index, p, ort, ort2000});
    }
    // The deep star nearest to (mx, my) below the squared distance grenze2; nullptr when none.
    const TiefOrt* naechsterTief(int mx, int my, double grenze2) const {
        const TiefOrt* bester = nullptr;
        for (const TiefOrt& t : tiefe_) {
            const double dx = t.p.x - mx, dy = t.p.y - my, d = dx * dx + dy * dy;
            if (d < grenze2) {
                grenze2 = d;
                bester = &t;
            }
        }
        return bester;
    }
    // Its index, -1 when none.
    long long naechsterTieferStern(int mx, int my, double grenze2) const {
        const TiefOrt* t = naechsterTief(mx, my, grenze2);
        return t ? static_cast<long long>(t->index) : -1;
    }
    void leeren() {
        orte_.clear();
        tiefe_.clear();
    }
    void reservieren(std::size_t n) { orte_.reserve(n); }
    bool leer() const { return orte_.empty(); }

private:
    std::unordered_map<const AstroObject*, Bildpunkt> orte_;
    std::vector<TiefOrt> tiefe_;
};

}  // namespace umw
