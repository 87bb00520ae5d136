/*
 * Draws the sky layers for one eye in a fixed order: constellation boundaries as cubic arcs,
 * constellation lines and names, deep-catalogue stars, document stars and deep-sky objects. Each
 * layer depends on the view's switches and the scene's data pointers. Every point goes through a
 * Projektor that applies the observer's chain and, for the first eye of a stereo frame, records
 * what it drew into AugenOrte. When the second eye replays, each layer redraws those records
 * shifted by the eyes' offset instead of projecting again. sternStufe and sternAufhellung turn
 * magnitudes into palette classes and ellipse sizes, and hits and picks go to BildAusgabe.
 */
#include "render/Himmel.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "files/TiefeSterne.h"
#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/Konstanten.h"

namespace umw {

namespace {

vektor ort(const AstroObject& o) {
    return {o.x, o.y, o.z};
}

// The camera sits in the object named as the camera planet, so a star, sky object or name of
// that name is not drawn. The name's length is taken once per frame: in the loops over thousands
// of stars most names differ in length, and only equal lengths compare text.
class KameraName {
public:
    // Keeps a pointer to the string's characters, not a copy, so the string must outlive this
    // object. himmelZeichnen builds it from the scene's camera-planet name for the length of one
    // frame.
    explicit KameraName(const std::string& name) : name_(name.data()), laenge_(name.size()) {}
    bool gleich(const std::string& s) const {
        return s.size() == laenge_ && std::memcmp(s.data(), name_, laenge_) == 0;
    }

private:
    const char* name_;
    std::size_t laenge_;
};

// Projects through the camera; for the first eye of a stereo frame, also notes the nearest
// distance and keeps what is drawn.
class Projektor {
public:
    // kette: the observer's chain, applied to every sky point before it is projected.
    Projektor(const Kamera& k, const Beobachtungskette& kette, AugenOrte* orte)
        : k_(k), kette_(kette), orte_(orte && orte->aufnehmend() ? orte : nullptr) {
        // The chain moves a point by less than a degree (refraction at most 45'): a point more than
        // that outside the field cannot become visible, so it need not go through the chain.
        const double rand = 1.0 * RAD_PRO_GRAD, grenze = 89.0 * RAD_PRO_GRAD;
        // The early cone test is used only while the chain is active and half the field plus the
        // margin stays under 89°. Otherwise tanH_ stays 0 and every point goes straight to
        // projizierenFallsSichtbar. Example: a 60° field gives tan(31°) ≈ 0.60.
        if (kette_.aktiv && k.oeffnungH / 2 + rand < grenze && k.oeffnungV / 2 + rand < grenze) {
            tanH_ = std::tan(k.oeffnungH / 2 + rand);
            tanV_ = std::tan(k.oeffnungV / 2 + rand);
        }
    }

    Bildpunkt projizieren(const vektor& p) {
        if (orte_) orte_->abstandMerken(p, k_.position);
        return k_.projizieren(kette_.scheinbarerPunkt(p));
    }
    bool fallsSichtbar(const vektor& p, Bildpunkt& b) {
        // The distance is noted before the early test, so every tested point counts toward the
        // nearest distance, even one found invisible.
        if (orte_) orte_->abstandMerken(p, k_.position);
        if (tanH_ > 0) {
            const vektor c = kameraKoordinaten(k_, p);
            // Points behind the camera (z ≤ 0 or NaN) and those outside the widened cone are
            // rejected without going through the chain.
            if (!(c.z > 0) || std::fabs(c.x) > tanH_ * c.z || std::fabs(c.y) > tanV_ * c.z) return false;
        }
        return projizierenFallsSichtbar(k_, kette_.scheinbarerPunkt(p), b);
    }
    // Keeps a drawn object with its points for the second eye.
    template <std::size_t N>
    void merken(AugenOrte::Liste AugenOrte::*liste, std::size_t objekt, const std::array<Bildpunkt, N>& p) {
        // The member pointer selects which of AugenOrte's lists receives the points. Nothing is
        // kept when orte_ is null, that is, without stereo or on the replaying eye.
        if (orte_) (orte_->*liste).merken(objekt, p);
    }
    void sternMerken(const AugenOrte::SternOrt& o) {
        if (orte_) orte_->sterne.push_back(o);
    }
    void tiefMerken(const AugenOrte::SternOrt& o) {
        if (orte_) orte_->tiefeSterne.push_back(o);
    }
    // Whether either eye's picture may show the point (the height is left to the drawing).
    bool imStreifen(const Bildpunkt& b, int breite) const { return orte_ && orte_->imStreifen(b, breite); }

private:
    const Kamera& k_;
    const Beobachtungskette& kette_;
    AugenOrte* orte_;
    double tanH_ = 0, tanV_ = 0;  // 0: no early test
};

// The second eye: each kept object with its points moved by the eyes' offset.
template <std::size_t N, class Malen>
void genommenMalen(const AugenOrte& orte, const AugenOrte::Liste& liste, Malen malen) {
    // Points are stored flat, N per object: object i's j-th point is at i*N + j.
    for (std::size_t i = 0; i < liste.objekte.size(); ++i) {
        std::array<Bildpunkt, N> p;
        for (std::size_t j = 0; j < N; ++j) p[j] = orte.verschoben(liste.punkte[i * N + j]);
        malen(liste.objekte[i], p);
    }
}

void bogenMalen(Leinwand& l, const Bildpunkt& a, const Bildpunkt& c1, const Bildpunkt& c2, const Bildpunkt& e) {
    // Only an arc with at least one end on the picture is drawn. An arc whose ends are both off
    // the picture but whose middle bulges into it is skipped.
    if (!l.innen(a.x, a.y) && !l.innen(e.x, e.y)) return;
    QPainterPath weg(QPointF(a.x, a.y));
    weg.cubicTo(QPointF(c1.x, c1.y), QPointF(c2.x, c2.y), QPointF(e.x, e.y));
    l.maler().drawPath(weg);
}

void grenzenZeichnen(Leinwand& l, const Szene& s, Projektor& k, const Palette& pal, const AugenOrte* nehmen) {
    QPainter& p = l.maler();
    p.setPen(pal.sternbildGrenze);
    p.setBrush(Qt::NoBrush);
    if (nehmen) {
        genommenMalen<4>(*nehmen, nehmen->grenzen, [&](std::size_t, const auto& q) { bogenMalen(l, q[0], q[1], q[2], q[3]); });
        return;
    }
    const auto& boegen = *s.boegen;
    for (std::size_t i = 0; i < boegen.size(); ++i) {
        const Bogen& b = *boegen[i];
        const Bildpunkt a = k.projizieren(ort(b));
        const Bildpunkt e = k.projizieren({b.x2, b.y2, b.z2});
        // Either end on the picture decides, as for the lines.
        const bool zweitesAuge = k.imStreifen(a, l.breite()) || k.imStreifen(e, l.breite());
        // The inner points are projected only for arcs that are drawn here or kept for the second
        // eye.
        if (!l.innen(a.x, a.y) && !l.innen(e.x, e.y) && !zweitesAuge) continue;
        const Bildpunkt c1 = k.projizieren({b.innenPunkt1[0], b.innenPunkt1[1], b.innenPunkt1[2]});
        const Bildpunkt c2 = k.projizieren({b.innenPunkt2[0], b.innenPunkt2[1], b.innenPunkt2[2]});
        if (zweitesAuge) k.merken<4>(&AugenOrte::grenzen, i, {a, c1, c2, e});
        bogenMalen(l, a, c1, c2, e);
    }
}

void linienZeichnen(Leinwand& l, const Szene& s, Projektor& k, const Palette& pal, BildAusgabe& aus,
                    const AugenOrte* nehmen) {
    // The colour is read once, outside the loop over all lines.
    const QRgb farbe = pal.sternbildLinie.color().rgb();
    auto malen = [&](const Bildpunkt& a, const Bildpunkt& e) {
        if (l.innen(a.x, a.y) || l.innen(e.x, e.y)) l.linie(a.x, a.y, e.x, e.y, farbe);
    };
    if (nehmen) {
        genommenMalen<2>(*nehmen, nehmen->linien, [&](std::size_t, const auto& q) { malen(q[0], q[1]); });
        return;
    }
    const auto& linien = *s.linien;
    for (std::size_t i = 0; i < linien.size(); ++i) {
        const Linie& li = *linien[i];
        const Bildpunkt a = k.projizieren(ort(li));
        const Bildpunkt e = k.projizieren({li.x2, li.y2, li.z2});
        // Every line is offered to aus.treffen before any visibility test.
        aus.treffen(&li, TrefferArt::Linie, a, e);
        // A line is kept when either end lies in the strip either eye may show, even if this eye
        // does not draw it.
        if (k.imStreifen(a, l.breite()) || k.imStreifen(e, l.breite())) k.merken<2>(&AugenOrte::linien, i, {a, e});
        malen(a, e);
    }
}

void namenZeichnen(Leinwand& l, const Szene& s, const KameraName& kameraName, Projektor& k, const Palette& pal,
                   BildAusgabe& aus, const AugenOrte* nehmen) {
    l.maler().setPen(pal.sternbildName);
    const auto& texte = *s.texte;
    if (nehmen) {
        genommenMalen<1>(*nehmen, nehmen->namen,
                       [&](std::size_t i, const auto& q) { l.text(q[0].x, q[0].y, texte[i]->name, Anker::Mitte); });
        return;
    }
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const AstroObject& t = *texte[i];
        // The camera-planet name is skipped before projection, so it is neither hit-tested nor
        // kept.
        if (kameraName.gleich(t.name)) continue;
        const Bildpunkt b = k.projizieren(ort(t));
        aus.treffen(&t, TrefferArt::Text, b);
        // Names are kept without a strip test, unlike lines and arcs.
        k.merken<1>(&AugenOrte::namen, i, {b});
        l.text(b.x, b.y, t.name, Anker::Mitte);
    }
}

// Common to stars and deep-sky objects: filter, visibility, pen and brush.
bool sternVorbereiten(const CStern& st, const Szene& s, const KameraName& kameraName, Projektor& k, Bildpunkt& b) {
    // Larger magnitude means fainter: anything fainter than the display limit is dropped before
    // any projection.
    if (st.helligkeit > s.optionen.minimalSternHelligkeitDarstellung) return false;
    if (kameraName.gleich(st.name)) return false;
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
    // A pick is reported only while stars are shown, the object is marked and the view has a pick.
    if (s.ansicht.einstellungen.anzeigeSterne && st.markiert && s.ansicht.gepickt) {
        aus.hatGepickt = true;
        aus.gepickt = gepicktAus(st, art);
    }
}

// Brightest look a narrow field gives a star: larger discs would hide their neighbours.
constexpr double HELLSTES_AUSSEHEN = -2.0;

double feldGrad(const Kamera& k) {
    return std::max(k.oeffnungH, k.oeffnungV) * GRAD_PRO_RAD;
}

// How a star is drawn: a pixel, or a small ellipse of pen and brush; "mehr": it has a name to
// write or is the picked one. aufhellung: the field's brightening (sternAufhellung).
AugenOrte::SternOrt sternForm(double echteHelligkeit, std::size_t index, const Bildpunkt& b, double aufhellung) {
    // With aufhellung 4.5, magnitude 8 looks like 3.5, and magnitude 1 stops at −2 rather than
    // −3.5. Magnitude −3 stays −3, so brightening never pushes a star past −2 unless it was
    // already brighter.
    const double helligkeit =
        aufhellung > 0 ? std::max(echteHelligkeit - aufhellung, std::min(echteHelligkeit, HELLSTES_AUSSEHEN))
                       : echteHelligkeit;
    const SternStufe stufe = sternStufe(helligkeit);
    AugenOrte::SternOrt o{b, static_cast<std::uint32_t>(index), static_cast<std::uint8_t>(stufe.stift),
                          static_cast<std::uint8_t>(stufe.pinsel), 0, 0, false, false};
    // A brightened pixel takes its class's brush colour: the darker pen of a class's lower half
    // would make a star look fainter than one of the upper half.
    if (aufhellung > 0) o.stift = o.pinsel;
    // Apparent magnitudes of 5 or brighter (compared as float) become ellipses. Example: 3.5 gives
    // a = 2 and bb = 1, and −2 gives a = 5 and bb = 4.
    if (static_cast<float>(helligkeit) <= 5) {
        o.ellipse = true;
        o.a = static_cast<int>((8 - helligkeit) / 2);
        o.bb = static_cast<int>((7 - helligkeit) / 2);
    }
    return o;
}

AugenOrte::SternOrt sternBild(const CStern& st, std::size_t index, const Bildpunkt& b, const Szene& s,
                              double aufhellung) {
    AugenOrte::SternOrt o = sternForm(st.helligkeit, index, b, aufhellung);
    o.mehr = s.optionen.minimalSternHelligkeitName >= st.helligkeit ||
             (s.ansicht.einstellungen.anzeigeSterne && st.markiert && s.ansicht.gepickt);
    return o;
}

void punktOderEllipse(Leinwand& l, const AugenOrte::SternOrt& o, const Bildpunkt& b, const Palette& pal) {
    if (!o.ellipse) {
        l.punkt(b.x, b.y, pal.sternPixel[o.stift]);
    } else {
        QPainter& p = l.maler();
        p.setPen(pal.sternStift[o.stift]);
        p.setBrush(pal.sternPinsel[o.pinsel]);
        // The box starts bb left of and above the point and is a + bb wide and high. For a = 2 and
        // bb = 1 that is 3×3 pixels from x − 1.
        p.drawEllipse(QRect(b.x - o.bb, b.y - o.bb, o.a + o.bb, o.a + o.bb));
    }
}

void sternMalen(Leinwand& l, const AugenOrte::SternOrt& o, const Bildpunkt& b, const Szene& s, const Palette& pal,
                BildAusgabe& aus) {
    punktOderEllipse(l, o, b, pal);
    // Name and pick are looked up again through s.sterne by the kept index, so the replaying eye
    // needs only the SternOrt.
    if (o.mehr) nameUndPick(l, *(*s.sterne)[o.index], TrefferArt::Stern, b, s, pal, aus);
}

void sterneZeichnen(Leinwand& l, const Szene& s, const KameraName& kameraName, Projektor& k, const Palette& pal,
                    BildAusgabe& aus, const AugenOrte* nehmen) {
    if (nehmen) {
        // Drawn from what the first eye noted, without visiting the stars again.
        for (const AugenOrte::SternOrt& o : nehmen->sterne) sternMalen(l, o, nehmen->verschoben(o.b), s, pal, aus);
        return;
    }
    const auto& sterne = *s.sterne;
    // The brightening belongs to the deep sky: without it the stars look as they always did.
    const double aufhellung = s.tiefeSterne && s.optionen.tiefeSterne ? sternAufhellung(feldGrad(s.kamera)) : 0;
    for (std::size_t i = 0; i < sterne.size(); ++i) {
        const CStern& st = *sterne[i];
        Bildpunkt b;
        if (!sternVorbereiten(st, s, kameraName, k, b)) continue;
        aus.treffen(&st, TrefferArt::Stern, b);
        const AugenOrte::SternOrt o = sternBild(st, i, b, s, aufhellung);
        k.sternMerken(o);
        sternMalen(l, o, b, s, pal, aus);
    }
}

// ---- Deep stars: not document objects, found by their index in the deep-star data.

vektor tiefOrt(const TiefStern& t) {
    // t.x, t.y and t.z serve as a direction, also in the cone test below, scaled here by the
    // catalogue distance.
    const double r = TiefeSterne::abstand(t);
    return {t.x * r, t.y * r, t.z * r};
}

bool tiefGepickt(const Szene& s, std::size_t i) {
    return s.ansicht.einstellungen.anzeigeSterne && s.ansicht.gepickt &&
           s.ansicht.tiefGepickt == static_cast<std::int64_t>(i);
}

void tiefMalen(Leinwand& l, const AugenOrte::SternOrt& o, const Bildpunkt& b, const Szene& s, const Palette& pal,
               BildAusgabe& aus) {
    punktOderEllipse(l, o, b, pal);
    if (!o.mehr) return;
    const TiefStern& t = s.tiefeSterne->stern(o.index);
    const std::string name = TiefeSterne::name(t);
    QPainter& p = l.maler();
    const QPen alt = p.pen();
    p.setPen(pal.beschriftung);
    l.text(b.x, b.y, name, Anker::Mitte);
    p.setPen(alt);
    // Only the star whose index equals the view's tiefGepickt is reported as picked; it is built
    // from the deep-star record since it has no document object.
    if (tiefGepickt(s, o.index)) {
        aus.hatGepickt = true;
        GepicktesObjekt g;
        g.art = TrefferArt::Stern;
        g.name = name;
        const vektor ort = tiefOrt(t);
        g.x = ort.x;
        g.y = ort.y;
        g.z = ort.z;
        g.helligkeit = t.mag();
        g.tief = t;
        aus.gepickt = g;
    }
}

// The angle from the view axis to a picture corner, for the zone query.
double feldRadius(const Kamera& k) {
    // A field of 180° or more in either direction queries the whole sky.
    if (k.oeffnungH >= PI || k.oeffnungV >= PI) return PI;
    // Seen from far outside the solar system the catalogue's directions no longer hold.
    if (betrag(k.position) > 1e14) return PI;
    // The angle to a picture corner is the arctangent of the hypotenuse of the half-field
    // tangents, plus 0.001 rad. Example: both tangents 1 give atan(1.414) ≈ 0.955 rad.
    return std::min(PI, std::atan(std::hypot(k.tanHalbH, k.tanHalbV)) + 1e-3);
}

void tiefeSterneZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, Projektor& k, const Palette& pal,
                         BildAusgabe& aus, const AugenOrte* nehmen) {
    if (nehmen) {
        for (const AugenOrte::SternOrt& o : nehmen->tiefeSterne) tiefMalen(l, o, nehmen->verschoben(o.b), s, pal, aus);
        return;
    }
    const TiefeSterne& tief = *s.tiefeSterne;
    const double feld = feldGrad(kamera);
    const double aufhellung = sternAufhellung(feld);
    const double grenze = tiefeGrenzhelligkeit(feld, tief.grenzHelligkeit(), s.optionen.tiefeSterneHelligkeit);
    // The limit is floored to hundredths and clamped into int16 range for comparison with the
    // stored helligkeit. Example: 6.537 becomes 653.
    const auto grenzeHundertstel =
        static_cast<std::int16_t>(std::clamp(std::floor(grenze * 100 + 1e-6), -32000.0, 32000.0));
    const double jahre = (s.jd - J2000) / 365.25;
    const double radius = feldRadius(kamera);
    const double cosRadius = std::cos(radius);
    std::vector<std::uint32_t> zonen;
    tief.zonenImFeld(kamera.sicht, radius, jahre, zonen);
    for (std::uint32_t z : zonen) {
        const std::uint32_t ende = tief.zonenAnfang(z + 1);
        std::uint32_t i = tief.zonenAnfang(z);
        // Empty zones, and zones whose first and brightest star is already too faint, are skipped
        // before zoneAufEpoche.
        if (i == ende || tief.stern(i).helligkeit > grenzeHundertstel) continue;
        tief.zoneAufEpoche(z, jahre);
        for (; i < ende; ++i) {
            const TiefStern& t = tief.stern(i);
            if (t.helligkeit > grenzeHundertstel) break;  // brightest first
            // A star outside the cone of radius feldRadius around the view axis is skipped before
            // any projection.
            if (t.x * kamera.sicht.x + t.y * kamera.sicht.y + t.z * kamera.sicht.z < cosRadius) continue;
            Bildpunkt b;
            if (!k.fallsSichtbar(tiefOrt(t), b)) continue;
            aus.tiefTreffen(i, b);
            AugenOrte::SternOrt o = sternForm(t.mag(), i, b, aufhellung);
            // Unlike document stars, the pick here is decided by index through tiefGepickt.
            o.mehr = s.optionen.minimalSternHelligkeitName >= t.mag() || tiefGepickt(s, i);
            k.tiefMerken(o);
            tiefMalen(l, o, b, s, pal, aus);
        }
    }
}

void nebelMalen(Leinwand& l, const CHimmelsObjekt& h, const Bildpunkt& b, const Szene& s, const Kamera& k,
                const Palette& pal, BildAusgabe& aus) {
    QPainter& p = l.maler();
    const SternStufe stufe = sternStufe(h.helligkeit);
    const QPen& stift = pal.sternStift[stufe.stift];
    const QBrush& pinsel = pal.sternPinsel[stufe.pinsel];
    // The camera distance sets the drawn radius, which never falls below 4 pixels.
    const double d = std::sqrt(quadrat(h.x - k.position.x) + quadrat(h.y - k.position.y) + quadrat(h.z - k.position.z));
    const int sz = std::max(4, bildRadius(k, h.radius, d));
    const int x = b.x, y = b.y;
    const QRect kreis(x - sz, y - sz, 2 * sz, 2 * sz);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    auto kreuz = [&] {
        p.drawLine(x - sz, y, x + sz, y);
        p.drawLine(x, y - sz, x, y + sz);
    };
    switch (h.typ) {
        case KUGELSTERNHAUFEN:
            p.drawEllipse(kreis);
            kreuz();
            break;
        case OFFENER_STERNHAUFEN:
            p.drawEllipse(kreis);
            break;
        case GALAXIE:
            // Qt angles are in sixteenths of a degree. There are two quarter arcs of 4sz boxes,
            // one from 270° offset up-left and one from 90° offset down-right of the point.
            p.drawArc(QRect(x - 3 * sz, y - 3 * sz, 4 * sz, 4 * sz), 270 * 16, 90 * 16);
            p.drawArc(QRect(x - sz, y - sz, 4 * sz, 4 * sz), 90 * 16, 90 * 16);
            break;
        case PLANETARISCHER_NEBEL:
            p.setBrush(pinsel);
            p.drawEllipse(kreis);
            p.setBrush(Qt::black);
            // Inner disc of half size; sz/2*2 keeps the box even. Example: sz = 5 gives a 4×4 box
            // from x − 2.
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
    // Every drawn object passes here, so names and picks follow the same limits as stars; a
    // deep-sky object's type and radius reach the pick through gepicktAus.
    nameUndPick(l, h, TrefferArt::HimmelsObjekt, b, s, pal, aus);
}

void himmelsObjekteZeichnen(Leinwand& l, const Szene& s, const KameraName& kameraName, const Kamera& k,
                            Projektor& projektor, const Palette& pal, BildAusgabe& aus, const AugenOrte* nehmen) {
    const auto& objekte = *s.himmelsObjekte;
    if (nehmen) {
        genommenMalen<1>(*nehmen, nehmen->nebel,
                       [&](std::size_t i, const auto& q) { nebelMalen(l, *objekte[i], q[0], s, k, pal, aus); });
        return;
    }
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        const CHimmelsObjekt& h = *objekte[i];
        Bildpunkt b;
        if (!sternVorbereiten(h, s, kameraName, projektor, b)) continue;
        aus.treffen(&h, TrefferArt::HimmelsObjekt, b);
        projektor.merken<1>(&AugenOrte::nebel, i, {b});
        nebelMalen(l, h, b, s, k, pal, aus);
    }
}

}  // namespace

double sternAufhellung(double feldGrad) {
    constexpr double WEIT = 20, ENG = 5, HOECHSTENS = 4.5;
    // Fields of 20° or wider get no brightening, and so does NaN, since the negated test catches
    // it.
    if (!(feldGrad < WEIT)) return 0;
    if (feldGrad <= ENG) return HOECHSTENS;
    // Logarithmic between the two bounds: a 10° field gives 4.5 · ln 2 / ln 4 = 2.25.
    return HOECHSTENS * std::log(WEIT / feldGrad) / std::log(WEIT / ENG);
}

SternStufe sternStufe(double m) {
    // The integer part, clamped, gives the brush class. The pen is the same class when the
    // fraction is at least 0.5 or the class is above 17, otherwise two classes on. Example: 3.2
    // gives pen 5 and brush 3, while 3.7 gives pen 3.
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
    g.pmRektaszension = s.pmRektaszension;
    g.pmDeklination = s.pmDeklination;
    // Type and radius are filled only for deep-sky objects; for plain stars they keep their
    // defaults.
    if (const auto* h = dynamic_cast<const CHimmelsObjekt*>(&s)) {
        g.typ = h->typ;
        g.radius = h->radius;
    }
    return g;
}

void himmelZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, BildAusgabe& aus,
                    AugenOrte* orte) {
    const AnsichtEinstellungen& e = s.ansicht.einstellungen;
    Projektor k(kamera, s.ansicht.kette, orte);
    // Replay applies only when orte is replaying and himmelNehmen is set; otherwise every layer
    // projects afresh.
    const AugenOrte* nehmen = orte && orte->wiedergeben && orte->himmelNehmen ? orte : nullptr;
    if (e.anzeigeSternBildGrenzen && s.boegen) grenzenZeichnen(l, s, k, pal, nehmen);
    if (e.anzeigeSternBilder && s.linien) linienZeichnen(l, s, k, pal, aus, nehmen);
    const KameraName kameraName(s.ansicht.kameraPlanet);
    if (e.anzeigeSternBilder && s.texte) namenZeichnen(l, s, kameraName, k, pal, aus, nehmen);
    // Deep-catalogue stars are drawn before the document stars, so the latter lie on top.
    if (s.tiefeSterne && s.optionen.tiefeSterne) tiefeSterneZeichnen(l, s, kamera, k, pal, aus, nehmen);
    if (s.sterne) sterneZeichnen(l, s, kameraName, k, pal, aus, nehmen);
    if (s.himmelsObjekte) himmelsObjekteZeichnen(l, s, kameraName, kamera, k, pal, aus, nehmen);
}

}  // namespace umw
