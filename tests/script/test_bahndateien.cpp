// Reading of minor-planet, comet and two-line-element files into element records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "script/Bahndateien.h"
#include "script/BahndateienFelder.h"
#include "test_bahndateien_zeilen.h"

namespace umw {
namespace {

using namespace test;

// Folder of the shipped data files, with a trailing slash so file names can be appended directly.
const std::string DATEN = std::string(UMW_QUELLEN) + "/data/";

// Message texts in order, so a whole message list is compared in one EXPECT_EQ.
std::vector<std::string> texte(const BahnDateiErgebnis& r) {
    std::vector<std::string> t;
    for (const auto& m : r.meldungen) t.push_back(m.text);
    return t;
}

// Record names in file order, to see which lines were kept or skipped.
std::vector<std::string> namen(const BahnDateiErgebnis& r) {
    std::vector<std::string> n;
    for (const auto& d : r.datensaetze) n.push_back(d.name);
    return n;
}

// A field counts as a number only if all of it is consumed. Surrounding blanks are allowed; a
// comma, an inner blank, a double sign, hex, nan, inf or an overflow like 1e999 all fail, whatever
// the locale.
TEST(BahnFelder, ZahlLiestGanzesFeldOhneLocale) {
    struct Fall {
        const char* feld;
        bool gut;
        double wert;
    };
    const Fall faelle[] = {
        {"  2.7666190", true, 2.7666190},
        {"0.0786358  ", true, 0.0786358},
        {"-12.5", true, -12.5},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"1e-3", true, 1e-3},
        {"", false, 0},
        {"     ", false, 0},
        {"1,5", false, 0},
        {"12x", false, 0},
        {"1 2", false, 0},
        {"+-1", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"1e999", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& f : faelle) {
        // Starts at -99 so a value left unwritten would not pass as the expected one.
        double w = -99;
        EXPECT_EQ(bahnfeld::zahl(f.feld, w), f.gut) << f.feld;
        if (f.gut) {
            EXPECT_DOUBLE_EQ(w, f.wert) << f.feld;
        }
    }
}

TEST(BahnFelder, GepackteEpocheUndPeriheldatum) {
    double jd = 0;
    // Checked against the calendar routine and against the plain JD of that midnight, 2460440.5.
    ASSERT_TRUE(bahnfeld::gepackteEpoche("K245A", jd));
    EXPECT_DOUBLE_EQ(jd, kalenderZuJD(2024, 5, 10, true));
    EXPECT_DOUBLE_EQ(jd, 2460440.5);
    ASSERT_TRUE(bahnfeld::gepackteEpoche("J96CV", jd));
    EXPECT_DOUBLE_EQ(jd, kalenderZuJD(1996, 12, 31, true));
    ASSERT_TRUE(bahnfeld::gepackteEpoche("K2289  ", jd));  // trailing blanks are cut first
    EXPECT_DOUBLE_EQ(jd, kalenderZuJD(2022, 8, 9, true));
    // Each of these fails: too short, too long, lower case, a leading blank, or characters outside
    // the accepted set or range.
    for (const char* schlecht : {"K245", "K245AB", "k245a", "K2!5A", "K24DA", "K2450", "KA45A", " K245", "K245W"})
        EXPECT_FALSE(bahnfeld::gepackteEpoche(schlecht, jd)) << schlecht;

    // Year, month and fractional day; the fraction goes straight into kalenderZuJD as part of the
    // day.
    ASSERT_TRUE(bahnfeld::periheldatum("1997 03 29.6466 ", jd));
    EXPECT_NEAR(jd, kalenderZuJD(1997, 3, 29.6466, true), 1e-9);
    ASSERT_TRUE(bahnfeld::periheldatum("2019 02  2.7782 ", jd));  // blanks inside the day are ignored
    EXPECT_NEAR(jd, kalenderZuJD(2019, 2, 2.7782, true), 1e-9);
    // Letters in year, month or day and a missing day fail; the last is one character short of the
    // field width.
    for (const char* schlecht :
         {"199x 03 29.6466 ", "1997 3x 29.6466 ", "1997 03 29.64a6 ", "1997 03         ", "1997 03 29.6466"})
        EXPECT_FALSE(bahnfeld::periheldatum(schlecht, jd)) << schlecht;
}

// Valid UTF-8 passes unchanged; other bytes are read as Latin-1, so 0xFC becomes C3 BC and a lone
// 0xC3 becomes C3 83. zeichenAnzahl counts code points, so the 3-byte "°C" gives 2.
TEST(BahnFelder, NamenAusAchtBitDateienWerdenUtf8) {
    EXPECT_EQ(bahnfeld::alsUtf8("Ceres"), "Ceres");
    EXPECT_EQ(bahnfeld::alsUtf8("Gr\xC3\xBCn"), "Gr\xC3\xBCn");
    EXPECT_EQ(bahnfeld::alsUtf8("Gr\xFCn"), "Gr\xC3\xBCn");
    EXPECT_EQ(bahnfeld::alsUtf8("\xC3"), "\xC3\x83");  // cut-off sequence
    EXPECT_EQ(bahnfeld::zeichenAnzahl("°C"), 2u);
}

// Only the exact lower-case words are accepted; there is no trimming and no case folding.
TEST(BahnDateien, ModusWort) {
    LeseModus m = LeseModus::streng;
    EXPECT_TRUE(leseModusAusWort("tolerant", m));
    EXPECT_EQ(m, LeseModus::tolerant);
    EXPECT_TRUE(leseModusAusWort("streng", m));
    EXPECT_EQ(m, LeseModus::streng);
    for (const char* w : {"Streng", "TOLERANT", "", " streng", "streng "}) EXPECT_FALSE(leseModusAusWort(w, m)) << w;
}

// One CRLF-terminated line of the default fields must read with no message and give one record.
TEST(KleinplanetenLesen, ElementeAusDenSpalten) {
    Kleinplanet k;
    const auto r = bahnTextLesen(BahnDateiArt::kleinplaneten, crlf({k.zeile()}), LeseModus::streng);
    ASSERT_TRUE(r.meldungen.empty()) << r.meldungen[0].text;
    ASSERT_EQ(r.datensaetze.size(), 1u);
    const auto& d = r.datensaetze[0];
    EXPECT_EQ(d.name, "(1) Ceres");  // readable designation from column 166 on
    // Record line numbers count from 1.
    EXPECT_EQ(d.zeile, 1);
    EXPECT_EQ(d.art, ART_ELLIPSE);
    EXPECT_DOUBLE_EQ(d.grosseHalbachse, 2.7666190);
    EXPECT_DOUBLE_EQ(d.exzentrizitaet, 0.0786358);
    // Perihelion distance q = (1 - e) a.
    EXPECT_DOUBLE_EQ(d.perihelAbstand, (1 - 0.0786358) * 2.7666190);
    EXPECT_DOUBLE_EQ(d.inklination, 10.58680);
    EXPECT_DOUBLE_EQ(d.perihel, 73.53163);
    EXPECT_DOUBLE_EQ(d.knoten, 80.26644);
    // Perihelion time = epoch − M/n: 334.32717/0.21418055 ≈ 1561 days before the 2022-08-09 epoch.
    EXPECT_DOUBLE_EQ(d.perihelZeit, kalenderZuJD(2022, 8, 9, true) - 334.32717 / 0.21418055);
    EXPECT_FALSE(r.abgebrochen);

    k.e = "0.99";
    // e 0.99 is classed as a parabola and 0.98 as an ellipse, so the cut lies between them.
    EXPECT_EQ(bahnTextLesen(BahnDateiArt::kleinplaneten, k.zeile(), LeseModus::streng).datensaetze.at(0).art,
              ART_PARABEL);
    k.e = "0.98";
    EXPECT_EQ(bahnTextLesen(BahnDateiArt::kleinplaneten, k.zeile(), LeseModus::streng).datensaetze.at(0).art,
              ART_ELLIPSE);
}

// Minor-planet files stop after 3000 records, with no message and no abort; comet files have no
// such limit.
TEST(KleinplanetenLesen, HoechstensDreitausendZeilenKometenOhneGrenze) {
    std::string kp4000, kom4000;
    for (int i = 1; i <= 4000; ++i) {
        kp4000 += kp("KP " + std::to_string(i)).zeile() + "\r\n";
        kom4000 += komet("K " + std::to_string(i)).zeile() + "\r\n";
    }
    const auto r = bahnTextLesen(BahnDateiArt::kleinplaneten, kp4000, LeseModus::streng);
    EXPECT_TRUE(r.meldungen.empty());
    ASSERT_EQ(r.datensaetze.size(), 3000u);
    EXPECT_EQ(r.datensaetze.back().name, "KP 3000");
    EXPECT_EQ(bahnTextLesen(BahnDateiArt::kometen, kom4000, LeseModus::streng).datensaetze.size(), 4000u);
}

// An empty line, or one holding only the CR of a CRLF ending, ends the reading; the lines after it
// are ignored.
TEST(KleinplanetenLesen, LeereZeileBeendetDasLesen) {
    for (const char* leer : {"", "\r"}) {
        const std::string text = kp("A").zeile() + "\n" + kp("B").zeile() + "\n" + leer + "\n" + kp("C").zeile() + "\n";
        EXPECT_EQ(namen(bahnTextLesen(BahnDateiArt::kleinplaneten, text, LeseModus::streng)),
                  (std::vector<std::string>{"A", "B"}));
        const std::string kt = komet("A").zeile() + "\n" + leer + "\n" + komet("C").zeile() + "\n";
        EXPECT_EQ(namen(bahnTextLesen(BahnDateiArt::kometen, kt, LeseModus::streng)), (std::vector<std::string>{"A"}));
    }
    // A line of blanks is not empty: it is too short and skipped.
    const std::string text = kp("A").zeile() + "\n   \n" + kp("C").zeile();  // no line end at the end
    EXPECT_EQ(namen(bahnTextLesen(BahnDateiArt::kleinplaneten, text, LeseModus::streng)),
              (std::vector<std::string>{"A", "C"}));
}

TEST(KleinplanetenLesen, KurzeZeilenUndLeererName) {
    Kleinplanet kurz = kp("");
    kurz.laenge = 169;
    Kleinplanet genau = kp("");
    genau.laenge = 170;
    const auto r = bahnTextLesen(BahnDateiArt::kleinplaneten, crlf({kurz.zeile(), genau.zeile(), kp("X").zeile()}),
                                 LeseModus::tolerant);
    EXPECT_TRUE(r.meldungen.empty());
    ASSERT_EQ(r.datensaetze.size(), 2u);
    EXPECT_EQ(r.datensaetze[0].name, "???");
    EXPECT_EQ(r.datensaetze[0].zeile, 2);

    // Short comet lines (below 104 characters) are skipped as well.
    std::string kometKurz = komet("Kurz").zeile().substr(0, 103);
    EXPECT_EQ(namen(bahnTextLesen(BahnDateiArt::kometen, crlf({kometKurz, komet("Lang").zeile()}), LeseModus::streng)),
              (std::vector<std::string>{"Lang"}));
}

TEST(KleinplanetenLesen, StrengHaeltAnTolerantUeberspringt) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 5; ++i) {
        Kleinplanet k = kp("P" + std::to_string(i));
        if (i == 3) k.e = "0.07x";
        zeilen.push_back(k.zeile());
    }
    const std::string text = crlf(zeilen);
    // Compared exactly, including the missing blank before the line number and the trailing
    // newline.
    const std::string meldung = "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile3\n";

    const auto streng = bahnTextLesen(BahnDateiArt::kleinplaneten, text, LeseModus::streng);
    EXPECT_EQ(namen(streng), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(texte(streng), std::vector<std::string>{meldung});
    EXPECT_TRUE(streng.abgebrochen);

    const auto tolerant = bahnTextLesen(BahnDateiArt::kleinplaneten, text, LeseModus::tolerant);
    EXPECT_EQ(namen(tolerant), (std::vector<std::string>{"P1", "P2", "P4", "P5"}));
    EXPECT_EQ(texte(tolerant), std::vector<std::string>{meldung});
    ASSERT_EQ(tolerant.meldungen.size(), 1u);
    EXPECT_EQ(tolerant.meldungen[0].zeile, 3);
    EXPECT_FALSE(tolerant.abgebrochen);
}

// A file without line breaks must not become one gigantic line in memory: beyond 64 KiB a line
// is faulty; a line of exactly 65536 characters (plus CR LF) is still read.
TEST(BahnDateien, UeberlangeZeileIstFehlerhaft) {
    // Padded with blanks to exactly 65536 characters before the CRLF, the longest line still read.
    const std::string grenzfall = kp("Lang").zeile() + std::string(65536 - kp("Lang").zeile().size(), ' ');
    const std::string text =
        crlf({kp("P1").zeile(), kp("P2").zeile() + std::string(70000, 'x'), grenzfall, kp("P4").zeile()});
    const std::string meldung = "Fehler:Zeile ist länger als 65536 Zeichen, Zeilennummer:2\n";
    const auto tolerant = bahnTextLesen(BahnDateiArt::kleinplaneten, text, LeseModus::tolerant);
    EXPECT_EQ(namen(tolerant), (std::vector<std::string>{"P1", "Lang", "P4"}));
    EXPECT_EQ(texte(tolerant), std::vector<std::string>{meldung});
    // In strict mode an overlong only line aborts with no records.
    const auto streng =
        bahnTextLesen(BahnDateiArt::kometen, crlf({komet("K").zeile() + std::string(65537, 'x')}), LeseModus::streng);
    EXPECT_TRUE(streng.abgebrochen);
    EXPECT_TRUE(streng.datensaetze.empty());
    // A two-line element record cannot be found again after a faulty line.
    const auto sat = bahnTextLesen(BahnDateiArt::satelliten, crlf({ISS_NAME, ISS_1 + std::string(70000, ' '), ISS_2}),
                                   LeseModus::tolerant);
    EXPECT_TRUE(sat.abgebrochen);
    EXPECT_EQ(texte(sat), std::vector<std::string>{"Fehler:Zeile ist länger als 65536 Zeichen, Zeilennummer:2\n"});
}

// Every bad field of one line is reported, in the order epoch, M, perihelion, node, inclination,
// e, n, a. The line is dropped and the good line before it kept.
TEST(KleinplanetenLesen, JedesFehlerhafteFeldMeldetSichInTabellenreihenfolge) {
    Kleinplanet k;
    k.epoche = "K24";
    k.m = "abc";
    k.peri = "1.2.3";
    k.knoten = "x";
    k.inkl = "--1";
    k.e = "e";
    // k.n of 0 would make M/n divide by zero, so it is reported as a read error of that field.
    k.n = "0";  // a mean motion of 0 cannot give a perihelion time
    k.a = "2,7";
    const auto r2 =
        bahnTextLesen(BahnDateiArt::kleinplaneten, kp("ok").zeile() + "\n" + k.zeile(), LeseModus::tolerant);
    EXPECT_EQ(texte(r2), (std::vector<std::string>{
                             "Lesefehler in Datei bei Bahnelement Epoche in Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement Mittlere Anomalie in Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement Argument des Perihels Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement Länge aufsteig. Knoten Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement Inklination Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement Änderung de Mittleren Anomalie Zeile2\n",
                             "Lesefehler in Datei bei Bahnelement große Halbachse Zeile2\n",
                         }));
    EXPECT_EQ(namen(r2), std::vector<std::string>{"ok"});
}

// NamensPruefung reports names the document already has; a repeat within the file is refused as
// well. e above 1.02 is refused, and these messages carry no trailing newline.
TEST(KleinplanetenLesen, NeudefinitionUndZuGrosseExzentrizitaet) {
    Kleinplanet hyperbel = kp("H");
    hyperbel.e = "1.03";
    const std::string text =
        crlf({kp("Ceres").zeile(), kp("Vesta").zeile(), kp("Ceres").zeile(), hyperbel.zeile(), kp("Juno").zeile()});
    const NamensPruefung vorhanden = [](const std::string& n) { return n == "Juno"; };
    const auto r = bahnTextLesen(BahnDateiArt::kleinplaneten, text, LeseModus::tolerant, vorhanden);
    EXPECT_EQ(namen(r), (std::vector<std::string>{"Ceres", "Vesta"}));
    EXPECT_EQ(texte(r), (std::vector<std::string>{
                            "unerlaubte Neudefinition in Datei  Zeile: 3\nName: Ceres",
                            "Exzentrizität > 1.02 nicht erlaubt (Zeile 4)",
                            "unerlaubte Neudefinition in Datei  Zeile: 5\nName: Juno",
                        }));
    // A skipped line leaves its name free for a later line.
    const auto r2 =
        bahnTextLesen(BahnDateiArt::kleinplaneten, crlf({hyperbel.zeile(), kp("H").zeile()}), LeseModus::tolerant);
    EXPECT_EQ(namen(r2), std::vector<std::string>{"H"});
}

// Values that read as numbers but give no orbit are read errors of their field.
TEST(KleinplanetenLesen, WerteOhneBahnSindLesefehler) {
    struct Fall {
        void (*aendern)(Kleinplanet&);
        const char* meldung;
    };
    // Each case changes one field of the default line; a single message and no record must follow.
    const Fall faelle[] = {
        {[](Kleinplanet& k) { k.a = "-2.7"; }, "Lesefehler in Datei bei Bahnelement große Halbachse Zeile1\n"},
        {[](Kleinplanet& k) { k.a = "0"; }, "Lesefehler in Datei bei Bahnelement große Halbachse Zeile1\n"},
        {[](Kleinplanet& k) { k.e = "-0.1"; }, "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile1\n"},
        {[](Kleinplanet& k) { k.n = "-0.2"; },
         "Lesefehler in Datei bei Bahnelement Änderung de Mittleren Anomalie Zeile1\n"},
        {[](Kleinplanet& k) {
             // M/n overflows to infinity, so no finite perihelion time results; the fault is
             // charged to the mean motion.
             k.m = "1e300";
             k.n = "1e-300";
         },
         "Lesefehler in Datei bei Bahnelement Änderung de Mittleren Anomalie Zeile1\n"},
    };
    for (const auto& f : faelle) {
        Kleinplanet k;
        f.aendern(k);
        const auto r = bahnTextLesen(BahnDateiArt::kleinplaneten, k.zeile(), LeseModus::tolerant);
        EXPECT_EQ(texte(r), std::vector<std::string>{f.meldung});
        EXPECT_TRUE(r.datensaetze.empty());
    }
    // A comet with q = 0 or negative e fails in its own field, and each line is judged alone.
    Komet q0 = komet("Q");
    q0.q = "0";
    Komet eNeg = komet("E");
    eNeg.e = "-0.5";
    const auto r = bahnTextLesen(BahnDateiArt::kometen, crlf({q0.zeile(), eNeg.zeile()}), LeseModus::tolerant);
    EXPECT_EQ(texte(r), (std::vector<std::string>{"Lesefehler in Datei bei Bahnelement Perihelabstand in Zeile1\n",
                                                  "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile2\n"}));
}

TEST(KometenLesen, ElementeUndParabel) {
    // The default comet line, expected below to read as Hale-Bopp.
    Komet k;
    Komet parabel = komet("C/Parabel");
    parabel.e = "1.000000";
    Komet ellipse = komet("2P/Encke");
    ellipse.e = "0.5";
    ellipse.q = "1.0";
    const auto r =
        bahnTextLesen(BahnDateiArt::kometen, crlf({k.zeile(), parabel.zeile(), ellipse.zeile()}), LeseModus::streng);
    ASSERT_TRUE(r.meldungen.empty()) << r.meldungen[0].text;
    ASSERT_EQ(r.datensaetze.size(), 3u);
    const auto& d = r.datensaetze[0];
    EXPECT_EQ(d.name, "C/1995 O1 (Hale-Bopp)");
    EXPECT_NEAR(d.perihelZeit, kalenderZuJD(1997, 3, 29.6466, true), 1e-9);
    EXPECT_DOUBLE_EQ(d.perihelAbstand, 0.890662);
    EXPECT_DOUBLE_EQ(d.exzentrizitaet, 0.994972);
    // For comets a = q/(1 - e); with e 0.994972 the record is still classed as a parabola.
    EXPECT_DOUBLE_EQ(d.grosseHalbachse, 0.890662 / (1 - 0.994972));
    EXPECT_DOUBLE_EQ(d.perihel, 130.4139);
    EXPECT_DOUBLE_EQ(d.knoten, 282.7613);
    EXPECT_DOUBLE_EQ(d.inklination, 89.2742);
    EXPECT_EQ(d.art, ART_PARABEL);
    // e exactly 1 gives a = 0 rather than a division by zero.
    EXPECT_EQ(r.datensaetze[1].grosseHalbachse, 0.0);
    EXPECT_EQ(r.datensaetze[1].art, ART_PARABEL);
    // q 1.0 and e 0.5 give a = 1/(1 - 0.5) = 2.
    EXPECT_DOUBLE_EQ(r.datensaetze[2].grosseHalbachse, 2.0);
    EXPECT_EQ(r.datensaetze[2].art, ART_ELLIPSE);

    // A bad date field is reported as "Epoche" for comets. Both faults of the line appear, and
    // strict mode aborts.
    Komet schlecht = komet("S");
    schlecht.t = "1997 O3 29.6466";
    schlecht.q = "q";
    const auto f = bahnTextLesen(BahnDateiArt::kometen, schlecht.zeile(), LeseModus::streng);
    EXPECT_EQ(texte(f), (std::vector<std::string>{"Lesefehler in Datei bei Bahnelement Epoche in Zeile1\n",
                                                  "Lesefehler in Datei bei Bahnelement Perihelabstand in Zeile1\n"}));
    EXPECT_TRUE(f.abgebrochen);
}

TEST(SatellitenLesen, IssWirdEinErdsatellit) {
    // Both element lines of the TLE sample must be exactly 69 characters.
    ASSERT_EQ(ISS_1.size(), 69u);
    ASSERT_EQ(ISS_2.size(), 69u);
    // Blanks around the name line are trimmed.
    const auto r =
        bahnTextLesen(BahnDateiArt::satelliten, crlf({"  " + ISS_NAME + "  ", ISS_1, ISS_2}), LeseModus::streng);
    ASSERT_TRUE(r.meldungen.empty()) << r.meldungen[0].text;
    ASSERT_EQ(r.datensaetze.size(), 1u);
    const auto& d = r.datensaetze[0];
    EXPECT_EQ(d.name, ISS_NAME);
    EXPECT_EQ(d.art, ART_ERDSATELLIT);
    // The epoch is year plus day of year, day 1.0 being January 1.0, hence the −1.
    EXPECT_DOUBLE_EQ(d.epoche, kalenderZuJD(2018, 1, 1.0, true) + 20.89808844 - 1);
    EXPECT_DOUBLE_EQ(d.inklination, 51.6424);
    EXPECT_DOUBLE_EQ(d.knoten, 32.9776);
    EXPECT_DOUBLE_EQ(d.exzentrizitaet, 0.0003646);
    EXPECT_DOUBLE_EQ(d.perihel, 28.7227);
    EXPECT_DOUBLE_EQ(d.mittlereAnomalie, 39.5332);
    EXPECT_DOUBLE_EQ(d.mittlereBewegung, 15.54190080);
    // Low orbit: perigee and apogee both 6,700 to 6,800 km from the Earth's centre.
    const double perigaeum = d.perihelAbstand * AE;
    const double apogaeum = (1 + d.exzentrizitaet) * d.grosseHalbachse * AE;
    EXPECT_GT(perigaeum, 6.70e6);
    EXPECT_LT(apogaeum, 6.80e6);
    // Mean anomaly 39.5332 degrees at 15.5419 revolutions per day lies this long after perigee.
    EXPECT_NEAR((d.epoche - d.perihelZeit) * 86400, 39.5332 / 360 / 15.54190080 * 86400, 1e-3);
}

// The semi-major axis comes from the mean motion about the Earth: 15 revolutions a day give about
// 6945 km. The perihelion time is epoch − M/(360 n) days, here 90/5400 ≈ 0.0167 days.
TEST(SatellitenLesen, BahnWieErdSatellit) {
    BahnDatensatz d;
    d.epoche = 2451545.0;
    d.mittlereBewegung = 15;
    d.exzentrizitaet = 0.1;
    d.mittlereAnomalie = 90;
    erdSatellitenBahn(d);
    EXPECT_NEAR(d.grosseHalbachse * AE, 6.945e6, 1e3);
    EXPECT_NEAR(d.grosseHalbachse, 4.6425e-5, 1e-8);
    EXPECT_DOUBLE_EQ(d.perihelAbstand, 0.9 * d.grosseHalbachse);
    EXPECT_NEAR(d.perihelZeit, 2451545.0 - 90.0 / (15 * 360.0), 1e-12);
}

// Structural faults end the reading in both modes, and the records before them are kept.
TEST(SatellitenLesen, AufbaufehlerBeendenDasLesen) {
    const std::string kurz2 = ISS_2.substr(0, 68);
    struct Fall {
        std::string text;
        std::vector<std::string> meldungen;
        std::size_t saetze;
        bool abgebrochen;
    };
    // An empty text or a leading empty line means no name. In the third case record B's second
    // line has 68 characters, so only A is read and C never is.
    const Fall faelle[] = {
        {"", {"Fehler:Satellitenname in Zeile 1 ist nicht vorhanden"}, 0, true},
        {crlf({"", ISS_NAME, ISS_1, ISS_2}), {"Fehler:Satellitenname in Zeile 1 ist nicht vorhanden"}, 0, true},
        {crlf({ISS_NAME, ISS_1, ISS_2, "B", ISS_1, kurz2, "C", ISS_1, ISS_2}),
         {"Fehler:Zeile 2 des Two-Line Element-Formats ist kürzer als 69 Zeichen, Zeilennummer:6\n"},
         1,
         true},
        {crlf({"A", ISS_1.substr(0, 68), ISS_2}),
         {"Fehler:Zeile 1 des Two-Line Element-Formats ist kürzer als 69 Zeichen, Zeilennummer:2\n"},
         0,
         true},
        // The file ends inside a record.
        {crlf({"A", ISS_1}),
         {"Fehler:Zeile 2 des Two-Line Element-Formats ist kürzer als 69 Zeichen, Zeilennummer:3\n"},
         0,
         true},
        // An empty name line later on is the normal end, also without a line end after the last record.
        {crlf({"A", ISS_1, ISS_2, "", "B", ISS_1, ISS_2}), {}, 1, false},
        {"A\n" + ISS_1 + "\n" + ISS_2, {}, 1, false},
    };
    for (const auto& f : faelle) {
        for (LeseModus modus : {LeseModus::tolerant, LeseModus::streng}) {
            const auto r = bahnTextLesen(BahnDateiArt::satelliten, f.text, modus);
            EXPECT_EQ(texte(r), f.meldungen) << f.text;
            EXPECT_EQ(r.datensaetze.size(), f.saetze) << f.text;
            EXPECT_EQ(r.abgebrochen, f.abgebrochen) << f.text;
        }
    }
}

TEST(SatellitenLesen, FehlerhafteElementeInBeidenModiUebersprungen) {
    auto mit = [](std::string z, std::size_t start, const std::string& feld) {
        return z.replace(start, feld.size(), feld);
    };
    struct Fall {
        std::string z1, z2, meldung;
    };
    const Fall faelle[] = {
        {mit(ISS_1, 18, "x8"), ISS_2, "Lesefehler in Datei bei Bahnelement Epoche in Zeile6\n"},
        {mit(ISS_1, 20, "400.00000000"), ISS_2, "Lesefehler in Datei bei Bahnelement Epoche in Zeile6\n"},
        {ISS_1, mit(ISS_2, 8, "181.0000"), "Lesefehler in Datei bei Bahnelement Inklination Zeile6\n"},
        {ISS_1, mit(ISS_2, 17, " 32.97x6"),
         "Lesefehler in Datei bei Bahnelement Rektaszension aufsteig. Knoten Zeile6\n"},
        {ISS_1, mit(ISS_2, 26, "-003646"), "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile6\n"},
        {ISS_1, mit(ISS_2, 26, "       "), "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile6\n"},
        {ISS_1, mit(ISS_2, 34, "        "), "Lesefehler in Datei bei Bahnelement Argument des Perigäums Zeile6\n"},
        {ISS_1, mit(ISS_2, 43, "39,5332 "), "Lesefehler in Datei bei Bahnelement Mittlere Anomalie in Zeile6\n"},
        {ISS_1, mit(ISS_2, 52, " 0.00000000"), "Lesefehler in Datei bei Bahnelement Mittlere Bewegung Zeile6\n"},
        {ISS_1, mit(ISS_2, 52, "    1e-300"), "Lesefehler in Datei bei Bahnelement Mittlere Bewegung Zeile6\n"},
    };
    for (const auto& f : faelle) {
        // The faulty record sits between two good ones, so the test shows reading goes on after
        // it.
        const std::string text = crlf({"A", ISS_1, ISS_2, "B", f.z1, f.z2, "C", ISS_1, ISS_2});
        const auto tolerant = bahnTextLesen(BahnDateiArt::satelliten, text, LeseModus::tolerant);
        EXPECT_EQ(texte(tolerant), std::vector<std::string>{f.meldung});
        EXPECT_EQ(namen(tolerant), (std::vector<std::string>{"A", "C"})) << f.meldung;
        EXPECT_EQ(tolerant.meldungen.at(0).zeile, 6);
        EXPECT_FALSE(tolerant.abgebrochen);
        // The mode does not change the reading of a satellite file: the next record follows.
        const auto streng = bahnTextLesen(BahnDateiArt::satelliten, text, LeseModus::streng);
        EXPECT_EQ(texte(streng), std::vector<std::string>{f.meldung});
        EXPECT_EQ(namen(streng), (std::vector<std::string>{"A", "C"})) << f.meldung;
        EXPECT_FALSE(streng.abgebrochen);
    }
    // The same name twice, or one the document has.
    const NamensPruefung vorhanden = [](const std::string& n) { return n == "C"; };
    const auto r =
        bahnTextLesen(BahnDateiArt::satelliten, crlf({"A", ISS_1, ISS_2, "A", ISS_1, ISS_2, "C", ISS_1, ISS_2}),
                      LeseModus::tolerant, vorhanden);
    EXPECT_EQ(texte(r), (std::vector<std::string>{"unerlaubte Neudefinition in Datei  Zeile: 4\nName: A",
                                                  "unerlaubte Neudefinition in Datei  Zeile: 7\nName: C"}));
    EXPECT_EQ(namen(r), std::vector<std::string>{"A"});
}

// The shipped files must read in strict mode without messages. Minor planets land exactly on the
// 3000 cap, names must be unique, and every record finite with e ≤ 1.02.
TEST(BahnDateien, MitgelieferteDateienLesenOhneMeldung) {
    struct Fall {
        BahnDateiArt art;
        const char* datei;
        std::size_t saetze;
        const char* erster;
    };
    const Fall faelle[] = {
        {BahnDateiArt::kleinplaneten, "Kleinplaneten.txt", 3000, "(1) Ceres"},
        {BahnDateiArt::kometen, "Kometen.txt", 950, "C/1995 O1 (Hale-Bopp)"},
        {BahnDateiArt::satelliten, "Satelliten.txt", 979, "ATLAS CENTAUR 2"},
    };
    for (const auto& f : faelle) {
        const auto r = bahnDateiLesen(f.art, DATEN + f.datei, LeseModus::streng);
        EXPECT_TRUE(r.meldungen.empty()) << f.datei << ": " << r.meldungen.at(0).text;
        ASSERT_EQ(r.datensaetze.size(), f.saetze) << f.datei;
        EXPECT_EQ(r.datensaetze[0].name, f.erster);
        const auto alle = namen(r);
        const std::set<std::string> eindeutig(alle.begin(), alle.end());
        EXPECT_EQ(eindeutig.size(), f.saetze) << f.datei;
        for (const auto& d : r.datensaetze) {
            ASSERT_TRUE(std::isfinite(d.perihelZeit) && std::isfinite(d.grosseHalbachse)) << d.name;
            ASSERT_LE(d.exzentrizitaet, 1.02) << d.name;
        }
    }
}

// A missing file, the folder itself and an empty path each give one message, abort and no records.
TEST(BahnDateien, UnlesbareDatei) {
    for (const std::string& pfad : {DATEN + "gibt-es-nicht.txt", DATEN, std::string()}) {
        const auto r = bahnDateiLesen(BahnDateiArt::kometen, pfad, LeseModus::tolerant);
        EXPECT_EQ(texte(r), std::vector<std::string>{"Datei lässt sich nicht öffnen oder lesen"}) << pfad;
        EXPECT_TRUE(r.abgebrochen);
        EXPECT_TRUE(r.datensaetze.empty());
    }
}

// Garbage must not crash the reader; any records it yields still have a finite perihelion time.
TEST(BahnDateien, UnsinnigeEingabenGebenMeldungenStattAbsturz) {
    std::string binaer;
    // A fixed run of 4096 bytes, the same on every run.
    for (int i = 0; i < 4096; ++i) binaer += static_cast<char>((i * 37 + 11) % 256);
    const std::string riesenzeile(1 << 20, '9');
    const std::string nurEndungen(500, '\n');
    const std::string ohneEnde = kp("A").zeile();
    for (const std::string& text : {binaer, riesenzeile, nurEndungen, ohneEnde, std::string("\r\n\r\n"),
                                    std::string(200, '\0') + "\n" + std::string(200, '\0')}) {
        for (BahnDateiArt art : {BahnDateiArt::kleinplaneten, BahnDateiArt::kometen, BahnDateiArt::satelliten}) {
            const auto r = bahnTextLesen(art, text, LeseModus::tolerant);
            for (const auto& d : r.datensaetze) EXPECT_TRUE(std::isfinite(d.perihelZeit));
        }
    }
    // A 200-character NUL line is long enough but every field is bad.
    const auto r = bahnTextLesen(BahnDateiArt::kleinplaneten, std::string(200, '\0') + "\n", LeseModus::streng);
    // 200 NUL characters pass the length check, then all eight fields fail, so strict mode gives
    // eight messages and aborts.
    EXPECT_EQ(r.meldungen.size(), 8u);
    EXPECT_TRUE(r.abgebrochen);
}

// A body made from a record starts at the origin with zero velocity and mass and radius 0.5. It
// takes the record's elements and moves by them; only non-satellites are marked as having orbital
// elements.
TEST(BahnDateien, KoerperAusDatensatz) {
    const auto kp1 = bahnTextLesen(BahnDateiArt::kleinplaneten, kp("Ceres").zeile(), LeseModus::streng);
    const auto sat = bahnTextLesen(BahnDateiArt::satelliten, crlf({ISS_NAME, ISS_1, ISS_2}), LeseModus::streng);
    const Kalenderdatum datum{2460000.5, true};
    for (const BahnDatensatz* d : {&kp1.datensaetze.at(0), &sat.datensaetze.at(0)}) {
        const auto k = koerperAusDatensatz(*d, 2, datum);
        EXPECT_EQ(k->name, d->name);
        EXPECT_EQ(k->x, 0);
        EXPECT_EQ(k->vx, 0);
        EXPECT_EQ(k->masse, 0);
        EXPECT_EQ(k->radius, 0.5);
        EXPECT_EQ(k->art, d->art);
        EXPECT_EQ(k->bewegungsArt, BEWEGUNG_ELEMENTE);
        EXPECT_EQ(k->hatBahnelemente, d->art != ART_ERDSATELLIT);
        EXPECT_EQ(k->grosseHalbachse, d->grosseHalbachse);
        EXPECT_EQ(k->perihelAbstand, d->perihelAbstand);
        EXPECT_EQ(k->exzentrizitaet, d->exzentrizitaet);
        EXPECT_EQ(k->inklination, d->inklination);
        EXPECT_EQ(k->perihel, d->perihel);
        EXPECT_EQ(k->knoten, d->knoten);
        EXPECT_EQ(k->perihelZeit, d->perihelZeit);
        // Time zone and date are passed straight through to the body.
        EXPECT_EQ(k->zeitZone, 2);
        EXPECT_EQ(k->datum.jd, datum.jd);
    }
}

// /dev/zero never ends and has no line breaks; reading it must still return one message and abort.
TEST(Bahndateien, GeraetIstKeineBahndatei) {
    const BahnDateiErgebnis e =
        bahnDateiLesen(BahnDateiArt::kleinplaneten, std::string("/dev/zero"), LeseModus::tolerant);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.datensaetze.empty());
    ASSERT_EQ(e.meldungen.size(), 1u);
}

}  // namespace
}  // namespace umw
