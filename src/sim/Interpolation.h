#pragma once

#include "model/massekoerper.h"

namespace umw {

// Sets body k to the state interpolated linearly between the two recorded states around the
// shown time (universal JD jdWelt, laufzeit seconds after the start); its zeitZone becomes
// zeitZone. Fails, leaving k unchanged, when k has no states, fewer than two, or the time lies
// outside them. The caller holds the document's lock.
bool zustandInterpolieren(massekoerper& k, double jdWelt, double laufzeit, int zeitZone);

}  // namespace umw
