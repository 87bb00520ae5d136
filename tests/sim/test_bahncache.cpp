#include <gtest/gtest.h>

#include <cmath>
#include <random>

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
    BahnCache cache(0.4, kreis);
    massekoerper k;
    k.grosseHalbachse = 1;
    double jd = J2000;
    for (int i = 0; i < 10; ++i, jd += 0.1) cache.platzieren(0, k, jd, 1);
    EXPECT_NEAR(std::hypot(k.x, k.y), AE, 1.0);
    k.bahnSetzen(2, 0);
    cache.platzieren(0, k, jd, 1);
    EXPECT_NEAR(std::hypot(k.x, k.y), 2 * AE, 1.0);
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

// The real theories: the cached position stays within a metre of exact placement at random
// instants of a run, for every body "SonnenSystem" creates.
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
        double maxFehler = 0;
        for (double t = start; t <= start + 60 * SEKUNDEN_PRO_TAG; t += H) {
            const double jd = jdBei(t);
            for (std::size_t i = 0; i < koerper.size(); ++i) {
                massekoerper& k = *koerper[i];
                cache.platzieren(i, k, jd, H);
                if (pruefen(zufall) != 0) continue;
                massekoerper exakt;
                exakt.art = k.art;
                exakt.bewegungsArt = BEWEGUNG_THEORIE;
                exakt.x = k.x;  // a placeholder theory leaves the position alone
                exakt.y = k.y;
                exakt.z = k.z;
                BahnCache::standardAuswertung(exakt, jd);
                maxFehler = std::max(maxFehler, std::hypot(k.x - exakt.x, k.y - exakt.y, k.z - exakt.z));
            }
        }
        EXPECT_LT(maxFehler, 1.0);
    }
}
