/*
 * Applies the filter to each body of the element list: a body passes when every active condition
 * holds, bounds included, and each of its three display flags becomes that result ANDed with the
 * matching switch.
 */
#include "files/Anzeigefilter.h"

#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

void filterAnwenden(CumlaufrechenwerkDoc& doc, const Anzeigefilter& f) {
    for (massekoerper* k : doc.elementKoerper) {
        const double wert[Anzeigefilter::FELDER] = {k->grosseHalbachse, k->perihelAbstand, k->exzentrizitaet,
                                                    k->inklination,     k->perihel,         k->knoten,
                                                    k->perihelZeit};
        bool passt = true;
        for (int i = 0; i < Anzeigefilter::FELDER; ++i) {
            const Filterbedingung& b = f.bedingung[i];
            // A NaN value fails any active condition, since both comparisons are false.
            if (b.aktiv && !(b.minimum <= wert[i] && wert[i] <= b.maximum)) passt = false;
        }
        k->sichtbar = passt && f.anzeigen;
        k->nameSichtbar = passt && f.namen;
        k->bahnSichtbar = passt && f.orbit;
    }
}

}  // namespace umw
