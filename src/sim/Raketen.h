#pragma once

#include "model/Listen.h"

namespace umw {

// One engine step over the integration thread's copies: every body with istRakete and motorAn,
// in order. Target bodies are reached through their kopie; a target without one is read only when it
// is in koerper itself, otherwise the previous thrust direction stays.
void raketenSchritt(const KoerperZeiger& koerper, double dt);

}  // namespace umw
