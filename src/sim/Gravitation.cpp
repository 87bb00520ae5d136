#include "sim/Gravitation.h"

#include <cmath>

#include "model/Konstanten.h"
#include "model/vektor.h"

namespace umw {

// Straightforward force laws; the fast N-body evaluation replaces this.
namespace {

void beschleunigungen(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool helio) {
    if (helio) {
        for (massekoerper* k : koerper) {
            if (k->bewegungsArt != BEWEGUNG_INTEGRIERT) continue;
            const double rho = betrag(k->x, k->y, k->z);
            const double f = -GM_SONNE / (rho * rho * rho);
            double ax = f * k->x, ay = f * k->y, az = f * k->z;
            for (massekoerper* p : stoerer) {
                const double mu = GM_SONNE / p->massenVerhaeltnis;
                const double dx = k->x - p->x, dy = k->y - p->y, dz = k->z - p->z;
                const double d = betrag(dx, dy, dz);
                const double rp = betrag(p->x, p->y, p->z);
                ax -= mu * dx / (d * d * d) + mu * p->x / (rp * rp * rp);
                ay -= mu * dy / (d * d * d) + mu * p->y / (rp * rp * rp);
                az -= mu * dz / (d * d * d) + mu * p->z / (rp * rp * rp);
            }
            k->ax = ax;
            k->ay = ay;
            k->az = az;
        }
        return;
    }
    for (massekoerper* i : koerper) {
        if (i->bewegungsArt != BEWEGUNG_INTEGRIERT) continue;
        double f[3] = {0, 0, 0};
        for (massekoerper* j : koerper) {
            if (j == i) continue;
            double dx = i->x - j->x;
            const double dy = i->y - j->y, dz = i->z - j->z;
            double r2 = dx * dx + dy * dy + dz * dz;
            if (r2 < 1e-100) {
                r2 = 1e-100;
                dx = 1e-50;
            }
            const double rr = quadrat(i->radius + j->radius);
            const double s = rr < r2 ? GRAVITATION * i->masse * j->masse / r2 : -6.67e-9 * i->masse * j->masse / rr;
            const double r = std::sqrt(r2);
            f[0] -= dx * s / r;
            f[1] -= dy * s / r;
            f[2] -= dz * s / r;
        }
        i->kraft[0] = f[0];
        i->kraft[1] = f[1];
        i->kraft[2] = f[2];
    }
    for (massekoerper* i : koerper) {
        if (i->bewegungsArt != BEWEGUNG_INTEGRIERT) continue;
        i->ax = i->kraft[0] / i->masse;
        i->ay = i->kraft[1] / i->masse;
        i->az = i->kraft[2] / i->masse;
    }
}

}  // namespace

void schritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool helio, double dt) {
    beschleunigungen(koerper, stoerer, helio);
    for (massekoerper* k : koerper) {
        if (k->bewegungsArt != BEWEGUNG_INTEGRIERT) continue;
        k->x += k->vx * dt;
        k->y += k->vy * dt;
        k->z += k->vz * dt;
        k->vx += k->ax * dt;
        k->vy += k->ay * dt;
        k->vz += k->az * dt;
    }
}

void rungeKuttaSchritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool helio, double dt) {
    // Placeholder: Euler until the fourth-order scheme lands.
    schritt(koerper, stoerer, helio, dt);
}

void impulsAusgleich(const KoerperZeiger& koerper) {
    if (koerper.size() < 2) return;
    double p[3] = {0, 0, 0}, m = 0;
    for (massekoerper* k : koerper) {
        p[0] += k->masse * k->vx;
        p[1] += k->masse * k->vy;
        p[2] += k->masse * k->vz;
        m += k->masse;
    }
    for (massekoerper* k : koerper) {
        k->vx -= p[0] / m;
        k->vy -= p[1] / m;
        k->vz -= p[2] / m;
    }
}

}  // namespace umw
