#pragma once

#include "model/Listen.h"

namespace umw {

// Contact force constant of the N-body law (used with a negative sign: overlapping bodies repel).
inline constexpr double KONTAKT_KONSTANTE = 6.67e-9;
// Floor of the squared distance; coincident bodies then push each other along x.
inline constexpr double KLEINSTES_ABSTANDSQUADRAT = 1e-100;
inline constexpr double KLEINSTER_X_ABSTAND = 1e-50;

// The N-body force law evaluated plainly, body by body in array order: kraft of every body with
// bewegungsArt 2 is the sum over all other bodies. Slow; the yardstick for the fast evaluation.
void nKoerperKraefteReferenz(const KoerperZeiger& koerper);

}  // namespace umw
