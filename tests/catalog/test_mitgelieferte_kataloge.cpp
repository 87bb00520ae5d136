// The sample catalogues of the program folder import without a faulty line.

#include <gtest/gtest.h>

#include <string>

#include "catalog/KatalogImport.h"
#include "catalog/KatalogKopf.h"
#include "catalog/Spaltenwahl.h"
#include "model/Koordinaten.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {
namespace {

// Built from the build-time macro UMW_PROGRAMMORDNER, so the tests read the very catalogues
// shipped in the program folder.
const std::string KATALOGE = std::string(UMW_PROGRAMMORDNER) + "/Kataloge/";

TEST(MitgelieferteKataloge, LesenOhneFehlerhafteZeile) {
    struct Fall {
        const char* datei;
        KatalogArt art;
        bool mitParallaxe;
        int zeilen;
    };
    const Fall faelle[] = {
        {"Sterne-Parallaxe.txt", KatalogArt::Sterne, true, 8194},
        {"Sterne-ohne-Parallaxe.txt", KatalogArt::Sterne, false, 680},
        {"Deep-Sky-Objekte.txt", KatalogArt::HimmelsObjekte, false, 478},
        {"Kleinplaneten.txt", KatalogArt::Kleinplaneten, false, 3000},
        {"Kometen.txt", KatalogArt::Kometen, false, 950},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const KatalogKopf kopf = katalogKopfLesen(KATALOGE + f.datei);
        ASSERT_EQ(kopf.fehler, "");
        KatalogEinstellungen e;
        e.wahl.art = f.art;
        e.wahl.mitParallaxe = f.mitParallaxe;
        // Columns are assigned by header name alone; the loop below demands that each active
        // parameter lands on the column whose name its table row expects.
        spaltenZuordnen(e.wahl, kopf);
        // Every parameter finds its column by name.
        const auto tabelle = katalogParameter(f.art);
        for (int p = 0; p < static_cast<int>(tabelle.size()); ++p) {
            if (parameterAktiv(f.art, p, f.mitParallaxe)) {
                EXPECT_EQ(kopf.spalten[e.wahl.spalte[p]].name, tabelle[p].kopfName);
            }
        }
        // The count and column list come from the header, so line conversion checks cell counts
        // against the real file.
        e.spaltenAnzahl = kopf.spaltenAnzahl();
        e.spaltenListe = kopf.spaltenListe;
        CumlaufrechenwerkDoc doc;
        KatalogImport import;
        // kopfZeilen() makes the import skip the header lines and start at the first data line.
        ASSERT_EQ(import.starten(doc, KATALOGE + f.datei, e, kopf.kopfZeilen(), true), "");
        ImportStand s = ImportStand::Laeuft;
        while (s == ImportStand::Laeuft) s = import.schritt(doc, 1000);
        EXPECT_EQ(s, ImportStand::Fertig) << import.letzterFehler();
        EXPECT_EQ(import.fehlerhaft(), 0);
        // The exact count of imported lines guards against lines silently skipped.
        EXPECT_EQ(import.importiert(), f.zeilen);
    }
}

TEST(MitgelieferteKataloge, SiriusAmRichtigenOrt) {
    const std::string pfad = KATALOGE + "Sterne-Parallaxe.txt";
    const KatalogKopf kopf = katalogKopfLesen(pfad);
    KatalogEinstellungen e;
    spaltenZuordnen(e.wahl, kopf);
    e.spaltenAnzahl = kopf.spaltenAnzahl();
    CumlaufrechenwerkDoc doc;
    KatalogImport import;
    ASSERT_EQ(import.starten(doc, pfad, e, kopf.kopfZeilen(), false), "");
    // Steps of 10000 lines, repeated until the import stops running.
    while (import.schritt(doc, 10000) == ImportStand::Laeuft) {
    }
    const CStern* sirius = nullptr;
    for (const auto& s : doc.sterne)
        if (s->name == "Sirius") sirius = s.get();
    ASSERT_NE(sirius, nullptr);
    // 6h 45m 8.9s, -16 deg 42' 58", 2.64 pc.
    const Kugel k = rechtwinkligZuKugel(sirius->x, sirius->y, sirius->z);
    // 6h 45m 8.9s is 101.287 degrees of right ascension.
    EXPECT_NEAR(k.laenge, 101.2871, 0.001);
    EXPECT_NEAR(k.breite, -16.7161, 0.001);
    // The radius in metres is divided by one parsec in metres to compare with 2.64 pc.
    EXPECT_NEAR(k.radius / 3.0856776e16, 2.64, 0.01);
    EXPECT_NEAR(sirius->helligkeit, -1.44, 0.05);
}

}  // namespace
}  // namespace umw
