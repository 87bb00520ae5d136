// The shown time gets the states of its own instant whatever the integration thread is doing:
// between the last recorded state and the limit where the thread waits for the next batch, and
// right after a continuation released it (before it recorded the states of the shown time).
#include <gtest/gtest.h>

#include <mutex>

#include "DocHilfen.h"
#include "astro/Kalender.h"

using namespace umw;
using namespace umw::test;

namespace {

bool zeigen(CumlaufrechenwerkDoc& doc, double t) {
    doc.laufzeit = t;
    doc.datenBerechnen();
    return doc.zustandAktualisieren();
}

// Alone, a body drifts in a straight line: y = 100 m/s * t.
struct Drift {
    CumlaufrechenwerkDoc doc;
    UebersetzerStub stub;
    massekoerper* k = nullptr;

    explicit Drift(double grenze) {
        doc.uebersetzerSetzen(&stub);
        kleinerLauf(doc);  // states every 1000 s, sub-steps of 100 s
        k = &planet(doc, "K", 1e7, 100, 1e3);
        doc.weiterZeit = grenze;
        doc.uebersetzt = true;
        doc.laeuft = true;
    }
    bool starten() { return doc.laufVorbereiten() && warteBis(doc, doc.weiterZeit); }
};

}  // namespace

TEST(DocGrenze, ZwischenLetztemZustandUndGrenzeZeigtDieZeitSelbst) {
    // The thread waits at 2500 s, inside the interval 2000-3000 s whose state comes only later.
    Drift d(2500);
    ASSERT_TRUE(d.starten());
    ASSERT_EQ(d.doc.rechenZeit(), 2500);
    ASSERT_EQ(d.k->ephemeriden->size(), 3u);
    for (double t : {1500.0, 2000.0, 2250.0, 2500.0}) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(zeigen(d.doc, t));
        EXPECT_NEAR(d.k->y, 100 * t, 1e-6);
        EXPECT_NEAR(d.k->vy, 100, 1e-9);
        EXPECT_NEAR(d.k->datum.jd, d.doc.weltDatum.jd, 1e-9);
    }
    // Beyond the thread the tick waits, as before.
    EXPECT_FALSE(zeigen(d.doc, 2600));
}

TEST(DocGrenze, NachDerFortsetzungWartetDieAnzeigeAufDieZustaende) {
    // Sub-steps of 100 s pass the limit of 250 s at 300 s; the first state after it is at 1000 s.
    Drift d(250);
    ASSERT_TRUE(d.starten());
    d.doc.zeitSchritt = 10;
    d.doc.laufzeit = 250;
    d.doc.datenBerechnen();
    {
        // While the tick's caller holds the lock the released thread cannot record: the outcome
        // must not depend on whether it got there.
        std::lock_guard<DokumentSperre> g(d.doc.sperre());
        EXPECT_TRUE(d.doc.tick());  // 260 s: shown from the copy at 300 s, then the continuation
        EXPECT_EQ(d.stub.weiterAufrufe, 1);
        EXPECT_NEAR(d.k->y, 26000, 1e-6);
        EXPECT_FALSE(d.doc.tick());  // 270 s: the states of 270 s are not recorded yet
        EXPECT_EQ(d.doc.laufzeit, 270);
        EXPECT_NEAR(d.k->y, 26000, 1e-6);
    }
    d.doc.aufRechenzeitWarten(270);
    EXPECT_TRUE(d.doc.tick());
    EXPECT_EQ(d.doc.laufzeit, 270);
    EXPECT_NEAR(d.k->y, 27000, 1e-6);
}

TEST(DocGrenze, StartDatumDerFortsetzungGiltAuchImThread) {
    // A day later or earlier.
    for (const double tag : {1.0, -1.0}) {
        SCOPED_TRACE(tag);
        Drift d(2500);
        d.stub.weiterInhalt = [tag](CumlaufrechenwerkDoc& doc) {
            doc.startDatum = ausJD(doc.startDatum.jd + tag, true);
            doc.datenBerechnen();
        };
        const Kalenderdatum alt = d.doc.startDatum;
        ASSERT_TRUE(d.starten());
        d.doc.zeitSchritt = 500;
        d.doc.laufzeit = 2500;
        d.doc.datenBerechnen();
        d.doc.tick();  // 3000 s: the continuation moves the calendar by a day
        ASSERT_EQ(d.stub.weiterAufrufe, 1);
        ASSERT_TRUE(d.doc.aufRechenzeitWarten(10000));
        const EphemeridenListe& e = *d.k->ephemeriden;
        ASSERT_GE(e.size(), 11u);
        // States before the batch keep their dates; those after it follow the new calendar.
        EXPECT_NEAR(e[2].datum.jd, uhr(alt, 2000, 1).welt.jd, 1e-9);
        EXPECT_NEAR(e[3].datum.jd, uhr(d.doc.startDatum, 3000, 1).welt.jd, 1e-9);
        EXPECT_NEAR(e[10].datum.jd, uhr(d.doc.startDatum, 10000, 1).welt.jd, 1e-9);
        // So the shown times after it find their states at once, whichever way the calendar moved.
        for (double t : {3000.0, 4500.0, 9999.0}) {
            SCOPED_TRACE(t);
            ASSERT_TRUE(zeigen(d.doc, t));
            EXPECT_NEAR(d.k->y, 100 * t, 1e-6);
            EXPECT_NEAR(d.k->datum.jd, d.doc.weltDatum.jd, 1e-9);
        }
    }
}
