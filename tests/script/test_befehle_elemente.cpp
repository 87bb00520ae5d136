// "KleinPlanet", "Komet" and "ErdSatellit".
#include <gtest/gtest.h>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "test_befehle_hilfen.h"

namespace umw {
namespace {

using test::Befehle;
using test::obereGrenze;

TEST(BefehlKleinPlanet, ArtNachExzentrizitaet) {
    struct Fall {
        const char* e;
        int art;
    };
    const Fall faelle[] = {
        {"0", ART_ELLIPSE}, {"0.98", ART_ELLIPSE}, {"0.9800001", ART_PARABEL}, {"0.99", ART_PARABEL}};
    for (const Fall& f : faelle) {
        Befehle b;
        const std::string s =
            std::string("KleinPlanet, Ceres, 2.77, ") + f.e + ", 10.6, 73.6, 80.3, 2451500.5, 9.4e20;";
        ASSERT_EQ(b.meldung(s), "") << s;
        const massekoerper* k = b.koerper("Ceres");
        EXPECT_EQ(k->art, f.art) << s;
        EXPECT_EQ(k->grosseHalbachse, 2.77);
        EXPECT_DOUBLE_EQ(k->perihelAbstand, (1 - k->exzentrizitaet) * 2.77) << s;
    }
}

TEST(BefehlKleinPlanet, FelderListenUndPlatzierung) {
    Befehle b;
    // One accepted command fills the fields, makes the document heliocentric and adds the body to
    // the element, drawn and label lists, but not to the theory list.
    ASSERT_EQ(b.meldung("KleinPlanet, Vesta, 2.36, 0.089, 7.1, 151.2, 103.8, 2451545.0, 2.6e20;"), "");
    const massekoerper* k = b.koerper("Vesta");
    EXPECT_EQ(k->exzentrizitaet, 0.089);
    EXPECT_EQ(k->inklination, 7.1);
    EXPECT_EQ(k->perihel, 151.2);
    EXPECT_EQ(k->knoten, 103.8);
    EXPECT_EQ(k->perihelZeit, 2451545.0);
    EXPECT_EQ(k->masse, 2.6e20);
    EXPECT_GT(k->radius, 0);
    EXPECT_TRUE(k->hatBahnelemente);
    EXPECT_EQ(k->bewegungsArt, BEWEGUNG_ELEMENTE);
    EXPECT_EQ(k->ephemeriden, nullptr);
    EXPECT_TRUE(b.doc.heliozentrisch);
    ASSERT_EQ(b.doc.elementKoerper.size(), 1u);
    EXPECT_EQ(b.doc.elementKoerper[0], k);
    EXPECT_EQ(b.doc.gezeichneteKoerper.size(), 1u);
    EXPECT_EQ(b.doc.beschriftungen.size(), 1u);
    EXPECT_TRUE(b.doc.theorieKoerper.empty());

    // All parameters are read before the name is checked.
    EXPECT_EQ(b.meldung("KleinPlanet, Vesta, 2.36, 1.03, 7.1, 151.2, 103.8, 2451545.0, 2.6e20;"), obereGrenze("1.02"));
    // Valid values under a name already taken are refused.
    EXPECT_EQ(b.meldung("KleinPlanet, Vesta, 2.36, 0.1, 7.1, 151.2, 103.8, 2451545.0, 2.6e20;"),
              "unerlaubte Neudefinition");
    // The inclination is bounded by 180 degrees.
    EXPECT_EQ(b.meldung("KleinPlanet, Pallas, 2.77, 0.23, 181, 310, 173, 2451545.0, 2e20;"), obereGrenze("180"));
    // The bound on the perihelion time appears in the message as "3E+06".
    EXPECT_EQ(b.meldung("KleinPlanet, Pallas, 2.77, 0.23, 34, 310, 173, 3000001, 2e20;"), obereGrenze("3E+06"));
    // None of the refused commands adds a body.
    EXPECT_EQ(b.doc.koerper.size(), 1u);
}

TEST(BefehlKomet, HalbachseAusPerihelabstand) {
    struct Fall {
        const char* e;
        double a;
        int art;
    };
    // The semi-major axis is q/(1 − e): 1/0.5 = 2, 1/(−0.01) = −100 for e = 1.01. The parabola at
    // e = 1 is expected to get 0.
    const Fall faelle[] = {{"0.5", 2.0, ART_ELLIPSE}, {"1", 0.0, ART_PARABEL}, {"1.01", -100.0, ART_PARABEL}};
    for (const Fall& f : faelle) {
        Befehle b;
        const std::string s = std::string("Komet, K, 1, ") + f.e + ", 160, 110, 58, 2446470.5, 0;";
        ASSERT_EQ(b.meldung(s), "") << s;
        const massekoerper* k = b.koerper("K");
        EXPECT_EQ(k->perihelAbstand, 1) << s;
        EXPECT_NEAR(k->grosseHalbachse, f.a, 1e-9) << s;
        EXPECT_EQ(k->art, f.art) << s;
        EXPECT_EQ(k->masse, 0);
        EXPECT_EQ(k->radius, 0);  // a body without mass has no size
        EXPECT_EQ(b.doc.elementKoerper.size(), 1u);
    }
}

TEST(BefehlErdSatellit, BahnAusUmlaeufenProTag) {
    Befehle b;
    // The parameters are year, month and day of the epoch, inclination, node, eccentricity,
    // argument of perigee, mean anomaly, revolutions a day and radius.
    ASSERT_EQ(b.meldung("ErdSatellit, Sat, 2024, 3, 15.25, 51.6, 200, 0.001, 90, 30, 15, 5;"), "");
    const massekoerper* k = b.koerper("Sat");
    // 15 revolutions a day: about 6,945 km from the Earth's centre.
    EXPECT_NEAR(k->grosseHalbachse * AE, 6.945e6, 1e3);
    // 6.945e6 m divided by the astronomical unit gives about 4.6425e-5.
    EXPECT_NEAR(k->grosseHalbachse, 4.6425e-5, 1e-8);
    // The eccentricity of 0.001 puts the perigee at 0.999 times the semi-major axis.
    EXPECT_DOUBLE_EQ(k->perihelAbstand, 0.999 * k->grosseHalbachse);
    EXPECT_EQ(k->inklination, 51.6);
    EXPECT_EQ(k->knoten, 200);
    EXPECT_EQ(k->perihel, 90);
    // 30 degrees of mean anomaly at 5400 degrees a day lie 1/180 day after the perigee.
    EXPECT_NEAR(k->perihelZeit, kalenderZuJD(2024, 3, 15.25, true) - 30.0 / 5400.0, 1e-9);
    EXPECT_EQ(k->art, ART_ERDSATELLIT);
    EXPECT_EQ(k->bewegungsArt, BEWEGUNG_ELEMENTE);
    // Unlike a "KleinPlanet" body, a satellite is not flagged as having orbital elements.
    EXPECT_FALSE(k->hatBahnelemente);
    EXPECT_EQ(k->masse, 0);
    EXPECT_EQ(k->radius, 5);
    EXPECT_EQ(b.doc.elementKoerper.size(), 1u);
    EXPECT_TRUE(b.doc.heliozentrisch);

    EXPECT_EQ(b.meldung("ErdSatellit, Sat, 2024, 3, 15.25, 51.6, 200, 0.001, 90, 30, 15, 5;"),
              "unerlaubte Neudefinition");
    EXPECT_EQ(b.meldung("ErdSatellit, S2, 2024, 13, 15.25, 51.6, 200, 0.001, 90, 30, 15, 5;"), obereGrenze("12"));
    // An eccentricity of 1 is refused: the bound is 0.9999.
    EXPECT_EQ(b.meldung("ErdSatellit, S2, 2024, 3, 15.25, 51.6, 200, 1, 90, 30, 15, 5;"), obereGrenze("0.9999"));
    // A radius of 5e6 is within its bound.
    EXPECT_EQ(b.meldung("ErdSatellit, S2, 2024, 3, 15.25, 51.6, 200, 0.1, 90, 30, 15, 5e6;"), "");
    // The radius is never scaled by the length unit.
    b.kontext.laengenFaktor = 1000;
    EXPECT_EQ(b.meldung("ErdSatellit, S3, 2024, 3, 15.25, 51.6, 200, 0.1, 90, 30, 15, 5e6;"), "");
    // The radius stays 5e6 even with a length factor of 1000.
    EXPECT_EQ(b.koerper("S3")->radius, 5e6);
}

TEST(BefehlKleinPlanet, ImLaufFuerDieGezeigteZeit) {
    // A batch after "WeiterNach" creates the body for the shown instant, not for the start.
    Befehle b;
    b.doc.zeitZone = 2;
    // A run time of 86400 s puts the shown instant one day after the start.
    b.doc.laufzeit = 86400;
    ASSERT_EQ(b.meldung("KleinPlanet, Vesta, 2.36, 0.089, 7.1, 151.2, 103.8, 2451545.0, 2.6e20;"), "");
    // One day after 2451545.0, moved back two hours by zone 2.
    EXPECT_NEAR(b.koerper("Vesta")->datum.jd, 2451546.0 - 2.0 / 24, 1e-9);
    EXPECT_EQ(b.koerper("Vesta")->zeitZone, 2);
}

}  // namespace
}  // namespace umw
