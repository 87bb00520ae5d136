#pragma once

#include <optional>

#include "astro/Bahnbewegung.h"

namespace umw {

struct Anomalie {
    double v;  // true anomaly, degrees 0..360
    double r;  // radius vector, AU
};

// True anomaly and radius vector for an orbit with e close to 1 (elliptic, parabolic or
// hyperbolic) by Landgraf's series, t days after the perihelion. Empty when the series
// does not converge (far from the perihelion on a markedly non-parabolic orbit).
std::optional<Anomalie> fastParabolisch(double q, double e, double t);

// The same, but never empty: where the series fails, Kepler's equation of the ellipse
// (e < 1) or of the hyperbola (e > 1) gives the position instead.
Anomalie fastParabolischOderKepler(double q, double e, double t);

// Near-parabolic motion with the elements' q: the result as for elliptic motion.
BahnErgebnis fastParabolischeBewegung(const Bahnelemente& el, double jd);
BahnErgebnis fastParabolischeBewegung(const Bahnelemente& el, double jd, const Rechtwinklig& sonne);
BahnErgebnis fastParabolischerOrt(const Bahnelemente& el, double jd);

}  // namespace umw
