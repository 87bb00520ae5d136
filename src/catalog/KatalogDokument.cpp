/*
 * Moves a converted catalogue object into the document. Stars and deep-sky objects go into their
 * own owning list and into the label list; orbiting bodies go through the command helper together
 * with the element list.
 */
#include "catalog/KatalogDokument.h"

#include <new>

#include "script/BefehleHilfen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

// Interim until the document has one function for adding objects.
template <class T>
bool himmelAnhaengen(CumlaufrechenwerkDoc& doc, Besitzliste<T>& liste, std::unique_ptr<T> o) {
    try {
        // Room is reserved in both vectors before either push_back, so a bad_alloc returns false
        // with nothing added and never leaves a label without its owner. The growth is size * 2 +
        // 16, e.g. 0 to 16, then 16 to 48.
        if (liste.size() == liste.capacity()) liste.reserve(liste.size() * 2 + 16);
        if (doc.beschriftungen.size() == doc.beschriftungen.capacity())
            doc.beschriftungen.reserve(doc.beschriftungen.size() * 2 + 16);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The raw pointer is taken before the move, because o is empty afterwards.
    doc.beschriftungen.push_back(o.get());
    liste.push_back(std::move(o));
    return true;
}

}  // namespace

bool katalogObjektEinfuegen(CumlaufrechenwerkDoc& doc, KatalogObjekt& o) {
    if (o.stern) return himmelAnhaengen(doc, doc.sterne, std::move(o.stern));
    if (o.himmelsObjekt) return himmelAnhaengen(doc, doc.himmelsObjekte, std::move(o.himmelsObjekt));
    if (o.koerper)
        return befehlshilfe::koerperEinfuegen(doc, std::move(o.koerper), befehlshilfe::Zusatzliste::elemente);
    // An object with none of the three pointers set, as after a faulty line, adds nothing and
    // gives false.
    return false;
}

}  // namespace umw
