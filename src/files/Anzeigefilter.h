#pragma once

#include <array>

namespace umw {

class CumlaufrechenwerkDoc;

// The display filter for comets and minor planets: which bodies of the element list are shown,
// named and drawn with their orbit. Held by the window program, not stored in the configuration.
struct Filterbedingung {
    bool aktiv = false;
    double minimum = 0, maximum = 0;
};

struct Anzeigefilter {
    enum Feld { HALBACHSE, PERIHELDISTANZ, EXZENTRIZITAET, INKLINATION, PERIHEL, KNOTEN, PERIHELZEIT, FELDER };
    std::array<Filterbedingung, FELDER> bedingung{{{false, 0, 10},
                                                   {false, 0, 10},
                                                   {false, 0, 1.02},
                                                   {false, 0, 180},
                                                   {false, -360, 360},
                                                   {false, -360, 360},
                                                   {false, 0, 3000000}}};
    bool anzeigen = true;  // "Kometen und Kleinplaneten anzeigen"
    bool namen = true;     // "Namen anzeigen"
    bool orbit = false;    // "Orbit anzeigen"
};

// The conditions as the dialog names them, in the order of Anzeigefilter::Feld.
inline constexpr const char* FILTER_BEDINGUNGEN[Anzeigefilter::FELDER] = {
    "Große Halbachse  a in AE",
    "Periheldistanz q in AE",
    "numerische Exzentrizität e",
    "Inklination i in Grad",
    "Argument des Perihels w in Grad",
    "Länge des aufsteigenden Knotens Omega in Grad",
    "Perihelzeitpunkt T - Julianisches Datum",
};

// "OK": every body of the element list passes when each active condition holds (bounds
// inclusive); passing bodies take the three display flags, the others are hidden. Bodies of other
// lists are not touched.
void filterAnwenden(CumlaufrechenwerkDoc& doc, const Anzeigefilter& f);

}  // namespace umw
