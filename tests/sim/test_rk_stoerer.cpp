// Runge-Kutta steps whose perturbers move during the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "model/Listen.h"
#include "model/vektor.h"
#include "sim/BahnCache.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Gravitation.h"

using namespace umw;

namespace {

constexpr double ERDE_MASSE = 5.9737e24;
constexpr double BAHNRADIUS = 7e6;

// A planet moving on a path of its own, carrying a satellite 7,000 km away.
struct Planet {
    bool heliozentrisch;

    // Under the N-body law a straight line at 30 km/s, under the heliocentric law a circle of 1 AU.
    vektor ort(double t) const {
        if (!heliozentrisch) return vektor(30e3 * t, 0, 0);
        const double w = std::sqrt(GM_SONNE / (AE * AE * AE));
        return vektor(AE * std::cos(w * t), AE * std::sin(w * t), 0);
    }
    vektor geschw(double t) const {
        const double h = 1;
        const vektor a = ort(t - h), b = ort(t + h);
        return vektor((b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h), (b.z - a.z) / (2 * h));
    }
};

struct Bahnlauf {
    vektor ende;
    std::vector<double> anteile;  // the instants the step asked for
};

// Integrates the satellite for dauer seconds in steps of dt; with stufen the planet is moved to
// every stage's instant, always to the step's end afterwards, as the integration thread does.
Bahnlauf fliegen(const Planet& p, double dt, double dauer, bool stufen) {
    auto planet = std::make_unique<massekoerper>("Planet", 0, 0, 0, 0, 0, 0, ERDE_MASSE, 1);
    planet->bewegungsArt = BEWEGUNG_THEORIE;
    planet->massenVerhaeltnis = GM_SONNE / (GRAVITATION * ERDE_MASSE);
    const vektor p0 = p.ort(0), v0 = p.geschw(0);
    const double v = std::sqrt(GRAVITATION * ERDE_MASSE / BAHNRADIUS);
    auto satellit =
        std::make_unique<massekoerper>("Satellit", p0.x, p0.y + BAHNRADIUS, p0.z, v0.x + v, v0.y, v0.z, 1000, 1);
    const KoerperZeiger liste =
        p.heliozentrisch ? KoerperZeiger{satellit.get()} : KoerperZeiger{planet.get(), satellit.get()};
    const KoerperZeiger stoerer{planet.get()};

    Bahnlauf lauf;
    double t = 0;
    auto setzen = [&](double zeit) {
        const vektor o = p.ort(zeit);
        planet->x = o.x;
        planet->y = o.y;
        planet->z = o.z;
    };
    setzen(0);
    const StufenPlatzierung platzieren = [&](double anteil) {
        lauf.anteile.push_back(anteil);
        setzen(t + anteil * dt);
    };
    const int schritte = static_cast<int>(std::lround(dauer / dt));
    for (int i = 0; i < schritte; ++i) {
        if (stufen)
            rungeKuttaSchritt(liste, stoerer, p.heliozentrisch, dt, platzieren);
        else
            rungeKuttaSchritt(liste, stoerer, p.heliozentrisch, dt);
        t += dt;
        setzen(t);
    }
    lauf.ende = vektor(satellit->x - planet->x, satellit->y - planet->y, satellit->z - planet->z);
    return lauf;
}

double abstand(const vektor& a, const vektor& b) {
    return betrag(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

// With the planet at the stages' instants the step keeps its fourth order: halving the step cuts
// the error sixteenfold. Held at the step's start, the planet runs 1,800 km ahead of the stages
// in a minute and the satellite is lost.
TEST(RungeKuttaStoerer, VierteOrdnungMitBewegtemPlaneten) {
    for (bool helio : {false, true}) {
        SCOPED_TRACE(helio ? "heliozentrisch" : "N-Körper");
        const Planet p{helio};
        const vektor referenz = fliegen(p, 2.5, 6000, true).ende;
        const Bahnlauf grob = fliegen(p, 120, 6000, true);
        const double fehlerGrob = abstand(grob.ende, referenz);
        const double fehlerFein = abstand(fliegen(p, 60, 6000, true).ende, referenz);
        const double fehlerStehend = abstand(fliegen(p, 60, 6000, false).ende, referenz);
        EXPECT_GT(fehlerGrob / fehlerFein, 12) << fehlerGrob << " " << fehlerFein << " " << fehlerStehend;
        EXPECT_LT(fehlerFein, 50.0);
        // A little over one orbit: still on the circle around the planet.
        EXPECT_NEAR(betrag(referenz.x, referenz.y, referenz.z), BAHNRADIUS, 1e3);

        // Two placements a step, half-way and at the end.
        ASSERT_EQ(grob.anteile.size(), 100u);
        for (std::size_t i = 0; i < grob.anteile.size(); i += 2) {
            EXPECT_EQ(grob.anteile[i], 0.5);
            EXPECT_EQ(grob.anteile[i + 1], 1.0);
        }
        EXPECT_GT(fehlerStehend, 1e5);
    }
}

// The integration thread asks the orbit cache for the stages' half-steps as well: the positions
// stay within the cache's tolerance there, and the fits cost no more exact evaluations.
TEST(RungeKuttaStoerer, BahnCacheAnDenStufenzeiten) {
    constexpr double H = 1000;
    const Kalenderdatum start = ausJD(2451545.0, true);
    // Jupiter-like centre with an Io-like moon (1.77 days), the fastest-turning theory body.
    auto io = [](massekoerper& k, double jd) {
        const double d = jd - J2000;
        const double wj = 2 * PI / 4332.6, wi = 2 * PI / 1.769;
        k.x = 7.8e11 * std::cos(wj * d) + 4.22e8 * std::cos(wi * d);
        k.y = 7.8e11 * std::sin(wj * d) + 4.22e8 * std::sin(wi * d);
        k.z = 1.5e10 * std::sin(wj * d) + 2e6 * std::sin(wi * d);
    };
    long auswertungenOhneStufen = 0;
    for (bool stufen : {false, true}) {
        SCOPED_TRACE(stufen);
        BahnCache cache(BahnCache::KNOTEN * H / SEKUNDEN_PRO_TAG, io);
        massekoerper k, exakt;
        double maxFehler = 0;
        for (double t = 0; t < 200 * SEKUNDEN_PRO_TAG; t += H) {
            for (double anteil : {0.5, 1.0}) {
                if (!stufen && anteil != 1.0) continue;
                const double jd = uhr(start, t + anteil * H, 1).welt.jd;
                cache.platzieren(0, k, jd, anteil * H);
                io(exakt, jd);
                maxFehler = std::max(maxFehler, std::hypot(k.x - exakt.x, k.y - exakt.y, k.z - exakt.z));
            }
        }
        EXPECT_LT(maxFehler, BahnCache::TOLERANZ_M * 4);
        if (!stufen)
            auswertungenOhneStufen = cache.exakteAuswertungen();
        else
            EXPECT_LE(cache.exakteAuswertungen(), auswertungenOhneStufen * 11 / 10);
    }
}

// The integration thread under the N-body law: the Sun, the Earth and the Moon follow their
// theories and attract like every other body. It moves them with the stages as well, so the
// satellite stays on its orbit for a day with 60 s steps.
TEST(RungeKuttaStoerer, SatellitUnterDemNKoerperGesetz) {
    CumlaufrechenwerkDoc doc;
    doc.startDatum = ausJD(2451545.0, true);
    doc.zeitZone = 1;
    doc.punkteJeLauf = 144;
    doc.rechenschritt = 60;
    doc.rechenschritteJePunkt = 10;
    doc.verfahren = 2;
    doc.datenBerechnen();
    doc.heliozentrisch = false;

    struct Theorie {
        const char* name;
        int art;
        double massenVerhaeltnis, radius;
    };
    massekoerper* erde = nullptr;
    for (const Theorie& t : {Theorie{"Sonne", ART_SONNE, 1, 6.96e8}, Theorie{"Erde", ART_ERDE, 332946, 6378140},
                             Theorie{"Mond", ART_MOND, 27068700, 1738000}}) {
        auto k = std::make_unique<massekoerper>(t.name, 0, 0, 0, 0, 0, 0, GM_SONNE / t.massenVerhaeltnis / GRAVITATION,
                                                t.radius);
        k->art = t.art;
        k->bewegungsArt = BEWEGUNG_THEORIE;
        k->massenVerhaeltnis = t.massenVerhaeltnis;
        ausTheorie(*k, doc.weltDatum.jd, 0);
        if (t.art == ART_ERDE) erde = k.get();
        ASSERT_TRUE(doc.koerperHinzufuegen(std::move(k)));
    }
    const double v = std::sqrt(GM_SONNE / 332946 / BAHNRADIUS);
    auto s = std::make_unique<massekoerper>("Satellit", erde->x + BAHNRADIUS, erde->y, erde->z, erde->vx, erde->vy + v,
                                            erde->vz, 1000, 1);
    s->ephemeridenAnlegen();
    const massekoerper& satellit = *s;
    ASSERT_TRUE(doc.koerperHinzufuegen(std::move(s)));

    ASSERT_TRUE(doc.laufVorbereiten());
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (doc.rechnetNoch() && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(doc.rechnetNoch());

    std::lock_guard<DokumentSperre> g(doc.sperre());
    const EphemeridenListe& e = *satellit.ephemeriden;
    ASSERT_EQ(e.size(), 145u);
    massekoerper theorie("Erde", 0, 0, 0, 0, 0, 0, 1, 1);
    theorie.art = ART_ERDE;
    theorie.bewegungsArt = BEWEGUNG_THEORIE;
    double abweichung = 0;
    for (const EphemeridenPunkt& p : e) {
        ausTheorie(theorie, p.datum.jd, 0);
        abweichung =
            std::max(abweichung, std::fabs(betrag(p.x - theorie.x, p.y - theorie.y, p.z - theorie.z) - BAHNRADIUS));
    }
    EXPECT_LT(abweichung, 7e3) << abweichung;  // 0.1 %
}
