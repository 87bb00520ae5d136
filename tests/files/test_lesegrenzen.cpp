// What the whole-file readers (sites, camera positions, configuration) do with hostile files:
// UTF-16, a stray 8-bit byte in UTF-8, files far too large, values far too long.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DateiHilfen.h"
#include "files/Beobachtungsorte.h"
#include "files/Dateien.h"
#include "files/Kamerapositionen.h"
#include "files/Konfiguration.h"
#include "model/Kodierung.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;

namespace {

class Lesegrenzen : public TempOrdner {
protected:
    // A sparse file of the given size that starts with kopf: large to read, no room on the disk.
    std::string riesig(const std::string& name, const std::string& kopf, std::uintmax_t groesse) {
        const std::string p = pfad(name);
        schreiben(p, kopf);
        std::filesystem::resize_file(p, groesse);
        return p;
    }
};

std::string utf16(const std::string& ascii) {
    std::string b = "\xFF\xFE";
    for (char c : ascii) b += std::string{c, '\0'};
    return b;
}

}  // namespace

// Each line decides its own encoding: one ISO 8859-1 byte no longer turns the UTF-8 of every
// other line into "MÃ¼nchen".
TEST(Kodierung, JedeZeileEntscheidetSelbst) {
    struct Fall {
        const char* name;
        std::string bytes, text;
    };
    const Fall faelle[] = {
        {"UTF-8 und eine Latin-1-Zeile", "M\xC3\xBCnchen;\r\nK\xF6ln;\r\n", "München;\r\nKöln;\r\n"},
        {"Latin-1 zuerst", "K\xF6ln;\n\xC3\x84quator\n", "Köln;\nÄquator\n"},
        {"ohne Zeilenende", "K\xF6ln", "Köln"},
        {"Byte-Order-Mark und Latin-1", "\xEF\xBB\xBFOrt\n\xE4\n", "Ort\nä\n"},
        {"nur ASCII", "Berlin;\r\n", "Berlin;\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(textDekodieren(f.bytes), f.text);
    }
}

TEST(Kodierung, LangeWerteWerdenFuerMeldungenGekuerzt) {
    EXPECT_EQ(textKuerzen("kurz"), "kurz");
    EXPECT_EQ(textKuerzen(std::string(200, 'x')), std::string(200, 'x'));
    EXPECT_EQ(textKuerzen(std::string(201, 'x')), std::string(200, 'x') + "…");
    // characters, not bytes: no umlaut is cut in half
    std::string umlaute;
    for (int i = 0; i < 300; ++i) umlaute += "ä";
    const std::string k = textKuerzen(umlaute);
    EXPECT_EQ(k.size(), 400u + std::string("…").size());
    EXPECT_TRUE(istGueltigesUtf8(k));
}

TEST_F(Lesegrenzen, Utf16WirdMitDerMeldungDesSkriptlesersAbgelehnt) {
    schreiben(pfad("orte.txt"), utf16("Berlin;  13.4;  52.5;\r\n"));
    Ortsliste orte;
    orte.orte.push_back({"bleibt", "1", "2"});
    EXPECT_EQ(orteLesen(pfad("orte.txt"), orte), utf16Meldung(pfad("orte.txt")));
    ASSERT_EQ(orte.orte.size(), 1u);  // nothing read, nothing to write back mangled

    schreiben(pfad("kamera.txt"), utf16(">Kameraposition< 1\r\n"));
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    EXPECT_EQ(kamerapositionenLaden(pfad("kamera.txt"), *ansichten.ansicht(1), doc, ansichten),
              utf16Meldung(pfad("kamera.txt")));
}

// The sites file keeps the names of a UTF-8 file with one stray 8-bit line as they were.
TEST_F(Lesegrenzen, OrteMitEinerLatin1Zeile) {
    schreiben(pfad("orte.txt"), "M\xC3\xBCnchen;  11.6;  48.1;\r\nK\xF6ln;  6.96;  50.9;\r\n");
    Ortsliste orte;
    ASSERT_EQ(orteLesen(pfad("orte.txt"), orte), "");
    ASSERT_EQ(orte.orte.size(), 2u);
    EXPECT_EQ(orte.orte[0].name, "München");
    EXPECT_EQ(orte.orte[1].name, "Köln");
}

// A file far larger than any of its kind is refused before a byte of it is read.
TEST_F(Lesegrenzen, ZuGrosseDateienWerdenVorDemLesenAbgelehnt) {
    const std::uintmax_t gib = std::uintmax_t{1} << 30;
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;

    const std::string orte = riesig("orte.txt", "Berlin;  13.4;  52.5;\r\n", gib / 2);
    Ortsliste liste;
    EXPECT_EQ(orteLesen(orte, liste), "Datei „" + orte + "“ ist zu groß (512,0 MB; höchstens 4,0 MB)");
    EXPECT_TRUE(liste.orte.empty());

    const std::string kamera = riesig("kamera.txt", ">Kameraposition< 1\r\n", gib);
    EXPECT_EQ(kamerapositionenLaden(kamera, *ansichten.ansicht(1), doc, ansichten),
              "Datei „" + kamera + "“ ist zu groß (1,0 GB; höchstens 16,0 MB)");

    const std::string ini = riesig("k.ini", "[Konfigurationsdatei Umlaufrechenwerk.exe]\r\nZeitIntervall ", gib);
    Konfiguration k;
    EXPECT_EQ(konfigurationLesen(ini, k, ansichten), "Datei „" + ini + "“ ist zu groß (1,0 GB; höchstens 1,0 MB)");

    // at the limit a file is still read
    std::string grenze;
    while (grenze.size() + 24 <= ORTE_DATEI_HOECHSTENS) grenze += "Ort;  1;  2;\r\n";
    schreiben(pfad("voll.txt"), grenze);
    EXPECT_EQ(orteLesen(pfad("voll.txt"), liste), "");
    EXPECT_EQ(liste.orte.size(), ORTE_HOECHSTENS);
}

// A faulty value of megabytes gives a message of one short line.
TEST_F(Lesegrenzen, FehlerzeileZeigtHoechstens200ZeichenDesWerts) {
    const std::string wert(10u << 20, '7');
    const std::string text = ">Kameraposition< 1\r\n>Erde< a\r\n>Mond< b\r\n>x" + wert + "< c\r\n";
    std::vector<CPosition> posen;
    const std::string m = kamerapositionenAusText(text, Kamera{}, posen);
    ASSERT_FALSE(m.empty());
    EXPECT_LT(m.size(), 400u) << m.substr(0, 400);
    EXPECT_NE(m.find("Zeile 4: x" + std::string(199, '7') + "…"), std::string::npos) << m.substr(0, 400);
}
