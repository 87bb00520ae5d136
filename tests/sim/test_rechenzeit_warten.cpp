#include <gtest/gtest.h>

#include "sim/DocHilfen.h"

using namespace umw;
using namespace umw::test;

// The blocking wait returns once the thread got there, when it waits at the script's limit, or when it ended.
TEST(RechenzeitWarten, KehrtBeimZielAnDerGrenzeUndAmEndeZurueck) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc, 50);  // 50 intervals of 1000 s
    planet(doc, "A", 1.5e11, 30000, 1e24);
    doc.weiterZeit = 20000;
    ASSERT_TRUE(doc.laufVorbereiten());

    EXPECT_TRUE(doc.aufRechenzeitWarten(5000));
    EXPECT_GE(doc.rechenZeit(), 5000);

    // Held at the limit the wait returns even for a later time: only a new limit moves on.
    EXPECT_FALSE(doc.aufRechenzeitWarten(30000));
    EXPECT_EQ(doc.rechenZeit(), 20000);
    EXPECT_TRUE(doc.rechnetNoch());
    doc.rechenGrenzeSetzen(KEINE_ZEIT);
    EXPECT_TRUE(doc.aufRechenzeitWarten(30000));

    // Beyond the run's end the wait ends with the thread.
    EXPECT_FALSE(doc.aufRechenzeitWarten(1e9));
    EXPECT_FALSE(doc.rechnetNoch());
    EXPECT_EQ(doc.rechenZeit(), 50000);
}

TEST(RechenzeitWarten, OhneThreadSofort) {
    CumlaufrechenwerkDoc doc;
    EXPECT_FALSE(doc.aufRechenzeitWarten(1));
    kleinerLauf(doc);
    platzierterKoerper(doc, "Mars", BEWEGUNG_THEORIE);
    ASSERT_TRUE(doc.laufVorbereiten());
    EXPECT_FALSE(doc.aufRechenzeitWarten(1));
    EXPECT_TRUE(doc.aufRechenzeitWarten(0));
}
