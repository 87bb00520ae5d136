// The integration thread places the theory bodies from fitted polynomials instead of the theories
// themselves. The states it records must not notice: they stay within 0.1 m of a run that places
// every theory body exactly, also for a satellite that follows the Earth closely.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Gravitation.h"
#include "sim/Laufblock.h"
#include "sim/StufenKoerper.h"

using namespace umw;

namespace {

constexpr double GRENZE_M = 0.1;

// The 15 theory bodies of the solar system as "SonnenSystem" makes them, placed at the start;
// mitZustaenden: they record their states, as the script command's do.
void sonnenSystem(CumlaufrechenwerkDoc& doc, bool mitZustaenden = false) {
    static const double massenVerhaeltnis[] = {1,     6023600, 408523.5, 332946, 27068700, 3098710, 1047.35, 3498.5,
                                               22869, 19314,   1.36e8,   2.1e7,  3.9e7,    1.3e7,   1.8e7};
    for (int art = ART_SONNE; art <= ART_KALLISTO; ++art) {
        auto k = std::make_unique<massekoerper>("K" + std::to_string(art), 0, 0, 0, 0, 0, 0, 1e24, 1e6);
        k->art = art;
        k->bewegungsArt = BEWEGUNG_THEORIE;
        k->massenVerhaeltnis = massenVerhaeltnis[art];
        ausTheorie(*k, doc.weltDatum.jd, 0);
        if (mitZustaenden) k->ephemeridenAnlegen();
        ASSERT_TRUE(doc.koerperHinzufuegen(std::move(k)));
    }
}

massekoerper& integriert(CumlaufrechenwerkDoc& doc, const std::string& name, vektor p, vektor v) {
    auto k = std::make_unique<massekoerper>(name, p.x, p.y, p.z, v.x, v.y, v.z, 1000, 10);
    k->ephemeridenAnlegen();
    massekoerper& r = *k;
    EXPECT_TRUE(doc.koerperHinzufuegen(std::move(k)));
    return r;
}

// The thread's sub-steps with every theory body placed by its theory: at the stages' instants of
// each Runge-Kutta step and at its end. Returns the positions of the integrated copies after
// every recorded interval (the start included).
std::vector<std::vector<vektor>> exakterLauf(const CumlaufrechenwerkDoc& doc) {
    std::vector<std::unique_ptr<massekoerper>> besitz;
    Laufblock b;
    for (const auto& k : doc.koerper) {
        besitz.push_back(massekoerper::kopieFuerThread(*k));
        b.kopien.push_back(besitz.back().get());
    }
    for (const massekoerper* t : doc.theorieKoerper)
        for (std::size_t i = 0; i < doc.koerper.size(); ++i)
            if (doc.koerper[i].get() == t) b.stoerer.push_back(b.kopien[i]);
    std::vector<char> platzieren;
    for (const massekoerper* c : b.kopien) platzieren.push_back(c->bewegungsArt == BEWEGUNG_THEORIE);
    b.heliozentrisch = doc.heliozentrisch;
    b.verfahren = doc.verfahren;
    StufenKoerper stufenKoerper;
    stufenKoerper.bestimmen(b, platzieren);

    auto welt = [&doc](double t) { return uhr(doc.startDatum, t, doc.zeitZone).welt; };
    auto aufzeichnen = [&b](std::vector<std::vector<vektor>>& z) {
        std::vector<vektor> p;
        for (const massekoerper* c : b.kopien)
            if (c->ephemeriden != nullptr) p.emplace_back(c->x, c->y, c->z);
        z.push_back(p);
    };
    const double h = doc.rechenschritt;
    double t = 0, stufenAnteil = 0;
    const StufenPlatzierung stufen = [&](double anteil) {
        if (stufenKoerper.indizes().empty()) return;
        if (stufenAnteil == 0) stufenKoerper.startMerken(b.kopien);
        stufenAnteil = anteil;
        const double jd = welt(t + anteil * h).jd;
        for (std::size_t i : stufenKoerper.indizes()) ausTheorie(*b.kopien[i], jd, anteil * h);
    };
    std::vector<std::vector<vektor>> zustaende;
    aufzeichnen(zustaende);
    for (int j = 1; j <= doc.punkteJeLauf; ++j) {
        for (int k = 1; k <= doc.rechenschritteJePunkt; ++k) {
            stufenAnteil = 0;
            rungeKuttaSchritt(b.kopien, b.stoerer, b.heliozentrisch, h, stufen);
            t += h;
            const double jd = welt(t).jd;
            const bool amEnde = stufenAnteil == 1.0;
            if (stufenAnteil != 0) stufenKoerper.schrittAbschliessen(b.kopien, h, amEnde);
            for (std::size_t i = 0; i < b.kopien.size(); ++i)
                if (platzieren[i] && !(amEnde && stufenKoerper.enthaelt(i))) ausTheorie(*b.kopien[i], jd, h);
        }
        aufzeichnen(zustaende);
    }
    return zustaende;
}

}  // namespace

// The default run (15 theory bodies, one integrated probe, Runge-Kutta, sub-steps of 1000 s,
// 100 per state) over its first 60 states, at J2000 and at a date a quarter century later where
// the theories' rounding noise is larger. The probe far from every planet hardly notices a
// misplaced planet, so a satellite 100,000 km above the Earth joins it: an error in the Earth's
// placement shows one to one in its states within the first orbit (3.6 days). Later the orbit
// amplifies the error (at the later date to metres after two months), so only its first two
// states are held to the limit.
TEST(AufzeichnungExakt, ZustaendeBleibenUnterEinemDezimeterVonExakterPlatzierung) {
    for (const double jdStart : {2451545.0, 2461387.5}) {
        SCOPED_TRACE(jdStart);
        CumlaufrechenwerkDoc doc;
        doc.uebersetzungsVorgabenSetzen();
        doc.startDatum = ausJD(jdStart, true);
        doc.datenBerechnen();
        doc.verfahren = 2;
        doc.heliozentrisch = true;
        doc.punkteJeLauf = 60;
        sonnenSystem(doc);
        integriert(doc, "Sonde", {AE, 0, 0}, {0, 29780, 0});
        // The Earth's velocity from its displacement over a minute.
        const auto erde = massekoerper::kopieFuerThread(*doc.koerper[ART_ERDE]);
        ausTheorie(*erde, doc.weltDatum.jd + 60 / SEKUNDEN_PRO_TAG, 60);
        const double r = 1e8, v = std::sqrt(GM_SONNE / 332946 / r);
        integriert(doc, "Satellit", {erde->x + r, erde->y, erde->z}, {erde->vx, erde->vy + v, erde->vz});

        const std::vector<std::vector<vektor>> exakt = exakterLauf(doc);
        ASSERT_TRUE(doc.laufVorbereiten());
        while (doc.rechnetNoch()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        const std::vector<const massekoerper*> koerper{doc.koerper[15].get(), doc.koerper[16].get()};
        for (std::size_t n = 0; n < koerper.size(); ++n) {
            const EphemeridenListe& e = *koerper[n]->ephemeriden;
            ASSERT_EQ(e.size(), exakt.size());
            const std::size_t pruefen = n == 0 ? e.size() : 3;
            for (std::size_t j = 0; j < pruefen; ++j) {
                const double d = betrag(e[j].x - exakt[j][n].x, e[j].y - exakt[j][n].y, e[j].z - exakt[j][n].z);
                EXPECT_LT(d, GRENZE_M) << koerper[n]->name << ", Zustand " << j;
            }
        }
        // The satellite is really bound to the Earth: the comparison measures what it should.
        const EphemeridenPunkt& letzter = koerper[1]->ephemeriden->back();
        const auto erdeEnde = massekoerper::kopieFuerThread(*doc.koerper[ART_ERDE]);
        ausTheorie(*erdeEnde, uhr(doc.startDatum, 60 * 100 * 1000.0, doc.zeitZone).welt.jd, 0);
        EXPECT_LT(betrag(letzter.x - erdeEnde->x, letzter.y - erdeEnde->y, letzter.z - erdeEnde->z), 3 * r);
    }
}

// The whole default run (5,000 states of 100 Runge-Kutta sub-steps, 5e8 s from J2000): every
// recorded state of every theory body, placed from the fitted polynomials, lies within 0.1 m of
// its theory at that instant, the Galilean moons' fast orbits and the spans' joins included.
TEST(AufzeichnungExakt, GanzerStandardlaufBleibtBeiDenTheorien) {
    CumlaufrechenwerkDoc doc;
    doc.uebersetzungsVorgabenSetzen();
    doc.startDatum = ausJD(J2000, true);
    doc.datenBerechnen();
    doc.verfahren = 2;
    doc.heliozentrisch = true;
    doc.punkteJeLauf = 5000;
    doc.rechenschritteJePunkt = 100;
    doc.rechenschritt = 1000;
    sonnenSystem(doc, true);
    integriert(doc, "Sonde", {AE, 0, 0}, {0, 29789, 0});
    ASSERT_TRUE(doc.laufVorbereiten());
    while (doc.rechnetNoch()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    double groesster = 0;
    for (int art = ART_SONNE; art <= ART_KALLISTO; ++art) {
        const massekoerper& k = *doc.koerper[static_cast<std::size_t>(art)];
        ASSERT_NE(k.ephemeriden, nullptr);
        ASSERT_EQ(k.ephemeriden->size(), 5001u) << k.name;
        const auto exakt = massekoerper::kopieFuerThread(k);
        for (std::size_t j = 0; j < k.ephemeriden->size(); ++j) {
            const EphemeridenPunkt& p = (*k.ephemeriden)[j];
            ausTheorie(*exakt, uhr(doc.startDatum, static_cast<double>(j) * 1e5, doc.zeitZone).welt.jd, 0);
            const double d = betrag(p.x - exakt->x, p.y - exakt->y, p.z - exakt->z);
            groesster = std::max(groesster, d);
            ASSERT_LT(d, GRENZE_M) << k.name << ", Zustand " << j;
        }
    }
    RecordProperty("groessterFehlerM", std::to_string(groesster));
}
