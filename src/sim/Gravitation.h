#pragma once

#include <functional>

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

// Moves the bodies that follow their own paths (the perturbers; under the N-body law the bodies that
// are not integrated) to the step's start + zeitAnteil * dt. Only their positions matter to the forces.
using StufenPlatzierung = std::function<void(double zeitAnteil)>;

// The same step with moving perturbers: before the stages at t + dt/2 and t + dt it calls
// platzieren(0.5) and platzieren(1.0), so that every stage sees the perturbers of its own instant.
// Afterwards they stand at t + dt; the caller owns their velocities. An empty platzieren leaves them.
// stoererWieZuletzt: nothing has moved the perturbers since this thread's last step of the same
// bodies ended (they stand where its last stage placed them), so they are not compared again.
void rungeKuttaSchritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt,
                       const StufenPlatzierung& platzieren, bool stoererWieZuletzt = false);
// Momentum balance: the common centre of mass comes to rest (fewer than two bodies or no mass: nothing).
void impulsAusgleich(const KoerperZeiger& koerper);

}  // namespace umw
