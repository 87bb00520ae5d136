#include "sim/Bahnen.h"

namespace umw {

// Placeholders until the theory and element placement lands.
void ausTheorie(massekoerper&, double, double) {}
void ausElementen(massekoerper&, double, double) {}

void alleAusTheorie(const KoerperZeiger& koerper, double jd, double dt) {
    for (massekoerper* k : koerper)
        if (k->bewegungsArt == BEWEGUNG_THEORIE) ausTheorie(*k, jd, dt);
}

void alleAusElementen(const KoerperZeiger& koerper, double jd, double dt) {
    for (massekoerper* k : koerper)
        if (k->bewegungsArt == BEWEGUNG_ELEMENTE) ausElementen(*k, jd, dt);
}

}  // namespace umw
