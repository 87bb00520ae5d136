#pragma once

#include <cstddef>

namespace umw {

// Bytes the recorded states of one run may take. Half the machine's physical memory: the
// system grants far more address space than it has, so a run that does not fit would not fail
// an allocation but be killed while it fills its states.
std::size_t speicherFuerZustaende();

// States per body and run that fit into budget when koerper bodies record states of the given
// size each; the request itself when it fits (always at least the first recorded interval).
int punkteDieHineinpassen(int gewuenscht, std::size_t koerper, std::size_t punktGroesse, std::size_t budget);

}  // namespace umw
