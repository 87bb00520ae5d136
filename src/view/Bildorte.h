#pragma once

#include <unordered_map>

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
    void leeren() { orte_.clear(); }
    void reservieren(std::size_t n) { orte_.reserve(n); }
    bool leer() const { return orte_.empty(); }

private:
    std::unordered_map<const AstroObject*, Bildpunkt> orte_;
};

}  // namespace umw
