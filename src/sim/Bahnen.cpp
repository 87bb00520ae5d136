#include "sim/Bahnen.h"

#include <cmath>
#include <optional>
#include <span>

#include "astro/Bahnbewegung.h"
#include "astro/DeltaT.h"
#include "astro/Geozentrisch.h"
#include "astro/Parabelnaehe.h"
#include "model/Konstanten.h"
#include "sim/TheorieStand.h"

namespace umw {
namespace {

// The instants of one placement: jd, and around it those of the central difference. Callers give
// universal time; the theories and elements run on dynamical time, converted here and only here,
// into days since J2000 so that the sum does not round to a whole JD's 40 µs.
struct Zeitpunkte {
    TDTage jd, vor, nach;
    double utTage;    // universal time, days since J2000, for the satellites' elements
    double sekunden;  // from vor to nach, as the doubles really lie

    explicit Zeitpunkte(double jdUT)
        : jd(dynamischeTage(jdUT)),
          vor{jd.tage - GESCHWINDIGKEIT_HALBES_INTERVALL / SEKUNDEN_PRO_TAG},
          nach{jd.tage + GESCHWINDIGKEIT_HALBES_INTERVALL / SEKUNDEN_PRO_TAG},
          utTage(jdUT - J2000),
          sekunden((nach.tage - vor.tage) * SEKUNDEN_PRO_TAG) {}
};

bool endlich(const vektor& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

vektor differenz(const vektor& von, const vektor& bis, double sekunden) {
    return {(bis.x - von.x) / sekunden, (bis.y - von.y) / sekunden, (bis.z - von.z) / sekunden};
}

// A position that cannot be computed (elements without a finite orbit) leaves the body where
// it is, at rest, so that no NaN reaches the forces.
void uebernehmen(massekoerper& k, const vektor& p, vektor v) {
    if (!endlich(p)) {
        k.vx = k.vy = k.vz = 0;
        return;
    }
    if (!endlich(v)) v = vektor{0, 0, 0};
    k.x = p.x;
    k.y = p.y;
    k.z = p.z;
    k.vx = v.x;
    k.vy = v.y;
    k.vz = v.z;
}

// Position p; velocity = displacement / dt, or with dt 0 the central difference of vor and nach.
void setzen(massekoerper& k, const vektor& p, double dt, const vektor& vor, const vektor& nach, double sekunden) {
    const vektor alt{k.x, k.y, k.z};
    uebernehmen(k, p, dt != 0 ? differenz(alt, p, dt) : differenz(vor, nach, sekunden));
}

// ---- theory bodies

bool theorieKoerper(const massekoerper& k) {
    return k.bewegungsArt == BEWEGUNG_THEORIE && istTheorieArt(k.art);
}

void theorieSetzen(std::span<massekoerper* const> koerper, std::uint32_t arten, const Zeitpunkte& t, double dt) {
    if (!arten) return;
    TheorieStand jetzt, vor, nach;
    theorieStandBerechnen(t.jd, arten, jetzt);
    if (dt == 0) {
        theorieStandBerechnen(t.vor, arten, vor);
        theorieStandBerechnen(t.nach, arten, nach);
    }
    for (massekoerper* k : koerper)
        if (theorieKoerper(*k)) setzen(*k, jetzt.ort[k->art], dt, vor.ort[k->art], nach.ort[k->art], t.sekunden);
}

// ---- element bodies

// The Earth's simulation-frame position at one instant, computed when first needed.
class ErdeBei {
public:
    explicit ErdeBei(TDTage t) : t_(t) {}
    const vektor& ort() {
        if (!ort_) ort_ = erdeImSimulationssystem(t_);
        return *ort_;
    }

private:
    TDTage t_;
    std::optional<vektor> ort_;
};

// The elements with the perihelion time counted from J2000, for a time argument in days since
// J2000: the anomalies see t - T without a JD's rounding.
Bahnelemente abJ2000(Bahnelemente el) {
    el.perihelZeit -= J2000;
    return el;
}

// Around the Earth: the orbit in the plane of its elements (the Earth's equator, taken as the
// frame's equator) added to the Earth's position.
vektor satellitOrt(const Bahnelemente& el, double utTage, ErdeBei& erde) {
    // Satellite elements count in universal time (two-line elements: UTC); the Earth in TD.
    const Bahnpunkt b = ellipsenPunkt(el, utTage, MITTLERE_BEWEGUNG_ERDE);
    const double u = (el.perihel + b.v) * RAD_PRO_GRAD;
    const double knoten = el.knoten * RAD_PRO_GRAD, i = el.i * RAD_PRO_GRAD;
    const double cu = std::cos(u), su = std::sin(u), cO = std::cos(knoten), sO = std::sin(knoten);
    const double r = b.r * AE;
    const vektor& e = erde.ort();
    return vektor{e.x + r * (cO * cu - sO * su * std::cos(i)), e.y + r * (sO * cu + cO * su * std::cos(i)),
                  e.z + r * std::sin(i) * su};
}

// At dynamical time t; utTage: the same instant in universal time, days since J2000.
vektor elementOrt(const massekoerper& k, TDTage t, double utTage, ErdeBei& erde) {
    const Bahnelemente el = abJ2000(bahnelementeVon(k));
    if (k.art == ART_ERDSATELLIT) return satellitOrt(el, utTage, erde);
    const BahnErgebnis e = k.art == ART_ELLIPSE ? ellipsenOrt(el, t.tage) : fastParabolischerOrt(el, t.tage);
    return vektor{e.x * AE, e.y * AE, e.z * AE};
}

bool elementKoerper(const massekoerper& k) {
    return k.bewegungsArt == BEWEGUNG_ELEMENTE &&
           (k.art == ART_ELLIPSE || k.art == ART_PARABEL || k.art == ART_ERDSATELLIT);
}

struct ErdeZuDenZeitpunkten {
    ErdeBei jetzt, vor, nach;
    explicit ErdeZuDenZeitpunkten(const Zeitpunkte& t) : jetzt(t.jd), vor(t.vor), nach(t.nach) {}
};

void elementSetzen(massekoerper& k, const Zeitpunkte& t, double dt, ErdeZuDenZeitpunkten& erde) {
    const vektor p = elementOrt(k, t.jd, t.utTage, erde.jetzt);
    if (dt != 0) {
        setzen(k, p, dt, p, p, t.sekunden);
    } else {
        const double halb = GESCHWINDIGKEIT_HALBES_INTERVALL / SEKUNDEN_PRO_TAG;
        setzen(k, p, dt, elementOrt(k, t.vor, t.utTage - halb, erde.vor),
               elementOrt(k, t.nach, t.utTage + halb, erde.nach), t.sekunden);
    }
}

}  // namespace

void ausTheorie(massekoerper& k, double jd, double dt) {
    if (!theorieKoerper(k)) return;
    massekoerper* const einer[] = {&k};
    theorieSetzen(einer, theorieBit(k.art), Zeitpunkte(jd), dt);
}

void ausElementen(massekoerper& k, double jd, double dt) {
    if (!elementKoerper(k)) return;
    const Zeitpunkte t(jd);
    ErdeZuDenZeitpunkten erde(t);
    elementSetzen(k, t, dt, erde);
}

std::optional<vektor> bahnOrtBei(const massekoerper& k, double jd) {
    const Zeitpunkte t(jd);
    if (theorieKoerper(k)) return theorieOrt(k.art, t.jd);
    if (!elementKoerper(k)) return std::nullopt;
    ErdeBei erde(t.jd);
    const vektor p = elementOrt(k, t.jd, t.utTage, erde);
    if (!endlich(p)) return std::nullopt;
    return p;
}

void alleAusTheorie(std::span<massekoerper* const> koerper, double jd, double dt) {
    std::uint32_t arten = 0;
    for (const massekoerper* k : koerper)
        if (theorieKoerper(*k)) arten |= theorieBit(k->art);
    if (arten) theorieSetzen(koerper, arten, Zeitpunkte(jd), dt);
}

void alleAusElementen(std::span<massekoerper* const> koerper, double jd, double dt) {
    const Zeitpunkte t(jd);
    ErdeZuDenZeitpunkten erde(t);
    for (massekoerper* k : koerper)
        if (elementKoerper(*k)) elementSetzen(*k, t, dt, erde);
}

}  // namespace umw
