#include "render/BahnZeichnen.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/Kalender.h"
#include "astro/Textformat.h"
#include "model/Konstanten.h"
#include "render/Bahnkurven.h"

namespace umw {

namespace {

// Obliquity of J2000 (the equator-to-ecliptic rotation of the element sets).
const double SCHIEFE = 23.4392911 * RAD_PRO_GRAD;
const double COS_E = std::cos(SCHIEFE), SIN_E = std::sin(SCHIEFE);

// A piece whose points all lie beyond one edge of the strip [links, rechts) x [0, h) cannot
// reach it.
bool ausserhalb(const QPointF* p, int n, int links, int rechts, int h) {
    bool l = true, r = true, o = true, u = true;
    for (int i = 0; i < n; ++i) {
        l = l && p[i].x() < links;
        r = r && p[i].x() >= rechts;
        o = o && p[i].y() < 0;
        u = u && p[i].y() >= h;
    }
    return l || r || o || u;
}

struct Farben {
    QRgb bahn, ekliptik;
};

// Where one eye's pieces go: drawn, and for the first eye of a stereo frame also kept.
struct Ziel {
    Leinwand& l;
    const Farben& f;
    AugenOrte* orte;  // first eye only

    void linie(int x0, int y0, int x1, int y1, bool ekliptik) {
        l.linie(x0, y0, x1, y1, ekliptik ? f.ekliptik : f.bahn);
        if (orte) orte->bahnStuecke.push_back({x0, y0, x1, y1, ekliptik});
    }
};

void datumSchreiben(Leinwand& l, int x, int y, double jd) {
    if (!l.innen(x, y)) return;
    const KalenderTeile d = jdZuKalender({jd, gregorianischeJD(jd)});
    l.text(x, y, formatiert("%i.%i.%i", d.tag, d.monat, d.jahr));
}

// A cubic piece as short straight lines (a few pixels each).
void kubisch(Ziel& z, const QPointF* p) {
    const double laenge = QLineF(p[0], p[1]).length() + QLineF(p[1], p[2]).length() + QLineF(p[2], p[3]).length();
    const int n = std::clamp(static_cast<int>(laenge / 10) + 1, 1, 64);
    auto runden = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    int x0 = runden(p[0].x()), y0 = runden(p[0].y());
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        const int x1 = runden(a * p[0].x() + b * p[1].x() + c * p[2].x() + d * p[3].x());
        const int y1 = runden(a * p[0].y() + b * p[1].y() + c * p[2].y() + d * p[3].y());
        z.linie(x0, y0, x1, y1, false);
        x0 = x1;
        y0 = y1;
    }
}

void kurveZeichnen(Leinwand& l, const Bahnkurve& b, const KoerperStand& k, const Szene& s, const Kamera& kam,
                   const Farben& f, AugenOrte* orte) {
    const bool aufnehmen = orte && orte->aufnehmend();
    // The first eye keeps what either eye's picture may show.
    const int links = aufnehmen ? -orte->randLinks : 0, rechts = l.breite() + (aufnehmen ? orte->randRechts : 0);
    const int h = l.hoehe();
    Ziel z{l, f, aufnehmen ? orte : nullptr};
    double naechster2 = std::numeric_limits<double>::infinity();
    auto punkt = [&](const vektor& p) {
        if (aufnehmen) naechster2 = std::min(naechster2, quadrat(p.x - kam.position.x) + quadrat(p.y - kam.position.y) +
                                                             quadrat(p.z - kam.position.z));
        const Bildpunkt q = kam.projizieren(p);
        return QPointF(q.x, q.y);
    };
    if (!b.segmente.empty()) {
        QPointF vorher = punkt(b.start);
        for (const auto& seg : b.segmente) {
            const QPointF p[4] = {vorher, punkt(seg.c1), punkt(seg.c2), punkt(seg.ende)};
            if (!ausserhalb(p, 4, links, rechts, h)) kubisch(z, p);
            if (seg.markiert) {
                const int x = static_cast<int>(p[3].x()), y = static_cast<int>(p[3].y());
                if (s.optionen.orbitAufEkliptik) {
                    const QPointF e = punkt(aufEkliptik(seg.ende));
                    const QPointF q[2] = {p[3], e};
                    if (!ausserhalb(q, 2, links, rechts, h))
                        z.linie(x, y, static_cast<int>(e.x()), static_cast<int>(e.y()), true);
                }
                if (s.optionen.anzeigeOrbitDatum) {
                    const double jd = seg.jdEnde + k.zeitZone / 24.0;
                    datumSchreiben(l, x, y, jd);
                    if (aufnehmen && x >= links && x < rechts) orte->bahnDaten.push_back({x, y, jd});
                }
            }
            vorher = p[3];
        }
    }
    if (aufnehmen) orte->bahnen.push_back({orte->bahnStuecke.size(), orte->bahnDaten.size(), naechster2});
}

// The second eye draws an orbit the first one kept, when it lies far enough off.
bool kurveNehmen(Leinwand& l, const Farben& f, AugenOrte* orte) {
    if (!orte || !orte->wiedergeben || orte->bahnGelesen >= orte->bahnen.size()) return false;
    const std::size_t i = orte->bahnGelesen++;
    const AugenOrte::Bahn& b = orte->bahnen[i];
    if (!(b.naechster2 > orte->grenze2)) return false;
    const int v = orte->versatz;
    for (std::size_t j = i == 0 ? 0 : orte->bahnen[i - 1].stueckeBis; j < b.stueckeBis; ++j) {
        const AugenOrte::BahnStueck& st = orte->bahnStuecke[j];
        l.linie(st.x0 + v, st.y0, st.x1 + v, st.y1, st.ekliptik ? f.ekliptik : f.bahn);
    }
    for (std::size_t j = i == 0 ? 0 : orte->bahnen[i - 1].datenBis; j < b.datenBis; ++j) {
        const AugenOrte::BahnDatum& d = orte->bahnDaten[j];
        datumSchreiben(l, d.x + v, d.y, d.jd);
    }
    return true;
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

void bahnenZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, AugenOrte* orte) {
    QPainter& p = l.maler();
    p.setPen(pal.bahnText);  // date labels
    const Farben f{pal.bahn.color().rgb(), pal.bahnEkliptik.color().rgb()};
    for (const KoerperStand& k : s.koerper) {
        if (!k.hatBahnelemente || !k.sichtbar) continue;
        if (!k.bahnSichtbar && !(k.markiert && s.ansicht.gepickt)) continue;
        if (kurveNehmen(l, f, orte)) continue;
        const auto kurve = k.bewegungsArt == BEWEGUNG_THEORIE ? theorieKurveBei(k, s.jd) : elementKurve(k);
        kurveZeichnen(l, *kurve, k, s, kamera, f, orte);
    }
}

}  // namespace umw
