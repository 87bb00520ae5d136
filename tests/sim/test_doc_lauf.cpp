/*
 * Tests the integration run. laufVorbereiten copies the integrated bodies and starts a thread that
 * records their states. A tick shows states interpolated from those records, waits when the shown
 * time is ahead of the thread, and holds the thread at weiterZeit until a continuation or a new
 * limit releases it. Other cases cover bodies without state lists (no thread), preparing twice,
 * stopping mid-run or while a caller holds the lock, and a restart. The helpers reproduce how a
 * tick derives the calendar date and the shown state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "DocHilfen.h"
#include "astro/Kalender.h"

using namespace umw;
using namespace umw::test;

namespace {

// The universal Julian date at t seconds after the start in the document's zone; recorded dates
// are compared exactly against it.
double weltJD(const CumlaufrechenwerkDoc& doc, double t) {
    return uhr(doc.startDatum, t, doc.zeitZone).welt.jd;
}

// Shows the simulation at time t the way a tick does.
bool zeigen(CumlaufrechenwerkDoc& doc, double t) {
    doc.laufzeit = t;
    doc.datenBerechnen();
    // Returns false when the state of time t is not available yet.
    return doc.zustandAktualisieren();
}

}  // namespace

TEST(DocLauf, StandardLaufZeichnet5001ZustaendeUeber5e8Sekunden) {
    CumlaufrechenwerkDoc doc;
    // The defaults give a point every 1000 × 100 = 1e5 s. 5000 points then cover 5e8 s, and the
    // start state makes 5001 entries.
    doc.uebersetzungsVorgabenSetzen();
    doc.startDatum = ausJD(2451545.0, true);
    doc.datenBerechnen();
    massekoerper& k = planet(doc, "Sonde", 1e11, 3e4, 1000);
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteAufThread(doc));

    ASSERT_EQ(k.ephemeriden->size(), 5001u);
    EXPECT_EQ(k.punktAbstand, 100000.0);
    EXPECT_EQ(k.punktAnzahl, 5000);
    EXPECT_EQ(doc.fortschritt(), 5000);
    EXPECT_EQ(doc.fortschrittGesamt(), 5000);
    EXPECT_EQ(doc.rechenZeit(), 5e8);
    const EphemeridenListe& e = *k.ephemeriden;
    EXPECT_EQ(e.front().x, 1e11);
    EXPECT_EQ(e.front().datum.jd, weltJD(doc, 0));
    EXPECT_EQ(e[1].datum.jd, weltJD(doc, 1e5));
    EXPECT_EQ(e.back().datum.jd, weltJD(doc, 5e8));
    // Each state stores the zone in force, here the default of 1.
    EXPECT_EQ(e.back().zeitZone, 1);
    // Alone under the N-body law the probe drifts in a straight line.
    EXPECT_NEAR(e.back().y, 3e4 * 5e8, 1e-3);
    // One copy per integrated body, and the body points at its copy.
    EXPECT_EQ(doc.kopien.size(), 1u);
    EXPECT_EQ(k.kopie, doc.kopien[0].get());
}

TEST(DocLauf, OhneZustandslistenEndetDerThreadSofort) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);
    massekoerper& mars = platzierterKoerper(doc, "Mars", BEWEGUNG_THEORIE);
    massekoerper& ceres = platzierterKoerper(doc, "Ceres", BEWEGUNG_ELEMENTE);
    // Theory- and element-moved bodies keep no state lists, so no thread starts. Both are still
    // copied.
    doc.heliozentrisch = true;
    ASSERT_TRUE(doc.laufVorbereiten());
    EXPECT_FALSE(doc.rechnetNoch());
    EXPECT_FALSE(doc.threadExistiert());
    EXPECT_EQ(doc.kopien.size(), 2u);
    EXPECT_EQ(mars.kopie, doc.kopien[0].get());
    EXPECT_EQ(doc.fortschritt(), 0);
    EXPECT_EQ(doc.rechenZeit(), 0);

    // Everything is computed on the tick's side, far beyond any thread time.
    doc.zeitSchritt = 1e7;
    // These bodies are computed on the tick's side at any time, so even a 1e7 s step shows at
    // once.
    EXPECT_TRUE(doc.tick());
    EXPECT_EQ(doc.laufzeit, 1e7);
    EXPECT_EQ(mars.datum.jd, doc.weltDatum.jd);
    EXPECT_EQ(ceres.datum.jd, doc.weltDatum.jd);
}

TEST(DocLauf, InterpolationTrifftZustaendeUndLiegtDazwischen) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);
    // Two bodies on curved paths, so every component changes between states.
    massekoerper& a = planet(doc, "A", 1e7, 30, 1e22);
    planet(doc, "B", -1e7, -30, 1e22);
    a.vz = 5;
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteAufThread(doc));
    const EphemeridenListe& e = *a.ephemeriden;
    // Fifty points a run give 51 states, one every 1000 s from 0 to 50000 s.
    ASSERT_EQ(e.size(), 51u);

    for (int i : {0, 1, 25, 49}) {
        SCOPED_TRACE(i);
        // At a recorded time the shown state equals the record exactly.
        ASSERT_TRUE(zeigen(doc, i * 1000.0));
        EXPECT_EQ(a.x, e[i].x);
        EXPECT_EQ(a.vy, e[i].vy);
        EXPECT_EQ(a.datum.jd, e[i].datum.jd);
    }
    // At the last state: i = n - 1, u = 1.
    ASSERT_TRUE(zeigen(doc, 50000.0));
    EXPECT_NEAR(a.x, e[50].x, 1e-6);
    EXPECT_NEAR(a.z, e[50].z, 1e-6);
    EXPECT_NEAR(a.datum.jd, e[50].datum.jd, 1e-9);

    for (int i : {0, 10, 48, 49}) {
        SCOPED_TRACE(i);
        // 250 s into an interval gives u = 0.25; each component is p + 0.25(q - p) and lies
        // between the two records.
        ASSERT_TRUE(zeigen(doc, i * 1000.0 + 250.0));
        const EphemeridenPunkt& p = e[i];
        const EphemeridenPunkt& q = e[i + 1];
        EXPECT_NEAR(a.x, p.x + 0.25 * (q.x - p.x), 1e-6);
        EXPECT_NEAR(a.vx, p.vx + 0.25 * (q.vx - p.vx), 1e-9);
        for (auto [ist, u, v] : {std::tuple{a.x, p.x, q.x}, {a.y, p.y, q.y}, {a.z, p.z, q.z}}) {
            EXPECT_NE(u, v);
            EXPECT_GE(ist, std::min(u, v));
            EXPECT_LE(ist, std::max(u, v));
        }
        EXPECT_GT(a.datum.jd, p.datum.jd);
        EXPECT_LT(a.datum.jd, q.datum.jd);
    }

    // Beyond the last state the body keeps what it showed.
    const double x = a.x;
    ASSERT_TRUE(zeigen(doc, 50001.0));
    EXPECT_EQ(a.x, x);
}

TEST(DocLauf, GezeigteZeitVorDemThreadWartetOhneWeiterzuzaehlen) {
    CumlaufrechenwerkDoc doc;
    UebersetzerStub stub;
    doc.uebersetzerSetzen(&stub);
    kleinerLauf(doc);
    massekoerper& k = planet(doc, "K", 1e7, 100, 1e3);
    doc.weiterZeit = 2500;
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteBis(doc, 2500));
    // The thread stops at the limit of 2500 s, inside the interval 2000–3000 s.
    EXPECT_EQ(doc.rechenZeit(), 2500);  // waits mid-interval for the next batch
    EXPECT_TRUE(doc.rechnetNoch());

    doc.zeitSchritt = 3000;
    // 3000 s lies beyond the thread, so the tick fails. It still sets laufzeit, and the body keeps
    // its old state.
    EXPECT_FALSE(doc.tick());
    EXPECT_EQ(doc.laufzeit, 3000);
    EXPECT_EQ(k.x, 1e7);  // unchanged
    // The continuation ran anyway, under the lock, and released the thread.
    EXPECT_EQ(stub.weiterAufrufe, 1);
    EXPECT_TRUE(stub.sperreBeimWeiter);
    EXPECT_EQ(doc.weiterZeit, KEINE_ZEIT);

    ASSERT_TRUE(warteAufThread(doc));
    EXPECT_TRUE(doc.tick());
    // After the thread finishes, the next tick shows 3000 s again instead of moving on to 6000 s.
    EXPECT_EQ(doc.laufzeit, 3000);  // the failed tick did not advance the next one
    EXPECT_EQ(k.x, (*k.ephemeriden)[3].x);
    EXPECT_TRUE(doc.tick());
    EXPECT_EQ(doc.laufzeit, 6000);
    EXPECT_EQ(k.ephemeriden->size(), 51u);
}

TEST(DocLauf, LaufVorbereitenZweimalVerdoppeltNichts) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);
    planet(doc, "A", 1e7, 0, 1);
    planet(doc, "B", -1e7, 0, 1);
    ASSERT_TRUE(doc.laufVorbereiten());
    EXPECT_FALSE(doc.laufVorbereiten());
    EXPECT_EQ(doc.kopien.size(), 2u);
    ASSERT_TRUE(warteAufThread(doc));
    EXPECT_EQ(doc.koerper[0]->ephemeriden->size(), 51u);
}

TEST(DocLauf, StopMittenImLaufUndNeustart) {
    CumlaufrechenwerkDoc doc;
    auto fuellen = [](CumlaufrechenwerkDoc& d, int punkte) {
        kleinerLauf(d, punkte);
        // Three bodies pulling on one another, with verfahren 2. A long run of 100000 points keeps
        // the thread busy through the whole test.
        d.verfahren = 2;
        planet(d, "A", 1e7, 20, 1e21);
        planet(d, "B", -1e7, -20, 1e21);
        planet(d, "C", 0, 0, 1e20);
        d.uebersetzt = true;
    };
    fuellen(doc, 100000);
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteBis(doc, 20000));

    // Run forwards and back while the thread keeps integrating.
    doc.schrittweite = 700;
    ASSERT_TRUE(doc.vorwaerts());
    int gezeigt = 0;
    // Some ticks may wait for the thread; counting the shown ones only requires that at least one
    // got through.
    for (int i = 0; i < 200; ++i) gezeigt += doc.tick() ? 1 : 0;
    EXPECT_GT(gezeigt, 0);
    const double vorn = doc.laufzeit;
    EXPECT_GT(vorn, 0);
    ASSERT_TRUE(doc.vorwaerts());      // halts
    ASSERT_TRUE(warteBis(doc, vorn));  // a slow thread would hold the display where it is
    ASSERT_TRUE(doc.zurueck());
    for (int i = 0; i < 50; ++i) doc.tick();
    EXPECT_LT(doc.laufzeit, vorn);
    EXPECT_TRUE(doc.rechnetNoch());

    const auto t0 = std::chrono::steady_clock::now();
    // Ends a thread that is still integrating. It must return quickly and leave no bodies, copies,
    // trail points or clock behind.
    doc.laufBeenden();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_FALSE(doc.threadExistiert());
    EXPECT_FALSE(doc.rechnetNoch());
    EXPECT_EQ(doc.rechenZeit(), 0);
    EXPECT_TRUE(doc.koerper.empty());
    EXPECT_TRUE(doc.kopien.empty());
    EXPECT_TRUE(doc.spurPunkte.empty());
    EXPECT_EQ(doc.laufzeit, 0);

    // A fresh run of 50 points gives 51 states per body, so nothing from the stopped run remains.
    fuellen(doc, 50);
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteAufThread(doc));
    for (const auto& k : doc.koerper) EXPECT_EQ(k->ephemeriden->size(), 51u);
}

TEST(DocLauf, StopWaehrendDerThreadAnDerGrenzeWartet) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);
    planet(doc, "A", 1e7, 0, 1);
    doc.weiterZeit = 1000;
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteBis(doc, 1000));
    const auto t0 = std::chrono::steady_clock::now();
    {
        // A caller that holds the lock (a paint, a script batch) must not deadlock the stop.
        std::lock_guard<DokumentSperre> g(doc.sperre());
        // Stops the thread waiting at the limit while this caller holds the lock, and leaves the
        // lock held by the caller.
        doc.laufBeenden();
        EXPECT_TRUE(doc.sperre().gehaltenVonMir());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    EXPECT_FALSE(doc.threadExistiert());
}

TEST(DocLauf, NeueGrenzeWecktDenThread) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);
    massekoerper& k = planet(doc, "A", 1e7, 0, 1);
    doc.weiterZeit = 1000;
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteBis(doc, 1000));
    EXPECT_EQ(doc.rechenZeit(), 1000);
    // Removing the limit wakes the waiting thread, which then runs to all 51 states.
    doc.rechenGrenzeSetzen(KEINE_ZEIT);
    ASSERT_TRUE(warteAufThread(doc));
    EXPECT_EQ(k.ephemeriden->size(), 51u);
}
