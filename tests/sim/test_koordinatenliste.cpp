#include <gtest/gtest.h>

#include <sstream>

#include "astro/Kalender.h"
#include "astro/Zeittexte.h"
#include "sim/Koordinatenliste.h"

using namespace umw;

namespace {

std::vector<std::string> zellen(const std::string& zeile) {
    std::vector<std::string> z;
    std::stringstream s(zeile);
    std::string teil;
    while (std::getline(s, teil, '\t')) z.push_back(teil);
    return z;
}

struct Fixture {
    massekoerper erde{"Erde", 1.5e11, 2e10, -3e9, -4000, 29000, 12, 5.9722e24, 6.378e6};
    KoerperZeiger liste{&erde};
    Kalenderdatum start = ausKalender(2026, 12, 13, 12, 0, 0, true);
};

}  // namespace

TEST(Koordinatenliste, KopfUndZeiten) {
    Fixture f;
    ListenEinstellungen e;
    e.geozentrisch = false;
    ListenEinheiten u;
    const auto z = koordinatenListe(e, u, f.start, 90000.0, 1, f.liste, vektor(0, 0, 0));
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0], "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");
    EXPECT_EQ(z[1], "Startzeit: " + datumText(f.start, true));
    EXPECT_EQ(z[2], "vergangen: 1 Tag(e) \t 01:00:00");
    EXPECT_EQ(z[3], "aktuell: 14.12.2026\t 13:00:00");
    EXPECT_EQ(z[4].rfind("Jul. Datum UTC:\t", 0), 0u);
    EXPECT_NEAR(std::stod(z[4].substr(16)), f.start.jd + 1.0, 1e-6);
    EXPECT_EQ(z[5], "Name\tLänge\tBreite\tEntfernung (m)\tv Länge\tv Breite\tV (m/s)\tMasse (kg)");

    e.geozentrisch = true;
    e.ekliptikal = true;
    e.datumsAequinoktium = true;
    e.karthesisch = true;
    u.laengeName = "AE";
    u.geschwindigkeitName = "km/s";
    const auto k = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(0, 0, 0));
    EXPECT_EQ(k[0], "Koordinatensystem: geozentrisch, ekliptikal, Äquinoktium des Datums ");
    EXPECT_EQ(k[5], "Name\tX (AE)\tY (AE)\tZ (AE)\tVx (km/s)\tVy (km/s)\tVz (km/s)\tMasse (kg)");
    e.karthesisch = false;
    e.sexagesimal = false;
    const auto d = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(0, 0, 0));
    EXPECT_EQ(d[5], "Name\tLänge (°)\tBreite(°)\tEntfernung (AE)\tv Länge (°)\tv Breite(°)\tV (km/s)\tMasse (kg)");
}

TEST(Koordinatenliste, ZeilenFormen) {
    Fixture f;
    f.erde.x = 1.5e11;
    f.erde.y = 0;
    f.erde.z = 0;
    f.erde.vx = 0;
    f.erde.vy = 30000;
    f.erde.vz = 0;
    f.erde.masse = 5e15;
    ListenEinstellungen e;
    e.geozentrisch = false;
    ListenEinheiten u;

    struct Fall {
        bool karthesisch, sexagesimal;
        int genau;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {true, true, 0, {"Erde", "150000000000", "0", "0", "0", "30000", "0", "5000000000000000"}},
        {true, true, 1, {"Erde", "1.5E+11", "0", "0", "0", "30000", "0", "5E+15"}},
        {false, false, 1, {"Erde", "0", "0", "1.5E+11", "90", "0", "30000", "5E+15"}},
        {false, true, 1, {"Erde", stundenText(0, 1), gradText(0, 1), "1.5E+11", stundenText(90, 1), gradText(0, 1),
                          "30000", "5E+15"}},
        {false, true, 2, {"Erde", stundenText(0, 2), gradText(0, 2), "1.5E+11", stundenText(90, 2), gradText(0, 2),
                          "30000", "5E+15"}},
    };
    for (const auto& fall : faelle) {
        e.karthesisch = fall.karthesisch;
        e.sexagesimal = fall.sexagesimal;
        e.genauigkeit = fall.genau;
        const auto z = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(0, 0, 0));
        EXPECT_EQ(zellen(z[6]), fall.erwartet) << fall.karthesisch << fall.sexagesimal << fall.genau;
    }
    EXPECT_NE(stundenText(90, 1).find("6h"), std::string::npos);

    // Units divide positions and velocities.
    e.karthesisch = true;
    e.genauigkeit = 1;
    u.laenge = 1.5e11;
    u.geschwindigkeit = 1000;
    const auto z = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(0, 0, 0));
    EXPECT_EQ(zellen(z[6]), (std::vector<std::string>{"Erde", "1", "0", "0", "0", "30", "0", "5E+15"}));
}

TEST(Koordinatenliste, GeozentrischDieErdeSelbst) {
    Fixture f;
    ListenEinstellungen e;
    e.karthesisch = true;
    ListenEinheiten u;
    const auto z = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(f.erde.x, f.erde.y, f.erde.z));
    const auto c = zellen(z[6]);
    ASSERT_EQ(c.size(), 8u);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(std::stod(c[i]), 0.0, 1e-3) << c[i];
    EXPECT_NEAR(std::stod(c[4]), -4000, 1e-6);
    EXPECT_NEAR(std::stod(c[5]), 29000, 1e-6);
    EXPECT_NEAR(std::stod(c[6]), 12, 1e-6);
}
