#include "render/Himmel.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"

namespace umw {

namespace {

vektor ort(const AstroObject& o) {
    return {o.x, o.y, o.z};
}

// Projects through the camera, or takes the point the first eye recorded.
class Projektor {
public:
    Projektor(const Kamera& k, HimmelOrte* orte) : k_(k), orte_(orte) {}

    bool mitOrten() const { return orte_ != nullptr; }
    Bildpunkt projizieren(const vektor& p) {
        if (orte_ && orte_->wiedergeben) return genommen();
        const Bildpunkt b = k_.projizieren(p);
        aufnehmen(p, b);
        return b;
    }
    bool fallsSichtbar(const vektor& p, Bildpunkt& b) {
        if (orte_ && orte_->wiedergeben) {
            b = genommen();
            return b.x != BILD_AUSSERHALB || b.y != BILD_AUSSERHALB;
        }
        const bool sichtbar = projizierenFallsSichtbar(k_, p, b);
        aufnehmen(p, sichtbar ? b : Bildpunkt{BILD_AUSSERHALB, BILD_AUSSERHALB});
        return sichtbar;
    }

private:
    void aufnehmen(const vektor& p, const Bildpunkt& b) {
        if (!orte_) return;
        orte_->punkte.push_back(b);
        const double d = betrag(p.x - k_.position.x, p.y - k_.position.y, p.z - k_.position.z);
        if (d < orte_->naechster) orte_->naechster = d;
    }
    Bildpunkt genommen() {
        Bildpunkt b = orte_->punkte[orte_->gelesen++];
        if (b.x != BILD_AUSSERHALB) b.x += orte_->versatz;
        return b;
    }

    const Kamera& k_;
    HimmelOrte* orte_;
};

void grenzenZeichnen(Leinwand& l, const Szene& s, Projektor& k, const Palette& pal) {
    QPainter& p = l.maler();
    p.setPen(pal.sternbildGrenze);
    p.setBrush(Qt::NoBrush);
    for (const auto& b : *s.boegen) {
        const Bildpunkt a = k.projizieren(ort(*b));
        const Bildpunkt e = k.projizieren({b->x2, b->y2, b->z2});
        // Recorded points must not depend on what one eye sees: then the inner points always.
        if (!k.mitOrten() && !l.innen(a.x, a.y) && !l.innen(e.x, e.y)) continue;
        const Bildpunkt c1 = k.projizieren({b->innenPunkt1[0], b->innenPunkt1[1], b->innenPunkt1[2]});
        const Bildpunkt c2 = k.projizieren({b->innenPunkt2[0], b->innenPunkt2[1], b->innenPunkt2[2]});
        if (!l.innen(a.x, a.y) && !l.innen(e.x, e.y)) continue;
        QPainterPath weg(QPointF(a.x, a.y));
        weg.cubicTo(QPointF(c1.x, c1.y), QPointF(c2.x, c2.y), QPointF(e.x, e.y));
        p.drawPath(weg);
    }
}

void linienZeichnen(Leinwand& l, const Szene& s, Projektor& k, const Palette& pal, BildAusgabe& aus) {
    const QRgb farbe = pal.sternbildLinie.color().rgb();
    for (const auto& li : *s.linien) {
        const Bildpunkt a = k.projizieren(ort(*li));
        const Bildpunkt e = k.projizieren({li->x2, li->y2, li->z2});
        aus.treffen(li.get(), TrefferArt::Linie, a, e);
        if (l.innen(a.x, a.y) || l.innen(e.x, e.y)) l.linie(a.x, a.y, e.x, e.y, farbe);
    }
}

void namenZeichnen(Leinwand& l, const Szene& s, Projektor& k, const Palette& pal, BildAusgabe& aus) {
    l.maler().setPen(pal.sternbildName);
    for (const auto& t : *s.texte) {
        if (t->name == s.ansicht.kameraPlanet) continue;
        const Bildpunkt b = k.projizieren(ort(*t));
        aus.treffen(t.get(), TrefferArt::Text, b);
        l.text(b.x, b.y, t->name, Anker::Mitte);
    }
}

// Common to stars and deep-sky objects: filter, visibility, pen and brush.
bool sternVorbereiten(const CStern& st, const Szene& s, Projektor& k, Bildpunkt& b) {
    if (st.helligkeit > s.optionen.minimalSternHelligkeitDarstellung) return false;
    if (st.name == s.ansicht.kameraPlanet) return false;
    return k.fallsSichtbar(ort(st), b);
}

void nameUndPick(Leinwand& l, const CStern& st, TrefferArt art, const Bildpunkt& b, const Szene& s,
                 const Palette& pal, BildAusgabe& aus) {
    if (s.optionen.minimalSternHelligkeitName >= st.helligkeit) {
        QPainter& p = l.maler();
        const QPen alt = p.pen();
        p.setPen(pal.beschriftung);
        l.text(b.x, b.y, st.name, Anker::Mitte);
        p.setPen(alt);
    }
    if (s.ansicht.einstellungen.anzeigeSterne && st.markiert && s.ansicht.gepickt) {
        aus.hatGepickt = true;
        aus.gepickt = gepicktAus(st, art);
    }
}

void sterneZeichnen(Leinwand& l, const Szene& s, Projektor& k, const Palette& pal, BildAusgabe& aus) {
    QPainter& p = l.maler();
    for (const auto& st : *s.sterne) {
        Bildpunkt b;
        if (!sternVorbereiten(*st, s, k, b)) continue;
        aus.treffen(st.get(), TrefferArt::Stern, b);
        const SternStufe stufe = sternStufe(st->helligkeit);
        const float m = static_cast<float>(st->helligkeit);
        if (m > 5) {
            l.punkt(b.x, b.y, pal.sternFarbe[stufe.stift].rgb());
        } else {
            const int a = static_cast<int>((8 - st->helligkeit) / 2), bb = static_cast<int>((7 - st->helligkeit) / 2);
            p.setPen(pal.sternFarbe[stufe.stift]);
            p.setBrush(pal.sternFarbe[stufe.pinsel]);
            p.drawEllipse(QRect(b.x - bb, b.y - bb, a + bb, a + bb));
        }
        nameUndPick(l, *st, TrefferArt::Stern, b, s, pal, aus);
    }
}

void himmelsObjekteZeichnen(Leinwand& l, const Szene& s, const Kamera& k, Projektor& projektor, const Palette& pal,
                            BildAusgabe& aus) {
    QPainter& p = l.maler();
    for (const auto& h : *s.himmelsObjekte) {
        Bildpunkt b;
        if (!sternVorbereiten(*h, s, projektor, b)) continue;
        const SternStufe stufe = sternStufe(h->helligkeit);
        const QPen stift(pal.sternFarbe[stufe.stift]);
        const QColor pinsel = pal.sternFarbe[stufe.pinsel];
        const double d = std::sqrt(quadrat(h->x - k.position.x) + quadrat(h->y - k.position.y) + quadrat(h->z - k.position.z));
        const int sz = std::max(4, bildRadius(k, h->radius, d));
        aus.treffen(h.get(), TrefferArt::HimmelsObjekt, b);
        const int x = b.x, y = b.y;
        const QRect kreis(x - sz, y - sz, 2 * sz, 2 * sz);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        auto kreuz = [&] {
            p.drawLine(x - sz, y, x + sz, y);
            p.drawLine(x, y - sz, x, y + sz);
        };
        switch (h->typ) {
            case KUGELSTERNHAUFEN:
                p.drawEllipse(kreis);
                kreuz();
                break;
            case OFFENER_STERNHAUFEN:
                p.drawEllipse(kreis);
                break;
            case GALAXIE:
                p.drawArc(QRect(x - 3 * sz, y - 3 * sz, 4 * sz, 4 * sz), 270 * 16, 90 * 16);
                p.drawArc(QRect(x - sz, y - sz, 4 * sz, 4 * sz), 90 * 16, 90 * 16);
                break;
            case PLANETARISCHER_NEBEL:
                p.setBrush(pinsel);
                p.drawEllipse(kreis);
                p.setBrush(Qt::black);
                p.drawEllipse(QRect(x - sz / 2, y - sz / 2, sz / 2 * 2, sz / 2 * 2));
                break;
            case DIFFUSER_NEBEL:
                p.setBrush(pinsel);
                p.drawEllipse(kreis);
                break;
            default:
                kreuz();
                break;
        }
        nameUndPick(l, *h, TrefferArt::HimmelsObjekt, b, s, pal, aus);
    }
}

}  // namespace

SternStufe sternStufe(double m) {
    const int i = std::clamp(static_cast<int>(m), 0, STERN_STUFEN - 1);
    const float f = static_cast<float>(m) - static_cast<float>(static_cast<int>(m));
    const int stift = (f >= 0.5f || i > 17) ? i : i + 2;
    return {stift, i};
}

GepicktesObjekt gepicktAus(const CStern& s, TrefferArt art) {
    GepicktesObjekt g;
    g.objekt = &s;
    g.art = art;
    g.name = s.name;
    g.x = s.x;
    g.y = s.y;
    g.z = s.z;
    g.vx = s.vx;
    g.vy = s.vy;
    g.vz = s.vz;
    g.helligkeit = s.helligkeit;
    if (const auto* h = dynamic_cast<const CHimmelsObjekt*>(&s)) {
        g.typ = h->typ;
        g.radius = h->radius;
    }
    return g;
}

void himmelZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, BildAusgabe& aus,
                    HimmelOrte* orte) {
    const AnsichtEinstellungen& e = s.ansicht.einstellungen;
    Projektor k(kamera, orte);
    if (e.anzeigeSternBildGrenzen && s.boegen) grenzenZeichnen(l, s, k, pal);
    if (e.anzeigeSternBilder && s.linien) linienZeichnen(l, s, k, pal, aus);
    if (e.anzeigeSternBilder && s.texte) namenZeichnen(l, s, k, pal, aus);
    if (s.sterne) sterneZeichnen(l, s, k, pal, aus);
    if (s.himmelsObjekte) himmelsObjekteZeichnen(l, s, kamera, k, pal, aus);
}

}  // namespace umw
