/*
 * Finds bodies and labelled objects of the document by name with the help of a Fundstelle hint.
 * The slot the hint names is checked first; a full search from the end of the list runs only when
 * that check fails, so of equal names the last wins. A successful search overwrites the hint.
 */
#include "view/ObjektSuche.h"

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

template <typename Liste>
auto* anStelle(const Liste& liste, const std::string& name, const Fundstelle& h) {
    using Zeiger = decltype(&*liste[0]);
    // The hint holds only if the index is in range and that slot still holds the same object under
    // the same name; a replaced or renamed entry fails it.
    if (h.index < liste.size() && &*liste[h.index] == h.objekt && liste[h.index]->name == name) {
        return static_cast<Zeiger>(&*liste[h.index]);
    }
    return static_cast<Zeiger>(nullptr);
}

template <typename Liste>
auto* suchen(const Liste& liste, const std::string& name, Fundstelle& h, bool inKoerpern) {
    using Zeiger = decltype(&*liste[0]);
    // Searching backwards makes the last of several equal names win.
    for (std::size_t i = liste.size(); i-- > 0;) {
        if (liste[i] && liste[i]->name == name) {
            h = {i, &*liste[i], inKoerpern};
            return static_cast<Zeiger>(&*liste[i]);
        }
    }
    return static_cast<Zeiger>(nullptr);
}

}  // namespace

massekoerper* koerperFinden(CumlaufrechenwerkDoc& doc, const std::string& name, Fundstelle& hinweis) {
    if (name.empty()) return nullptr;
    if (hinweis.inKoerpern) {
        if (massekoerper* k = anStelle(doc.koerper, name, hinweis)) return k;
    }
    Fundstelle h;
    massekoerper* k = suchen(doc.koerper, name, h, true);
    if (k) hinweis = h;
    return k;
}

AstroObject* objektFinden(CumlaufrechenwerkDoc& doc, const std::string& name, Fundstelle& hinweis) {
    if (name.empty()) return nullptr;
    // The hint says which list to check. The full search tries the bodies before the labels, so a
    // body hides a label of the same name.
    if (hinweis.inKoerpern) {
        if (massekoerper* k = anStelle(doc.koerper, name, hinweis)) return k;
    } else if (AstroObject* o = anStelle(doc.beschriftungen, name, hinweis)) {
        return o;
    }
    if (massekoerper* k = suchen(doc.koerper, name, hinweis, true)) return k;
    return suchen(doc.beschriftungen, name, hinweis, false);
}

}  // namespace umw
