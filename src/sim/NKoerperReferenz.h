#pragma once

#include "model/Listen.h"
#include "sim/Kraftkern.h"

namespace umw {

// The N-body force law evaluated plainly, body by body in array order: kraft of every body with
// bewegungsArt 2 is the sum over all other bodies. Slow; the yardstick for the fast evaluation.
void nKoerperKraefteReferenz(const KoerperZeiger& koerper);

}  // namespace umw
