#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "model/Konstanten.h"
#include "model/Listen.h"
#include "model/vektor.h"
#include "sim/Gravitation.h"
#include "sim/Kraftrechner.h"
#include "sim/NKoerperReferenz.h"

using namespace umw;

// Counts heap allocations while a step runs, to hold the integrators to their no-allocation promise.
namespace {
thread_local bool allokationenZaehlen = false;
thread_local long allokationen = 0;
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t n) {
    if (allokationenZaehlen) ++allokationen;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Out of line, so that memory tools see the pair and GCC does not warn about free() after new.
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const KoerperZeiger keineStoerer;

std::unique_ptr<massekoerper> koerper(double x, double y, double z, double masse, double radius,
                                      int bewegungsArt = BEWEGUNG_INTEGRIERT) {
    auto k = std::make_unique<massekoerper>("K", x, y, z, 0, 0, 0, masse, radius);
    k->bewegungsArt = bewegungsArt;
    return k;
}

std::unique_ptr<massekoerper> stoerer(double x, double y, double z, double massenVerhaeltnis) {
    auto k = koerper(x, y, z, 0, 0, BEWEGUNG_THEORIE);
    k->massenVerhaeltnis = massenVerhaeltnis;
    return k;
}

// Acceleration under the heliocentric law written out for one body, term by term.
void helioErwartet(const massekoerper& k, const KoerperListe& stoerer, double a[3]) {
    const double r[3] = {k.x, k.y, k.z};
    const double rho = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    for (int c = 0; c < 3; ++c) a[c] = -GM_SONNE * r[c] / (rho * rho * rho);
    for (const auto& p : stoerer) {
        const double mu = GM_SONNE / p->massenVerhaeltnis;
        const double pp[3] = {p->x, p->y, p->z};
        const double d = std::sqrt(quadrat(r[0] - pp[0]) + quadrat(r[1] - pp[1]) + quadrat(r[2] - pp[2]));
        const double rp = std::sqrt(pp[0] * pp[0] + pp[1] * pp[1] + pp[2] * pp[2]);
        for (int c = 0; c < 3; ++c) a[c] -= mu * (r[c] - pp[c]) / (d * d * d) + mu * pp[c] / (rp * rp * rp);
    }
}

}  // namespace

// Two bodies of 1 kg, 1 m apart, at rest: apart they attract with G, touching they repel with a force of
// constant size. After one Euler step of 1 s they have not moved yet (old velocity).
TEST(Gravitation, ZweiKoerperEulerSchrittUndKontakt) {
    struct Fall {
        double radius;
        double beschleunigung;  // toward the other body, negative: away
    };
    for (const Fall& f : {Fall{0.1, GRAVITATION}, Fall{1.0, -6.67e-9 / 4}, Fall{5.0, -6.67e-9 / 100}}) {
        SCOPED_TRACE(f.radius);
        KoerperListe l;
        l.push_back(koerper(0, 0, 0, 1, f.radius));
        l.push_back(koerper(1, 0, 0, 1, f.radius));
        schritt(zeigerVon(l), keineStoerer, false, 1.0);
        EXPECT_EQ(l[0]->x, 0);
        EXPECT_EQ(l[1]->x, 1);
        EXPECT_NEAR(l[0]->vx, f.beschleunigung, 1e-25);
        EXPECT_NEAR(l[1]->vx, -f.beschleunigung, 1e-25);
        EXPECT_NEAR(l[0]->ax, f.beschleunigung, 1e-25);
        EXPECT_NEAR(l[0]->kraft[0], f.beschleunigung, 1e-25);
        EXPECT_EQ(l[0]->vy, 0);
        EXPECT_EQ(l[0]->vz, 0);
    }
}

// Coincident bodies must not divide by zero: the distance floor pushes both the same way along x.
TEST(Gravitation, GleicherOrtOhneDivisionDurchNull) {
    KoerperListe l;
    l.push_back(koerper(3, 4, 5, 2, 0.5));
    l.push_back(koerper(3, 4, 5, 1, 0.5));
    schritt(zeigerVon(l), keineStoerer, false, 1.0);
    for (const auto& k : l) {
        EXPECT_TRUE(std::isfinite(k->vx));
        EXPECT_EQ(k->vy, 0);
        EXPECT_EQ(k->vz, 0);
    }
    // Contact repulsion 6.67e-9 * 2 * 1 / 1^2 along +x on each.
    EXPECT_NEAR(l[0]->kraft[0], 2 * 6.67e-9, 1e-22);
    EXPECT_NEAR(l[1]->kraft[0], 2 * 6.67e-9, 1e-22);
}

// Bodies placed by theory or elements attract but never move; a lone body keeps its velocity.
TEST(Gravitation, NurIntegrierteKoerperBewegenSich) {
    for (int verfahren = 0; verfahren < 2; ++verfahren) {
        SCOPED_TRACE(verfahren);
        KoerperListe l;
        l.push_back(koerper(0, 0, 0, 1e20, 1, BEWEGUNG_THEORIE));
        l.push_back(koerper(1e6, 0, 0, 1e3, 1, BEWEGUNG_INTEGRIERT));
        l.push_back(koerper(0, 1e6, 0, 1e20, 1, BEWEGUNG_ELEMENTE));
        l[0]->vx = 7;
        l[2]->vz = 3;
        const auto z = zeigerVon(l);
        if (verfahren == 0)
            schritt(z, keineStoerer, false, 10);
        else
            rungeKuttaSchritt(z, keineStoerer, false, 10);
        EXPECT_EQ(l[0]->x, 0);
        EXPECT_EQ(l[0]->vx, 7);
        EXPECT_EQ(l[0]->ax, 0);
        EXPECT_EQ(l[2]->y, 1e6);
        EXPECT_EQ(l[2]->vz, 3);
        // Pulled toward both heavy bodies: -x and +y.
        EXPECT_LT(l[1]->vx, 0);
        EXPECT_GT(l[1]->vy, 0);
    }
    KoerperListe allein;
    allein.push_back(koerper(1, 2, 3, 5, 1));
    allein[0]->vx = 4;
    schritt(zeigerVon(allein), keineStoerer, false, 2);
    rungeKuttaSchritt(zeigerVon(allein), keineStoerer, false, 2);
    EXPECT_EQ(allein[0]->x, 17);
    EXPECT_EQ(allein[0]->vx, 4);
    EXPECT_EQ(allein[0]->vy, 0);
}

// The fast evaluation sums each pair once; it must agree with the plain array-order law up to rounding,
// for every remainder of the vector width, with resting bodies mixed in: once spread out (gravitation
// only), once crowded (contact forces and a coincident pair).
TEST(Gravitation, SchnelleKraftGleichReferenz) {
    struct Szene {
        double ausdehnung, masseMin, masseMax, radiusMin, radiusMax;
    };
    std::mt19937_64 zufall(20240611);
    for (const Szene& sz : {Szene{1e9, 1e20, 1e26, 1e3, 1e6}, Szene{10, 1, 10, 0.5, 5}}) {
        std::uniform_real_distribution<double> ort(-sz.ausdehnung, sz.ausdehnung), masse(sz.masseMin, sz.masseMax),
            radius(sz.radiusMin, sz.radiusMax);
        for (int n : {1, 2, 3, 5, 8, 9, 16, 17, 31, 200}) {
            SCOPED_TRACE(testing::Message() << sz.ausdehnung << " " << n);
            KoerperListe l;
            for (int i = 0; i < n; ++i) {
                const int art = i % 4 == 3 ? BEWEGUNG_THEORIE : (i % 7 == 5 ? BEWEGUNG_ELEMENTE : BEWEGUNG_INTEGRIERT);
                l.push_back(koerper(ort(zufall), ort(zufall), ort(zufall), masse(zufall), radius(zufall), art));
            }
            if (n >= 4 && sz.ausdehnung < 100) {
                l.back()->x = l[2]->x;
                l.back()->y = l[2]->y;
                l.back()->z = l[2]->z;
                l.back()->bewegungsArt = BEWEGUNG_INTEGRIERT;
            }
            const auto z = zeigerVon(l);

            double groessteKraft = 0;
            for (massekoerper* i : z)
                for (massekoerper* j : z) {
                    if (i == j) continue;
                    const double r2 =
                        std::max(quadrat(i->x - j->x) + quadrat(i->y - j->y) + quadrat(i->z - j->z), 1e-100);
                    const double rr = quadrat(i->radius + j->radius);
                    groessteKraft = std::max(groessteKraft, rr < r2 ? GRAVITATION * i->masse * j->masse / r2
                                                                    : 6.67e-9 * i->masse * j->masse / rr);
                }

            nKoerperKraefteReferenz(z);
            std::vector<std::array<double, 3>> referenz;
            for (massekoerper* k : z) referenz.push_back({k->kraft[0], k->kraft[1], k->kraft[2]});
            for (massekoerper* k : z) std::fill(k->kraft, k->kraft + 3, 0.0);

            Kraftrechner().beschleunigungen(z, keineStoerer, false);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(z[i]->kraft[c], referenz[i][c], 1e-12 * groessteKraft) << i << " " << c;
        }
    }
}

TEST(Gravitation, HeliozentrischeBeschleunigung) {
    // At 1 AU with no perturbers: GM / AU^2, toward the Sun.
    KoerperListe l;
    l.push_back(koerper(AE, 0, 0, 1, 1));
    schritt(zeigerVon(l), keineStoerer, true, 1.0);
    EXPECT_NEAR(l[0]->ax, -5.93e-3, 5e-6);
    EXPECT_DOUBLE_EQ(l[0]->ax, -GM_SONNE / (AE * AE));
    EXPECT_DOUBLE_EQ(l[0]->vx, -GM_SONNE / (AE * AE));
    EXPECT_EQ(l[0]->x, AE);

    // With a Jupiter at 5 AU beyond: direct pull outward (4 AU away), indirect term inward (Sun pulled).
    KoerperListe s;
    s.push_back(stoerer(5 * AE, 0, 0, 1047.35));
    l[0]->x = AE;
    l[0]->vx = 0;
    schritt(zeigerVon(l), zeigerVon(s), true, 1.0);
    const double mu = GM_SONNE / 1047.35;
    EXPECT_DOUBLE_EQ(l[0]->ax, -GM_SONNE / (AE * AE) + mu / (16 * AE * AE) - mu / (25 * AE * AE));

    // Many bodies and perturbers in all directions; integrated bodies do not pull each other.
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> ort(-6 * AE, 6 * AE);
    KoerperListe viele, neun;
    for (int i = 0; i < 13; ++i) viele.push_back(koerper(ort(zufall), ort(zufall), ort(zufall), 1e30, 1e9));
    viele.push_back(koerper(AE, AE, 0, 1, 1, BEWEGUNG_ELEMENTE));
    for (int i = 0; i < 9; ++i) neun.push_back(stoerer(ort(zufall), ort(zufall), ort(zufall), 1000.0 * (i + 1)));
    std::vector<std::array<double, 3>> erwartet;
    for (const auto& k : viele) {
        double a[3];
        helioErwartet(*k, neun, a);
        erwartet.push_back({a[0], a[1], a[2]});
    }
    schritt(zeigerVon(viele), zeigerVon(neun), true, 1.0);
    for (std::size_t i = 0; i + 1 < viele.size(); ++i) {
        const double a = std::sqrt(quadrat(erwartet[i][0]) + quadrat(erwartet[i][1]) + quadrat(erwartet[i][2]));
        EXPECT_NEAR(viele[i]->ax, erwartet[i][0], 1e-13 * a);
        EXPECT_NEAR(viele[i]->ay, erwartet[i][1], 1e-13 * a);
        EXPECT_NEAR(viele[i]->az, erwartet[i][2], 1e-13 * a);
    }
    EXPECT_EQ(viele.back()->vx, 0);
    EXPECT_EQ(viele.back()->x, AE);
}

// A body exactly at the Sun or on a perturber has no direction to be pulled in: that pair adds no
// force, and the rest of the law still acts. Both loops (fewer bodies than perturbers, and more).
TEST(Gravitation, HeliozentrischAbstandNullOhneNaN) {
    const double mu = GM_SONNE / 1047.35;
    struct Fall {
        const char* name;
        double x;     // of the body under test; the perturber stands at 5 AU
        double ax;    // expected
        int weitere;  // > 0: further bodies far away; < 0: further perturbers without mass (the other loop)
    };
    const Fall faelle[] = {
        {"an der Sonne", 0, mu / (25 * AE * AE) - mu / (25 * AE * AE), -3},
        {"an der Sonne, viele Körper", 0, mu / (25 * AE * AE) - mu / (25 * AE * AE), 3},
        {"auf dem Störer", 5 * AE, -GM_SONNE / (25 * AE * AE) - mu / (25 * AE * AE), -3},
        {"auf dem Störer, viele Körper", 5 * AE, -GM_SONNE / (25 * AE * AE) - mu / (25 * AE * AE), 3},
        {"Kontrolle bei 1 AE", AE, -GM_SONNE / (AE * AE) + mu / (16 * AE * AE) - mu / (25 * AE * AE), -3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KoerperListe l, s;
        l.push_back(koerper(f.x, 0, 0, 1, 1));
        for (int i = 0; i < f.weitere; ++i) l.push_back(koerper(0, 0, (i + 10) * AE, 1, 1));
        s.push_back(stoerer(5 * AE, 0, 0, 1047.35));
        for (int i = 0; i < -f.weitere; ++i) s.push_back(stoerer(0, (i + 10) * AE, 0, 1e300));
        for (int verfahren = 1; verfahren <= 2; ++verfahren) {
            l[0]->x = f.x;
            l[0]->vx = l[0]->vy = l[0]->vz = 0;
            l[0]->y = l[0]->z = 0;
            if (verfahren == 1) {
                schritt(zeigerVon(l), zeigerVon(s), true, 1.0);
                EXPECT_NEAR(l[0]->ax, f.ax, 1e-12 * std::fabs(GM_SONNE / (AE * AE)));
            } else {
                rungeKuttaSchritt(zeigerVon(l), zeigerVon(s), true, 1.0);
            }
            for (double w : {l[0]->x, l[0]->y, l[0]->z, l[0]->vx, l[0]->vy, l[0]->vz}) EXPECT_TRUE(std::isfinite(w));
        }
    }
}

// Fewer bodies than perturbers take another loop, and the indirect term is kept while the
// perturbers stand still: moved perturbers and changed mass ratios must count at once.
TEST(Gravitation, HeliozentrischWenigeKoerperBewegteStoerer) {
    std::mt19937_64 zufall(11);
    std::uniform_real_distribution<double> ort(-6 * AE, 6 * AE);
    for (int n : {1, 3, 8, 9}) {
        SCOPED_TRACE(n);
        KoerperListe l, neun;
        for (int i = 0; i < n; ++i) l.push_back(koerper(ort(zufall), ort(zufall), ort(zufall), 1, 1));
        for (int i = 0; i < 9; ++i) neun.push_back(stoerer(ort(zufall), ort(zufall), ort(zufall), 1000.0 * (i + 1)));
        const KoerperZeiger z = zeigerVon(l);
        Kraftrechner r;
        for (int fall = 0; fall < 3; ++fall) {
            SCOPED_TRACE(fall);
            if (fall == 1) neun[4]->y += 0.3 * AE;
            if (fall == 2) neun[7]->massenVerhaeltnis = 10.0;
            std::vector<std::array<double, 3>> erwartet;
            for (const auto& k : l) {
                double a[3];
                helioErwartet(*k, neun, a);
                erwartet.push_back({a[0], a[1], a[2]});
            }
            for (int wiederholung = 0; wiederholung < 2; ++wiederholung) {
                r.beschleunigungen(z, zeigerVon(neun), true);
                for (std::size_t i = 0; i < l.size(); ++i) {
                    const double a =
                        std::sqrt(quadrat(erwartet[i][0]) + quadrat(erwartet[i][1]) + quadrat(erwartet[i][2]));
                    EXPECT_NEAR(l[i]->ax, erwartet[i][0], 1e-13 * a) << i;
                    EXPECT_NEAR(l[i]->ay, erwartet[i][1], 1e-13 * a) << i;
                    EXPECT_NEAR(l[i]->az, erwartet[i][2], 1e-13 * a) << i;
                }
            }
        }
    }
}

// Constant acceleration from rest: a fourth-order step is exact, x = a dt^2 / 2, v = a dt. A contact
// repulsion gives a constant force while the bodies overlap.
TEST(Gravitation, RungeKuttaKonstanteBeschleunigung) {
    KoerperListe l;
    l.push_back(koerper(-1, 0, 0, 1, 10, BEWEGUNG_THEORIE));
    l.push_back(koerper(0, 0, 0, 1, 10));
    const double a = 6.67e-9 / 400;
    for (double dt : {1.0, -3.0, 100.0}) {
        SCOPED_TRACE(dt);
        l[1]->x = 0;
        l[1]->vx = 0;
        rungeKuttaSchritt(zeigerVon(l), keineStoerer, false, dt);
        EXPECT_NEAR(l[1]->x, a * dt * dt / 2, 1e-12 * a * dt * dt);
        EXPECT_NEAR(l[1]->vx, a * dt, 1e-12 * a * std::abs(dt));
        EXPECT_DOUBLE_EQ(l[1]->ax, a);
        // The start state and the stage velocities stay readable.
        EXPECT_EQ(l[1]->stufenOrt[0], 0);
        EXPECT_EQ(l[1]->stufenGeschw0[0], 0);
        EXPECT_NEAR(l[1]->stufenGeschw1[0], a * dt / 2, 1e-12 * a * std::abs(dt));
        EXPECT_NEAR(l[1]->stufenGeschw3[0], a * dt, 1e-12 * a * std::abs(dt));
    }
}

// A circular orbit of 1 AU for one year in 1000 s steps: the fourth-order scheme keeps the radius to
// well under a kilometre, under both force laws; Euler drifts outward by some 10^5 km.
TEST(Gravitation, KreisbahnEinJahr) {
    const double v = std::sqrt(GM_SONNE / AE);
    const int schritte = static_cast<int>(365.25 * 86400 / 1000);
    for (int fall = 0; fall < 3; ++fall) {
        const bool helio = fall != 1;
        const bool rk = fall != 2;
        SCOPED_TRACE(fall);
        KoerperListe l;
        l.push_back(koerper(0, 0, 0, GM_SONNE / GRAVITATION, 7e8, BEWEGUNG_THEORIE));
        l.push_back(koerper(AE, 0, 0, 6e24, 6.4e6));
        l[1]->vy = v;
        KoerperZeiger z = zeigerVon(l);
        if (helio) z.erase(z.begin());
        for (int i = 0; i < schritte; ++i) {
            if (rk)
                rungeKuttaSchritt(z, keineStoerer, helio, 1000);
            else
                schritt(z, keineStoerer, helio, 1000);
        }
        const double r = std::sqrt(quadrat(l[1]->x) + quadrat(l[1]->y) + quadrat(l[1]->z));
        if (rk)
            EXPECT_LT(std::abs(r - AE), 1e3);
        else
            EXPECT_GT(r - AE, 1e8);
        EXPECT_EQ(l[1]->z, 0);
    }
}

TEST(Gravitation, SchrittOhneAllokation) {
    std::mt19937_64 zufall(3);
    std::uniform_real_distribution<double> ort(-1e9, 1e9);
    KoerperListe l, s;
    for (int i = 0; i < 50; ++i) l.push_back(koerper(ort(zufall), ort(zufall), ort(zufall), 1e24, 1e6));
    for (int i = 0; i < 9; ++i) s.push_back(stoerer(ort(zufall), ort(zufall), ort(zufall), 1e3));
    const auto z = zeigerVon(l), sz = zeigerVon(s);
    for (bool helio : {false, true}) {
        // The first steps may size the scratch arrays.
        schritt(z, sz, helio, 1);
        rungeKuttaSchritt(z, sz, helio, 1);
        allokationen = 0;
        allokationenZaehlen = true;
        for (int i = 0; i < 3; ++i) {
            schritt(z, sz, helio, 1);
            rungeKuttaSchritt(z, sz, helio, 1);
        }
        allokationenZaehlen = false;
        EXPECT_EQ(allokationen, 0) << helio;
    }
}

TEST(Gravitation, ImpulsAusgleich) {
    KoerperListe l;
    l.push_back(koerper(0, 0, 0, 2e30, 1, BEWEGUNG_THEORIE));
    l.push_back(koerper(1, 0, 0, 6e24, 1));
    l.push_back(koerper(2, 0, 0, 1e22, 1, BEWEGUNG_ELEMENTE));
    l[0]->vx = 1;
    l[1]->vy = 3e4;
    l[2]->vz = -1e3;
    const double dvy = l[1]->vy - l[0]->vy;
    impulsAusgleich(zeigerVon(l));
    double p[3] = {0, 0, 0};
    for (const auto& k : l) {
        p[0] += k->masse * k->vx;
        p[1] += k->masse * k->vy;
        p[2] += k->masse * k->vz;
    }
    for (double c : p) EXPECT_NEAR(c, 0, 1e-12 * 6e24 * 3e4);
    EXPECT_NEAR(l[1]->vy - l[0]->vy, dvy, 1e-9);

    // One body, or no mass at all: nothing to balance, and no NaN.
    for (double m : {5.0, 0.0}) {
        KoerperListe w;
        w.push_back(koerper(0, 0, 0, m, 1));
        w[0]->vx = 2;
        if (m == 0) {
            w.push_back(koerper(0, 0, 0, 0, 1));
            w[1]->vx = 4;
        }
        impulsAusgleich(zeigerVon(w));
        EXPECT_EQ(w[0]->vx, 2);
    }
}
