#pragma once

#include "model/Listen.h"

namespace umw {

// One Euler step of dt seconds. heliozentrisch selects the force law: set -> the Sun at the origin plus
// the perturbers (direct and indirect term); clear -> N-body law over koerper alone.
// Only bodies with bewegungsArt 2 move; all others still attract under the N-body law. Allocates
// nothing once the scratch arrays of the calling thread have grown to the number of bodies.
void schritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt);
// One classical fourth-order Runge-Kutta step with the same force laws: four force evaluations, each at
// its stage's positions. Afterwards stufenOrt and stufenGeschw0..3 hold the start position and the
// stage velocities, ax, ay, az the acceleration at the step's start. Perturbers stay where they are.
void rungeKuttaSchritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt);
// Momentum balance: the common centre of mass comes to rest (fewer than two bodies or no mass: nothing).
void impulsAusgleich(const KoerperZeiger& koerper);

}  // namespace umw
