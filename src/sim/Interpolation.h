#pragma once

#include "model/massekoerper.h"

namespace umw {

// Sets body k to the state interpolated linearly between the two recorded states around the
// shown time (laufzeit seconds after the start); its zeitZone becomes zeitZone. Fails, leaving k
// unchanged, when k has no states, fewer than two, or the time lies outside them. The caller
// holds the document's lock.
bool zustandInterpolieren(massekoerper& k, double laufzeit, int zeitZone);

// For a shown time after the last recorded state (at ab s) while the integration thread waits at
// its limit (at bis s, inside an interval): between that state and the body's thread copy, which
// stands at bis. Fails for a body without states or copy, or a time outside (ab, bis]. The
// caller holds the document's lock; the shown instant welt becomes k's date.
bool zustandBisGrenzeInterpolieren(massekoerper& k, const Kalenderdatum& welt, double laufzeit, double ab, double bis,
                                   int zeitZone);

}  // namespace umw
