// Adding objects to the document: one place that knows every list an object joins.
#include <algorithm>
#include <new>

#include "astro/Kalender.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/SternBewegung.h"

namespace umw {

namespace {

// Room for one more, growing geometrically: many single adds stay linear in total.
template <class V>
void platzFuerEinen(V& v) {
    if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(16, v.capacity() * 2));
}

template <class V>
void platzFuer(V& v, std::size_t n) {
    if (v.size() + n > v.capacity()) v.reserve(std::max(v.size() + n, v.capacity() * 2));
}

}  // namespace

void CumlaufrechenwerkDoc::datieren(AstroObject& o) const {
    o.zeitZone = zeitZone;
    // Computed afresh: a "StartDatum" of the running translation has not reached weltDatum yet.
    o.datum = uhr(startDatum, laufzeit, zeitZone).welt;
}

bool CumlaufrechenwerkDoc::koerperHinzufuegen(std::unique_ptr<massekoerper> k) {
    const bool theorie = k->bewegungsArt == BEWEGUNG_THEORIE && k->art != ART_SONNE;
    const bool elemente = k->bewegungsArt == BEWEGUNG_ELEMENTE;
    try {
        // Room first, so that the appends below cannot fail half-way.
        platzFuerEinen(koerper);
        platzFuerEinen(gezeichneteKoerper);
        platzFuerEinen(beschriftungen);
        if (theorie) platzFuerEinen(theorieKoerper);
        if (elemente) platzFuerEinen(elementKoerper);
    } catch (const std::bad_alloc&) {
        return false;
    }
    datieren(*k);
    massekoerper* p = k.get();
    koerper.push_back(std::move(k));
    gezeichneteKoerper.push_back(p);
    beschriftungen.push_back(p);
    if (theorie) theorieKoerper.push_back(p);
    if (elemente) elementKoerper.push_back(p);
    koerperIndex_.aufnehmen(p);
    return true;
}

namespace {

// Appends to an owning list and, when given, to the label list: both or neither.
template <class T>
bool anhaengen(Besitzliste<T>& liste, std::unique_ptr<T> o, std::vector<AstroObject*>* beschriftungen) {
    try {
        platzFuerEinen(liste);
        if (beschriftungen) platzFuerEinen(*beschriftungen);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (beschriftungen) beschriftungen->push_back(o.get());
    liste.push_back(std::move(o));
    return true;
}

}  // namespace

bool CumlaufrechenwerkDoc::sternHinzufuegen(std::unique_ptr<CStern> s) {
    CStern* p = s.get();
    if (!anhaengen(sterne, std::move(s), &beschriftungen)) return false;
    // Computed afresh, as in datieren: a running translation's "StartDatum" is not in weltDatum yet.
    if (p->hatEigenbewegung()) sternBewegen(*p, uhr(startDatum, laufzeit, zeitZone).welt.jd);
    sternIndex_.aufnehmen(p);
    return true;
}

bool CumlaufrechenwerkDoc::himmelsObjektHinzufuegen(std::unique_ptr<CHimmelsObjekt> h) {
    CHimmelsObjekt* p = h.get();
    if (!anhaengen(himmelsObjekte, std::move(h), &beschriftungen)) return false;
    himmelsObjektIndex_.aufnehmen(p);
    return true;
}

bool CumlaufrechenwerkDoc::linieHinzufuegen(std::unique_ptr<Linie> l) {
    return anhaengen(linien, std::move(l), nullptr);
}

bool CumlaufrechenwerkDoc::bogenHinzufuegen(std::unique_ptr<Bogen> b) {
    return anhaengen(boegen, std::move(b), nullptr);
}

bool CumlaufrechenwerkDoc::textHinzufuegen(std::unique_ptr<AstroObject> t) {
    datieren(*t);
    return anhaengen(texte, std::move(t), &beschriftungen);
}

bool CumlaufrechenwerkDoc::spurPunktHinzufuegen(std::unique_ptr<AstroObject> p) {
    datieren(*p);
    return anhaengen(spurPunkte, std::move(p), &beschriftungen);
}

bool CumlaufrechenwerkDoc::platzSchaffen(const Objektanzahlen& n) {
    try {
        platzFuer(koerper, n.koerper);
        platzFuer(gezeichneteKoerper, n.koerper);
        // Theory and element bodies are a part of the bodies; room for all of them in either is simplest.
        platzFuer(theorieKoerper, n.koerper);
        platzFuer(elementKoerper, n.koerper);
        platzFuer(sterne, n.sterne);
        platzFuer(himmelsObjekte, n.himmelsObjekte);
        platzFuer(linien, n.linien);
        platzFuer(boegen, n.boegen);
        platzFuer(texte, n.texte);
        platzFuer(spurPunkte, n.spurPunkte);
        platzFuer(beschriftungen, n.koerper + n.sterne + n.himmelsObjekte + n.texte + n.spurPunkte);
        koerperIndex_.reservieren(n.koerper);
        sternIndex_.reservieren(n.sterne);
        himmelsObjektIndex_.reservieren(n.himmelsObjekte);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace umw
