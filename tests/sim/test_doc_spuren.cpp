/*
 * Checks the trail points that ticks record for bodies placed by theory. spurIntervall sets which
 * ticks take points. Each point copies its body as it stood before that tick moved it and is named
 * after that body. The list stops growing at a cap, and past it each tick first drops the oldest
 * points.
 */
#include <gtest/gtest.h>

#include "DocHilfen.h"

using namespace umw;
using namespace umw::test;

TEST(DocSpuren, DreiKoerperJedenTickBisZurGrenze) {
    CumlaufrechenwerkDoc doc;
    doc.spurIntervall = 1;
    for (const char* n : {"A", "B", "C"}) platzierterKoerper(doc, n, BEWEGUNG_THEORIE);
    for (int i = 0; i < 3334; ++i) doc.tick();
    // 3334 ticks of three bodies make 10002 points, the most the list keeps.
    ASSERT_EQ(doc.spurPunkte.size(), 10002u);
    EXPECT_EQ(doc.spurPunkte[0]->name, "Spurpunkt A");
    EXPECT_EQ(doc.spurPunkte[10001]->name, "Spurpunkt C");
    const AstroObject* viertens = doc.spurPunkte[3].get();

    doc.tick();  // drops the oldest set first
    ASSERT_EQ(doc.spurPunkte.size(), 10002u);
    EXPECT_EQ(doc.spurPunkte[0].get(), viertens);
    EXPECT_EQ(doc.spurPunkte[0]->name, "Spurpunkt A");
}

TEST(DocSpuren, IntervallUndStandDesVorigenTicks) {
    CumlaufrechenwerkDoc doc;
    doc.spurIntervall = 3;
    doc.zeitSchritt = 60;
    massekoerper& k = platzierterKoerper(doc, "Mond", BEWEGUNG_THEORIE);
    k.datum.jd = 12;
    k.zeitZone = 5;
    k.x = 3e10;
    doc.tick();
    ASSERT_EQ(doc.spurPunkte.size(), 1u);
    // Taken before the update: the date the body had before this tick.
    EXPECT_EQ(doc.spurPunkte[0]->datum.jd, 12);
    EXPECT_EQ(doc.spurPunkte[0]->zeitZone, 5);
    EXPECT_EQ(doc.spurPunkte[0]->x, 3e10);
    const double nachErstemTick = k.datum.jd;
    doc.tick();
    doc.tick();
    EXPECT_EQ(doc.spurPunkte.size(), 1u);
    doc.tick();
    ASSERT_EQ(doc.spurPunkte.size(), 2u);
    EXPECT_GT(doc.spurPunkte[1]->datum.jd, nachErstemTick);
    // The first tick set the body's zone to 1, replacing the 5 given by hand.
    EXPECT_EQ(doc.spurPunkte[1]->zeitZone, 1);
}
