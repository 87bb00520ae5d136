#include "view/Linienwerkzeug.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

constexpr double GRENZE_QUADRAT = 5.0 * 5.0;

// The nearest object of a list at its screen point, below 5 pixels; nullptr when none.
template <typename Liste, typename Bedingung>
auto naechstes(const Liste& liste, const Bildorte& orte, int mx, int my, Bedingung passt) -> decltype(&*liste[0]) {
    decltype(&*liste[0]) bestes = nullptr;
    double bester = GRENZE_QUADRAT;
    for (const auto& o : liste) {
        double d = 0;
        if (!o || !passt(*o) || !orte.abstandQuadrat(&*o, mx, my, d)) continue;
        if (d < bester) {
            bester = d;
            bestes = &*o;
        }
    }
    return bestes;
}

// Lines join the stars' J2000 places, as the constellation lines do: a star that moves by its
// proper motion keeps its lines however far the date is from 2000.
bool gleicherOrt(double x1, double y1, double z1, const vektor& p) {
    return x1 == p.x && y1 == p.y && z1 == p.z;
}

// Whether a remembered star still belongs to the document (it may have been translated anew).
bool nochDa(const CumlaufrechenwerkDoc& doc, const CStern* s) {
    return std::any_of(doc.sterne.begin(), doc.sterne.end(), [s](const auto& p) { return p.get() == s; });
}

}  // namespace

bool linienKlick(Eingabe e, const Bildorte& orte, int mx, int my) {
    CumlaufrechenwerkView& v = e.ansicht;
    CumlaufrechenwerkDoc& doc = e.doc;
    // The star under the mouse: of the document's stars, else the nearer deep star of the frame
    // (a line keeps only the two places, so it may end at a star outside the document).
    const CStern* stern = naechstes(doc.sterne, orte, mx, my, [](const CStern&) { return true; });
    double sternAbstand = GRENZE_QUADRAT;
    if (stern) orte.abstandQuadrat(stern, mx, my, sternAbstand);
    const Bildorte::TiefOrt* tief = orte.naechsterTief(mx, my, sternAbstand);
    if (tief) stern = nullptr;
    if (v.wartenderStern && !nochDa(doc, v.wartenderStern)) v.wartenderStern = nullptr;
    if (!v.wartenderStern && !v.wartetTiefStern) {
        v.wartenderStern = stern;
        v.wartetTiefStern = tief != nullptr;
        if (tief) v.wartenderTiefOrt = tief->ort2000;
        return false;
    }
    if (!stern && !tief) return false;
    const vektor a = v.wartenderStern ? vektor(v.wartenderStern->x2000(), v.wartenderStern->y2000(),
                                                v.wartenderStern->z2000())
                                      : v.wartenderTiefOrt;
    const vektor b = stern ? vektor(stern->x2000(), stern->y2000(), stern->z2000()) : tief->ort2000;
    v.wartenderStern = nullptr;
    v.wartetTiefStern = false;
    {
        std::lock_guard sperre(doc.sperre());
        auto verbindet = [&a, &b](const std::unique_ptr<Linie>& l) {
            return (gleicherOrt(l->x, l->y, l->z, a) && gleicherOrt(l->x2, l->y2, l->z2, b)) ||
                   (gleicherOrt(l->x, l->y, l->z, b) && gleicherOrt(l->x2, l->y2, l->z2, a));
        };
        const auto weg = std::remove_if(doc.linien.begin(), doc.linien.end(), verbindet);
        if (weg != doc.linien.end()) {
            doc.linien.erase(weg, doc.linien.end());
        } else if (!doc.linieHinzufuegen(std::make_unique<Linie>("Linie", a.x, a.y, a.z, b.x, b.y, b.z))) {
            return false;  // out of memory: the line list is as it was
        }
    }
    e.ansichten.dokumentAktualisiert(1);
    return true;
}

void bahnKlick(Eingabe e, const Bildorte& orte, int mx, int my) {
    CumlaufrechenwerkDoc& doc = e.doc;
    std::lock_guard sperre(doc.sperre());
    massekoerper* k =
        naechstes(doc.koerper, orte, mx, my, [](const massekoerper& m) { return m.hatBahnelemente; });
    if (k) {
        k->bahnSichtbar = !k->bahnSichtbar;
        k->markiert = !k->markiert;
    } else {
        for (auto& m : doc.koerper) {
            m->bahnSichtbar = false;
            m->markiert = false;
        }
    }
    e.ansichten.dokumentAktualisiert(1);
}

}  // namespace umw
