// "Zeit eingeben..." with another zone: the integrated bodies and those on theory orbits must
// still be shown at one and the same universal instant.

#include <gtest/gtest.h>

#include "DocHilfen.h"

using namespace umw;
using namespace umw::test;

namespace {

struct Lauf {
    CumlaufrechenwerkDoc doc;
    massekoerper* a = nullptr;
    massekoerper* mars = nullptr;
    Lauf() {
        kleinerLauf(doc);
        a = &planet(doc, "A", 1e7, 300, 1e3);
        mars = &platzierterKoerper(doc, "Mars", BEWEGUNG_THEORIE);
        EXPECT_TRUE(doc.laufVorbereiten());
        EXPECT_TRUE(warteAufThread(doc));
    }
};

}  // namespace

TEST(ZeitzoneWechsel, IntegrierteUndTheoriekoerperBleibenGleichzeitig) {
    Lauf mez, andere;
    mez.doc.laufzeit = 20000;
    mez.doc.datenBerechnen();
    ASSERT_TRUE(mez.doc.zustandAktualisieren());

    // The same instant entered as local time of zone 5.
    Kalenderdatum lokal = mez.doc.lokalDatum;
    lokal.jd += 4.0 / 24;
    andere.doc.zeitSetzen(lokal, 5);
    ASSERT_TRUE(andere.doc.zustandAktualisieren());

    EXPECT_NEAR(andere.doc.weltDatum.jd, mez.doc.weltDatum.jd, 1e-9);
    EXPECT_NEAR(andere.doc.laufzeit, 20000, 1e-3);
    EXPECT_NEAR(andere.mars->x, mez.mars->x, 1.0);
    // Before, the thread's states were read four hours later than the theory bodies were placed.
    EXPECT_NEAR(andere.a->x, mez.a->x, 0.1);  // the clock resolves some 40 us at this JD
    EXPECT_NEAR(andere.a->y, mez.a->y, 0.1);
    EXPECT_NEAR(andere.a->datum.jd, andere.mars->datum.jd, 1e-9);
    EXPECT_EQ(andere.a->zeitZone, 5);
}
