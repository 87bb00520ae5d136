#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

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

// The named columns of every row, in the order of the names (each column must exist).
template <std::size_t N>
std::vector<std::array<double, N>> spaltenWerte(const Tabelle& t, const std::array<std::string_view, N>& namen) {
    std::array<int, N> sp{};
    for (std::size_t i = 0; i < N; ++i) sp[i] = pflichtSpalte(t, namen[i]);
    std::vector<std::array<double, N>> zeilen(static_cast<std::size_t>(t.zeilen));
    for (int z = 0; z < t.zeilen; ++z)
        for (std::size_t i = 0; i < N; ++i) zeilen[static_cast<std::size_t>(z)][i] = t.wert(z, sp[i]);
    return zeilen;
}

extern const Tabelle ASTRO_TABELLEN[];
extern const int ASTRO_TABELLEN_ANZAHL;

}  // namespace umw
