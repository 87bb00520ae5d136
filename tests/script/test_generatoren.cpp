// Script text written by the generators, read back by the translator.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/Linie.h"
#include "model/massekoerper.h"
#include "script/Generatoren.h"
#include "script/UebersetzerHilfen.h"

namespace umw {
namespace {

size_t vorkommen(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

TEST(Generatoren, BeispielUebersetztAlleNeunBefehle) {
    test::Skript s;
    ASSERT_TRUE(s.uebersetzen(BEISPIEL_SKRIPT));
    EXPECT_TRUE(s.meldungen().empty());
    EXPECT_EQ(s.ue.ohneFehler(), 9);
    EXPECT_EQ(s.doc.koerper.size(), 3u);
}

TEST(Generatoren, PlanetbefehlGibtDenZustandWiederUndMasseNullWirdEins) {
    test::Skript quelle;
    ASSERT_TRUE(quelle.uebersetzen("Planet, Sonde, 1.25e11, -3, 0.1, 29780.5, 1e-3, -7, 0;\n"
                                   "KleinPlanet, Ceres, 2.77, 0.0785, 10.6, 73.6, 80.3, 2459600.5, 0;\n"));
    // "Planet" refuses mass 0: that command failed, the minor planet has mass 0
    std::string meldung;
    const std::string ceres = planetBefehl(quelle.doc, "Ceres", meldung);
    EXPECT_EQ(meldung, "");
    EXPECT_NE(ceres.find(", 1;\r\n"), std::string::npos) << ceres;
    EXPECT_EQ(planetBefehl(quelle.doc, "Vesta", meldung), "");
    EXPECT_EQ(meldung, MELDUNG_KEIN_KOERPER);
    // A body at rest with its impulses negated: no "-0".
    massekoerper ruhend("Sonne", 0, 0, 0, -0.0, -0.0, -0.0, 2e30, 7e8);
    EXPECT_EQ(planetBefehl(ruhend), "Planet,Sonne, 0, 0, 0, 0, 0, 0, 2e+30;\r\n");

    const massekoerper* c = quelle.doc.koerper.back().get();
    test::Skript ziel;
    ASSERT_TRUE(ziel.uebersetzen(ceres));
    ASSERT_TRUE(ziel.meldungen().empty()) << ziel.meldungen().front();
    const massekoerper* k = ziel.doc.koerper.back().get();
    // sixteen significant digits
    EXPECT_NEAR(k->x, c->x, std::fabs(c->x) * 1e-15);
    EXPECT_NEAR(k->vz, c->vz, std::fabs(c->vz) * 1e-15 + 1e-300);
    EXPECT_EQ(k->masse, 1.0);
}

TEST(Generatoren, InitbefehleZweimalStehenZweimalDavor) {
    const std::string text = initBefehle() + initBefehle() + "Planet,A,0,0,0,0,0,0,1;\r\n";
    EXPECT_EQ(vorkommen(text, "KameraWinkel,90,1;"), 2u);
    test::Skript s;
    ASSERT_TRUE(s.uebersetzen(text));
    EXPECT_TRUE(s.meldungen().empty()) << s.meldungen().front();
}

// Appended behind a script that counts in km and polar coordinates relative to the Earth, the
// generated commands still mean metres and cartesian values.
TEST(Generatoren, AngehaengteBefehleSetzenIhrenZusammenhang) {
    const std::string skript =
        "Planet, Erde, 1e11, 0, 0, 0, 0, 0, 6e24;\nEinheiten, s, 1, km, 1000, km/s, 1000;\n"
        "Relativ, Erde;\nPolar;\nPos1Pos2, 10;\n";
    const std::string befehl = "Planet,Sonde, 7000000, 0, 0, 0, 7500, 0, 1000;\r\n";
    test::Skript s;
    ASSERT_TRUE(s.uebersetzen(planetBefehleAnhaengen(skript, befehl)));
    ASSERT_TRUE(s.meldungen().empty()) << s.meldungen().front();
    const massekoerper* sonde = s.doc.koerper.back().get();
    EXPECT_EQ(sonde->name, "Sonde");
    EXPECT_DOUBLE_EQ(sonde->x, 7e6);
    EXPECT_DOUBLE_EQ(sonde->vy, 7500);
    // an empty script needs no block
    EXPECT_EQ(planetBefehleAnhaengen("", befehl), befehl);
}

std::unique_ptr<Linie> linie(const std::string& name, double x1, double y1, double z1, double x2, double y2,
                             double z2) {
    return std::make_unique<Linie>(name, x1, y1, z1, x2, y2, z2);
}

// The angle texts of the line tool are read back by the parser to the drawn points.
TEST(Linienwerkzeug, WinkeltexteWerdenZurueckGelesen) {
    test::Skript s;
    ASSERT_TRUE(s.uebersetzen("Karthesisch;\n"));
    const double r = 1e20;
    s.doc.linien.push_back(linie("a", -r, 0, 0, 0, 0, r));  // 12 hours; +90 degrees
    s.doc.linien.push_back(linie("b", r * 0.3, r * 0.4, -r * 0.2, r * 0.01, -r, r * 0.5));
    LinienZaehler zaehler;
    const std::string text = zaehler.uebernehmen(s.doc, "", true);
    EXPECT_NE(text.find("\r\nPolar;\r\n"), std::string::npos);
    EXPECT_NE(text.find("Linie,a,  12h  0m  0s,"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 14), "Karthesisch;\r\n");  // the script's mode again

    test::Skript zurueck;
    ASSERT_TRUE(zurueck.uebersetzen(text));
    ASSERT_TRUE(zurueck.meldungen().empty()) << zurueck.meldungen().front() << "\n" << text;
    ASSERT_EQ(zurueck.doc.linien.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Linie& a = *s.doc.linien[i];
        const Linie& b = *zurueck.doc.linien[i];
        // seconds with two significant digits: within about a second of arc
        EXPECT_NEAR(b.x / r, a.x / r, 1e-4);
        EXPECT_NEAR(b.y / r, a.y / r, 1e-4);
        EXPECT_NEAR(b.z / r, a.z / r, 1e-4);
        EXPECT_NEAR(b.x2 / r, a.x2 / r, 1e-4);
        EXPECT_NEAR(b.y2 / r, a.y2 / r, 1e-4);
        EXPECT_NEAR(b.z2 / r, a.z2 / r, 1e-4);
    }
}

// Deleting a line must not stop the next drawn line from being transferred.
TEST(Linienwerkzeug, UebertrageneLinienWerdenGemerktNichtGezaehlt) {
    test::Skript s;
    ASSERT_TRUE(s.uebersetzen("Linie, Skript, 1, 0, 0, 0, 1, 0;\n"));
    LinienZaehler zaehler;
    zaehler.zuruecksetzen(s.doc);  // after the translation: the script's own line is transferred
    s.doc.linien.push_back(linie("eins", 1, 0, 0, 0, 1, 0));
    s.doc.linien.push_back(linie("zwei", 1, 0, 0, 0, 0, 1));
    std::string text = zaehler.uebernehmen(s.doc, "", false);
    EXPECT_EQ(vorkommen(text, "Linie,"), 2u);
    EXPECT_EQ(vorkommen(text, "Linie,Skript"), 0u);
    s.doc.linien.erase(s.doc.linien.begin());  // the line tool deletes a line
    s.doc.linien.push_back(linie("drei", 0, 1, 0, 0, 0, 1));
    text = zaehler.uebernehmen(s.doc, "", false);
    EXPECT_EQ(vorkommen(text, "Linie,"), 1u);
    EXPECT_EQ(vorkommen(text, "Linie,drei"), 1u);
    // nothing new: the script still gains the mode line
    text = zaehler.uebernehmen(s.doc, "x;", false);
    EXPECT_EQ(vorkommen(text, "Linie,"), 0u);
    EXPECT_NE(text.find("Polar;"), std::string::npos);
}

}  // namespace
}  // namespace umw
