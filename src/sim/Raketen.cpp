#include "sim/Raketen.h"

namespace umw {

// Placeholder until the engine step lands.
void raketenSchritt(const KoerperZeiger&, double) {}

}  // namespace umw
