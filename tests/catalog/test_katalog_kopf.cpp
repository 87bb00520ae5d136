// Catalogue header, column assignment and preview.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KatalogHilfen.h"
#include "catalog/KatalogDatei.h"
#include "catalog/KatalogMeldungen.h"
#include "files/Dateien.h"

namespace umw {
namespace {

using namespace test;

KatalogKopf kopfAus(const std::string& text) {
    std::istringstream ein(text);
    return katalogKopfLesen(ein);
}

TEST(KatalogKopf, FehlerUndErkennung) {
    struct Fall {
        const char* name;
        std::string text;
        std::string fehler;
    };
    const Fall faelle[] = {
        {"gueltig", STERN_KOPF + "1\t2\t3\tA\t0.1\n", ""},
        {"doppelte Einheiten mit Nummer der zweiten Zeile",
         STERN_KOPF + "1\t2\t3\tA\t0.1\n#column-units:deg\n",
         std::string(katalogmeldung::DOPPELTE_EINHEITEN) + "7"},
        {"ohne Einheitenzeile", "_RAJ2000\t_DEJ2000\n--\n1\t2\n", katalogmeldung::NICHT_ERKANNT},
        {"Datei endet vor der Namenszeile", "#column-units:deg\t-\n#column-types:x\n", katalogmeldung::NICHT_ERKANNT},
        {"leer", "", katalogmeldung::NICHT_ERKANNT},
        {"binaer", std::string("\x7f" "ELF\0\0\x01\xff\xfe", 10), katalogmeldung::NICHT_ERKANNT},
        {"Einheitenzeile mit Leerzeichen davor zaehlt nicht", " #column-units:deg\nx\nname\n", katalogmeldung::NICHT_ERKANNT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(kopfAus(f.text).fehler, f.fehler);
    }
}

TEST(KatalogKopf, DateiNichtLesbar) {
    EXPECT_EQ(katalogKopfLesen("/gibt/es/nicht.txt").fehler, katalogmeldung::NICHT_LESBAR);
    EXPECT_EQ(katalogKopfLesen("/tmp").fehler, katalogmeldung::NICHT_LESBAR);
    // A device would never end.
    EXPECT_EQ(katalogKopfLesen("/dev/zero").fehler, katalogmeldung::NICHT_LESBAR);
}

TEST(KatalogKopf, SpaltenEinheitenUndVorschau) {
    std::string text = "Kopf\r\n#column-units:deg\t\tdeg\tmag\t-\r\n#column-types:x\r\n_RAJ2000\t\t\t_DEJ2000\tVmag\tname\r\n--\r\n";
    for (int i = 0; i < 40; ++i) text += std::to_string(i) + "\t\t1\t2\tStern " + std::to_string(i) + "\r\n";
    const KatalogKopf k = kopfAus(text);
    ASSERT_EQ(k.fehler, "");
    EXPECT_EQ(k.einheitenZeile, 2);
    EXPECT_EQ(k.kopfZeilen(), 5);
    // Runs of tabs are one separator: four columns, no empty ones.
    ASSERT_EQ(k.spaltenAnzahl(), 4);
    EXPECT_EQ(k.spalten[1].name, "_DEJ2000");
    EXPECT_EQ(k.spalten[1].einheit, "deg");
    EXPECT_EQ(k.spaltenListe, "_RAJ2000 (deg)\t_DEJ2000 (deg)\tVmag (mag)\tname (-)\t");
    ASSERT_EQ(k.vorschau.size(), 30u);
    EXPECT_EQ(k.vorschau[0], "0 \t1 \t2 \tStern 0 \t");
    EXPECT_EQ(k.vorschau[29], "29 \t1 \t2 \tStern 29 \t");
}

TEST(KatalogKopf, NamenzeileEndetAmLeerenErstenFeld) {
    const KatalogKopf k = kopfAus("#column-units:a\tb\nx\n\tname\tpi\n--\n");
    EXPECT_EQ(k.fehler, "");
    EXPECT_EQ(k.spaltenAnzahl(), 0);
}

TEST(KatalogFelder, Teilen) {
    struct Fall {
        std::string zeile;
        std::vector<std::string> felder;
    };
    const Fall faelle[] = {
        {"a\tb\tc", {"a", "b", "c"}},
        {"a\t\t\tb", {"a", "b"}},
        {"\ta\tb", {"", "a", "b"}},
        {"a\tb\t", {"a", "b"}},
        {"", {}},
        {"a b", {"a b"}},
    };
    std::vector<std::string_view> f;
    for (const Fall& fall : faelle) {
        felderTeilen(fall.zeile, f);
        EXPECT_EQ(std::vector<std::string>(f.begin(), f.end()), fall.felder) << fall.zeile;
    }
    std::string viele;
    for (int i = 0; i < 400; ++i) viele += "x\t";
    felderTeilen(viele, f);
    EXPECT_EQ(f.size(), static_cast<std::size_t>(FELDER_HOECHSTENS));
}

TEST(Spaltenwahl, AutomatischNachNamenGrossKleinGenau) {
    // "RAJ2000" is not "_RAJ2000": the right ascension takes the first free column.
    const KatalogKopf k = kopfAus(katalogKopf("deg\tdeg\tmag\t-\tarcsec", "RAJ2000\t_DEJ2000\tVMAG\tname\tpi"));
    Spaltenwahl w;
    spaltenZuordnen(w, k);
    using namespace sternParameter;
    EXPECT_EQ(w.spalte[DE], 1);
    EXPECT_EQ(w.spalte[NAME], 3);
    EXPECT_EQ(w.spalte[PARALLAXE], 4);
    EXPECT_EQ(w.spalte[RA], 0);
    EXPECT_EQ(w.spalte[HELLIGKEIT], 2);
    EXPECT_EQ(zuordnungPruefen(w, k), "");

    // Without the parallax its column is free for the others.
    Spaltenwahl ohne;
    ohne.mitParallaxe = false;
    const KatalogKopf k2 = kopfAus(katalogKopf("x\tx\tx\tx\tx", "pi\tname\t_DEJ2000\ta\tb"));
    spaltenZuordnen(ohne, k2);
    EXPECT_EQ(ohne.spalte[NAME], 1);
    EXPECT_EQ(ohne.spalte[DE], 2);
    EXPECT_EQ(ohne.spalte[RA], 0);
    EXPECT_EQ(ohne.spalte[HELLIGKEIT], 3);
    EXPECT_EQ(ohne.spalte[PARALLAXE], -1);
    // Switching the parallax on: its named column is taken by now, so the first free one.
    ohne.mitParallaxe = true;
    freieSpaltenVergeben(ohne, k2);
    EXPECT_EQ(ohne.spalte[PARALLAXE], 4);
}

TEST(Spaltenwahl, VerschiebenUeberspringtBelegteSpalten) {
    const KatalogKopf k = kopfAus(katalogKopf("a\tb\tc\td\te\tf", "_RAJ2000\t_DEJ2000\tx\tVmag\tname\tpi"));
    Spaltenwahl w;
    spaltenZuordnen(w, k);
    using namespace sternParameter;
    ASSERT_EQ(w.spalte[RA], 0);
    EXPECT_TRUE(nachRechts(w, RA, k.spaltenAnzahl()));  // 1 is taken by DE
    EXPECT_EQ(w.spalte[RA], 2);
    EXPECT_TRUE(nachLinks(w, RA));  // back past DE to 0
    EXPECT_EQ(w.spalte[RA], 0);
    EXPECT_FALSE(nachLinks(w, RA));
    EXPECT_EQ(w.spalte[RA], 0);
    EXPECT_FALSE(nachRechts(w, PARALLAXE, k.spaltenAnzahl()));  // already the last column
    EXPECT_EQ(w.spalte[PARALLAXE], 5);
    // Rightwards only free columns count: from 1, everything up to 5 is taken except 2.
    EXPECT_TRUE(nachRechts(w, DE, k.spaltenAnzahl()));
    EXPECT_EQ(w.spalte[DE], 2);
    EXPECT_FALSE(nachRechts(w, DE, k.spaltenAnzahl()));
    EXPECT_EQ(w.spalte[DE], 2);
}

TEST(Spaltenwahl, ZuWenigSpaltenIstEinFehler) {
    const KatalogKopf k = kopfAus(katalogKopf("a\tb", "_RAJ2000\t_DEJ2000"));
    Spaltenwahl w;
    spaltenZuordnen(w, k);
    EXPECT_NE(zuordnungPruefen(w, k), "");
    const Vorschau v = vorschauBauen(w, 0, k);
    EXPECT_EQ(v.fehler, zuordnungPruefen(w, k));
    // A header error is the whole preview.
    const KatalogKopf schlecht = kopfAus("nichts");
    EXPECT_EQ(vorschauBauen(w, 0, schlecht).text, katalogmeldung::NICHT_ERKANNT);
    EXPECT_EQ(vorschauBauen(w, 0, schlecht).fehler, katalogmeldung::NICHT_ERKANNT);
}

TEST(Spaltenwahl, VorschauMarkiertSpalteUndNenntParameter) {
    const KatalogKopf k = kopfAus(STERN_KOPF + "10\t20\t3\tA\t0.5\n");
    Spaltenwahl w;
    spaltenZuordnen(w, k);
    const Vorschau v = vorschauBauen(w, sternParameter::HELLIGKEIT, k);
    EXPECT_EQ(v.fehler, "");
    EXPECT_EQ(v.text,
              "\t\t?????\t\t\t\n"
              "RA 2000\tDE 2000\tHelligkeit\tName\tParallaxe\t\n"
              "_RAJ2000\t_DEJ2000\tVmag\tname\tpi\n"
              "deg\tdeg\tmag\t-\tarcsec\n"
              "10 \t20 \t3 \tA \t0.5 \t\n");
    EXPECT_EQ(v.marke, 2);
    // Two parameters on one column share its cell; without the parallax it is not named.
    w.spalte[sternParameter::NAME] = 0;
    w.mitParallaxe = false;
    const Vorschau v2 = vorschauBauen(w, sternParameter::NAME, k);
    EXPECT_EQ(v2.text.substr(0, v2.text.find('\n', v2.text.find('\n') + 1)),
              "?????\t\t\t\t\t\nRA 2000 Name\tDE 2000\tHelligkeit\t\t\t");
    EXPECT_EQ(v2.marke, 0);
}

}  // namespace
}  // namespace umw

namespace umw::test {

class KatalogKodierung : public KatalogDatei {};

// A catalogue saved as UTF-16 is refused with the script reader's message instead of "format
// not recognised"; UTF-8 and ISO 8859-1 are told apart line by line.
TEST_F(KatalogKodierung, Utf16WirdErkannt) {
    std::string utf16 = "\xFF\xFE";
    for (char c : STERN_KOPF) utf16 += std::string{c, '\0'};
    EXPECT_EQ(katalogKopfLesen(datei(utf16)).fehler, MELDUNG_UTF16);
    std::string ohneMarke;
    for (char c : STERN_KOPF) ohneMarke += std::string{c, '\0'};
    EXPECT_EQ(katalogKopfLesen(datei(ohneMarke)).fehler, MELDUNG_UTF16);
    // positive control: the same header in 8 bits reads
    EXPECT_EQ(katalogKopfLesen(datei(STERN_KOPF)).fehler, "");
}

}  // namespace umw::test
