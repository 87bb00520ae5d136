// Import of whole catalogue files into the document.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KatalogHilfen.h"
#include "catalog/KatalogMeldungen.h"
#include "model/Koordinaten.h"
#include "model/vektor.h"

namespace umw {
namespace {

using namespace test;

using KatalogImportTest = KatalogDatei;

// Row for star i: right ascension i, declination i % 90, magnitude 5, name "Stern i" and the given
// parallax; for i = 1 this is "1\t1\t5\tStern 1\t0.1".
std::string sternZeile(int i, const std::string& parallaxe = "0.1") {
    return std::to_string(i) + "\t" + std::to_string(i % 90) + "\t5\tStern " + std::to_string(i) + "\t" + parallaxe +
           "\n";
}

TEST_F(KatalogImportTest, DatenendeUndZaehler) {
    CumlaufrechenwerkDoc doc;
    std::string text = STERN_KOPF;
    // Row 120 has "x" as right ascension, so exactly one of the 250 rows fails.
    for (int i = 1; i <= 250; ++i) text += i == 120 ? "x\t1\t2\tKaputt\t0.1\n" : sternZeile(i);
    // The row after [EOD] is never read: the counts stay at 250 read rows.
    text += "[EOD]\n" + sternZeile(999);
    EXPECT_EQ(importieren(doc, text, KatalogArt::Sterne), ImportStand::Fertig);
    EXPECT_EQ(import.gelesen(), 250);
    EXPECT_EQ(import.importiert(), 249);
    EXPECT_EQ(import.fehlerhaft(), 1);
    // Five header lines before the data: the 120th data line is line 125 of the file.
    EXPECT_EQ(import.letzterFehler(), "Zeile 125 Rektaszension: Parameter kann nicht in eine Zahl umgewandelt werden");
    // fehlerAbholen hands over the collected messages once; the second call below finds the list
    // empty.
    EXPECT_EQ(import.fehlerAbholen(), std::vector<std::string>{import.letzterFehler()});
    EXPECT_TRUE(import.fehlerAbholen().empty());
    EXPECT_EQ(import.fortschritt(), 100);
    EXPECT_FALSE(import.laeuft());
    ASSERT_EQ(doc.sterne.size(), 249u);
    EXPECT_EQ(doc.beschriftungen.size(), 249u);
    EXPECT_EQ(doc.sterne.back()->name, "Stern 250");
    EXPECT_EQ(doc.sterne.front()->katalogSpalten,
              "_RAJ2000 (deg)\t_DEJ2000 (deg)\tVmag (mag)\tname (-)\tpi (arcsec)\t");
    EXPECT_EQ(doc.sterne.front()->katalogZeile, "1\t1\t5\tStern 1\t0.1");
    // The column list is stored once for the catalogue: a long header is not copied per star.
    EXPECT_TRUE(doc.sterne.front()->katalogSpalten.geteiltMit(doc.sterne.back()->katalogSpalten));
}

// With 250 rows and 100 per step, the first step reads 100 (progress about 40 %), the second 200
// and the third the last 50 and reports Fertig.
TEST_F(KatalogImportTest, HundertZeilenJeSchritt) {
    CumlaufrechenwerkDoc doc;
    std::string text = STERN_KOPF;
    for (int i = 1; i <= 250; ++i) text += sternZeile(i);
    const std::string p = datei(text);
    const KatalogKopf kopf = katalogKopfLesen(p);
    KatalogEinstellungen e;
    spaltenZuordnen(e.wahl, kopf);
    e.spaltenAnzahl = kopf.spaltenAnzahl();
    ASSERT_EQ(import.starten(doc, p, e, kopf.kopfZeilen(), false), "");
    EXPECT_EQ(import.schritt(doc), ImportStand::Laeuft);
    EXPECT_EQ(import.gelesen(), 100);
    const int nachEinem = import.fortschritt();
    EXPECT_GT(nachEinem, 30);
    EXPECT_LT(nachEinem, 50);
    EXPECT_EQ(import.schritt(doc), ImportStand::Laeuft);
    EXPECT_EQ(import.schritt(doc), ImportStand::Fertig);
    EXPECT_EQ(import.importiert(), 250);
}

TEST_F(KatalogImportTest, ErsterFehlerBrichtAb) {
    CumlaufrechenwerkDoc doc;
    // Star 2 has parallax 0 and is rejected; with ersterFehler set the import stops there, so star
    // 3 is never read.
    const std::string text = STERN_KOPF + sternZeile(1) + sternZeile(2, "0") + sternZeile(3);
    EXPECT_EQ(importieren(doc, text, KatalogArt::Sterne, true, 1.0, true), ImportStand::Abgebrochen);
    EXPECT_EQ(import.gelesen(), 2);
    EXPECT_EQ(import.importiert(), 1);
    EXPECT_EQ(import.fehlerhaft(), 1);
    EXPECT_FALSE(import.laeuft());
    // The object before the fault stays.
    EXPECT_EQ(doc.sterne.size(), 1u);
}

TEST_F(KatalogImportTest, SchlechteZeilenWerdenGezaehltNieEinAbsturz) {
    CumlaufrechenwerkDoc doc;
    std::string text = STERN_KOPF;
    // Of the five rows, the two-megabyte line, the one with a NUL byte and the binary one fail;
    // the Latin-1 name and the last row without a line break are imported.
    text += std::string(2'000'000, '7') + "\n";                        // a line of two megabytes
    text += std::string("1\t2\t3\tNa\0me\t0.1\n", 16);                 // NUL byte
    text += "1\t2\t3\tAlpha Centauri \xe4\xf6\xfc\t0.1\n";              // ISO 8859-1 name
    text += std::string("\x89PNG\x1a\0\0\0\rIHDR\xff", 14) + "\n";   // binary
    text += "1\t2\t3\tGut\t0.1";                                       // last line without break
    EXPECT_EQ(importieren(doc, text, KatalogArt::Sterne), ImportStand::Fertig);
    EXPECT_EQ(import.gelesen(), 5);
    EXPECT_EQ(import.fehlerhaft(), 2 + 1);
    ASSERT_EQ(doc.sterne.size(), 2u);
    EXPECT_EQ(doc.sterne[0]->name, "Alpha Centauri äöü");
    EXPECT_EQ(doc.sterne[1]->name, "Gut");
}

TEST_F(KatalogImportTest, LeertDasDokumentUndLaesstEsBeiUnlesbarerDateiStehen) {
    CumlaufrechenwerkDoc doc;
    // A star already in the document, to show when the import clears it.
    doc.sterne.push_back(std::make_unique<CStern>("Alt", 1, 2, 3, 4));
    KatalogEinstellungen e;
    EXPECT_EQ(import.starten(doc, "/gibt/es/nicht", e, 4, false), katalogmeldung::IMPORT_NICHT_LESBAR);
    // Both failing starts return the same message and leave "Alt" in place; only the later
    // successful import replaces it with "Stern 1".
    EXPECT_EQ(import.starten(doc, "/dev/zero", e, 4, false), katalogmeldung::IMPORT_NICHT_LESBAR);
    EXPECT_EQ(doc.sterne.size(), 1u);
    EXPECT_FALSE(import.laeuft());

    importieren(doc, STERN_KOPF + sternZeile(1), KatalogArt::Sterne);
    ASSERT_EQ(doc.sterne.size(), 1u);
    EXPECT_EQ(doc.sterne[0]->name, "Stern 1");
}

TEST_F(KatalogImportTest, KleinplanetenStehenAufIhrerBahn) {
    CumlaufrechenwerkDoc doc;
    // Semi-major axes near 2.77 AU with eccentricities up to 0.23 put the bodies between about 2.1
    // AU (2.77 × 0.77) and 3.4 AU (2.77 × 1.23), inside the checked 2 to 3.5 AU.
    const std::string text = katalogKopf("-\tdeg\tdeg\tdeg\tdeg\t-\tAU\t-", "Name\tM\tomega\tOmega\ti\te\ta\tEpoch") +
                             "Ceres\t60.08\t73.43\t80.26\t10.59\t0.0785\t2.7663\t2022-08-09\n"
                             "Pallas\t40.6\t310.4\t172.9\t34.9\t0.2305\t2.7704\t2022-08-09\n";
    EXPECT_EQ(importieren(doc, text, KatalogArt::Kleinplaneten), ImportStand::Fertig);
    ASSERT_EQ(doc.koerper.size(), 2u);
    EXPECT_EQ(doc.elementKoerper.size(), 2u);
    EXPECT_EQ(doc.gezeichneteKoerper.size(), 2u);
    for (const auto& k : doc.koerper) {
        const double r = betrag(k->x, k->y, k->z) / AE;
        EXPECT_GT(r, 2.0) << k->name;
        EXPECT_LT(r, 3.5) << k->name;
    }
    // Like an opened translated simulation the bodies can run.
    EXPECT_TRUE(doc.uebersetzt);
    EXPECT_TRUE(doc.heliozentrisch);
}

// Proper motion as two optional columns: found by name, read only when switched on.
TEST_F(KatalogImportTest, EigenbewegungAlsWahlweiseSpalten) {
    const std::string text =
        katalogKopf("deg\tdeg\tmag\t-\tmas/yr\tarcsec\tmas/yr", "_RAJ2000\t_DEJ2000\tVmag\tname\tpmRA\tpi\tpmDE") +
        "219.90085\t-60.83562\t-0.01\talf Cen\t-3679.25\t0.742\t473.67\n"
        "101.28716\t-16.71612\t-1.46\tSirius\t-546.01\t0.379\t-1223.07\n"
        "279.2347\t38.7837\t0.03\tWega\t0\t0.129\t0\n"
        "1\t2\t3\tSchnell\t100001\t0.1\t0\n"
        "1\t2\t3\tKeineZahl\t1\t0.1\tx\n";
    const std::string p = datei(text);
    const KatalogKopf kopf = katalogKopfLesen(p);
    ASSERT_EQ(kopf.fehler, "");
    EXPECT_TRUE(eigenbewegungImKopf(KatalogArt::Sterne, kopf));
    EXPECT_FALSE(eigenbewegungImKopf(KatalogArt::HimmelsObjekte, kopf));
    // Reading the header from a stream: the plain star header has no proper-motion columns.
    std::istringstream ohne(STERN_KOPF);
    EXPECT_FALSE(eigenbewegungImKopf(KatalogArt::Sterne, katalogKopfLesen(ohne)));

    for (bool mit : {true, false}) {
        SCOPED_TRACE(mit ? "mit Eigenbewegung" : "ohne");
        CumlaufrechenwerkDoc doc;
        KatalogEinstellungen e;
        e.wahl.mitEigenbewegung = mit;
        spaltenZuordnen(e.wahl, kopf);
        EXPECT_EQ(e.wahl.spalte[sternParameter::PM_RA], mit ? 4 : -1);
        EXPECT_EQ(e.wahl.spalte[sternParameter::PM_DE], mit ? 6 : -1);
        EXPECT_EQ(e.wahl.spalte[sternParameter::PARALLAXE], 5);
        EXPECT_EQ(zuordnungPruefen(e.wahl, kopf), "");
        e.spaltenAnzahl = kopf.spaltenAnzahl();
        e.spaltenListe = kopf.spaltenListe;
        ASSERT_EQ(import.starten(doc, p, e, kopf.kopfZeilen(), false), "");
        while (import.schritt(doc) == ImportStand::Laeuft) {
        }
        // With proper motion the two bad rows are rejected, leaving 3 stars; without it those
        // columns are not read and all 5 are imported.
        ASSERT_EQ(doc.sterne.size(), mit ? 3u : 5u);
        const CStern& a = *doc.sterne[0];
        EXPECT_EQ(a.pmRektaszension, mit ? -3679.25 : 0);
        EXPECT_EQ(a.pmDeklination, mit ? 473.67 : 0);
        // Index 2 is Wega, whose catalogue values are 0 and 0.
        EXPECT_FALSE(doc.sterne[2]->hatEigenbewegung());  // 0, 0 stands still
        // The J2000 place is the catalogue's, the distance the parallax's.
        const Kugel k = rechtwinkligZuKugel(a.x2000(), a.y2000(), a.z2000());
        EXPECT_NEAR(k.laenge, 219.90085, 1e-9);
        EXPECT_NEAR(k.breite, -60.83562, 1e-9);
        // One parsec is 3.0856776e16 m, and the distance is that divided by the parallax in
        // arcseconds: 3.0856776e16 / 0.742 ≈ 4.16e16 m.
        EXPECT_NEAR(betrag(a.x, a.y, a.z), 3.0856776e16 / 0.742, 1e3);
        if (mit) {
            EXPECT_EQ(import.fehlerhaft(), 2);
            const auto f = import.fehlerAbholen();
            ASSERT_EQ(f.size(), 2u);
            EXPECT_EQ(f[0], "Zeile 9 Eigenbewegung in Rektaszension: Parameter muß kleiner oder gleich der oberen "
                            "Grenze  100000 sein");
            EXPECT_EQ(f[1], "Zeile 10 Eigenbewegung in Deklination: Parameter kann nicht in eine Zahl umgewandelt "
                            "werden");
        }
    }
}

// Without parallax the object is placed at radius 1e30 m in the catalogue's direction, checked to
// 0.1 arcsecond.
TEST_F(KatalogImportTest, DeepSkyOhneParallaxe) {
    CumlaufrechenwerkDoc doc;
    const std::string text = katalogKopf("deg\tdeg\tmag\t-\tarcmin\t-", "_RAJ2000\t_DEJ2000\tVmag\tName\tsize\tType") +
                             "10.6847\t41.2687\t3.44\tAndromeda-Galaxie\t190\tGx\n";
    EXPECT_EQ(importieren(doc, text, KatalogArt::HimmelsObjekte, false), ImportStand::Fertig);
    ASSERT_EQ(doc.himmelsObjekte.size(), 1u);
    const CHimmelsObjekt& o = *doc.himmelsObjekte[0];
    const Kugel k = rechtwinkligZuKugel(o.x, o.y, o.z);
    EXPECT_NEAR(k.laenge, 10.6847, 0.1 / 3600);
    EXPECT_NEAR(k.breite, 41.2687, 0.1 / 3600);
    EXPECT_NEAR(k.radius, 1e30, 1e16);
    EXPECT_EQ(o.typ, GALAXIE);
    // Unlike the minor planets, deep-sky objects do not mark the document as translated.
    EXPECT_FALSE(doc.uebersetzt);
}

}  // namespace
}  // namespace umw
