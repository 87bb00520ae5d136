#pragma once

#include <istream>
#include <string>
#include <vector>

namespace umw {

inline constexpr int VORSCHAU_ZEILEN = 30;

struct KatalogSpalte {
    std::string name;
    std::string einheit;
};

// What the header of a catalogue text says: the "#column-units:" line, the names two lines
// below it, and the first data lines for the preview.
struct KatalogKopf {
    std::string fehler;       // German text when the file cannot be used, else empty
    int einheitenZeile = -1;  // line number (from 1) of the "#column-units:" line
    std::vector<KatalogSpalte> spalten;
    std::string spaltenListe;  // every column as "name (unit)\t": the catalogue text of the objects
    std::string namenZeile;
    std::string einheitenText;  // the units line without "#column-units:"
    std::vector<std::string> vorschau;  // the data lines below the header, fields as " \t"-cells

    // Lines before the first data line.
    int kopfZeilen() const { return einheitenZeile + 3; }
    int spaltenAnzahl() const { return static_cast<int>(spalten.size()); }
};

// Reads the whole file: a second units line anywhere is an error.
KatalogKopf katalogKopfLesen(std::istream& ein);
KatalogKopf katalogKopfLesen(const std::string& pfad);

}  // namespace umw
