// The bundled observing sites and the configuration of the first start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "files/Konfiguration.h"

namespace {

const std::string DATEN = std::string(UMW_QUELLEN) + "/data/";

std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string trimmen(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool zahlIn(const std::string& text, double min, double max) {
    char* ende = nullptr;
    const double w = std::strtod(text.c_str(), &ende);
    return !text.empty() && *ende == '\0' && w >= min && w <= max;
}

// Each line is read as the sites dialog reads it (three fields before ";", trimmed) and
// written back in the program's form; the file must come out unchanged, byte for byte.
TEST(Beobachtungsorte, JedeZeileKommtUnveraendertZurueck) {
    const std::string inhalt = lesen(DATEN + "Beobachtungsorte.txt");
    ASSERT_FALSE(inhalt.empty());
    std::string geschrieben;
    std::set<std::string> namen;
    size_t anfang = 0, zeilen = 0;
    while (anfang < inhalt.size()) {
        const size_t ende = inhalt.find("\r\n", anfang);
        ASSERT_NE(ende, std::string::npos) << "letzte Zeile ohne CR LF";
        const std::string zeile = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 2;
        ++zeilen;
        ASSERT_FALSE(zeile.empty()) << "eine Leerzeile beendet das Lesen (Zeile " << zeilen << ")";
        std::string feld[3];
        size_t p = 0;
        for (std::string& f : feld) {
            const size_t s = zeile.find(';', p);
            ASSERT_NE(s, std::string::npos) << zeile;
            f = trimmen(zeile.substr(p, s - p));
            p = s + 1;
        }
        EXPECT_EQ(p, zeile.size()) << zeile;
        EXPECT_GE(feld[0].size(), 2u) << zeile;
        EXPECT_LE(feld[0].size(), 30u) << zeile;
        EXPECT_TRUE(namen.insert(feld[0]).second) << "doppelter Name " << feld[0];
        EXPECT_TRUE(zahlIn(feld[1], -180, 180)) << zeile;
        EXPECT_TRUE(zahlIn(feld[2], -90, 90)) << zeile;
        geschrieben += feld[0] + ";  " + feld[1] + ";  " + feld[2] + ";\r\n";
    }
    // The list holds 100; a fresh install leaves room for the user's own places ("Neu...").
    EXPECT_GE(zeilen, 50u);
    EXPECT_LE(zeilen, 70u);
    EXPECT_EQ(geschrieben, inhalt);
    // ISO 8859-1: "München" with one byte for the umlaut
    EXPECT_NE(inhalt.find("M\xFCnchen;  11.58;  48.14;\r\n"), std::string::npos);
    EXPECT_EQ(inhalt.rfind("Berlin;  13.41;  52.52;\r\n", 0), 0u);
}

TEST(StartKonfiguration, ZeigtDenHimmelSofortInEinerAnsicht) {
    umw::Konfiguration k;
    umw::AnsichtenVerwaltung ansichten;
    EXPECT_EQ(umw::konfigurationLesen(DATEN + "Umlaufrechenwerk.ini", k, ansichten), "");
    EXPECT_TRUE(k.simulationStaendigAnzeigen);
    EXPECT_EQ(ansichten.werte.ansichten, 1);
    EXPECT_DOUBLE_EQ(ansichten.werte.minimalSternHelligkeitDarstellung, 6.5);
    // only the brightest stars carry their names, or 8,900 labels would cover the sky
    EXPECT_LE(ansichten.werte.minimalSternHelligkeitName, 2.0);
    const umw::AnsichtEinstellungen& eins = ansichten.ansicht(1)->einstellungen;
    EXPECT_TRUE(eins.anzeigeSternBilder);
    EXPECT_TRUE(eins.horizontModusErlaubt);
}

}  // namespace
