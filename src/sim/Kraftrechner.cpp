#include "sim/Kraftrechner.h"

#include <cmath>

#include "model/Konstanten.h"
#include "sim/Kraftkern.h"

namespace umw {

void Kraftrechner::beschleunigungen(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch) {
    bewegt_.clear();
    ruhend_.clear();
    for (massekoerper* k : koerper) {
        if (k->bewegungsArt == BEWEGUNG_INTEGRIERT)
            bewegt_.push_back(k);
        else
            ruhend_.push_back(k);
    }
    if (bewegt_.empty()) return;
    if (heliozentrisch)
        this->heliozentrisch(stoerer);
    else
        nKoerper();
}

void Kraftrechner::nKoerper() {
    const std::size_t nb = bewegt_.size();
    const std::size_t n = nb + ruhend_.size();
    for (auto* v : {&x_, &y_, &z_, &masse_, &radius_}) v->resize(n);
    for (auto* v : {&fx_, &fy_, &fz_}) v->assign(n, 0.0);
    // The moving bodies first: the kernel skips pairs of two resting ones.
    for (std::size_t i = 0; i < n; ++i) {
        const massekoerper* k = i < nb ? bewegt_[i] : ruhend_[i - nb];
        x_[i] = k->x;
        y_[i] = k->y;
        z_[i] = k->z;
        masse_[i] = k->masse;
        radius_[i] = k->radius;
    }
    nKoerperPaarKraefte(
        {x_.data(), y_.data(), z_.data(), masse_.data(), radius_.data(), fx_.data(), fy_.data(), fz_.data()}, nb, n);
    for (std::size_t i = 0; i < nb; ++i) {
        massekoerper* k = bewegt_[i];
        k->kraft[0] = fx_[i];
        k->kraft[1] = fy_[i];
        k->kraft[2] = fz_[i];
        k->ax = fx_[i] / k->masse;
        k->ay = fy_[i] / k->masse;
        k->az = fz_[i] / k->masse;
    }
}

void Kraftrechner::heliozentrisch(const KoerperZeiger& stoerer) {
    const std::size_t n = bewegt_.size();
    const std::size_t ns = stoerer.size();
    if (x_.size() != n)
        for (auto* v : {&x_, &y_, &z_, &fx_, &fy_, &fz_}) v->resize(n);
    if (sx_.size() != ns) {
        for (auto* v : {&sx_, &sy_, &sz_, &sMu_}) v->resize(ns);
        sVerhaeltnis_.resize(ns, std::nan(""));
        indirektGueltig_ = false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        x_[i] = bewegt_[i]->x;
        y_[i] = bewegt_[i]->y;
        z_[i] = bewegt_[i]->z;
    }
    // The indirect term of the last evaluation still holds while no perturber has moved (the stages
    // of one instant, the end of one step and the start of the next).
    bool gleich = indirektGueltig_;
    for (std::size_t s = 0; s < ns; ++s) {
        const massekoerper* p = stoerer[s];
        gleich = gleich && sx_[s] == p->x && sy_[s] == p->y && sz_[s] == p->z;
        sx_[s] = p->x;
        sy_[s] = p->y;
        sz_[s] = p->z;
        // The mass ratios hardly ever change: a division per perturber and evaluation saved.
        if (!(sVerhaeltnis_[s] == p->massenVerhaeltnis)) {
            sVerhaeltnis_[s] = p->massenVerhaeltnis;
            sMu_[s] = GM_SONNE / p->massenVerhaeltnis;
            gleich = false;
        }
    }
    helioBeschleunigungen({x_.data(), y_.data(), z_.data(), fx_.data(), fy_.data(), fz_.data()}, n,
                          {sx_.data(), sy_.data(), sz_.data(), sMu_.data()}, ns, GM_SONNE, indirekt_, gleich);
    indirektGueltig_ = true;
    for (std::size_t i = 0; i < n; ++i) {
        bewegt_[i]->ax = fx_[i];
        bewegt_[i]->ay = fy_[i];
        bewegt_[i]->az = fz_[i];
    }
}

}  // namespace umw
