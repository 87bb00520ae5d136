#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace umw {

// Bytes the recorded states of one run may take: half the memory the process may really use,
// the smaller of the machine's physical memory, the memory limit of its control group
// (container) and its address-space limit. The system grants far more address space than it
// has, so a run that does not fit would not fail an allocation but be killed while it fills its
// states.
std::size_t speicherFuerZustaende();

// The smallest memory limit of the control group named in procSelfCgroup (the text of
// /proc/self/cgroup) and of its ancestors, read below the mount point wurzel (/sys/fs/cgroup):
// memory.max (version 2) or memory/memory.limit_in_bytes (version 1). None when no limit is set.
std::optional<std::size_t> cgroupSpeicherGrenze(std::string_view procSelfCgroup, const std::string& wurzel);

// States per body and run that fit into budget when koerper bodies record states of the given
// size each; the request itself when it fits (always at least the first recorded interval).
int punkteDieHineinpassen(int gewuenscht, std::size_t koerper, std::size_t punktGroesse, std::size_t budget);

}  // namespace umw
