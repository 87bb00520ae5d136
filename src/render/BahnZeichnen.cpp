#include "render/BahnZeichnen.h"

#include <QLineF>
#include <algorithm>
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

struct Farben {
    QRgb bahn, ekliptik;
};

// A cubic piece as short straight lines (a few pixels each).
void kubisch(Leinwand& l, const QPointF* p, QRgb farbe) {
    const double laenge = QLineF(p[0], p[1]).length() + QLineF(p[1], p[2]).length() + QLineF(p[2], p[3]).length();
    const int n = std::clamp(static_cast<int>(laenge / 10) + 1, 1, 64);
    auto runden = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    int x0 = runden(p[0].x()), y0 = runden(p[0].y());
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        const int x1 = runden(a * p[0].x() + b * p[1].x() + c * p[2].x() + d * p[3].x());
        const int y1 = runden(a * p[0].y() + b * p[1].y() + c * p[2].y() + d * p[3].y());
        l.linie(x0, y0, x1, y1, farbe);
        x0 = x1;
        y0 = y1;
    }
}

void kurveZeichnen(Leinwand& l, const Bahnkurve& b, const KoerperStand& k, const Szene& s, const Kamera& kam,
                   const Farben& f) {
    if (b.segmente.empty()) return;
    const int w = l.breite(), h = l.hoehe();
    QPointF vorher = punkt(kam, b.start);
    for (const auto& seg : b.segmente) {
        const QPointF p[4] = {vorher, punkt(kam, seg.c1), punkt(kam, seg.c2), punkt(kam, seg.ende)};
        if (!ausserhalb(p, 4, w, h)) kubisch(l, p, f.bahn);
        if (seg.markiert) {
            if (s.optionen.orbitAufEkliptik) {
                const QPointF e = punkt(kam, aufEkliptik(seg.ende));
                const QPointF q[2] = {p[3], e};
                if (!ausserhalb(q, 2, w, h))
                    l.linie(static_cast<int>(p[3].x()), static_cast<int>(p[3].y()), static_cast<int>(e.x()),
                            static_cast<int>(e.y()), f.ekliptik);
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
    const Farben f{pal.bahn.color().rgb(), pal.bahnEkliptik.color().rgb()};
    for (const KoerperStand& k : s.koerper) {
        if (!k.hatBahnelemente || !k.sichtbar) continue;
        if (!k.bahnSichtbar && !(k.markiert && s.ansicht.gepickt)) continue;
        if (k.bewegungsArt == BEWEGUNG_THEORIE) {
            kurveZeichnen(l, *theorieKurveBei(k, s.jd), k, s, kamera, f);
        } else {
            const auto kurve = elementKurve(k);
            kurveZeichnen(l, *kurve, k, s, kamera, f);
        }
    }
}

}  // namespace umw
