#include "render/BahnZeichnen.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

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
    auto laenge = [](const QPointF& a, const QPointF& b) {
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        return std::sqrt(dx * dx + dy * dy);
    };
    const double l = laenge(p[0], p[1]) + laenge(p[1], p[2]) + laenge(p[2], p[3]);
    const int n = std::clamp(static_cast<int>(l / 10) + 1, 1, 64);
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

// Edges of the strip that a point's picture position surely lies beyond, judged from its camera
// coordinates before it is projected: most of the pieces of thousands of orbits lie off the
// picture, and a projection (a division and two arctangents) costs far more than this test.
enum : std::uint8_t { JENSEITS_LINKS = 1, JENSEITS_RECHTS = 2, JENSEITS_OBEN = 4, JENSEITS_UNTEN = 8 };

// A sure test of a point's angle from the view axis against a bound, as m * c < u * cz on its
// camera coordinates (c across, cz along the axis, cz > 0): no division, no arctangent. Where the
// answer is not sure (bounds near a right angle) the test says no, which only costs a projection.
struct Schwelle {
    double m = 1, u = -std::numeric_limits<double>::infinity();  // never, until set
    bool gilt(double c, double cz) const { return m * c < u * cz; }

    static constexpr double RAND = 1e-6;  // rad, around the right angles
    static Schwelle immer() { return {1, std::numeric_limits<double>::infinity()}; }
    static Schwelle nie() { return {}; }
    // Sure that the angle lies below a.
    static Schwelle unter(double a) {
        if (a >= PI / 2 + RAND) return immer();
        if (!(a > -PI / 2 + RAND && a < PI / 2 - RAND)) return nie();
        return {1, std::tan(a)};
    }
    // Sure that the angle lies above a.
    static Schwelle ueber(double a) {
        if (a <= -PI / 2 - RAND) return immer();
        if (!(a > -PI / 2 + RAND && a < PI / 2 - RAND)) return nie();
        return {-1, -std::tan(a)};
    }
};

// Screen coordinate v = f * angle + mitte of one axis: sure tests of v against a bound, with a
// margin for the rounding to pixels and the arctangent's approximation.
struct Achse {
    double f, mitte, rand;
    Schwelle unter(double grenze) const {  // v < grenze
        const double a = (grenze - rand - mitte) / f;
        return f > 0 ? Schwelle::unter(a) : f < 0 ? Schwelle::ueber(a) : Schwelle::nie();
    }
    Schwelle ueber(double grenze) const {  // v > grenze
        const double a = (grenze + rand - mitte) / f;
        return f > 0 ? Schwelle::ueber(a) : f < 0 ? Schwelle::unter(a) : Schwelle::nie();
    }
};

// The tests for one orbit pass: a point's projection is (floor(vx) + xVersatz, floor(vy)), or
// (BILD_AUSSERHALB, BILD_AUSSERHALB) once |vx| or |vy| reaches 32700, which counts as beyond the
// left and the top edge.
struct Feldtest {
    Schwelle links, rechts, oben, unten, xKlein, xGross, yKlein, yGross;

    Feldtest(const Kamera& k, int linksRand, int rechtsRand, int h) {
        const double fx = static_cast<double>(k.breite * k.vorzeichenH) / k.oeffnungH;
        const double fy = static_cast<double>(k.hoehe * k.vorzeichenV) / k.oeffnungV;
        const Achse x{fx, 0.5 * k.breite, 2 + std::fabs(fx) * 1e-8};
        const Achse y{fy, 0.5 * k.hoehe, 2 + std::fabs(fy) * 1e-8};
        links = x.unter(linksRand - k.xVersatz);
        rechts = x.ueber(rechtsRand - k.xVersatz);
        oben = y.unter(0);
        unten = y.ueber(h);
        xKlein = x.unter(32700);
        xGross = x.ueber(-32700);
        yKlein = y.unter(32700);
        yGross = y.ueber(-32700);
    }
    std::uint8_t code(const vektor& c) const {
        if (!(c.z > 0)) return 0;
        const bool xInnen = xKlein.gilt(c.x, c.z) && xGross.gilt(c.x, c.z);
        const bool yInnen = yKlein.gilt(c.y, c.z) && yGross.gilt(c.y, c.z);
        std::uint8_t r = 0;
        if (links.gilt(c.x, c.z)) r |= JENSEITS_LINKS;
        if (oben.gilt(c.y, c.z)) r |= JENSEITS_OBEN;
        if (xInnen && yInnen) {
            if (rechts.gilt(c.x, c.z)) r |= JENSEITS_RECHTS;
            if (unten.gilt(c.y, c.z)) r |= JENSEITS_UNTEN;
        }
        return r;
    }
};

// One orbit's points for a frame, kept per thread so that their room is reused: the curve's
// start, then c1, c2 and the end of every segment; the feet on the ecliptic per segment.
struct Bahnpunkte {
    std::vector<std::uint8_t> code, codeE, noetig, noetigE, zeichnen;
    std::vector<Bildpunkt> b, bE;
    std::vector<const vektor*> welt, weltE;
};

void kurveZeichnen(Leinwand& l, const Bahnkurve& b, const KoerperStand& k, const Szene& s, const Kamera& kam,
                   const Farben& f, AugenOrte* orte) {
    const bool aufnehmen = orte && orte->aufnehmend();
    // The first eye keeps what either eye's picture may show.
    const int links = aufnehmen ? -orte->randLinks : 0, rechts = l.breite() + (aufnehmen ? orte->randRechts : 0);
    const int h = l.hoehe();
    Ziel z{l, f, aufnehmen ? orte : nullptr};
    double naechster2 = std::numeric_limits<double>::infinity();
    const std::size_t anzahl = b.segmente.size();
    if (anzahl > 0) {
        const bool ekliptik = s.optionen.orbitAufEkliptik, daten = s.optionen.anzeigeOrbitDatum;
        thread_local Bahnpunkte bp;
        const std::size_t n = 1 + 3 * anzahl;
        bp.welt.resize(n);
        bp.code.resize(n);
        bp.noetig.assign(n, 0);
        bp.b.resize(n);
        bp.weltE.resize(anzahl);
        bp.codeE.resize(anzahl);
        bp.noetigE.assign(anzahl, 0);
        bp.bE.resize(anzahl);
        bp.zeichnen.resize(anzahl);
        const Feldtest feld(kam, links, rechts, h);
        bp.welt[0] = &b.start;
        for (std::size_t j = 0; j < anzahl; ++j) {
            const auto& seg = b.segmente[j];
            bp.welt[3 * j + 1] = &seg.c1;
            bp.welt[3 * j + 2] = &seg.c2;
            bp.welt[3 * j + 3] = &seg.ende;
            bp.weltE[j] = seg.markiert && ekliptik ? &seg.ekliptik : nullptr;
        }
        auto sehen = [&](const vektor& p) {
            if (aufnehmen)
                naechster2 = std::min(naechster2, quadrat(p.x - kam.position.x) + quadrat(p.y - kam.position.y) +
                                                      quadrat(p.z - kam.position.z));
            return feld.code(kam.kameraKoordinaten(p.x, p.y, p.z));
        };
        for (std::size_t i = 0; i < n; ++i) bp.code[i] = sehen(*bp.welt[i]);
        for (std::size_t j = 0; j < anzahl; ++j)
            if (bp.weltE[j]) bp.codeE[j] = sehen(*bp.weltE[j]);
        // Which points some piece, line or label needs; a piece whose points all lie surely
        // beyond one edge is left out, as the test on the projected points would leave it.
        for (std::size_t j = 0; j < anzahl; ++j) {
            const std::size_t i = 3 * j;
            bp.zeichnen[j] = (bp.code[i] & bp.code[i + 1] & bp.code[i + 2] & bp.code[i + 3]) == 0;
            if (bp.zeichnen[j]) bp.noetig[i] = bp.noetig[i + 1] = bp.noetig[i + 2] = bp.noetig[i + 3] = 1;
            if (!b.segmente[j].markiert) continue;
            if (bp.weltE[j] && (bp.code[i + 3] & bp.codeE[j]) == 0) bp.noetig[i + 3] = bp.noetigE[j] = 1;
            if (daten && (bp.code[i + 3] & (JENSEITS_LINKS | JENSEITS_RECHTS)) == 0) bp.noetig[i + 3] = 1;
        }
        for (std::size_t i = 0; i < n; ++i)
            if (bp.noetig[i]) bp.b[i] = kam.projizieren(*bp.welt[i]);
        for (std::size_t j = 0; j < anzahl; ++j)
            if (bp.noetigE[j]) bp.bE[j] = kam.projizieren(*bp.weltE[j]);
        auto punkt = [](const Bildpunkt& q) { return QPointF(q.x, q.y); };
        for (std::size_t j = 0; j < anzahl; ++j) {
            const auto& seg = b.segmente[j];
            const std::size_t i = 3 * j;
            if (bp.zeichnen[j]) {
                const QPointF p[4] = {punkt(bp.b[i]), punkt(bp.b[i + 1]), punkt(bp.b[i + 2]), punkt(bp.b[i + 3])};
                if (!ausserhalb(p, 4, links, rechts, h)) kubisch(z, p);
            }
            if (!seg.markiert || !bp.noetig[i + 3]) continue;
            const int x = bp.b[i + 3].x, y = bp.b[i + 3].y;
            if (bp.noetigE[j]) {
                const Bildpunkt e = bp.bE[j];
                const QPointF q[2] = {punkt(bp.b[i + 3]), punkt(e)};
                if (!ausserhalb(q, 2, links, rechts, h)) z.linie(x, y, e.x, e.y, true);
            }
            if (daten && (bp.code[i + 3] & (JENSEITS_LINKS | JENSEITS_RECHTS)) == 0) {
                const double jd = seg.jdEnde + k.zeitZone / 24.0;
                datumSchreiben(l, x, y, jd);
                if (aufnehmen && x >= links && x < rechts) orte->bahnDaten.push_back({x, y, jd});
            }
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
