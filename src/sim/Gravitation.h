#pragma once

#include "model/Listen.h"

namespace umw {

// One Euler step of dt seconds. heliozentrisch selects the force law: set -> the Sun at the origin plus
// the perturbers (direct and indirect term); clear -> N-body law over koerper alone.
// Only bodies with bewegungsArt 2 move.
void schritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt);
// One classical fourth-order Runge-Kutta step with the same force laws.
void rungeKuttaSchritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt);
// Momentum balance: the common centre of mass comes to rest (fewer than two bodies: nothing).
void impulsAusgleich(const KoerperZeiger& koerper);

}  // namespace umw
