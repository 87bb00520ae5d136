#include "sim/Raketen.h"

#include <algorithm>
#include <cmath>

#include "model/vektor.h"

namespace umw {

namespace {

// Targets are read through their copy so that every position belongs to the same instant. A body
// without a copy stands for itself only when it is one of the stepped bodies: one created after the
// run started belongs to the user-interface thread, which moves it meanwhile. false: no position.
bool ortVon(const massekoerper& k, const KoerperZeiger& koerper, vektor& ort) {
    const massekoerper* q = k.kopie;
    if (q == nullptr) {
        if (std::find(koerper.begin(), koerper.end(), &k) == koerper.end()) return false;
        q = &k;
    }
    ort = vektor(q->x, q->y, q->z);
    return true;
}

vektor differenz(const vektor& a, const vektor& b) {
    return vektor(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The part of a perpendicular to v, as a unit vector (zero when a is parallel to v).
vektor querZu(const vektor& v, const vektor& a) {
    vektor c, w;
    kreuzprodukt(v, a, c);
    kreuzprodukt(c, v, w);
    normieren(w);
    return w;
}

void richtungSetzen(massekoerper& r, const vektor& u) {
    r.schubX = u.x;
    r.schubY = u.y;
    r.schubZ = u.z;
}

void richtungNachfuehren(massekoerper& r, const KoerperZeiger& koerper) {
    const vektor v(r.vx, r.vy, r.vz);
    const vektor ort(r.x, r.y, r.z);
    switch (r.steuerModus) {
        case 1:
        case 4: {
            vektor u = v;
            normieren(u);
            // At rest there is no flight direction: the previous thrust direction stays.
            if (u.x == 0 && u.y == 0 && u.z == 0) return;
            if (r.steuerModus == 4) u = vektor(-u.x, -u.y, -u.z);
            richtungSetzen(r, u);
            return;
        }
        case 2: {
            // Without a readable target the previous direction stays.
            vektor ziel;
            if (r.zielKoerper == nullptr || !ortVon(*r.zielKoerper, koerper, ziel)) return;
            richtungSetzen(r, querZu(v, differenz(ziel, ort)));
            return;
        }
        case 3: {
            vektor swingBy, ziel;
            if (r.zielKoerper == nullptr || r.swingByKoerper == nullptr) return;
            if (!ortVon(*r.swingByKoerper, koerper, swingBy) || !ortVon(*r.zielKoerper, koerper, ziel)) return;
            vektor s = differenz(swingBy, ort);
            const vektor b = differenz(ziel, ort);
            vektor q, d, a;
            kreuzprodukt(s, b, q);
            kreuzprodukt(s, q, d);  // away from the target, in the plane of s and b
            drehenZu(s, d, r.swingByWinkel, a);
            richtungSetzen(r, querZu(v, a));
            // Aim reached: this step still fires, then the engine rests.
            if (winkel(a, v) < 0.01) r.motorAn = false;
            return;
        }
        default:
            return;  // fixed direction
    }
}

}  // namespace

void raketenSchritt(const KoerperZeiger& koerper, double dt) {
    for (massekoerper* r : koerper) {
        if (r == nullptr || !r->istRakete || !r->motorAn) continue;
        // Without mass or exhaust velocity neither the velocity change nor the fuel flow is
        // defined; such an engine cannot fire.
        if (!(r->masse > 0) || !(r->gasGeschwindigkeit > 0)) {
            r->motorAn = false;
            continue;
        }
        richtungNachfuehren(*r, koerper);

        const double dv = r->schub / r->masse * dt;
        r->vx += r->schubX * dv;
        r->vy += r->schubY * dv;
        r->vz += r->schubZ * dv;

        // A negative thrust pushes backwards but still burns fuel.
        const double dm = std::fabs(r->schub) * dt / r->gasGeschwindigkeit;
        if (r->treibstoff > dm) {
            r->masse -= dm;
            r->treibstoff -= dm;
        } else {
            r->motorAn = false;
        }
    }
}

}  // namespace umw
