/*
 * Chooses the placed copies that the Runge-Kutta stages move and remembers their positions at the
 * step's start. After the step, it turns their displacement into velocity or puts them back at the
 * start.
 */
#include "sim/StufenKoerper.h"

#include <algorithm>

namespace umw {

void StufenKoerper::bestimmen(const Laufblock& b, const std::vector<char>& platzieren) {
    indizes_.clear();
    markiert_.assign(b.kopien.size(), 0);
    // Only the Runge-Kutta stages move them.
    if (b.verfahren != 2) return;
    for (std::size_t i = 0; i < b.kopien.size(); ++i) {
        if (!platzieren[i]) continue;
        // Under the heliocentric law only perturbers count.
        if (b.heliozentrisch && std::find(b.stoerer.begin(), b.stoerer.end(), b.kopien[i]) == b.stoerer.end()) continue;
        indizes_.push_back(i);
        markiert_[i] = 1;
    }
}

void StufenKoerper::startMerken(const KoerperZeiger& kopien) {
    // start_ holds three values per entry, in the order of indizes_.
    start_.resize(3 * indizes_.size());
    for (std::size_t n = 0; n < indizes_.size(); ++n) {
        const massekoerper& c = *kopien[indizes_[n]];
        start_[3 * n] = c.x;
        start_[3 * n + 1] = c.y;
        start_[3 * n + 2] = c.z;
    }
}

void StufenKoerper::schrittAbschliessen(const KoerperZeiger& kopien, double h, bool amEnde) const {
    // One division per step, not three per body, as every placement does.
    const double kehrwert = 1 / h;
    for (std::size_t n = 0; n < indizes_.size(); ++n) {
        massekoerper& c = *kopien[indizes_[n]];
        const double* start = &start_[3 * n];
        // Example: h = 10 with x moved from 0 to 50 gives vx = 5.
        if (amEnde) {
            c.vx = (c.x - start[0]) * kehrwert;
            c.vy = (c.y - start[1]) * kehrwert;
            c.vz = (c.z - start[2]) * kehrwert;
        } else {
            // The last stage left them between the step's ends.
            c.x = start[0];
            c.y = start[1];
            c.z = start[2];
        }
    }
}

}  // namespace umw
