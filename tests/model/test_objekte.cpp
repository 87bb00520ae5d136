/*
 * Checks the model's data classes: the defaults the massekoerper constructor sets, and the thread
 * copy that shares its source's ephemerides. It also checks the perihelion distance that
 * bahnSetzen stores and the fields of CHimmelsObjekt and Bogen.
 */
#include <gtest/gtest.h>

#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/massekoerper.h"

using namespace umw;

TEST(Objekte, MassekoerperVorgaben) {
    massekoerper k("K", 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(k.art, 15);
    EXPECT_EQ(k.bewegungsArt, 2);
    for (double h : k.beobachterHoehe) EXPECT_EQ(h, 45);
    EXPECT_FALSE(k.markiert);
    EXPECT_TRUE(k.sichtbar);
    EXPECT_TRUE(k.nameSichtbar);
    EXPECT_EQ(k.zeitZone, 1);
    EXPECT_EQ(k.masse, 7);
    EXPECT_EQ(k.radius, 8);
    EXPECT_EQ(k.vz, 6);
    EXPECT_EQ(k.ax + k.ay + k.az + k.schubX + k.schubY + k.schubZ, 0);
    EXPECT_EQ(k.massenVerhaeltnis + k.schub + k.gasGeschwindigkeit + k.treibstoff + k.grosseHalbachse, 0);
    EXPECT_EQ(k.steuerModus, 0);
    EXPECT_EQ(k.ephemeriden, nullptr);
    EXPECT_EQ(k.kopie, nullptr);
    EXPECT_EQ(k.datum.jd, 0);
    EXPECT_FALSE(k.datum.gregorianisch);
}

TEST(Objekte, KopieTeiltEphemeriden) {
    massekoerper k("K", 1, 2, 3, 4, 5, 6, 7, 8);
    k.ephemeridenAnlegen();
    massekoerper anderer;
    k.kopie = &anderer;
    k.art = 19;
    k.treibstoff = 3;
    k.beobachterName[2] = "B";
    // The copy carries over art, treibstoff, the observer names and the name, but leaves kopie
    // empty and points at the same ephemerides container. An entry added through c therefore shows
    // in k, and destroying c leaves that container in place.
    auto c = massekoerper::kopieFuerThread(k);
    EXPECT_EQ(c->kopie, nullptr);
    EXPECT_EQ(c->ephemeriden, k.ephemeriden);
    EXPECT_TRUE(c->istKopie());
    EXPECT_FALSE(k.istKopie());
    EXPECT_EQ(c->art, 19);
    EXPECT_EQ(c->treibstoff, 3);
    EXPECT_EQ(c->beobachterName[2], "B");
    EXPECT_EQ(c->name, "K");
    c->ephemeriden->emplace_back();
    EXPECT_EQ(k.ephemeriden->size(), 1u);
    c.reset();  // the copy does not delete the shared states
    EXPECT_EQ(k.ephemeriden->size(), 1u);
}

TEST(Objekte, PerihelAbstand) {
    massekoerper k;
    k.bahnSetzen(2.5, 0.2);
    // 2.5 × (1 − 0.2) = 2.0, which matches the perihelion distance a(1 − e) for a semi-major axis
    // of 2.5 and an eccentricity of 0.2.
    EXPECT_DOUBLE_EQ(k.perihelAbstand, 2.0);
}

TEST(Objekte, HimmelsObjekteUndBogen) {
    CHimmelsObjekt h("M 31", 1, 2, 3, 3.4, 5, GALAXIE);
    EXPECT_EQ(h.typ, 2);
    EXPECT_TRUE(h.katalogZeile.empty());
    const double s[3] = {0, 0, 0}, i1[3] = {1, 0, 0}, i2[3] = {2, 1, 0}, e[3] = {3, 3, 3};
    Bogen b("B", s, i1, i2, e);
    // x2 takes the first coordinate of the end point e, and innenPunkt2 holds the second inner
    // point i2.
    EXPECT_EQ(b.x2, 3);
    EXPECT_EQ(b.innenPunkt2[1], 1);
    EXPECT_FALSE(b.markiert);
}
