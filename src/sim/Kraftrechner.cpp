#include "sim/Kraftrechner.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/Konstanten.h"
#include "sim/Kraftkern.h"

namespace umw {

void Kraftrechner::beschleunigungen(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch,
                                    bool stoererWieZuletzt) {
    // The stages of a step and the steps of a run ask with the same bodies: sorted again only when
    // a body or its kind of motion has changed.
    bool anders = koerper.size() != liste_.size();
    for (std::size_t i = 0; !anders && i < koerper.size(); ++i)
        anders = (koerper[i] != liste_[i]) | ((koerper[i]->bewegungsArt == BEWEGUNG_INTEGRIERT) != (integriert_[i] != 0));
    if (anders) {
        liste_ = koerper;
        integriert_.resize(koerper.size());
        bewegt_.clear();
        ruhend_.clear();
        for (std::size_t i = 0; i < koerper.size(); ++i) {
            massekoerper* k = koerper[i];
            integriert_[i] = k->bewegungsArt == BEWEGUNG_INTEGRIERT;
            (integriert_[i] ? bewegt_ : ruhend_).push_back(k);
        }
    }
    if (bewegt_.empty()) return;
    if (!heliozentrisch)
        nKoerper();
    else
        this->heliozentrisch(stoerer, stoererWieZuletzt && !anders ? Stoerer::BLEIBEN : Stoerer::VERGLEICHEN);
}

void Kraftrechner::weitereStufe(const KoerperZeiger& stoerer, bool heliozentrisch, bool stoererBewegt) {
    if (bewegt_.empty()) return;
    if (!heliozentrisch)
        nKoerper();
    else
        this->heliozentrisch(stoerer, stoererBewegt ? Stoerer::NEU : Stoerer::BLEIBEN);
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

void Kraftrechner::heliozentrisch(const KoerperZeiger& stoerer, Stoerer stand) {
    const std::size_t n = bewegt_.size();
    const std::size_t ns = stoerer.size();
    if (x_.size() != n)
        for (auto* v : {&x_, &y_, &z_, &fx_, &fy_, &fz_}) v->resize(n);
    if (sx_.size() != ns) {
        for (auto* v : {&sx_, &sy_, &sz_, &sMu_}) v->resize(ns);
        sVerhaeltnis_.resize(ns, std::nan(""));
        indirektGueltig_ = false;
    }
    // Only perturbers seen and compared before may skip the comparison, and none that moves with
    // the integrated ones.
    if (!indirektGueltig_ || stoererIntegriert_ || &stoerer != letzteStoerer_) stand = Stoerer::VERGLEICHEN;
    letzteStoerer_ = &stoerer;
    for (std::size_t i = 0; i < n; ++i) {
        x_[i] = bewegt_[i]->x;
        y_[i] = bewegt_[i]->y;
        z_[i] = bewegt_[i]->z;
    }
    // The indirect term of the last evaluation still holds while no perturber has moved (the stages
    // of one instant, the end of one step and the start of the next).
    bool gleich = indirektGueltig_;
    if (stand == Stoerer::NEU) {
        // Placed anew within the step: their masses stay, the indirect term changes.
        for (std::size_t s = 0; s < ns; ++s) {
            const massekoerper* p = stoerer[s];
            sx_[s] = p->x;
            sy_[s] = p->y;
            sz_[s] = p->z;
        }
        gleich = false;
    } else if (stand == Stoerer::VERGLEICHEN) {
        // Compared bit by bit and without branches: the perturbers move at every instant of a run.
        const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
        std::uint64_t orte = 0, massen = 0;
        bool integriert = false;
        for (std::size_t s = 0; s < ns; ++s) {
            const massekoerper* p = stoerer[s];
            const double x = p->x, y = p->y, z = p->z, v = p->massenVerhaeltnis;
            orte |= (bits(sx_[s]) ^ bits(x)) | (bits(sy_[s]) ^ bits(y)) | (bits(sz_[s]) ^ bits(z));
            massen |= bits(sVerhaeltnis_[s]) ^ bits(v);
            integriert |= p->bewegungsArt == BEWEGUNG_INTEGRIERT;
            sx_[s] = x;
            sy_[s] = y;
            sz_[s] = z;
            sVerhaeltnis_[s] = v;
        }
        stoererIntegriert_ = integriert;
        // The mass ratios hardly ever change: a division per perturber and evaluation saved.
        if (massen != 0 || !indirektGueltig_)
            for (std::size_t s = 0; s < ns; ++s) sMu_[s] = GM_SONNE / sVerhaeltnis_[s];
        gleich = gleich && orte == 0 && massen == 0;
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
