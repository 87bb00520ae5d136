#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "sim/BahnCache.h"

using namespace umw;

namespace {

constexpr double H = 1000;  // s, the thread's sub-step
const Kalenderdatum START = ausJD(2451545.0, true);

double jdBei(double t) {
    return uhr(START, t, 1).welt.jd;
}

// A Jupiter-like centre carrying an Io-like moon (1.77 days): the fastest-turning theory body.
void io(massekoerper& k, double jd) {
    const double d = jd - J2000;
    const double wj = 2 * PI / 4332.6, wi = 2 * PI / 1.769;
    k.x = 7.8e11 * std::cos(wj * d) + 4.22e8 * std::cos(wi * d);
    k.y = 7.8e11 * std::sin(wj * d) + 4.22e8 * std::sin(wi * d);
    k.z = 1.5e10 * std::sin(wj * d) + 2e6 * std::sin(wi * d);
}

// A Mercury-like Kepler ellipse (e = 0.2056): fast and uneven at perihelion.
void merkur(massekoerper& k, double jd) {
    const double a = 0.387 * AE, e = 0.2056;
    const double m = 2 * PI * (jd - J2000) / 87.969;
    double E = m;
    for (int i = 0; i < 30; ++i) E -= (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
    k.x = a * (std::cos(E) - e);
    k.y = a * std::sqrt(1 - e * e) * std::sin(E);
    k.z = 0.1 * k.y;
}

// Smooth motion with metre-sized noise no polynomial can follow.
void verrauscht(massekoerper& k, double jd) {
    merkur(k, jd);
    const double r = std::sin(jd * 1e7) * 43758.5453;
    k.x += 5 * (r - std::floor(r));
}

struct Ergebnis {
    double maxFehler = 0;
    long platzierungen = 0;
    long auswertungen = 0;
};

// Places the body as the thread does, sub-step by sub-step, and compares with exact placement.
Ergebnis durchlaufen(const BahnAuswertung& f, double tage) {
    BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG, f);
    massekoerper k, exakt;
    Ergebnis e;
    for (double t = 0; t <= tage * SEKUNDEN_PRO_TAG; t += H) {
        const double jd = jdBei(t);
        cache.platzieren(0, k, jd, H);
        f(exakt, jd);
        e.maxFehler = std::max(e.maxFehler, std::hypot(k.x - exakt.x, k.y - exakt.y, k.z - exakt.z));
        ++e.platzierungen;
    }
    e.auswertungen = cache.exakteAuswertungen();
    return e;
}

}  // namespace

TEST(BahnCache, BleibtUnterEinemMeterUndSpartAuswertungen) {
    struct Fall {
        const char* name;
        void (*f)(massekoerper&, double);
        double hoechstensAnteil;  // exact evaluations per placement
    };
    for (const Fall& fall : {Fall{"Io", io, 0.1}, Fall{"Merkur", merkur, 0.03}}) {
        SCOPED_TRACE(fall.name);
        const Ergebnis e = durchlaufen(fall.f, 400);
        EXPECT_LT(e.maxFehler, 1.0);
        EXPECT_LT(e.auswertungen, fall.hoechstensAnteil * e.platzierungen);
    }
}

TEST(BahnCache, UnglatteBewegungFaelltAufExakteWerteZurueck) {
    const Ergebnis e = durchlaufen(verrauscht, 20);
    EXPECT_LT(e.maxFehler, 1.0);
    // The failed fits cost something, but not a multiple of exact placement.
    EXPECT_LT(e.auswertungen, 1.5 * e.platzierungen);
}

TEST(BahnCache, RueckwaertsSpruengeUndBudget) {
    struct Fall {
        const char* name;
        double schrittTage;  // negative: backwards
        int fitsJeAbfrage;   // negative: unlimited
        double hoechstensAnteil;
    };
    const Fall faelle[] = {
        {"rückwärts", -H / SEKUNDEN_PRO_TAG, -1, 0.03},
        {"Sprünge", 50, -1, 1.2},  // one fit at the start, then exact
        {"ohne Budget", H / SEKUNDEN_PRO_TAG, 0, 1.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG, merkur);
        massekoerper k, exakt;
        double maxFehler = 0;
        long n = 0;
        for (double jd = J2000; std::fabs(jd - J2000) < 5000 && n < 30000; jd += f.schrittTage, ++n) {
            cache.fitsErlauben(f.fitsJeAbfrage);
            cache.platzieren(0, k, jd, 1);
            merkur(exakt, jd);
            maxFehler = std::max(maxFehler, std::hypot(k.x - exakt.x, k.y - exakt.y, k.z - exakt.z));
        }
        EXPECT_LT(maxFehler, 1.0);
        EXPECT_LE(cache.exakteAuswertungen(), f.hoechstensAnteil * n + 40);
        if (f.fitsJeAbfrage == 0) {
            EXPECT_EQ(cache.exakteAuswertungen(), n);
            EXPECT_EQ(maxFehler, 0);
        }
    }
}

TEST(BahnCache, GeaenderteBahnelementeGeltenSofort) {
    // A circle whose radius is the body's semi-major axis.
    auto kreis = [](massekoerper& k, double jd) {
        k.x = k.grosseHalbachse * AE * std::cos(jd / 100);
        k.y = k.grosseHalbachse * AE * std::sin(jd / 100);
        k.z = 0;
    };
    // The integration thread announces when the bodies may have changed (it took the lock again);
    // the change then counts from the next query on.
    for (const bool angekuendigt : {false, true}) {
        SCOPED_TRACE(angekuendigt);
        BahnCache cache(0.4, kreis);
        if (angekuendigt) cache.bahnenPruefenNachAenderung();
        massekoerper k;
        k.grosseHalbachse = 1;
        double jd = J2000;
        for (int i = 0; i < 10; ++i, jd += 0.1) cache.platzieren(0, k, jd, 1);
        EXPECT_NEAR(std::hypot(k.x, k.y), AE, 1.0);
        k.bahnSetzen(2, 0);
        if (angekuendigt) cache.bahnenPruefenNachAenderung();
        cache.platzieren(0, k, jd, 1);
        EXPECT_NEAR(std::hypot(k.x, k.y), 2 * AE, 1.0);
    }
}

TEST(BahnCache, GeschwindigkeitAusVerschiebung) {
    BahnCache cache(0.4, merkur);
    massekoerper k;
    cache.platzieren(0, k, J2000, 0);
    EXPECT_EQ(k.vx, 0);
    EXPECT_EQ(k.vy, 0);
    const double x0 = k.x, y0 = k.y;
    cache.platzieren(0, k, J2000 + 1, SEKUNDEN_PRO_TAG);
    EXPECT_NEAR(k.vx, (k.x - x0) / SEKUNDEN_PRO_TAG, 1e-9);
    EXPECT_NEAR(k.vy, (k.y - y0) / SEKUNDEN_PRO_TAG, 1e-9);
    EXPECT_GT(std::hypot(k.vx, k.vy), 3e4);  // Mercury moves at 39 to 59 km/s
}

// The real theories as the thread asks them (the middle and the end of every sub-step of 1000 s)
// for every body "SonnenSystem" creates: at random instants the cached position stays within a
// decimetre of exact placement, and the fits need a third of an evaluation per sub-step.
// The exact placements must be smooth for that: a sum jd + Delta T rounded to a whole JD made them
// jump by metres, and the fits failed at nearly every step.
TEST(BahnCache, TheorieKoerperZuZufaelligenZeitpunkten) {
    // At J2000 and a quarter century later, where the theories' rounding noise is larger.
    for (const double start : {0.0, 9500 * SEKUNDEN_PRO_TAG}) {
        SCOPED_TRACE(start);
        BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG);
        std::vector<std::unique_ptr<massekoerper>> koerper;
        for (int art = ART_SONNE; art <= ART_KALLISTO; ++art) {
            auto k = std::make_unique<massekoerper>();
            k->art = art;
            k->bewegungsArt = BEWEGUNG_THEORIE;
            koerper.push_back(std::move(k));
        }
        std::mt19937 zufall(42);
        std::uniform_int_distribution<int> pruefen(0, 99);
        double maxFehler[ART_KALLISTO + 1] = {};
        long schritte = 0;
        for (double t = start; t < start + 100 * SEKUNDEN_PRO_TAG; t += H, ++schritte) {
            for (const double jd : {jdBei(t + H / 2), jdBei(t + H)}) {
                for (std::size_t i = 0; i < koerper.size(); ++i) {
                    massekoerper& k = *koerper[i];
                    cache.platzieren(i, k, jd, H);
                    if (pruefen(zufall) != 0) continue;
                    massekoerper exakt;
                    exakt.art = k.art;
                    exakt.bewegungsArt = BEWEGUNG_THEORIE;
                    BahnCache::standardAuswertung(exakt, jd);
                    double& m = maxFehler[k.art];
                    m = std::max(m, std::hypot(k.x - exakt.x, k.y - exakt.y, k.z - exakt.z));
                }
            }
        }
        for (int art = ART_SONNE; art <= ART_KALLISTO; ++art) {
            EXPECT_LT(maxFehler[art], 0.1) << art;
        }
        EXPECT_LT(cache.exakteAuswertungen(), 0.5 * schritte);
    }
}

// The Galilean moons are fitted relative to Jupiter and get Jupiter's own fit added, also when
// Jupiter itself is not in the run: every sub-step stays within a decimetre of exact placement
// (the two fits' tolerances add up to the usual one), and the moons' evaluations need no
// planetary series, so they are not dearer than before.
TEST(BahnCache, GalileischeMondeRelativZuJupiter) {
    for (const bool mitJupiter : {false, true}) {
        SCOPED_TRACE(mitJupiter);
        BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG);
        std::vector<std::unique_ptr<massekoerper>> koerper;
        for (int art = mitJupiter ? ART_JUPITER : ART_IO; art <= ART_KALLISTO; ++art) {
            if (art > ART_JUPITER && art < ART_IO) continue;
            auto k = std::make_unique<massekoerper>();
            k->art = art;
            k->bewegungsArt = BEWEGUNG_THEORIE;
            koerper.push_back(std::move(k));
        }
        double maxFehler = 0;
        const double start = 9500 * SEKUNDEN_PRO_TAG;  // where the rounding noise is larger
        for (double t = start; t <= start + 40 * SEKUNDEN_PRO_TAG; t += H) {
            const double jd = jdBei(t);
            for (std::size_t i = 0; i < koerper.size(); ++i) {
                massekoerper& k = *koerper[i];
                cache.platzieren(i, k, jd, H);
                massekoerper exakt;
                exakt.art = k.art;
                exakt.bewegungsArt = BEWEGUNG_THEORIE;
                BahnCache::standardAuswertung(exakt, jd);
                maxFehler = std::max(maxFehler, std::hypot(k.x - exakt.x, k.y - exakt.y, k.z - exakt.z));
            }
        }
        EXPECT_LT(maxFehler, 2 * BahnCache::TOLERANZ_M);
        EXPECT_GT(maxFehler, 0.0);  // placed from fits, not exactly
        // About 3,500 sub-steps: the fits need a small part of one evaluation per sub-step.
        EXPECT_LT(cache.exakteAuswertungen(), 1500);
    }
}

namespace {

// Four moons around a Jupiter-like centre, all from one evaluation, like the Galilean theory.
constexpr double MONDPERIODEN[4] = {1.769, 3.551, 7.155, 16.69};

void mondOrt(int i, double jd, double p[3]) {
    const double d = jd - J2000;
    const double wj = 2 * PI / 4332.6, w = 2 * PI / MONDPERIODEN[i], r = 4.22e8 * std::pow(MONDPERIODEN[i] / 1.769, 2.0 / 3);
    p[0] = 7.8e11 * std::cos(wj * d) + r * std::cos(w * d);
    p[1] = 7.8e11 * std::sin(wj * d) + r * std::sin(w * d);
    p[2] = 1.5e10 * std::sin(wj * d) + 0.005 * r * std::sin(w * d);
}

}  // namespace

// Bodies of one group are fitted together from one evaluation per instant, whatever order they
// ask in: the four moons cost about what the fastest costs alone.
TEST(BahnCache, GruppeTeiltAuswertungen) {
    auto auswertung = [](std::span<massekoerper* const> koerper, double jd) {
        for (massekoerper* k : koerper) {
            double p[3];
            mondOrt(k->art - ART_IO, jd, p);
            k->x = p[0];
            k->y = p[1];
            k->z = p[2];
        }
    };
    struct Fall {
        const char* name;
        bool gruppe;
        int monde;
        bool stufenweise;  // all bodies at one instant before the next instant (as the thread's stages)
    };
    const Fall faelle[] = {
        {"Io allein", false, 1, true},
        {"vier einzeln", false, 4, true},
        {"Gruppe, stufenweise", true, 4, true},
        {"Gruppe, Körper nacheinander", true, 4, false},
    };
    long ioAllein = 0, einzeln = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG, auswertung,
                        [&f](const massekoerper&) { return f.gruppe ? 7 : 0; });
        std::vector<massekoerper> monde(f.monde);
        for (int i = 0; i < f.monde; ++i) {
            monde[i].art = ART_IO + i;
            monde[i].bewegungsArt = BEWEGUNG_THEORIE;
        }
        double maxFehler = 0;
        auto fragen = [&](int i, double jd) {
            double p[3], soll[3];
            cache.position(static_cast<std::size_t>(i), monde[i], jd, p);
            mondOrt(i, jd, soll);
            maxFehler = std::max(maxFehler, std::hypot(p[0] - soll[0], p[1] - soll[1], p[2] - soll[2]));
        };
        for (double t = 0; t < 100 * SEKUNDEN_PRO_TAG; t += H) {
            const double mitte = jdBei(t + H / 2), ende = jdBei(t + H);
            if (f.stufenweise) {
                for (const double jd : {mitte, mitte, ende})
                    for (int i = 0; i < f.monde; ++i) fragen(i, jd);
            } else {
                for (int i = 0; i < f.monde; ++i)
                    for (const double jd : {mitte, mitte, ende}) fragen(i, jd);
            }
        }
        EXPECT_LT(maxFehler, 1.0);
        const long n = cache.exakteAuswertungen();
        if (f.monde == 1) ioAllein = n;
        if (!f.gruppe && f.monde == 4) einzeln = n;
        if (f.gruppe) {
            EXPECT_LE(n, ioAllein * 13 / 10);
            EXPECT_LT(n, einzeln / 2);
        }
    }
}

// Positions with rounding noise: centimetres, as the theories give at today's dates, where a check
// point's error near the tolerance is no reason to shrink the spans; and decimetres, as a century
// or more from J2000, above the tolerance, which the fits then follow instead of falling back to
// exact placement (one evaluation per placement). Either way the error stays within a few times
// the noise.
TEST(BahnCache, RundungsrauschenVerkuerztDieSpannenNicht) {
    struct Fall {
        double amplitude, grenze;  // m
        double hoechstensAnteil;   // exact evaluations per placement
    };
    static double amplitude;
    for (const auto& [a, grenze, anteil] : {Fall{0.02, 0.1, 0.05}, Fall{0.2, 0.6, 0.15}}) {
        SCOPED_TRACE(a);
        amplitude = a;
        auto rauschend = [](massekoerper& k, double jd) {
            merkur(k, jd);
            const double r = std::sin(jd * 1e7) * 43758.5453;
            k.x += amplitude * (r - std::floor(r) - 0.5);
            k.y += amplitude * (std::fmod(r * 7.1, 1.0) - 0.5);
        };
        const Ergebnis e = durchlaufen(rauschend, 400);
        EXPECT_LT(e.maxFehler, grenze);
        EXPECT_LT(e.auswertungen, anteil * e.platzierungen);
    }
}

// A member that changes its orbit leaves the group's other members right.
TEST(BahnCache, GruppenmitgliedWechseltDieBahn) {
    BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG);
    massekoerper io, europa;
    io.art = ART_IO;
    europa.art = ART_EUROPA;
    io.bewegungsArt = europa.bewegungsArt = BEWEGUNG_THEORIE;
    double jd = J2000;
    auto pruefen = [&](const massekoerper& k, std::size_t slot) {
        double p[3];
        cache.position(slot, k, jd, p);
        massekoerper exakt;
        exakt.art = k.art;
        exakt.bewegungsArt = k.bewegungsArt;
        BahnCache::standardAuswertung(exakt, jd);
        return std::hypot(p[0] - exakt.x, p[1] - exakt.y, p[2] - exakt.z);
    };
    for (int i = 0; i < 200; ++i, jd += 0.01) {
        EXPECT_LT(pruefen(io, 0), 1.0);
        EXPECT_LT(pruefen(europa, 1), 1.0);
    }
    io.art = ART_GANYMED;  // a batch turned Io into Ganymede
    for (int i = 0; i < 200; ++i, jd += 0.01) {
        EXPECT_LT(pruefen(io, 0), 1.0);
        EXPECT_LT(pruefen(europa, 1), 1.0);
    }
    io.art = ART_MARS;  // and into a planet, outside the group
    for (int i = 0; i < 20; ++i, jd += 0.01) {
        EXPECT_LT(pruefen(io, 0), 1.0);
        EXPECT_LT(pruefen(europa, 1), 1.0);
    }
}
