/*
 * Helpers for the catalogue import tests: build the text of a tab-separated catalogue, write it to
 * files owned by a fixture, and run an import to its end. datei writes a file and records its
 * path, and TearDown deletes every recorded file after the test. importieren reads the header of
 * that file, assigns columns automatically, starts the fixture's KatalogImport and calls schritt
 * until it no longer reports Laeuft. The import member stays reachable afterwards, so tests read
 * its counters and messages after the run.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "catalog/KatalogImport.h"
#include "catalog/KatalogKopf.h"
#include "catalog/Spaltenwahl.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::test {

// Header of a tab-separated catalogue: units, a types row, names, dashes.
inline std::string katalogKopf(const std::string& einheiten, const std::string& namen) {
    return "# Testkatalog\n#column-units:" + einheiten + "\n#column-types:x\n" + namen + "\n--\t--\n";
}

// Star columns in order: right ascension and declination in degrees, magnitude, name, parallax in
// arcseconds.
inline const std::string STERN_KOPF =
    katalogKopf("deg\tdeg\tmag\t-\tarcsec", "_RAJ2000\t_DEJ2000\tVmag\tname\tpi");

// A file per test in the temporary folder, removed afterwards.
class KatalogDatei : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& p : dateien_) std::filesystem::remove(p);
    }
    std::string datei(const std::string& inhalt) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name, process id and the count of files already made keep names apart within one
        // test and between parallel test processes.
        const std::string p = (std::filesystem::temp_directory_path() /
                               ("umw_katalog_" + std::string(info->name()) + "_" + std::to_string(::getpid()) + "_" +
                                std::to_string(dateien_.size()) + ".txt"))
                                  .string();
        // Binary mode writes the bytes as given, including NUL, CR and non-UTF-8 bytes.
        std::ofstream(p, std::ios::binary) << inhalt;
        dateien_.push_back(p);
        return p;
    }

    // Reads the header, assigns the columns automatically and imports the whole file.
    ImportStand importieren(CumlaufrechenwerkDoc& doc, const std::string& inhalt, KatalogArt art,
                            bool mitParallaxe = true, double einheit = 1.0, bool ersterFehler = false) {
        const std::string p = datei(inhalt);
        const KatalogKopf kopf = katalogKopfLesen(p);
        // EXPECT rather than ASSERT, so a faulty header is reported and the import still runs.
        EXPECT_EQ(kopf.fehler, "");
        KatalogEinstellungen e;
        e.wahl.art = art;
        e.wahl.mitParallaxe = mitParallaxe;
        spaltenZuordnen(e.wahl, kopf);
        e.parallaxeEinheit = einheit;
        e.spaltenAnzahl = kopf.spaltenAnzahl();
        e.spaltenListe = kopf.spaltenListe;
        EXPECT_EQ(import.starten(doc, p, e, kopf.kopfZeilen(), ersterFehler), "");
        ImportStand s = ImportStand::Laeuft;
        while (s == ImportStand::Laeuft) s = import.schritt(doc);
        return s;
    }

    KatalogImport import;

private:
    std::vector<std::string> dateien_;
};

}  // namespace umw::test
