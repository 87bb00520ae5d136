#pragma once

#include <array>
#include <string>

#include "catalog/KatalogArt.h"
#include "catalog/KatalogKopf.h"

namespace umw {

// Which catalogue column feeds which parameter (-1: none), for one kind.
struct Spaltenwahl {
    KatalogArt art = KatalogArt::Sterne;
    bool mitParallaxe = true;
    bool mitEigenbewegung = false;  // stars: two columns pmRA, pmDE (mas/yr)
    std::array<int, PARAMETER_HOECHSTENS> spalte{-1, -1, -1, -1, -1, -1, -1, -1};

    bool aktiv(int p) const { return parameterAktiv(art, p, mitParallaxe, mitEigenbewegung); }
    bool belegt(int s, int ausser) const;
};

// Assigns every active parameter by header name (exact, case-sensitive, the first column of that
// name), then gives those still without a column the first column no other active parameter holds.
void spaltenZuordnen(Spaltenwahl& w, const KatalogKopf& kopf);
// The same for the active parameters without a column only (the parallax or the proper motion after
// it is switched on).
void freieSpaltenVergeben(Spaltenwahl& w, const KatalogKopf& kopf);

// Moves parameter p to the next column to the right (left) that no other active parameter holds,
// searching up to the last column (down to column 0). False when there is none: it stays.
bool nachRechts(Spaltenwahl& w, int p, int spaltenAnzahl);
bool nachLinks(Spaltenwahl& w, int p);

// Whether the catalogue names columns for both proper-motion parameters of the kind.
bool eigenbewegungImKopf(KatalogArt art, const KatalogKopf& kopf);

// Empty when every active parameter has a column of the catalogue, else the German reason.
std::string zuordnungPruefen(const Spaltenwahl& w, const KatalogKopf& kopf);

struct Vorschau {
    std::string text;  // lines separated by '\n'
    int marke = 0;     // character offset of the "?????" cell
    // Why the import cannot start with this choice (header error, too few columns); empty when it can.
    std::string fehler;
};

// Line 1 marks the current parameter's column, line 2 names the parameters of each column; then the
// names line, the units line and the data lines. A header error is the whole text.
Vorschau vorschauBauen(const Spaltenwahl& w, int aktuellerParameter, const KatalogKopf& kopf);

}  // namespace umw
