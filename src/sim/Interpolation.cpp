#include "sim/Interpolation.h"

#include <cmath>

namespace umw {

namespace {

// Every field of the state between a (u = 0) and b (u = 1) except the date.
void mischen(massekoerper& k, const EphemeridenPunkt& a, const EphemeridenPunkt& b, double u, int zeitZone) {
    auto mix = [u](double p, double r) { return p + (r - p) * u; };
    k.x = mix(a.x, b.x);
    k.y = mix(a.y, b.y);
    k.z = mix(a.z, b.z);
    k.vx = mix(a.vx, b.vx);
    k.vy = mix(a.vy, b.vy);
    k.vz = mix(a.vz, b.vz);
    k.schubX = mix(a.schubX, b.schubX);
    k.schubY = mix(a.schubY, b.schubY);
    k.schubZ = mix(a.schubZ, b.schubZ);
    k.masse = mix(a.masse, b.masse);
    const EphemeridenPunkt& naechster = u < 0.5 ? a : b;
    k.steuerModus = naechster.steuerModus;
    k.motorAn = naechster.motorAn;
    k.istRakete = naechster.istRakete;
    k.zeitZone = zeitZone;
}

}  // namespace

bool zustandInterpolieren(massekoerper& k, double laufzeit, int zeitZone) {
    if (k.ephemeriden == nullptr) return false;
    const EphemeridenListe& e = *k.ephemeriden;
    const long n = static_cast<long>(e.size()) - 1;
    if (n < 1) return false;
    if (!(k.punktAbstand > 0)) return false;

    // Index and range both from the time since the start: the dates of the states follow the
    // calendar, which a "StartDatum" of a continuation moves in the middle of a run.
    const double q = laufzeit / k.punktAbstand;
    if (!(q >= 0 && q <= static_cast<double>(n))) return false;
    long i = static_cast<long>(std::trunc(q));
    double u = (laufzeit - static_cast<double>(i) * k.punktAbstand) / k.punktAbstand;
    if (i >= n) {
        i -= 1;
        u += 1;
    }
    if (i < 0 || i + 1 > n) return false;

    const EphemeridenPunkt& a = e[static_cast<std::size_t>(i)];
    const EphemeridenPunkt& b = e[static_cast<std::size_t>(i + 1)];
    mischen(k, a, b, u, zeitZone);
    k.datum.jd = a.datum.jd + (b.datum.jd - a.datum.jd) * u;
    k.datum.gregorianisch = a.datum.gregorianisch;
    return true;
}

bool zustandBisGrenzeInterpolieren(massekoerper& k, const Kalenderdatum& welt, double laufzeit, double ab, double bis,
                                   int zeitZone) {
    if (k.ephemeriden == nullptr || k.kopie == nullptr || k.ephemeriden->empty()) return false;
    if (!(laufzeit > ab && laufzeit <= bis)) return false;
    const EphemeridenPunkt& a = k.ephemeriden->back();
    mischen(k, a, *k.kopie, (laufzeit - ab) / (bis - ab), zeitZone);
    k.datum = welt;
    return true;
}

}  // namespace umw
