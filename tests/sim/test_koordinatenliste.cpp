/*
 * Checks the text table from koordinatenListe: six header rows, then one tab-separated row per
 * body. The header rows are the frame, the start time, the elapsed time, the local current time,
 * the UTC Julian date and the column names. The call takes settings, units, the start date,
 * elapsed seconds, a time zone, the bodies and the Earth's position as the geocentric origin. The
 * cases cover cartesian and spherical columns, decimal and sexagesimal angles, precision, unit
 * scaling, and how origin, plane and equinox combine.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "astro/Kalender.h"
#include "astro/Zeittexte.h"
#include "sim/Koordinatenliste.h"

using namespace umw;

namespace {

// Splits a row at tabs. std::getline yields no final empty cell after a trailing tab.
std::vector<std::string> zellen(const std::string& zeile) {
    std::vector<std::string> z;
    std::stringstream s(zeile);
    std::string teil;
    while (std::getline(s, teil, '\t')) z.push_back(teil);
    return z;
}

struct Fixture {
    // The unequal velocity components let the geocentric test see that velocities are not made
    // relative.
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
    // 90000 s is one day and one hour, which gives the elapsed text and the local time one day
    // later at 13:00.
    const auto z = koordinatenListe(e, u, f.start, 90000.0, 1, f.liste, vektor(0, 0, 0));
    // The table has six header rows plus one row for the single body.
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0], "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");
    EXPECT_EQ(z[1], "Startzeit: " + datumText(f.start, true));
    EXPECT_EQ(z[2], "vergangen: 1 Tag(e) \t 01:00:00");
    EXPECT_EQ(z[3], "aktuell: 14.12.2026\t 13:00:00");
    EXPECT_EQ(z[4].rfind("Jul. Datum UTC:\t", 0), 0u);
    // The UTC Julian date is start.jd + 1.0. The 1 + 1/24 days elapsed lose 1/24 for time zone 1.
    // The offset 16 skips the label and its tab.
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
    // Precision 0 prints positions as whole numbers, and precision 1 switches to exponent form.
    // The body on +x has longitude 0, and its velocity along +y has velocity longitude 90. In
    // sexagesimal form longitudes use stundenText and latitudes use gradText.
    const Fall faelle[] = {
        {true, true, 0, {"Erde", "150000000000", "0", "0", "0", "30000", "0", "5000000000000000"}},
        {true, true, 1, {"Erde", "1.5E+11", "0", "0", "0", "30000", "0", "5E+15"}},
        {false, false, 1, {"Erde", "0", "0", "1.5E+11", "90", "0", "30000", "5E+15"}},
        {false,
         true,
         1,
         {"Erde", stundenText(0, 1), gradText(0, 1), "1.5E+11", stundenText(90, 1), gradText(0, 1), "30000", "5E+15"}},
        {false,
         true,
         2,
         {"Erde", stundenText(0, 2), gradText(0, 2), "1.5E+11", stundenText(90, 2), gradText(0, 2), "30000", "5E+15"}},
    };
    for (const auto& fall : faelle) {
        e.karthesisch = fall.karthesisch;
        e.sexagesimal = fall.sexagesimal;
        e.genauigkeit = fall.genau;
        const auto z = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(0, 0, 0));
        EXPECT_EQ(zellen(z[6]), fall.erwartet) << fall.karthesisch << fall.sexagesimal << fall.genau;
    }
    // 90 degrees shown as hours is 90 / 15 = 6 h.
    EXPECT_NE(stundenText(90, 1).find("6h"), std::string::npos);

    // Units divide positions and velocities.
    e.karthesisch = true;
    e.genauigkeit = 1;
    // Units divide the values: 1.5e11 m becomes 1 and 30000 m/s becomes 30. The mass is not
    // scaled.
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
    // With the Earth's own position as the origin, its coordinates become zero. Its velocity keeps
    // the heliocentric values -4000, 29000 and 12.
    const auto z = koordinatenListe(e, u, f.start, 0, 1, f.liste, vektor(f.erde.x, f.erde.y, f.erde.z));
    const auto c = zellen(z[6]);
    ASSERT_EQ(c.size(), 8u);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(std::stod(c[i]), 0.0, 1e-3) << c[i];
    EXPECT_NEAR(std::stod(c[4]), -4000, 1e-6);
    EXPECT_NEAR(std::stod(c[5]), 29000, 1e-6);
    EXPECT_NEAR(std::stod(c[6]), 12, 1e-6);
}

// Origin, plane and equinox act on the values in this order.
TEST(Koordinatenliste, BezugssystemeInDerListe) {
    const double r = 1.5e11;
    const double eps = 23.4392911;  // mean obliquity of J2000
    // The equinox direction of J2000 seen in J2100: right ascension and declination, and
    // longitude and latitude on the ecliptic of that date.
    const double alpha2100 = 1.28163, delta2100 = 0.55659;
    const double lambda2100 = 1.39728, beta2100 = 0.00122;
    struct Fall {
        bool geo, ekl, dat;
        vektor ort;
        double laenge, breite;
    };
    // In the ecliptic plane the equatorial +y direction turns by the obliquity about x, which
    // gives latitude -eps. The geocentric case subtracts the origin (2r, 0, 0) from (2r, r, 0),
    // leaving the same (0, r, 0) at distance r.
    const Fall faelle[] = {
        {false, false, false, vektor(0, r, 0), 90, 0},
        {false, true, false, vektor(0, r, 0), 90, -eps},
        {true, true, false, vektor(2 * r, r, 0), 90, -eps},  // the Earth stands at (2r, 0, 0)
        {false, false, true, vektor(r, 0, 0), alpha2100, delta2100},
        {false, true, true, vektor(r, 0, 0), lambda2100, beta2100},
    };
    const Kalenderdatum start = ausJD(2488070.0 + 1.0 / 24, true);  // J2100 in universal time, zone 1
    for (const auto& f : faelle) {
        massekoerper k{"K", f.ort.x, f.ort.y, f.ort.z, 0, 30000, 0, 1e20, 1e6};
        ListenEinstellungen e;
        e.geozentrisch = f.geo;
        e.ekliptikal = f.ekl;
        e.datumsAequinoktium = f.dat;
        e.karthesisch = false;
        e.sexagesimal = false;
        e.genauigkeit = 0;
        // The origin passed here matters only in the geocentric case.
        const auto z = koordinatenListe(e, ListenEinheiten{}, start, 0, 1, KoerperZeiger{&k}, vektor(2 * r, 0, 0));
        const auto c = zellen(z[6]);
        ASSERT_EQ(c.size(), 8u);
        const std::string fall = std::to_string(f.geo) + std::to_string(f.ekl) + std::to_string(f.dat);
        EXPECT_NEAR(std::stod(c[1]), f.laenge, 1e-4) << fall;
        EXPECT_NEAR(std::stod(c[2]), f.breite, 1e-4) << fall;
        EXPECT_NEAR(std::stod(c[3]), r, 1e-3) << fall;
        // The velocity stays heliocentric but turns with the plane.
        if (!f.dat) {
            EXPECT_NEAR(std::stod(c[4]), 90, 1e-9) << fall;
            EXPECT_NEAR(std::stod(c[5]), f.ekl ? -eps : 0, 1e-4) << fall;
        }
        EXPECT_NEAR(std::stod(c[6]), 30000, 1e-6) << fall;
    }
}

// Full precision with sexagesimal angles: the angle texts get their full form, numbers 20 digits.
TEST(Koordinatenliste, VolleGenauigkeitSexagesimal) {
    Fixture f;
    f.erde.x = 0;
    f.erde.y = 1.0 / 3.0 * 1e11;
    f.erde.z = 0;
    ListenEinstellungen e;
    e.geozentrisch = false;
    e.genauigkeit = 0;
    const auto z = koordinatenListe(e, ListenEinheiten{}, f.start, 0, 1, f.liste, vektor(0, 0, 0));
    const auto c = zellen(z[6]);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[1], stundenText(90, 0));
    // Precision 0 gives the longitude text a different, fuller form than precision 1.
    EXPECT_NE(c[1], stundenText(90, 1));
    // One third of 1e11 as a double, printed with 20 significant digits.
    EXPECT_EQ(c[3], "33333333333.333332062");
}
