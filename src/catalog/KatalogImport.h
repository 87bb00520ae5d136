#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalog/KatalogDatei.h"
#include "catalog/KatalogZeile.h"

namespace umw {

class CumlaufrechenwerkDoc;

// Lines per timer tick of the wizard, so the window stays responsive.
inline constexpr int ZEILEN_JE_TAKT = 100;

enum class ImportStand {
    Laeuft,      // more lines follow
    Fertig,      // end of file or "[EOD]"
    Abgebrochen  // first faulty line with ersterFehlerAbbrechen, or the file could not be read
};

// The import of one catalogue into the document, a few lines per call. Objects created stay in
// the document when the import ends early.
class KatalogImport {
public:
    // Opens the file and skips the header lines; then stops the simulation and empties the
    // document. On failure returns the German message and leaves the document as it was.
    std::string starten(CumlaufrechenwerkDoc& doc, const std::string& pfad, KatalogEinstellungen einstellungen,
                        int kopfZeilen, bool ersterFehlerAbbrechen);
    // Converts up to `zeilen` lines.
    ImportStand schritt(CumlaufrechenwerkDoc& doc, int zeilen = ZEILEN_JE_TAKT);
    // Closes the file of a running import ("Zurück", "Beenden" on the last page).
    void beenden();

    bool laeuft() const { return laeuft_; }
    int gelesen() const { return gelesen_; }
    int importiert() const { return importiert_; }
    int fehlerhaft() const { return fehlerhaft_; }
    const std::string& letzterFehler() const { return letzterFehler_; }
    // File position in percent of its length.
    int fortschritt() const;
    // Messages of the faulty lines since the last call, oldest first.
    std::vector<std::string> fehlerAbholen();

private:
    void ende(CumlaufrechenwerkDoc& doc);
    void platzSchaetzen(CumlaufrechenwerkDoc& doc);
    void fehlerMerken(std::string text);

    std::ifstream datei_;
    std::unique_ptr<KatalogZeilenLeser> leser_;
    KatalogEinstellungen einstellungen_;
    std::uint64_t laenge_ = 0;
    std::uint64_t datenAnfang_ = 0;  // file position after the header
    bool geschaetzt_ = false;
    int kopfZeilen_ = 0;
    bool ersterFehlerAbbrechen_ = false;
    bool laeuft_ = false;
    int gelesen_ = 0;
    int importiert_ = 0;
    int fehlerhaft_ = 0;
    bool koerperImportiert_ = false;
    std::string letzterFehler_;
    std::vector<std::string> neueFehler_;
    std::string zeile_;
};

}  // namespace umw
