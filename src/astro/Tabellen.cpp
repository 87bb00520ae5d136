/*
 * Finds compiled-in tables by name and columns by header text, each by a linear search that
 * returns the first match. The table lookup and pflichtSpalte throw std::out_of_range naming what
 * is missing, where spalte gives -1.
 */
#include "astro/Tabellen.h"

#include <stdexcept>
#include <string>

namespace umw {

int Tabelle::spalte(std::string_view spaltenName) const {
    for (int s = 0; s < spalten; ++s)
        if (spaltenName == kopf[s]) return s;
    return -1;
}

const Tabelle& astroTabelle(std::string_view name) {
    for (int i = 0; i < ASTRO_TABELLEN_ANZAHL; ++i)
        if (name == ASTRO_TABELLEN[i].name) return ASTRO_TABELLEN[i];
    throw std::out_of_range("Koeffiziententabelle fehlt: " + std::string(name));
}

int pflichtSpalte(const Tabelle& t, std::string_view spaltenName) {
    const int s = t.spalte(spaltenName);
    if (s < 0) throw std::out_of_range("Spalte " + std::string(spaltenName) + " fehlt in " + t.name);
    return s;
}

}  // namespace umw
