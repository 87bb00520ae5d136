#pragma once

#include <cstddef>
#include <vector>

#include "model/Listen.h"
#include "sim/Laufblock.h"

namespace umw {

// The copies the integration thread places that pull on the integrated ones (under the heliocentric
// law the perturbers, under the N-body law all of them): the Runge-Kutta stages see them at the
// stages' own instants. Their positions at the step's start give them the velocity of the whole
// step afterwards. Indices refer to the run block's copy list.
class StufenKoerper {
public:
    // platzieren: per copy, whether the thread places it at all.
    void bestimmen(const Laufblock& b, const std::vector<char>& platzieren);
    const std::vector<std::size_t>& indizes() const { return indizes_; }
    bool enthaelt(std::size_t i) const { return markiert_[i] != 0; }

    // Before the first stage placement of a step.
    void startMerken(const KoerperZeiger& kopien);
    // After the step: at its end they get the displacement over it as velocity, as every placement
    // does; placed only half-way they go back to the start.
    void schrittAbschliessen(const KoerperZeiger& kopien, double h, bool amEnde) const;

private:
    std::vector<std::size_t> indizes_;
    std::vector<char> markiert_;
    std::vector<double> start_;  // x, y, z per index
};

}  // namespace umw
