#include "sim/Speicherbedarf.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace umw {

std::size_t speicherFuerZustaende() {
    const long seiten = ::sysconf(_SC_PHYS_PAGES);
    const long groesse = ::sysconf(_SC_PAGESIZE);
    if (seiten <= 0 || groesse <= 0) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(seiten) / 2 * static_cast<std::size_t>(groesse);
}

int punkteDieHineinpassen(int gewuenscht, std::size_t koerper, std::size_t punktGroesse, std::size_t budget) {
    if (gewuenscht < 1 || koerper == 0 || punktGroesse == 0) return gewuenscht;
    const std::size_t jeKoerper = budget / koerper / punktGroesse;  // states, the one at t = 0 included
    if (jeKoerper > static_cast<std::size_t>(gewuenscht)) return gewuenscht;
    return static_cast<int>(std::max<std::size_t>(jeKoerper, 2) - 1);
}

}  // namespace umw
