#pragma once

#include <string_view>

namespace umw {

// One coefficient table as compiled in from its TSV file: a header line of column
// names and rows of cells. Numeric cells are in werte (NaN otherwise), every cell's
// text in texte; both row-major.
struct Tabelle {
    const char* name;
    int spalten;
    int zeilen;
    const char* const* kopf;
    const double* werte;
    const char* const* texte;

    // Index of a column, or -1.
    int spalte(std::string_view spaltenName) const;
    double wert(int zeile, int spalte) const { return werte[zeile * spalten + spalte]; }
    const char* text(int zeile, int spalte) const { return texte[zeile * spalten + spalte]; }
};

// The table of that name (file name without ".tsv"); std::out_of_range if missing.
const Tabelle& astroTabelle(std::string_view name);

// Column index that must exist; std::out_of_range otherwise.
int pflichtSpalte(const Tabelle& t, std::string_view spaltenName);

extern const Tabelle ASTRO_TABELLEN[];
extern const int ASTRO_TABELLEN_ANZAHL;

}  // namespace umw
