#include "view/Auswahl.h"

#include <cmath>

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

// Nearest object of one list within the limit (the first of equally near ones).
template <typename Liste>
const AstroObject* naechstesProjiziert(const Liste& liste, const Kamera& k, int mx, int my,
                                       const std::string& ausgenommen) {
    const AstroObject* bestes = nullptr;
    int besterAbstand = 15;
    for (const auto& o : liste) {
        if (!o || o->name == ausgenommen) continue;
        const Bildpunkt b = k.projizieren(o->x, o->y, o->z);
        const int d = static_cast<int>(std::hypot(double(b.x - mx), double(b.y - my)));
        if (d < besterAbstand) {
            besterAbstand = d;
            bestes = &*o;
        }
    }
    return bestes;
}

// Squared distance of an object's screen point from the mouse: its point in orte, or without orte
// the one cached on the object; false when orte lacks it.
bool abstandQuadrat(const AstroObject& o, const Bildorte* orte, int mx, int my, double& d) {
    if (orte) return orte->abstandQuadrat(&o, mx, my, d);
    const double dx = o.bildX - mx, dy = o.bildY - my;
    d = dx * dx + dy * dy;
    return true;
}

void pickAufheben(AnsichtenVerwaltung& ansichten) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) {
        ansichten.ansicht(n)->gewaehlt = false;
        ansichten.ansicht(n)->tiefGewaehlt = -1;
    }
}

AstroObject* schwebend(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, int mx, int my,
                       const Bildorte* orte) {
    CumlaufrechenwerkView* v = ansichten.ansicht(nummer);
    if (!v) return nullptr;
    pickAufheben(ansichten);
    v->einstellungen.anzeigeSterne = false;
    constexpr double GRENZE = 10.0 * 10.0;
    AstroObject* bestes = nullptr;
    double bester = GRENZE;
    for (AstroObject* o : doc.beschriftungen) {
        if (!o) continue;
        o->markiert = false;
        if (!o->sichtbar) continue;
        double d = 0;
        if (abstandQuadrat(*o, orte, mx, my, d) && d < bester) {
            bester = d;
            bestes = o;
        }
    }
    // Trace points count only when no object of the label list was near.
    AstroObject* spur = nullptr;
    double besterSpur = GRENZE;
    for (const auto& p : doc.spurPunkte) {
        p->markiert = false;
        if (bestes) continue;
        double d = 0;
        if (abstandQuadrat(*p, orte, mx, my, d) && d < besterSpur) {
            besterSpur = d;
            spur = p.get();
        }
    }
    if (!bestes) bestes = spur;
    if (bestes) {
        bestes->markiert = true;
        v->gewaehlt = true;
        v->einstellungen.anzeigeSterne = true;
    } else if (orte) {
        // Last the deep stars of the frame, which are no document objects: the frame marks the
        // one picked by its index and hands its data to the properties window.
        const long long tief = orte->naechsterTieferStern(mx, my, GRENZE);
        if (tief >= 0) {
            v->tiefGewaehlt = tief;
            v->gewaehlt = true;
            v->einstellungen.anzeigeSterne = true;
        }
    }
    v->neuZeichnenAnfordern();
    return bestes;
}

}  // namespace

std::string objektUnterMaus(const CumlaufrechenwerkView& v, const CumlaufrechenwerkDoc& doc, int mx, int my,
                            const std::string& ausgenommen) {
    const Kamera& k = v.kamera;
    const AstroObject* o = naechstesProjiziert(doc.koerper, k, mx, my, ausgenommen);
    if (!o) o = naechstesProjiziert(doc.texte, k, mx, my, ausgenommen);
    if (!o) o = naechstesProjiziert(doc.sterne, k, mx, my, ausgenommen);
    if (!o) o = naechstesProjiziert(doc.himmelsObjekte, k, mx, my, ausgenommen);
    return o ? o->name : std::string();
}

void tiefenSternWaehlen(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, std::uint32_t index) {
    CumlaufrechenwerkView* v = ansichten.ansicht(nummer);
    if (!v) return;
    pickAufheben(ansichten);
    for (AstroObject* o : doc.beschriftungen)
        if (o) o->markiert = false;
    for (const auto& p : doc.spurPunkte) p->markiert = false;
    v->tiefGewaehlt = index;
    v->gewaehlt = true;
    v->einstellungen.anzeigeSterne = true;
    v->neuZeichnenAnfordern();
}

AstroObject* schwebeAuswahl(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, int mx, int my) {
    return schwebend(ansichten, nummer, doc, mx, my, nullptr);
}

AstroObject* schwebeAuswahl(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, int mx, int my,
                            const Bildorte& orte) {
    return schwebend(ansichten, nummer, doc, mx, my, &orte);
}

}  // namespace umw
