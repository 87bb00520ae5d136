/*
 * Prepares what a surface observer sees: the observer's velocity over c for aberration, the
 * refraction switch and the zenith. Objects moved by theory or orbital elements are placed back by
 * the light time before the chain turns them into apparent points.
 */
#include "view/Beobachtung.h"

#include <cmath>

#include "model/AstroObject.h"
#include "model/Konstanten.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Drehlage.h"

namespace umw {

namespace {

// Half the interval of the central difference for the observer's velocity, seconds.
constexpr double HALB = 30.0;

vektor kreuz(const vektor& a, const vektor& b) {
    vektor c;
    kreuzprodukt(a, b, c);
    return c;
}

}  // namespace

vektor beobachterGeschwindigkeitDurchC(const massekoerper& b, const vektor& versatz, const vektor& pol, double jd) {
    // The stored velocity depends on the display step; the orbit's own motion does not.
    vektor v{b.vx, b.vy, b.vz};
    // Central difference of the orbit over ±30 s; dividing by 2*HALB gives metres per second. The
    // stored velocity stays in use when either point is missing.
    const auto vor = bahnOrtBei(b, jd - HALB / SEKUNDEN_PRO_TAG);
    const auto nach = bahnOrtBei(b, jd + HALB / SEKUNDEN_PRO_TAG);
    if (vor && nach) v = {(nach->x - vor->x) / (2 * HALB), (nach->y - vor->y) / (2 * HALB), (nach->z - vor->z) / (2 * HALB)};
    const double w = drehrate(b);
    // The surface point's rotation speed, the pol vector scaled by drehrate crossed with versatz,
    // is added to the orbital velocity.
    const vektor dreh = kreuz({pol.x * w, pol.y * w, pol.z * w}, versatz);
    const double c = LICHTGESCHWINDIGKEIT;
    vektor e{(v.x + dreh.x) / c, (v.y + dreh.y) / c, (v.z + dreh.z) / c};
    // A result that is not finite or reaches half the speed of light is replaced by zero.
    if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.z) || betrag(e) >= 0.5) e = {0, 0, 0};
    return e;
}

Beobachtungskette beobachtungskette(const CumlaufrechenwerkDoc& doc, const massekoerper& b, const vektor& ort,
                                    const vektor& versatz, const vektor& pol, const vektor& zenit) {
    Beobachtungskette k;
    k.aktiv = true;
    k.ort = ort;
    k.zenit = zenit;
    k.refraktion = doc.refraktion;
    // Only computed with aberration on; otherwise vDurchC keeps its default.
    if (doc.aberration) k.vDurchC = beobachterGeschwindigkeitDurchC(b, versatz, pol, doc.weltDatum.jd);
    return k;
}

vektor lichtzeitOrt(const AstroObject& o, const vektor& beobachter, double jd) {
    const vektor p{o.x, o.y, o.z};
    const auto* k = dynamic_cast<const massekoerper*>(&o);
    if (k == nullptr || (k->bewegungsArt != BEWEGUNG_THEORIE && k->bewegungsArt != BEWEGUNG_ELEMENTE)) return p;
    const double d = betrag(p.x - beobachter.x, p.y - beobachter.y, p.z - beobachter.z);
    if (!(d > 0) || !std::isfinite(d)) return p;
    // Backdated by the light time in days: d = 1.5e11 m gives about 500 s, or roughly 0.0058 days.
    const auto frueher = bahnOrtBei(*k, jd - d / LICHTGESCHWINDIGKEIT / SEKUNDEN_PRO_TAG);
    return frueher ? *frueher : p;
}

vektor gesehenerOrt(const Beobachtungskette& kette, const AstroObject& o, double jd) {
    // An inactive chain gives the geometric position, with no light-time correction.
    if (!kette.aktiv) return {o.x, o.y, o.z};
    return kette.scheinbarerPunkt(lichtzeitOrt(o, kette.ort, jd));
}

}  // namespace umw
