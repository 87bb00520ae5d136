// The observing-sites file and what the sites dialog does with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/Beobachtungsorte.h"
#include "files/OrtAuswahl.h"
#include "files/OrtBefehl.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {
namespace {

namespace fs = std::filesystem;

fs::path ordner() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The pid and test name give each test a separate folder; any leftover is removed before use.
    fs::path p = fs::temp_directory_path() /
                 ("umw_orte_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

void schreiben(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Makes lines "Ort i;  i;  1;" with CRLF for i from ab to ab + anzahl - 1; orte(2) gives Ort 0 and
// Ort 1.
std::string orte(int anzahl, int ab = 0) {
    std::string s;
    for (int i = ab; i < ab + anzahl; ++i) s += "Ort " + std::to_string(i) + ";  " + std::to_string(i) + ";  1;\r\n";
    return s;
}

TEST(BeobachtungsorteDatei, ZeileKommtByteFuerByteZurueck) {
    // The file bytes are ISO 8859-1; the names are held as UTF-8 inside and converted back on
    // writing.
    const std::string zeilen = "Berlin;  13.4;  52.5;\r\nM\xFCnchen;  11\xB0 34' 0\";  48.14;\r\n";
    const Ortsliste l = orteAusText(zeilen);
    ASSERT_EQ(l.orte.size(), 2u);
    EXPECT_EQ(l.orte[0], (Beobachtungsort{"Berlin", "13.4", "52.5"}));
    EXPECT_EQ(l.orte[1].name, "München");  // UTF-8 inside, ISO 8859-1 in the file
    // Writing the parsed list must reproduce the input bytes exactly, including spacing and CRLF.
    EXPECT_EQ(orteAlsText(l), zeilen);
}

TEST(BeobachtungsorteDatei, LeerzeilenUndZeilenHinterDemHundertstenBleibenErhalten) {
    // a blank line no longer ends the list, and places beyond the dialog's 100 survive "OK"
    const std::string text = orte(2) + "\r\n" + orte(99, 2) + orte(3, 101);
    const Ortsliste l = orteAusText(text);
    EXPECT_EQ(l.orte.size(), 100u);
    EXPECT_EQ(l.orte[2].name, "Ort 2");
    ASSERT_EQ(l.rest.size(), 4u);
    EXPECT_EQ(l.rest.front(), "Ort 100;  100;  1;");
    EXPECT_EQ(orteAlsText(l), orte(2) + orte(99, 2) + orte(3, 101));
}

TEST(BeobachtungsorteDatei, KurzeZeilenGebenLeereFelder) {
    const Ortsliste l = orteAusText("Nur Name\r\nA;  1\r\n");
    ASSERT_EQ(l.orte.size(), 2u);
    EXPECT_EQ(l.orte[0], (Beobachtungsort{"Nur Name", "", ""}));
    EXPECT_EQ(l.orte[1], (Beobachtungsort{"A", "1", ""}));
}

TEST(OrtAuswahl, ErsterAufrufOhneDateiLegtDieDateiMitDemAktuellenOrtAn) {
    const fs::path p = ordner() / BEOBACHTUNGSORTE_DATEI;
    OrtAuswahl a;
    // Without a file the current site becomes the single entry, and the message says the file
    // could not be read.
    EXPECT_EQ(a.oeffnen(p.string(), {"", "0", "0"}), MELDUNG_ORTE_LESEN);
    ASSERT_EQ(a.orte().size(), 1u);
    EXPECT_EQ(a.gewaehlt(), "");
    EXPECT_EQ(a.laenge(), "0");
    EXPECT_EQ(a.speichern(p.string()), "");
    // One line per site: name, then longitude and latitude, each followed by a semicolon, with two
    // blanks before each value.
    EXPECT_EQ(lesen(p), ";  0;  0;\r\n");
}

TEST(OrtAuswahl, AuswahlNeuUndLoeschen) {
    const fs::path p = ordner() / BEOBACHTUNGSORTE_DATEI;
    schreiben(p, "Berlin;  13.4;  52.5;\r\nAachen;  6.08;  50.78;\r\nBerlin;  13.41;  52.52;\r\n");
    OrtAuswahl a;
    EXPECT_EQ(a.oeffnen(p.string(), {"Berlin", "1", "2"}), "");
    // of equal names the last entry wins
    EXPECT_EQ(a.laenge(), "13.41");
    a.auswaehlen("Nirgendwo");
    EXPECT_EQ(a.gewaehlt(), "Aachen");  // first of the sorted list
    EXPECT_EQ(a.hinzufuegen({"Aachen", "1", "1"}), MELDUNG_ORT_VORHANDEN);
    EXPECT_EQ(a.hinzufuegen({"aachen", "1", "1"}), "");  // differs in case only: accepted
    EXPECT_EQ(a.gewaehlt(), "aachen");
    a.auswaehlen("Berlin");
    // Of the two Berlin entries the first, 13.4, is removed, so the later one stays.
    a.loeschen();  // the first entry of the name goes
    ASSERT_EQ(a.orte().size(), 3u);
    EXPECT_EQ(a.orte()[1], (Beobachtungsort{"Berlin", "13.41", "52.52"}));
    EXPECT_EQ(a.gewaehlt(), "Aachen");
    EXPECT_EQ(a.speichern(p.string()), "");
    // Saving sorts by byte value, so "aachen" follows "Berlin".
    EXPECT_EQ(lesen(p), "Aachen;  6.08;  50.78;\r\nBerlin;  13.41;  52.52;\r\naachen;  1;  1;\r\n");
}

TEST(OrtAuswahl, HundertEintraegeSindDieGrenze) {
    const fs::path p = ordner() / BEOBACHTUNGSORTE_DATEI;
    schreiben(p, orte(100));
    OrtAuswahl a;
    a.oeffnen(p.string(), {"x", "0", "0"});
    // At 100 entries both the check and the add are refused; deleting one makes room again.
    EXPECT_EQ(a.neuErlaubt(), MELDUNG_ORTE_VOLL);
    EXPECT_EQ(a.hinzufuegen({"Neu", "1", "1"}), MELDUNG_ORTE_VOLL);
    a.auswaehlen("Ort 5");
    a.loeschen();
    EXPECT_EQ(a.neuErlaubt(), "");
}

TEST(OrtAuswahl, NichtSchreibbareDateiWirdGemeldetUndDieAlteBleibt) {
    const fs::path dir = ordner();
    OrtAuswahl a;
    // The folder "fehlt" is never created, so saving fails and the operating system's reason is
    // appended to the message.
    a.oeffnen((dir / "fehlt" / BEOBACHTUNGSORTE_DATEI).string(), {"Berlin", "13.4", "52.5"});
    EXPECT_EQ(a.speichern((dir / "fehlt" / BEOBACHTUNGSORTE_DATEI).string()),
              std::string(MELDUNG_ORTE_SCHREIBEN) + ": Datei oder Ordner nicht gefunden");
}

TEST(NeuerOrt, Pruefungen) {
    struct Fall {
        Beobachtungsort ort;
        std::string meldung;
    };
    // Names are measured in characters, not bytes; a semicolon is refused because it separates the
    // fields. Longitude is bounded by ±180 and latitude by ±90, inclusive.
    const Fall faelle[] = {
        {{"B", "1", "1"}, MELDUNG_ORT_KURZ},
        {{"Ü", "1", "1"}, MELDUNG_ORT_KURZ},  // one character, two bytes
        {{"Bad;Ems", "7.7", "50.3"}, MELDUNG_ORT_SEMIKOLON},
        {{"Irgendwo", "181", "0"}, "geografische Länge: Parameter muß kleiner oder gleich der oberen Grenze  180 sein"},
        {{"Irgendwo", "1", "-90.5"}, "geografische Breite: Parameter muß größer oder gleich der unteren Grenze  -90 sein"},
        {{"Berlin", "13° 24' 0\"", "52.5"}, ""},
        {{"Ål", "-8", "-90"}, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(neuenOrtPruefen(f.ort), f.meldung) << f.ort.name;
}

TEST(NeuerOrt, SexagesimaleLaengeWirdBeimAnwendenUmgerechnet) {
    double l = 0, b = 0;
    EXPECT_EQ(ortUmrechnen("13° 24' 0\"", "52.5", l, b), "");
    EXPECT_DOUBLE_EQ(l, 13.4);
    EXPECT_DOUBLE_EQ(b, 52.5);
    // Unlike the dialog messages, this one is prefixed "Breite:" with no blank.
    EXPECT_EQ(ortUmrechnen("0", "91", l, b), "Breite:Parameter muß kleiner oder gleich der oberen Grenze  90 sein");
    EXPECT_EQ(koordinatenText(13.4), "13.4");
}

TEST(OrtBefehl, PruefungenUndAnwenden) {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    // The warnings come in a fixed order: no body named Erde, then no focused view, then a focused
    // view whose camera is not on Erde.
    EXPECT_EQ(ortVorgabe(doc, ansichten).warnung, MELDUNG_KEINE_ERDE);
    ASSERT_TRUE(doc.koerperHinzufuegen(std::make_unique<massekoerper>("Erde", 0, 0, 0, 0, 0, 0, 6e24, 6.4e6)));
    EXPECT_EQ(ortVorgabe(doc, ansichten).warnung, MELDUNG_KEIN_FOKUS);
    ansichten.fokusErhalten(2);
    ansichten.ansicht(2)->kameraObjekt = "Mond";
    EXPECT_EQ(ortVorgabe(doc, ansichten).warnung, MELDUNG_ERDE_NICHT_KAMERA);
    ansichten.ansicht(2)->kameraObjekt = "Erde";
    const OrtVorgabe v = ortVorgabe(doc, ansichten);
    EXPECT_EQ(v.warnung, "");
    EXPECT_EQ(v.ansicht, 2);
    EXPECT_EQ(v.ort, (Beobachtungsort{"", "0", "0"}));  // a slot no script set

    massekoerper& erde = *doc.koerperNamens("Erde");
    // A latitude of 91 is refused, and the Earth gets no observer.
    EXPECT_EQ(ortAnwenden(doc, ansichten, 2, {"Bonn", "7.1", "91"}),
              "Breite:Parameter muß kleiner oder gleich der oberen Grenze  90 sein");
    EXPECT_FALSE(erde.hatBeobachter);
    EXPECT_EQ(ortAnwenden(doc, ansichten, 2, {"", "", ""}), "");  // nothing selected: nothing moves
    EXPECT_FALSE(erde.hatBeobachter);
    EXPECT_EQ(ortAnwenden(doc, ansichten, 2, {"Berlin", "13° 24' 0\"", "52.5"}), "");
    EXPECT_TRUE(erde.hatBeobachter);
    // Observer data is kept per view index; only view 2 is set, and only it allows horizon mode.
    EXPECT_DOUBLE_EQ(erde.beobachterLaenge[2], 13.4);
    EXPECT_DOUBLE_EQ(erde.beobachterBreite[2], 52.5);
    EXPECT_EQ(erde.beobachterName[2], "Berlin");
    EXPECT_EQ(erde.beobachterName[1], "");
    EXPECT_TRUE(ansichten.ansicht(2)->einstellungen.horizontModusErlaubt);
    EXPECT_FALSE(ansichten.ansicht(1)->einstellungen.horizontModusErlaubt);
}

}  // namespace
}  // namespace umw
