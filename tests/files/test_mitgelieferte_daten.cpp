// Prüft die mitgelieferten Bahndateien und Beispielskripte an den festen Spalten,
// die die Lader lesen: eine verschobene Spalte oder ein umgewandeltes Zeilenende
// fiele sonst erst beim Laden im Programm auf.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// UMW_QUELLEN must come from the build, since none of the included headers defines it.
const std::string QUELLDATEN = std::string(UMW_QUELLEN) + "/data/";

// Reads in binary mode so CR LF reaches the checks unchanged; a file that cannot be opened yields
// an empty string, which the callers test for.
std::string dateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Zerlegt in Zeilen; jede Zeile muss mit CR LF enden, auch die letzte.
std::vector<std::string> crlfZeilen(const std::string& inhalt, const std::string& name) {
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    while (anfang < inhalt.size()) {
        size_t lf = inhalt.find('\n', anfang);
        if (lf == std::string::npos) {
            ADD_FAILURE() << name << ": letzte Zeile ohne Zeilenende";
            break;
        }
        if (lf == anfang || inhalt[lf - 1] != '\r') {
            ADD_FAILURE() << name << ": Zeile " << zeilen.size() + 1 << " endet nicht mit CR LF";
            return zeilen;
        }
        // The stored line has the CR removed, so column offsets in the callers count from the
        // first character of the line.
        zeilen.push_back(inhalt.substr(anfang, lf - 1 - anfang));
        anfang = lf + 1;
    }
    return zeilen;
}

// Trims spaces only, not tabs; a string of nothing but spaces becomes "".
std::string trimmen(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Wie die Lader: Feld ausschneiden, Leerzeichen am Ende entfernen, ganz als Zahl lesen.
bool zahlFeld(const std::string& zeile, size_t start, size_t laenge, double& wert) {
    // The whole field must lie inside the line; a short line fails rather than reading a partial
    // field.
    if (zeile.size() < start + laenge) return false;
    std::string feld = zeile.substr(start, laenge);
    // For an all-space field find_last_not_of gives npos, and npos + 1 wraps to 0, erasing
    // everything so the empty check below rejects it.
    feld.erase(feld.find_last_not_of(' ') + 1);
    if (feld.empty()) return false;
    char* ende = nullptr;
    wert = std::strtod(feld.c_str(), &ende);
    // Trailing text fails the field: "1.5x" stops at 'x'. Leading spaces are still accepted by
    // strtod.
    return *ende == '\0';
}

// Digits map to 0-9 and capital letters from 10 up ('A' is 65 - 55). For epoch "K24AB": K=20, 2, 4
// give year 2024, A=10 the month, B=11 the day.
int gepackterWert(char c) {
    return c <= '9' ? c - '0' : c - 55;
}

// The first character takes digits 0-9, A-Z as 10-35 and lowercase from 36 ('a' is 97 - 61), times
// 10000, plus the next four digits. For example, "A0001" gives 100001.
long gepackteNummer(const std::string& s) {
    int kopf = s[0] <= '9' ? s[0] - '0' : s[0] <= 'Z' ? s[0] - 55 : s[0] - 61;
    return kopf * 10000L + std::stol(s.substr(1, 4));
}

TEST(MitgelieferteDaten, KleinplanetenSpaltenWieMpcorb) {
    auto zeilen = crlfZeilen(dateiLesen(QUELLDATEN + "Kleinplaneten.txt"), "Kleinplaneten.txt");
    // Der Lader liest höchstens 3000 Zeilen; weniger hieße, das Werkzeug hat Daten verloren.
    ASSERT_EQ(zeilen.size(), 3000u);
    long vorherigeNummer = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        SCOPED_TRACE("Kleinplaneten.txt Zeile " + std::to_string(i + 1));
        // 170 characters make sure that the fixed columns and the name from column 166 on exist.
        ASSERT_GE(z.size(), 170u);

        std::string epoche = z.substr(20, 5);
        ASSERT_EQ(epoche.find(' '), std::string::npos);
        int jahr = 100 * gepackterWert(epoche[0]) + 10 * gepackterWert(epoche[1]) + gepackterWert(epoche[2]);
        EXPECT_TRUE(jahr >= 1900 && jahr <= 2100) << epoche;
        EXPECT_TRUE(gepackterWert(epoche[3]) >= 1 && gepackterWert(epoche[3]) <= 12) << epoche;
        EXPECT_TRUE(gepackterWert(epoche[4]) >= 1 && gepackterWert(epoche[4]) <= 31) << epoche;

        double m, w, knoten, inkl, e, n, a;
        // Each element lies in its own fixed column range. A shifted column makes a field contain
        // spaces or pieces of two numbers, and zahlFeld then fails.
        ASSERT_TRUE(zahlFeld(z, 26, 9, m) && zahlFeld(z, 37, 9, w) && zahlFeld(z, 48, 9, knoten) &&
                    zahlFeld(z, 59, 9, inkl) && zahlFeld(z, 70, 9, e) && zahlFeld(z, 80, 11, n) &&
                    zahlFeld(z, 92, 11, a))
            << z;
        for (double winkel : {m, w, knoten}) EXPECT_TRUE(winkel >= 0 && winkel < 360) << z;
        EXPECT_TRUE(inkl >= 0 && inkl <= 180) << z;
        EXPECT_TRUE(e >= 0 && e < 1) << z;
        // n und a müssen zusammenpassen: fängt vertauschte oder verschobene Spalten.
        ASSERT_GT(a, 0);
        // a und n sind gerundet (7 und 8 Nachkommastellen)
        double nAusA = 0.9856076686 / std::pow(a, 1.5);
        // The tolerance mixes an absolute 1e-8 with a relative 1e-6 to absorb the rounding of both
        // columns. For example, a = 4 gives 0.9856076686 / 8 ≈ 0.123201.
        EXPECT_NEAR(n, nAusA, 1e-8 + 1e-6 * nAusA) << z;

        // Lesbare Bezeichnung ab Spalte 166: "(Nummer) Name", Nummer wie die gepackte.
        EXPECT_EQ(z[165], ' ');
        std::string name = trimmen(z.substr(166));
        long nummer = gepackteNummer(z.substr(0, 5));
        std::string klammer = "(" + std::to_string(nummer) + ")";
        // rfind with position 0 tests only whether the name starts with "(nummer)".
        EXPECT_EQ(name.rfind(klammer, 0), 0u) << name;
        // Requires at least two characters past the bracket, so a name follows the number.
        EXPECT_GT(name.size(), klammer.size() + 1) << name;
        // Strictly increasing numbers also rule out duplicate lines.
        EXPECT_GT(nummer, vorherigeNummer);
        vorherigeNummer = nummer;
    }
}

TEST(MitgelieferteDaten, KometenSpaltenWieMpcListe) {
    auto zeilen = crlfZeilen(dateiLesen(QUELLDATEN + "Kometen.txt"), "Kometen.txt");
    ASSERT_GT(zeilen.size(), 900u);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        SCOPED_TRACE("Kometen.txt Zeile " + std::to_string(i + 1));
        ASSERT_GE(z.size(), 104u);

        // Periheldurchgang: Jahr 0-3, Monat 5-6 ganzzahlig, Tag 8-15 ohne Leerzeichen.
        std::string t = z.substr(14, 16);
        std::string tag;
        for (char c : t.substr(8)) {
            if (c != ' ') tag += c;
        }
        double jahr, monat, tagWert;
        // An empty day string fails, because zahlFeld rejects an empty field.
        ASSERT_TRUE(zahlFeld(t, 0, 4, jahr) && zahlFeld(t, 5, 2, monat) && zahlFeld(tag, 0, tag.size(), tagWert)) << z;
        EXPECT_EQ(jahr, std::floor(jahr));
        EXPECT_TRUE(monat >= 1 && monat <= 12 && monat == std::floor(monat)) << z;
        EXPECT_TRUE(tagWert >= 1 && tagWert < 32) << z;

        double q, e, w, knoten, inkl;
        ASSERT_TRUE(zahlFeld(z, 30, 9, q) && zahlFeld(z, 41, 8, e) && zahlFeld(z, 51, 8, w) &&
                    zahlFeld(z, 61, 8, knoten) && zahlFeld(z, 71, 8, inkl))
            << z;
        EXPECT_GT(q, 0);
        // The upper bound of 1.02 lets slightly hyperbolic orbits through.
        EXPECT_TRUE(e >= 0 && e <= 1.02) << z;
        EXPECT_TRUE(inkl >= 0 && inkl <= 180) << z;

        std::string name = trimmen(z.substr(102, 40));
        EXPECT_FALSE(name.empty());
    }
}

// Sums the digits of the first 68 characters and counts each '-' as 1; the result mod 10 must
// equal the digit in column 68.
int tlePruefziffer(const std::string& zeile) {
    int summe = 0;
    for (size_t i = 0; i < 68; ++i) {
        char c = zeile[i];
        if (c >= '0' && c <= '9') summe += c - '0';
        if (c == '-') summe += 1;
    }
    return summe % 10;
}

TEST(MitgelieferteDaten, SatellitenDreizeilig) {
    auto zeilen = crlfZeilen(dateiLesen(QUELLDATEN + "Satelliten.txt"), "Satelliten.txt");
    ASSERT_GT(zeilen.size(), 0u);
    ASSERT_EQ(zeilen.size() % 3, 0u);
    for (size_t i = 0; i < zeilen.size(); i += 3) {
        SCOPED_TRACE("Satelliten.txt Zeile " + std::to_string(i + 1));
        const std::string name = zeilen[i];
        const std::string& z1 = zeilen[i + 1];
        const std::string& z2 = zeilen[i + 2];
        // Eine leere Namenszeile beendet das Lesen vorzeitig.
        ASSERT_FALSE(trimmen(name).empty());
        // Both element lines must be exactly 69 characters, because the checksum sits at index 68.
        ASSERT_EQ(z1.size(), 69u) << z1;
        ASSERT_EQ(z2.size(), 69u) << z2;
        EXPECT_EQ(z1.substr(0, 2), "1 ");
        EXPECT_EQ(z2.substr(0, 2), "2 ");
        // Both lines of a group must carry the same catalogue number.
        EXPECT_EQ(z1.substr(2, 5), z2.substr(2, 5));
        EXPECT_EQ(tlePruefziffer(z1), z1[68] - '0') << z1;
        EXPECT_EQ(tlePruefziffer(z2), z2[68] - '0') << z2;

        double jahr, tag;
        // The epoch is a two-digit year and a day of the year with a fraction; the upper bound of
        // 367 allows day 366 in leap years.
        ASSERT_TRUE(zahlFeld(z1, 18, 2, jahr) && zahlFeld(z1, 20, 12, tag)) << z1;
        EXPECT_EQ(jahr, std::floor(jahr));
        EXPECT_TRUE(tag >= 1 && tag < 367) << z1;
    }
}

// Die Lader lehnen einen schon vorhandenen Körpernamen ab; das Beispielskript legt
// zusätzlich die Körper von "SonnenSystem" an.
TEST(MitgelieferteDaten, KoerpernamenEindeutig) {
    // The map is filled in advance with the bodies the example script creates, so a data file name
    // colliding with them is reported too.
    std::map<std::string, std::string> namen;
    for (const char* n : {"Sonne", "Merkur", "Venus", "Erde", "Mond", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun",
                          "Pluto", "Io", "Europa", "Ganymed", "Kallisto"})
        namen[n] = "SonnenSystem";
    auto eintragen = [&](const std::string& name, const std::string& wo) {
        // emplace leaves an existing entry alone and returns neu false, so the message names both
        // files that contain the name.
        auto [it, neu] = namen.emplace(name, wo);
        EXPECT_TRUE(neu) << "\"" << name << "\" in " << wo << " und " << it->second;
    };
    for (const auto& z : crlfZeilen(dateiLesen(QUELLDATEN + "Kleinplaneten.txt"), "Kleinplaneten.txt"))
        eintragen(trimmen(z.substr(166)), "Kleinplaneten.txt");
    for (const auto& z : crlfZeilen(dateiLesen(QUELLDATEN + "Kometen.txt"), "Kometen.txt"))
        eintragen(trimmen(z.substr(102, 40)), "Kometen.txt");
    auto sat = crlfZeilen(dateiLesen(QUELLDATEN + "Satelliten.txt"), "Satelliten.txt");
    for (size_t i = 0; i < sat.size(); i += 3) eintragen(trimmen(sat[i]), "Satelliten.txt");
}

// Skripte sind ISO 8859-1 mit CR LF: ein als UTF-8 gespeichertes "°" oder "ü" wäre
// im Editor zwei falsche Zeichen.
void skriptFormPruefen(const std::string& datei) {
    std::string inhalt = dateiLesen(QUELLDATEN + datei);
    ASSERT_FALSE(inhalt.empty()) << datei;
    // Called only for its failure reports about line endings; the lines it returns are not needed.
    crlfZeilen(inhalt, datei);
    for (size_t i = 0; i + 1 < inhalt.size(); ++i) {
        unsigned char a = inhalt[i], b = inhalt[i + 1];
        // Flags a 0xC2 or 0xC3 byte followed by a byte from 0x80 to 0xBF, the form UTF-8 gives to
        // characters such as "°" or "ü".
        EXPECT_FALSE((a == 0xC2 || a == 0xC3) && b >= 0x80 && b <= 0xBF) << datei << ": UTF-8-Folge an Byte " << i;
    }
}

TEST(MitgelieferteDaten, BeispielskripteLatin1MitCrLf) {
    skriptFormPruefen("Beispiel.umw");
    skriptFormPruefen("Kleinplaneten.umw");
}

// Befehle ohne Kommentare, in Felder zerlegt (grob wie der Übersetzer).
std::vector<std::vector<std::string>> befehle(std::string text) {
    // Removes each // up to the end of its line and keeps the newline; with no newline left, find
    // returns npos and erase cuts to the end of the text.
    for (size_t p; (p = text.find("//")) != std::string::npos;) text.erase(p, text.find('\n', p) - p);
    std::vector<std::vector<std::string>> ergebnis;
    std::stringstream s(text);
    // Commands end at ';' and fields at ','. CR, LF and tab become spaces, so a command spread
    // over several lines still trims to clean fields.
    for (std::string befehl; std::getline(s, befehl, ';');) {
        std::vector<std::string> felder;
        std::stringstream f(befehl);
        for (std::string feld; std::getline(f, feld, ',');) {
            for (char& c : feld) {
                if (c == '\r' || c == '\n' || c == '\t') c = ' ';
            }
            felder.push_back(trimmen(feld));
        }
        // Drops empty commands, such as the text after the last ';'.
        if (!felder.empty() && !felder[0].empty()) ergebnis.push_back(felder);
    }
    return ergebnis;
}

TEST(MitgelieferteDaten, KleinplanetenSkriptLaedtAlleDreiDateien) {
    std::map<std::string, std::string> geladen;
    for (const auto& b : befehle(dateiLesen(QUELLDATEN + "Kleinplaneten.umw"))) {
        if (b[0] != "KleinPlanetenLaden" && b[0] != "KometenLaden" && b[0] != "ErdSatellitenLaden") continue;
        // Each load command needs exactly three fields: name, file and mode.
        ASSERT_EQ(b.size(), 3u) << b[0];
        EXPECT_TRUE(b[2] == "tolerant" || b[2] == "streng") << b[2];
        // A later command of the same name overwrites the earlier entry, so only the last load of
        // each kind is checked.
        geladen[b[0]] = b[1];
    }
    EXPECT_EQ(geladen["KleinPlanetenLaden"], "Kleinplaneten.txt");
    EXPECT_EQ(geladen["KometenLaden"], "Kometen.txt");
    EXPECT_EQ(geladen["ErdSatellitenLaden"], "Satelliten.txt");
}

TEST(MitgelieferteDaten, LiegenImProgrammordner) {
    for (const char* datei :
         {"Kleinplaneten.txt", "Kometen.txt", "Satelliten.txt", "Beispiel.umw", "Kleinplaneten.umw"}) {
        // UMW_PROGRAMMORDNER also comes from the build. A missing copy reads as empty and fails
        // the next check.
        std::string kopie = dateiLesen(std::string(UMW_PROGRAMMORDNER) + "/" + datei);
        EXPECT_FALSE(kopie.empty()) << datei << " fehlt im Programmordner";
        // The copy must match byte for byte, so a copy with converted line endings fails here.
        EXPECT_EQ(kopie, dateiLesen(QUELLDATEN + datei)) << datei;
    }
}

}  // namespace
