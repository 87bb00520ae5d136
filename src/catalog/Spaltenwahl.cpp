/*
 * Keeps a Spaltenwahl consistent: each active parameter of the kind gets a column index, matched
 * by header name or else the lowest column no other active parameter holds. belegt is the shared
 * test that every assignment and move goes through, so no two active parameters end up on one
 * column. zuordnungPruefen checks the result against the header's column count. vorschauBauen
 * renders the choice as two marker lines above the header and data lines, and reuses that check
 * for its error.
 */
#include "catalog/Spaltenwahl.h"

#include <cstdio>

#include "catalog/KatalogMeldungen.h"

namespace umw {

namespace {

int parameterAnzahl(KatalogArt art) {
    return static_cast<int>(katalogParameter(art).size());
}

}  // namespace

// A column counts as taken only by an active parameter other than ausser, so a parameter's own
// current column never blocks its own search; passing -1 excludes none.
bool Spaltenwahl::belegt(int s, int ausser) const {
    for (int p = 0; p < parameterAnzahl(art); ++p)
        if (p != ausser && aktiv(p) && spalte[p] == s) return true;
    return false;
}

void spaltenZuordnen(Spaltenwahl& w, const KatalogKopf& kopf) {
    // Resetting to -1 first marks every active parameter as unassigned, so the following pass
    // handles all of them.
    w.spalte.fill(-1);
    freieSpaltenVergeben(w, kopf);
}

void freieSpaltenVergeben(Spaltenwahl& w, const KatalogKopf& kopf) {
    const auto tabelle = katalogParameter(w.art);
    const int n = static_cast<int>(tabelle.size());
    // Columns are walked left to right, so the first column with the header name wins; spalte[p]
    // >= 0 keeps later same-named columns from replacing it, and belegt stops two parameters from
    // taking one column.
    for (int j = 0; j < kopf.spaltenAnzahl(); ++j)
        for (int p = 0; p < n; ++p)
            if (w.aktiv(p) && w.spalte[p] < 0 &&
                kopf.spalten[j].name == tabelle[p].kopfName && !w.belegt(j, p))
                w.spalte[p] = j;
    // Fallback: the lowest free column, which nothing here bounds by the header's width; with
    // columns 0 and 1 held, s becomes 2, and zuordnungPruefen reports a column past the header.
    for (int p = 0; p < n; ++p) {
        if (!w.aktiv(p) || w.spalte[p] >= 0) continue;
        int s = 0;
        while (w.belegt(s, p)) ++s;
        w.spalte[p] = s;
    }
}

bool nachRechts(Spaltenwahl& w, int p, int spaltenAnzahl) {
    if (p < 0 || p >= parameterAnzahl(w.art)) return false;
    // A parameter at -1 starts its search at column 0.
    for (int s = w.spalte[p] + 1; s < spaltenAnzahl; ++s) {
        if (!w.belegt(s, p)) {
            w.spalte[p] = s;
            return true;
        }
    }
    return false;
}

bool nachLinks(Spaltenwahl& w, int p) {
    if (p < 0 || p >= parameterAnzahl(w.art)) return false;
    // From column 0 the loop does not run, so false comes back and the column stays.
    for (int s = w.spalte[p] - 1; s >= 0; --s) {
        if (!w.belegt(s, p)) {
            w.spalte[p] = s;
            return true;
        }
    }
    return false;
}

bool eigenbewegungImKopf(KatalogArt art, const KatalogKopf& kopf) {
    // The kind's two proper-motion parameters are the adjacent table entries pm and pm + 1; a
    // negative pm means the kind has none.
    const int pm = eigenbewegungParameter(art);
    if (pm < 0) return false;
    const auto tabelle = katalogParameter(art);
    bool ra = false, de = false;
    for (const auto& sp : kopf.spalten) {
        ra = ra || sp.name == tabelle[pm].kopfName;
        de = de || sp.name == tabelle[pm + 1].kopfName;
    }
    return ra && de;
}

std::string zuordnungPruefen(const Spaltenwahl& w, const KatalogKopf& kopf) {
    if (!kopf.fehler.empty()) return kopf.fehler;
    for (int p = 0; p < parameterAnzahl(w.art); ++p) {
        if (!w.aktiv(p)) continue;
        if (w.spalte[p] < 0 || w.spalte[p] >= kopf.spaltenAnzahl()) {
            char text[200];
            std::snprintf(text, sizeof text, katalogmeldung::ZU_WENIG_SPALTEN_FORMAT, kopf.spaltenAnzahl(),
                          aktiveParameter(w.art, w.mitParallaxe, w.mitEigenbewegung));
            return text;
        }
    }
    return "";
}

Vorschau vorschauBauen(const Spaltenwahl& w, int aktuellerParameter, const KatalogKopf& kopf) {
    Vorschau v;
    if (!kopf.fehler.empty()) {
        v.text = kopf.fehler;
        v.fehler = kopf.fehler;
        return v;
    }
    const auto tabelle = katalogParameter(w.art);
    // Widened so a parameter placed past the header still gets a cell: with 5 header columns and a
    // parameter at column 6, breite is 7.
    int breite = kopf.spaltenAnzahl();
    for (int p = 0; p < static_cast<int>(tabelle.size()); ++p)
        if (w.aktiv(p) && w.spalte[p] + 1 > breite) breite = w.spalte[p] + 1;
    // An out-of-range current parameter marks no column, and marke stays 0.
    const int markiert = aktuellerParameter >= 0 && aktuellerParameter < static_cast<int>(tabelle.size())
                             ? w.spalte[aktuellerParameter]
                             : -1;
    std::string zeile1, zeile2;
    for (int s = 0; s < breite; ++s) {
        if (s == markiert) {
            // zeile1 opens v.text, so this offset is also the position in the whole text.
            v.marke = static_cast<int>(zeile1.size());
            zeile1 += "?????";
        }
        zeile1 += '\t';
        bool erster = true;
        for (int p = 0; p < static_cast<int>(tabelle.size()); ++p) {
            if (!w.aktiv(p) || w.spalte[p] != s) continue;
            if (!erster) zeile2 += ' ';
            zeile2 += tabelle[p].kurz;
            erster = false;
        }
        zeile2 += '\t';
    }
    v.text = zeile1 + '\n' + zeile2 + '\n' + kopf.namenZeile + '\n' + kopf.einheitenText + '\n';
    for (const std::string& z : kopf.vorschau) v.text += z + '\n';
    v.fehler = zuordnungPruefen(w, kopf);
    return v;
}

}  // namespace umw
