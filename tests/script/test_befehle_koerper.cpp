// "Planet", "SonnenSystem", "PlanetRotation" and "PlanetBeobachter".
#include <gtest/gtest.h>

#include <cmath>

#include "model/Konstanten.h"
#include "script/parser/Meldungen.h"
#include "test_befehle_hilfen.h"

namespace umw {
namespace {

using test::Befehle;
using test::obereGrenze;
using test::untereGrenze;

// The eight values are x, y, z, vx, vy, vz and mass. The document's time zone is copied to the
// body, and the start date J2000 is moved to universal time by subtracting zone/24 days: 2451545 −
// 0.125 for zone 3.
TEST(BefehlPlanet, LegtIntegriertenKoerperInAllenListenAn) {
    Befehle b;
    b.doc.zeitZone = 3;
    ASSERT_EQ(b.meldung("Planet, Klumpen, 1e11, 2e11, -3e11, 10, 20, 30, 2e24;"), "");
    massekoerper* k = b.koerper("Klumpen");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->x, 1e11);
    EXPECT_EQ(k->z, -3e11);
    EXPECT_EQ(k->vy, 20);
    EXPECT_EQ(k->masse, 2e24);
    // A sphere of density 5600 kg/m^3.
    EXPECT_NEAR(4.0 / 3.0 * PI * std::pow(k->radius, 3) * 5600, 2e24, 2e24 * 1e-12);
    EXPECT_EQ(k->art, ART_FREI);
    EXPECT_EQ(k->bewegungsArt, BEWEGUNG_INTEGRIERT);
    ASSERT_NE(k->ephemeriden, nullptr);
    EXPECT_TRUE(k->ephemeriden->empty());
    EXPECT_EQ(k->zeitZone, 3);
    EXPECT_NEAR(k->datum.jd, 2451545.0 - 3.0 / 24, 1e-9);  // the start date in universal time
    // A free body is drawn and labelled, but it is listed neither as a theory body nor as an
    // element body, and it does not switch the document to heliocentric.
    ASSERT_EQ(b.doc.gezeichneteKoerper.size(), 1u);
    ASSERT_EQ(b.doc.beschriftungen.size(), 1u);
    EXPECT_EQ(b.doc.gezeichneteKoerper[0], k);
    EXPECT_EQ(b.doc.beschriftungen[0], k);
    EXPECT_TRUE(b.doc.theorieKoerper.empty());
    EXPECT_TRUE(b.doc.elementKoerper.empty());
    EXPECT_FALSE(b.doc.heliozentrisch);
}

TEST(BefehlPlanet, MeldungenUndGrenzen) {
    struct Fall {
        const char* skript;
        std::string meldung;
    };
    // Mass runs from 1E-05 to 1E+40, and each coordinate and velocity component is bounded by
    // ±1E+40. The speed check works on the vector: 2.2e8 on two axes gives about 3.11e8 m/s, above
    // light speed, while 2.9e8 on one axis passes.
    const Fall faelle[] = {
        {"Planet, P, 0, 0, 0, 0, 0, 0, 1e-5;", ""},
        {"Planet, P, 0, 0, 0, 0, 0, 0, 0;", untereGrenze("1E-05")},
        {"Planet, P, 0, 0, 0, 0, 0, 0, 1e40;", ""},
        {"Planet, P, 0, 0, 0, 0, 0, 0, 1.1e40;", obereGrenze("1E+40")},
        {"Planet, P, -1e40, 0, 0, 0, 0, 0, 1;", ""},
        {"Planet, P, 0, 0, 2e40, 0, 0, 0, 1;", obereGrenze("1E+40")},
        {"Planet, P, 0, 0, 0, 0, -2e40, 0, 1;", untereGrenze("-1E+40")},
        {"Planet, P, 0, 0, 0, 2.9e8, 0, 0, 1;", ""},
        {"Planet, P, 0, 0, 0, 2.2e8, 2.2e8, 0, 1;",
         "resultierende Geschwindigkeit ist größer als Lichtgeschwindigkeit"},
        {"Planet, P, 0, 0, 0, 0, 0, 1;", "8 Parameter werden erwartet"},
        {"Planet, P, 0, 0, 0, 0, 0, 0, 1, 2;", "8 Parameter werden erwartet"},
        {"Planet, P, 0, 0, 1x, 0, 0, 0, 1;", meldung::KEINE_ZAHL},
        {"Planet, , 0, 0, 0, 0, 0, 0, 1;", meldung::LEERER_PARAMETER},
    };
    for (const Fall& f : faelle) {
        Befehle b;
        EXPECT_EQ(b.meldung(f.skript), f.meldung) << f.skript;
        // A refused command adds neither a body nor a label.
        EXPECT_EQ(b.doc.koerper.size(), f.meldung.empty() ? 1u : 0u) << f.skript;
        EXPECT_EQ(b.doc.beschriftungen.size(), b.doc.koerper.size()) << f.skript;
    }
}

TEST(BefehlPlanet, NeudefinitionMarkiertDenNamen) {
    Befehle b;
    const auto fehler =
        b.ausfuehren("Planet, A, 0,0,0, 0,0,0, 1;\nPlanet, A, 1,1,1, 0,0,0, 1;Planet, a, 1,1,1, 0,0,0, 1;");
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].meldung, "unerlaubte Neudefinition");
    // The error span covers exactly the one-character name, so an editor can mark it.
    EXPECT_EQ(fehler[0].parameterAnfang, 36);  // the second "A" (the line feed is dropped)
    EXPECT_EQ(fehler[0].parameterEnde, 37);
    EXPECT_EQ(b.doc.koerper.size(), 2u);  // names are case-sensitive
    // The refused redefinition leaves the first body's values as they were.
    EXPECT_EQ(b.doc.koerper[0]->x, 0);
}

TEST(BefehlPlanet, RelativZumKoerperBeimUebersetzen) {
    Befehle b;
    ASSERT_EQ(b.meldung("Planet, Erde, 1.5e11, 0, 0, 0, 29800, 0, 6e24;"), "");
    // With a relative body set, its position and velocity are added once while the line is
    // translated: x = 1.5e11 + 7e6, vy = 29800 + 7546.
    b.kontext.relativKoerper = b.koerper("Erde");
    ASSERT_EQ(b.meldung("Planet, Satellit, 7e6, 0, 0, 0, 7546, 0, 1000;"), "");
    // Moving the Earth later does not carry the satellite along.
    b.koerper("Erde")->x = 0;
    const massekoerper* s = b.koerper("Satellit");
    EXPECT_EQ(s->x, 1.5e11 + 7e6);
    EXPECT_EQ(s->vy, 29800 + 7546);

    // Below light speed alone, above it with the relative body's motion.
    b.koerper("Erde")->vy = 2e8;
    // The light-speed check uses the summed velocity: 2e8 + 1.5e8 = 3.5e8 m/s is refused, while
    // 1.5e8 alone passes.
    EXPECT_EQ(b.meldung("Planet, Schnell, 0, 0, 0, 0, 1.5e8, 0, 1;"),
              "resultierende Geschwindigkeit ist größer als Lichtgeschwindigkeit");
    EXPECT_EQ(b.koerper("Schnell"), nullptr);
    b.kontext.relativKoerper = nullptr;
    EXPECT_EQ(b.meldung("Planet, Schnell, 0, 0, 0, 0, 1.5e8, 0, 1;"), "");
}

TEST(BefehlPlanet, PolarUndZweiPositionen) {
    Befehle b;
    b.doc.karthesisch = false;
    // With karthesisch off, position and velocity are given as longitude, latitude, magnitude. 90,
    // 0, 1000 gives y = 1000, and 180, 0, 5 gives vx = -5. Latitude is bounded to ±90 and
    // longitude to ±360.
    ASSERT_EQ(b.meldung("Planet, P, 90, 0, 1000, 180, 0, 5, 1;"), "");
    const massekoerper* p = b.koerper("P");
    EXPECT_NEAR(p->x, 0, 1e-9);
    EXPECT_NEAR(p->y, 1000, 1e-9);
    EXPECT_NEAR(p->vx, -5, 1e-12);
    EXPECT_EQ(b.meldung("Planet, Q, 0, 91, 1000, 0, 0, 5, 1;"), obereGrenze("90"));
    EXPECT_EQ(b.meldung("Planet, Q, -361, 0, 1000, 0, 0, 5, 1;"), untereGrenze("-360"));

    // The velocity from two positions an interval apart, in both modes.
    b.kontext.pos1Pos2 = 10;
    ASSERT_EQ(b.meldung("Planet, R, 0, 0, 1000, 0, 0, 1100, 1;"), "");
    EXPECT_NEAR(b.koerper("R")->vx, 10, 1e-12);
    b.doc.karthesisch = true;
    ASSERT_EQ(b.meldung("Planet, S, 1, 2, 3, 1, 52, -7, 1;"), "");
    const massekoerper* s = b.koerper("S");
    EXPECT_EQ(s->x, 1);
    EXPECT_EQ(s->vx, 0);
    EXPECT_EQ(s->vy, 5);
    EXPECT_EQ(s->vz, -1);
}

TEST(BefehlPlanet, EinheitenSkalierenWerteUndGrenzen) {
    Befehle b;
    b.kontext.laengenFaktor = AE;
    b.kontext.geschwFaktor = 1000;
    ASSERT_EQ(b.meldung("Planet, P, 1, 0, 0, 0, 30, 0, 5;"), "");
    EXPECT_EQ(b.koerper("P")->x, AE);
    EXPECT_EQ(b.koerper("P")->vy, 30000);
    EXPECT_EQ(b.koerper("P")->masse, 5);  // masses are never scaled
    // Bounds are divided by the factor: 1E+40 / AE is about 6.68459E+28. A velocity of 3.1e5 km/s
    // becomes 3.1e8 m/s, above light speed.
    EXPECT_EQ(b.meldung("Planet, Q, 1e30, 0, 0, 0, 0, 0, 5;"), obereGrenze("6.68459E+28"));
    EXPECT_EQ(b.meldung("Planet, Q, 0, 0, 0, 0, 0, 3.1e5, 5;"),
              "resultierende Geschwindigkeit ist größer als Lichtgeschwindigkeit");
    // A negative factor turns the bounds round: every value is refused.
    b.kontext.laengenFaktor = -1;
    EXPECT_EQ(b.meldung("Planet, Q, 0, 0, 0, 0, 0, 0, 5;"), untereGrenze("1E+40"));
    // A factor of 0 lifts the bounds.
    b.kontext.laengenFaktor = 0;
    EXPECT_EQ(b.meldung("Planet, Q, 1e300, 0, 0, 0, 0, 0, 5;"), "");
    // The accepted 1e300 is multiplied by 0, so x is 0.
    EXPECT_EQ(b.koerper("Q")->x, 0);
}

// SonnenSystem takes its bodies from a built-in table and switches the document to heliocentric.
// Table bodies are drawn and labelled like free ones.
TEST(BefehlSonnenSystem, KoerperAusDerTabelle) {
    Befehle b;
    ASSERT_EQ(b.meldungen("SonnenSystem, Sonne; SonnenSystem, Erde; SonnenSystem, Merkur; SonnenSystem, Pluto;"
                          "SonnenSystem, Io; SonnenSystem, Uranus;")
                  .size(),
              0u);
    ASSERT_EQ(b.doc.koerper.size(), 6u);
    EXPECT_TRUE(b.doc.heliozentrisch);
    // Every body but the Sun perturbs under the heliocentric law.
    ASSERT_EQ(b.doc.theorieKoerper.size(), 5u);
    // The Sun, defined first, is not a theory body, so the Earth comes first in that list.
    EXPECT_EQ(b.doc.theorieKoerper[0]->name, "Erde");
    EXPECT_EQ(b.doc.gezeichneteKoerper.size(), 6u);
    EXPECT_EQ(b.doc.beschriftungen.size(), 6u);

    const massekoerper* sonne = b.koerper("Sonne");
    EXPECT_EQ(sonne->art, ART_SONNE);
    EXPECT_EQ(sonne->bewegungsArt, BEWEGUNG_THEORIE);
    EXPECT_EQ(sonne->masse, 1.989e30);
    EXPECT_EQ(sonne->massenVerhaeltnis, 1);
    EXPECT_EQ(sonne->texturNummer, 289);
    EXPECT_EQ(sonne->ephemeriden, nullptr);
    EXPECT_FALSE(sonne->hatBahnelemente);
    EXPECT_EQ(sonne->x, 0);
    EXPECT_EQ(sonne->vx, 0);

    const massekoerper* erde = b.koerper("Erde");
    EXPECT_EQ(erde->art, ART_ERDE);
    EXPECT_EQ(erde->radius, 6378140);
    EXPECT_EQ(erde->massenVerhaeltnis, 332946);
    EXPECT_EQ(erde->rotation, 360.9856235);
    EXPECT_EQ(erde->nullMeridian, 190.16);
    EXPECT_EQ(erde->polDeklination, 90);
    EXPECT_TRUE(erde->hatTextur);
    EXPECT_EQ(erde->texturNummer, 274);
    EXPECT_TRUE(erde->hatBeobachter);
    // The Earth gets observer slots 0 to 4, each preset to longitude 15, latitude 53, azimuth 0
    // and altitude 30.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(erde->beobachterLaenge[i], 15);
        EXPECT_EQ(erde->beobachterBreite[i], 53);
        EXPECT_EQ(erde->beobachterAzimut[i], 0);
        EXPECT_EQ(erde->beobachterHoehe[i], 30);
    }
    // Mean orbit at J2000 for drawing.
    EXPECT_TRUE(erde->hatBahnelemente);
    EXPECT_NEAR(erde->grosseHalbachse, 1.000001018, 1e-9);
    EXPECT_NEAR(erde->exzentrizitaet, 0.01670863, 1e-8);
    EXPECT_NEAR(erde->perihel, 102.937348, 1e-6);
    EXPECT_DOUBLE_EQ(erde->perihelAbstand, (1 - erde->exzentrizitaet) * erde->grosseHalbachse);
    EXPECT_EQ(erde->perihelZeit, J2000);

    const massekoerper* merkur = b.koerper("Merkur");
    EXPECT_NEAR(merkur->grosseHalbachse, 0.387098310, 1e-9);
    EXPECT_NEAR(merkur->inklination, 7.004986, 1e-6);
    EXPECT_NEAR(merkur->knoten, 48.330893, 1e-6);
    // The perihelion time is J2000 minus (252.250906 − 77.456119 − 48.330893) / 4.09237706363039,
    // about 30.9 days earlier.
    EXPECT_NEAR(merkur->perihelZeit, J2000 - (252.250906 - 77.456119 - 48.330893) / 4.09237706363039, 1e-5);
    EXPECT_FALSE(merkur->hatBeobachter);

    const massekoerper* pluto = b.koerper("Pluto");
    // Pluto's table entry gives a semi-major axis but zero eccentricity; Io has no orbit elements
    // at all.
    EXPECT_EQ(pluto->grosseHalbachse, 39.482);
    EXPECT_EQ(pluto->exzentrizitaet, 0);
    EXPECT_TRUE(pluto->hatBahnelemente);
    EXPECT_EQ(b.koerper("Io")->massenVerhaeltnis, 22248322148);
    EXPECT_FALSE(b.koerper("Io")->hatBahnelemente);
    EXPECT_EQ(b.koerper("Uranus")->polDeklination, -15.175);
    EXPECT_EQ(b.koerper("Uranus")->rotation, -501.1600928);
}

TEST(BefehlSonnenSystem, NeudefinitionUndFalscheNamen) {
    Befehle b;
    const std::string liste =
        "Parameter darf nur Sonne, einer der 9 Planeten, einer der 4 Galileischen Jupitermonde oder der Mond der "
        "Erde sein";
    EXPECT_EQ(b.meldung("SonnenSystem, Erde;"), "");
    // A second definition of a table body is refused; a name differing only in case is not in the
    // table.
    EXPECT_EQ(b.meldung("SonnenSystem, Erde;"), "unerlaubte Neudefinition");
    EXPECT_EQ(b.meldung("SonnenSystem, erde;"), liste);
    EXPECT_EQ(b.meldung("SonnenSystem, Ceres;"), liste);
    EXPECT_EQ(b.meldung("SonnenSystem, Erde, Mond;"), "1 Parameter wird erwartet");
    // A "Planet" of a table name blocks the table body, and the other way round.
    EXPECT_EQ(b.meldung("Planet, Mond, 0,0,0, 0,0,0, 1;"), "");
    // Table names and Planet names share one namespace, in both directions.
    EXPECT_EQ(b.meldung("SonnenSystem, Mond;"), "unerlaubte Neudefinition");
    EXPECT_EQ(b.meldung("Planet, Erde, 0,0,0, 0,0,0, 1;"), "unerlaubte Neudefinition");
    EXPECT_EQ(b.doc.koerper.size(), 2u);
}

TEST(BefehlPlanetRotation, SetztPolUndDrehung) {
    Befehle b;
    ASSERT_EQ(b.meldung("Planet, Kugel, 0,0,0, 0,0,0, 1e20;"), "");
    // The first angle accepts time notation; 24h 1m is 360.25 degrees, over the bound 360.
    EXPECT_EQ(b.meldung("PlanetRotation, Kugel, 24h 1m 0s, -45, 10, -2.5;"), obereGrenze("360"));
    EXPECT_EQ(b.meldung("PlanetRotation, Kugel, 30, -45, 10, -2.5;"), "");
    const massekoerper* k = b.koerper("Kugel");
    EXPECT_EQ(k->polRektaszension, 30);
    EXPECT_EQ(k->polDeklination, -45);
    EXPECT_EQ(k->nullMeridian, 10);
    EXPECT_EQ(k->rotation, -2.5);
    EXPECT_EQ(b.meldung("PlanetRotation, Kugel, 30, -45, 10, 2e6;"), obereGrenze("1E+06"));
    // Lookup is case-sensitive, and the refused command leaves the earlier values in place.
    EXPECT_EQ(b.meldung("PlanetRotation, kugel, 1, 2, 3, 4;"), "unbekannter Planet");
    EXPECT_EQ(k->polRektaszension, 30);
}

TEST(BefehlPlanetBeobachter, PlaetzeEinsBisVier) {
    struct Fall {
        const char* platz;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"1", ""}, {"4", ""}, {"5", obereGrenze("4")}, {"0", untereGrenze("1")}, {"2.5", meldung::KEINE_GANZZAHL},
    };
    for (const Fall& f : faelle) {
        Befehle b;
        ASSERT_EQ(b.meldung("Planet, Mars, 0,0,0, 0,0,0, 6e23;"), "");
        const std::string s = std::string("PlanetBeobachter, Mars, 137.4, -4.6, 180, 10, Rover, ") + f.platz + ";";
        EXPECT_EQ(b.meldung(s), f.meldung) << s;
        const massekoerper* k = b.koerper("Mars");
        EXPECT_EQ(k->beobachterLaenge[0], 0) << s;  // slot 0 is never set by the script
        // PlanetBeobachter fills a slot but never sets hatBeobachter, even on success.
        EXPECT_FALSE(k->hatBeobachter) << s;
        if (f.meldung.empty()) {
            const int n = std::atoi(f.platz);
            EXPECT_EQ(k->beobachterLaenge[n], 137.4);
            EXPECT_EQ(k->beobachterBreite[n], -4.6);
            EXPECT_EQ(k->beobachterAzimut[n], 180);
            EXPECT_EQ(k->beobachterHoehe[n], 10);
            EXPECT_EQ(k->beobachterName[n], "Rover");
        }
    }
    Befehle b;
    EXPECT_EQ(b.meldung("PlanetBeobachter, Mars, 1, 2, 3, 4, X, 1;"), "unbekannter Planet");
    // Mars is undefined here, yet the altitude bound of -20 is reported, so bounds are checked
    // before the planet is looked up.
    EXPECT_EQ(b.meldung("PlanetBeobachter, Mars, 1, 2, 3, -21, X, 1;"), untereGrenze("-20"));
}

TEST(BefehlNamen, DerLetzteKoerperGleichenNamensZaehlt) {
    // Loaders may create two bodies of one name; the commands then find the later one.
    Befehle b;
    // The bodies are pushed directly into the list, skipping the redefinition check, and they
    // differ only in x.
    for (int i = 0; i < 2; ++i)
        b.doc.koerper.push_back(std::make_unique<massekoerper>("Doppel", i, 0, 0, 0, 0, 0, 100, 1));
    ASSERT_EQ(b.meldung("PlanetRotation, Doppel, 1, 2, 3, 4;"), "");
    EXPECT_EQ(b.doc.koerper[0]->rotation, 0);
    EXPECT_EQ(b.doc.koerper[1]->rotation, 4);
}

}  // namespace
}  // namespace umw
