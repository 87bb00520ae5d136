#include "sim/Gravitation.h"

#include <vector>

#include "sim/Kraftrechner.h"

namespace umw {

namespace {

// Per thread, so the integration threads of several documents never share scratch memory.
struct Arbeitsspeicher {
    Kraftrechner rechner;
    std::vector<double> a0;     // acceleration at the step's start
    std::vector<double> summe;  // a1 + 2 a2 + 2 a3 + a4 of the Runge-Kutta stages
};

Arbeitsspeicher& speicher() {
    thread_local Arbeitsspeicher s;
    return s;
}

void ortSetzen(massekoerper* k, const double* basis, const double* v, double h) {
    k->x = basis[0] + v[0] * h;
    k->y = basis[1] + v[1] * h;
    k->z = basis[2] + v[2] * h;
}

void geschwSetzen(massekoerper* k, double* stufe, const double* v0, double ax, double ay, double az, double h) {
    stufe[0] = v0[0] + ax * h;
    stufe[1] = v0[1] + ay * h;
    stufe[2] = v0[2] + az * h;
    k->vx = stufe[0];
    k->vy = stufe[1];
    k->vz = stufe[2];
}

void summeAddieren(double* summe, const massekoerper* k, double gewicht) {
    summe[0] += gewicht * k->ax;
    summe[1] += gewicht * k->ay;
    summe[2] += gewicht * k->az;
}

}  // namespace

void schritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt) {
    Kraftrechner& r = speicher().rechner;
    r.beschleunigungen(koerper, stoerer, heliozentrisch);
    for (massekoerper* k : r.bewegte()) {
        k->x += k->vx * dt;
        k->y += k->vy * dt;
        k->z += k->vz * dt;
        k->vx += k->ax * dt;
        k->vy += k->ay * dt;
        k->vz += k->az * dt;
    }
}

// Classical fourth-order Runge-Kutta on (position, velocity): every stage evaluates the force law at the
// stage's own positions. stufenOrt keeps the start position, stufenGeschw0..3 the stage velocities.
void rungeKuttaSchritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt) {
    static const StufenPlatzierung bleiben;
    rungeKuttaSchritt(koerper, stoerer, heliozentrisch, dt, bleiben);
}

void rungeKuttaSchritt(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch, double dt,
                       const StufenPlatzierung& platzieren, bool stoererWieZuletzt) {
    Arbeitsspeicher& s = speicher();
    Kraftrechner& r = s.rechner;

    r.beschleunigungen(koerper, stoerer, heliozentrisch, stoererWieZuletzt);
    const KoerperZeiger& bewegt = r.bewegte();
    const std::size_t n = bewegt.size();
    if (n == 0) return;
    s.a0.resize(3 * n);
    s.summe.resize(3 * n);
    for (std::size_t i = 0; i < n; ++i) {
        massekoerper* k = bewegt[i];
        k->stufenOrt[0] = k->x;
        k->stufenOrt[1] = k->y;
        k->stufenOrt[2] = k->z;
        k->stufenGeschw0[0] = k->vx;
        k->stufenGeschw0[1] = k->vy;
        k->stufenGeschw0[2] = k->vz;
        double* a0 = &s.a0[3 * i];
        double* summe = &s.summe[3 * i];
        a0[0] = summe[0] = k->ax;
        a0[1] = summe[1] = k->ay;
        a0[2] = summe[2] = k->az;
        // The second stage lies half a step along the slope at the start.
        ortSetzen(k, k->stufenOrt, k->stufenGeschw0, dt / 2);
        geschwSetzen(k, k->stufenGeschw1, k->stufenGeschw0, k->ax, k->ay, k->az, dt / 2);
    }

    // Slope of the second stage; the third lies half a step along it.
    const bool stufenPlatzieren = static_cast<bool>(platzieren);
    if (stufenPlatzieren) platzieren(0.5);
    r.weitereStufe(stoerer, heliozentrisch, stufenPlatzieren);
    for (std::size_t i = 0; i < n; ++i) {
        massekoerper* k = bewegt[i];
        summeAddieren(&s.summe[3 * i], k, 2);
        ortSetzen(k, k->stufenOrt, k->stufenGeschw1, dt / 2);
        geschwSetzen(k, k->stufenGeschw2, k->stufenGeschw0, k->ax, k->ay, k->az, dt / 2);
    }

    // Slope of the third stage; the fourth lies a whole step along it.
    r.weitereStufe(stoerer, heliozentrisch, false);
    for (std::size_t i = 0; i < n; ++i) {
        massekoerper* k = bewegt[i];
        summeAddieren(&s.summe[3 * i], k, 2);
        ortSetzen(k, k->stufenOrt, k->stufenGeschw2, dt);
        geschwSetzen(k, k->stufenGeschw3, k->stufenGeschw0, k->ax, k->ay, k->az, dt);
    }

    // Slope of the fourth stage; the four slopes weigh 1, 2, 2, 1.
    if (stufenPlatzieren) platzieren(1.0);
    r.weitereStufe(stoerer, heliozentrisch, stufenPlatzieren);
    for (std::size_t i = 0; i < n; ++i) {
        massekoerper* k = bewegt[i];
        summeAddieren(&s.summe[3 * i], k, 1);
        double v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = (k->stufenGeschw0[c] + 2 * k->stufenGeschw1[c] + 2 * k->stufenGeschw2[c] + k->stufenGeschw3[c]) / 6;
        ortSetzen(k, k->stufenOrt, v, dt);
        const double* summe = &s.summe[3 * i];
        k->vx = k->stufenGeschw0[0] + summe[0] * dt / 6;
        k->vy = k->stufenGeschw0[1] + summe[1] * dt / 6;
        k->vz = k->stufenGeschw0[2] + summe[2] * dt / 6;
        k->ax = s.a0[3 * i];
        k->ay = s.a0[3 * i + 1];
        k->az = s.a0[3 * i + 2];
    }
}

void impulsAusgleich(const KoerperZeiger& koerper) {
    if (koerper.size() < 2) return;
    double p[3] = {0, 0, 0}, m = 0;
    for (const massekoerper* k : koerper) {
        p[0] += k->masse * k->vx;
        p[1] += k->masse * k->vy;
        p[2] += k->masse * k->vz;
        m += k->masse;
    }
    // Without mass there is no centre of mass; dividing would turn every velocity into NaN.
    if (m == 0) return;
    for (massekoerper* k : koerper) {
        k->vx -= p[0] / m;
        k->vy -= p[1] / m;
        k->vz -= p[2] / m;
    }
}

}  // namespace umw
