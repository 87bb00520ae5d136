#include "render/BahnZeichnen.h"

#include <QPainterPath>
#include <QVector>
#include <cmath>

#include "astro/Kalender.h"
#include "astro/Textformat.h"
#include "model/Konstanten.h"
#include "render/Bahnkurven.h"

namespace umw {

namespace {

// Obliquity of J2000 (the equator-to-ecliptic rotation of the element sets).
const double SCHIEFE = 23.4392911 * RAD_PRO_GRAD;
const double COS_E = std::cos(SCHIEFE), SIN_E = std::sin(SCHIEFE);

QPointF punkt(const Kamera& k, const vektor& p) {
    const Bildpunkt b = k.projizieren(p);
    return QPointF(b.x, b.y);
}

// A piece whose four points lie beyond one edge cannot reach the picture.
bool ausserhalb(const QPointF* p, int n, int w, int h) {
    bool links = true, rechts = true, oben = true, unten = true;
    for (int i = 0; i < n; ++i) {
        links = links && p[i].x() < 0;
        rechts = rechts && p[i].x() >= w;
        oben = oben && p[i].y() < 0;
        unten = unten && p[i].y() >= h;
    }
    return links || rechts || oben || unten;
}

struct Sammlung {
    QPainterPath wege;
    QVector<QLineF> ekliptik;
};

void kurveZeichnen(Leinwand& l, const Bahnkurve& b, const KoerperStand& k, const Szene& s, const Kamera& kam,
                   Sammlung& sm) {
    if (b.segmente.empty()) return;
    const int w = l.breite(), h = l.hoehe();
    QPointF vorher = punkt(kam, b.start);
    bool offen = false;  // the path's current point is vorher
    for (const auto& seg : b.segmente) {
        const QPointF p[4] = {vorher, punkt(kam, seg.c1), punkt(kam, seg.c2), punkt(kam, seg.ende)};
        if (!ausserhalb(p, 4, w, h)) {
            if (!offen) sm.wege.moveTo(p[0]);
            sm.wege.cubicTo(p[1], p[2], p[3]);
            offen = true;
        } else {
            offen = false;
        }
        if (seg.markiert) {
            if (s.optionen.orbitAufEkliptik) {
                const QPointF e = punkt(kam, aufEkliptik(seg.ende));
                const QPointF q[2] = {p[3], e};
                if (!ausserhalb(q, 2, w, h)) sm.ekliptik.append(QLineF(p[3], e));
            }
            if (s.optionen.anzeigeOrbitDatum && l.innen(static_cast<int>(p[3].x()), static_cast<int>(p[3].y()))) {
                const double jd = seg.jdEnde + k.zeitZone / 24.0;
                const KalenderTeile d = jdZuKalender({jd, gregorianischeJD(jd)});
                l.text(static_cast<int>(p[3].x()), static_cast<int>(p[3].y()),
                       formatiert("%i.%i.%i", d.tag, d.monat, d.jahr));
            }
        }
        vorher = p[3];
    }
}

}  // namespace

vektor aufEkliptik(const vektor& p) {
    // Equatorial to ecliptic, latitude dropped at the same distance, and back.
    const double xe = p.x, ye = COS_E * p.y + SIN_E * p.z, ze = -SIN_E * p.y + COS_E * p.z;
    const double r = std::sqrt(xe * xe + ye * ye + ze * ze);
    const double rh = std::sqrt(xe * xe + ye * ye);
    if (!(rh > 0)) return {r, 0, 0};
    const double x = xe * r / rh, y = ye * r / rh;
    return {x, COS_E * y, SIN_E * y};
}

void bahnenZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal) {
    QPainter& p = l.maler();
    p.setPen(pal.bahnText);  // date labels
    Sammlung sm;
    for (const KoerperStand& k : s.koerper) {
        if (!k.hatBahnelemente || !k.sichtbar) continue;
        if (!k.bahnSichtbar && !(k.markiert && s.ansicht.gepickt)) continue;
        if (k.bewegungsArt == BEWEGUNG_THEORIE) {
            kurveZeichnen(l, theorieKurve(k, s.jd), k, s, kamera, sm);
        } else {
            const auto kurve = elementKurve(k);
            kurveZeichnen(l, *kurve, k, s, kamera, sm);
        }
    }
    // All orbits share one pen and all their ecliptic lines another: two calls draw them.
    p.setBrush(Qt::NoBrush);
    if (!sm.ekliptik.isEmpty()) {
        p.setPen(pal.bahnEkliptik);
        p.drawLines(sm.ekliptik);
    }
    p.setPen(pal.bahn);
    p.drawPath(sm.wege);
}

}  // namespace umw
