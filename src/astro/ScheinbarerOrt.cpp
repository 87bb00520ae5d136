/*
 * Moves directions between geometric and apparent: aberration adds the observer's velocity over c,
 * then refraction acts along the zenith in horizon mode. geometrisch undoes the same steps in
 * reverse order, and scheinbarerPunkt scales the apparent direction back to the point's old
 * distance from the observer.
 */
#include "astro/ScheinbarerOrt.h"

#include <cmath>

#include "astro/Refraktion.h"

namespace umw {

namespace {

vektor einheit(vektor v) {
    normieren(v);
    return v;
}

}  // namespace

vektor aberration(const vektor& d, const vektor& v) {
    return einheit({d.x + v.x, d.y + v.y, d.z + v.z});
}

vektor aberrationEntfernen(const vektor& s, const vektor& v) {
    vektor d = s;
    // Each pass shifts the guess by the gap between the target s and the aberration of the current
    // guess, then renormalises it.
    for (int i = 0; i < 2; ++i) {
        const vektor a = aberration(d, v);
        d = einheit({d.x + s.x - a.x, d.y + s.y - a.y, d.z + s.z - a.z});
    }
    return d;
}

vektor Beobachtungskette::scheinbar(const vektor& d) const {
    if (!aktiv) return d;
    const vektor a = aberration(d, vDurchC);
    return refraktion ? refraktionAnwenden(a, zenit) : a;
}

vektor Beobachtungskette::geometrisch(const vektor& s) const {
    if (!aktiv) return s;
    const vektor a = refraktion ? refraktionEntfernen(s, zenit) : s;
    return aberrationEntfernen(a, vDurchC);
}

vektor Beobachtungskette::scheinbarerPunkt(const vektor& p) const {
    if (!aktiv) return p;
    const vektor d{p.x - ort.x, p.y - ort.y, p.z - ort.z};
    const double l = betrag(d);
    // A point at the observer, or at an infinite or NaN distance, has no direction to bend, so it
    // is returned unchanged.
    if (!(l > 0) || !std::isfinite(l)) return p;
    const vektor s = scheinbar({d.x / l, d.y / l, d.z / l});
    return {ort.x + s.x * l, ort.y + s.y * l, ort.z + s.z * l};
}

}  // namespace umw
