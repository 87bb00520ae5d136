#include "render/BahnZeichnen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/Kalender.h"
#include "astro/Textformat.h"
#include "model/Konstanten.h"
#include "render/Bahnkurven.h"
#include "view/KameraFeld.h"

namespace umw {

namespace {

// Obliquity of J2000 (the equator-to-ecliptic rotation of the element sets).
const double SCHIEFE = 23.4392911 * RAD_PRO_GRAD;
const double COS_E = std::cos(SCHIEFE), SIN_E = std::sin(SCHIEFE);

// The edges of the strip [links, rechts) x [0, h) a picture point lies beyond, as bits: a piece
// whose points all share one cannot reach the strip.
struct Rand {
    int links, rechts, h;
    std::uint8_t code(const Bildpunkt& q) const {
        return static_cast<std::uint8_t>((q.x < links) | (q.x >= rechts) << 1 | (q.y < 0) << 2 | (q.y >= h) << 3);
    }
};

struct Farben {
    QRgb bahn, ekliptik;
};

void datumSchreiben(Leinwand& l, int x, int y, double jd) {
    if (!l.innen(x, y)) return;
    const KalenderTeile d = jdZuKalender({jd, gregorianischeJD(jd)});
    l.text(x, y, formatiert("%i.%i.%i", d.tag, d.monat, d.jahr));
}

// Rounds to the nearest pixel as floor(v + 0.5) does, without the library call (the values are
// picture coordinates, far inside the range of int).
inline int runden(double v) {
    v += 0.5;
    const int i = static_cast<int>(v);
    return i - (v < i);
}

// The weights of the four points at t = i / n, for every n a piece may be cut into.
struct Gewichte {
    double a, b, c, d;
};
constexpr int HOECHSTENS_TEILE = 64;
const Gewichte* gewichte(int n) {
    static const std::vector<Gewichte> tabelle = [] {
        std::vector<Gewichte> t;
        for (int m = 1; m <= HOECHSTENS_TEILE; ++m)
            for (int i = 1; i <= m; ++i) {
                const double s = static_cast<double>(i) / m, u = 1 - s;
                t.push_back({u * u * u, 3 * u * u * s, 3 * u * s * s, s * s * s});
            }
        return t;
    }();
    return tabelle.data() + (n - 1) * n / 2;
}

// A cubic piece as short straight lines (a few pixels each): their ends after p[0] are appended.
void kubisch(std::vector<Bildpunkt>& zug, const Bildpunkt* q) {
    const double x0 = q[0].x, x1 = q[1].x, x2 = q[2].x, x3 = q[3].x;
    const double y0 = q[0].y, y1 = q[1].y, y2 = q[2].y, y3 = q[3].y;
    auto laenge = [](double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        return std::sqrt(dx * dx + dy * dy);
    };
    const double l = laenge(x0, y0, x1, y1) + laenge(x1, y1, x2, y2) + laenge(x2, y2, x3, y3);
    const int n = std::clamp(static_cast<int>(l / 10) + 1, 1, HOECHSTENS_TEILE);
    const Gewichte* g = gewichte(n);
    const std::size_t alt = zug.size();
    zug.resize(alt + n);
    Bildpunkt* aus = zug.data() + alt;
    for (int i = 0; i < n; ++i)
        aus[i] = {runden(g[i].a * x0 + g[i].b * x1 + g[i].c * x2 + g[i].d * x3),
                  runden(g[i].a * y0 + g[i].b * y1 + g[i].c * y2 + g[i].d * y3)};
}

// Edges of the strip that a point's picture position surely lies beyond, judged from its camera
// coordinates before it is projected. A sphere around a whole orbit that lies beyond one edge
// spares the orbit's projection altogether, and with thousands of orbits in a narrow view most do.
//
// A sure test of a point's angle from the view axis against a bound, as m * c < u * cz on its
// camera coordinates (c across, cz along the axis, cz > 0): no division, no arctangent. Where the
// answer is not sure (bounds near a right angle) the test says no.
struct Schwelle {
    double m = 1, u = -std::numeric_limits<double>::infinity();  // never, until set
    // For every point of the sphere around c of radius r (in front of the camera): the largest
    // value of m * c - u * cz on it lies r * |(m, u)| above the centre's, and a little more
    // covers the rounding.
    bool giltKugel(double c, double cz, double r) const {
        if (u == std::numeric_limits<double>::infinity()) return true;
        if (u == -std::numeric_limits<double>::infinity()) return false;
        const double wert = m * c - u * cz;
        const double rand = r * std::sqrt(m * m + u * u) * (1 + 1e-9) + 1e-9 * (std::fabs(m * c) + std::fabs(u * cz));
        return wert + rand < 0;
    }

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

// A point's projection is (floor(vx) + xVersatz, floor(vy)), or (BILD_AUSSERHALB,
// BILD_AUSSERHALB) once |vx| or |vy| reaches 32700, which counts as beyond the left and the top
// edge. A sphere wholly beyond one edge has every piece of its orbit left out by the test on the
// projected points, and no line to the ecliptic or date label in the picture either.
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
    bool kugelJenseits(const vektor& c, double r) const {
        if (!(c.z - r > 0)) return false;
        if (links.giltKugel(c.x, c.z, r) || oben.giltKugel(c.y, c.z, r)) return true;
        const bool innen = xKlein.giltKugel(c.x, c.z, r) && xGross.giltKugel(c.x, c.z, r) &&
                           yKlein.giltKugel(c.y, c.z, r) && yGross.giltKugel(c.y, c.z, r);
        return innen && (rechts.giltKugel(c.x, c.z, r) || unten.giltKugel(c.y, c.z, r));
    }
};

// One orbit's picture for a frame, kept per thread so that its room is reused.
struct Bahnbild {
    std::vector<Bildpunkt> b, bE;       // the projected points and feet
    std::vector<std::uint8_t> code;     // the points' edges
    std::vector<Bildpunkt> zug;         // the runs of straight pieces, one after the other
    std::vector<std::size_t> zugEnden;  // where each run ends in zug
    std::vector<std::uint32_t> ekliptik, daten;  // segments with a line to the ecliptic, a label
};

void kurveZeichnen(Leinwand& l, const Bahnkurve& b, const KoerperStand& k, const Szene& s, const Kamera& kam,
                   const Farben& f, AugenOrte* orte) {
    const bool aufnehmen = orte && orte->aufnehmend();
    // The first eye keeps what either eye's picture may show.
    const int links = aufnehmen ? -orte->randLinks : 0, rechts = l.breite() + (aufnehmen ? orte->randRechts : 0);
    const int h = l.hoehe();
    double naechster2 = std::numeric_limits<double>::infinity();
    auto ende = [&] {
        if (aufnehmen) orte->bahnen.push_back({orte->bahnZuege.size(), orte->bahnDaten.size(), naechster2});
    };
    const std::size_t anzahl = b.segmente.size(), n = b.punkte.x.size();
    if (anzahl == 0 || n != 1 + 3 * anzahl || b.markiert.size() != anzahl) return ende();
    const bool ekliptik = s.optionen.orbitAufEkliptik, daten = s.optionen.anzeigeOrbitDatum;
    if (bahnJenseits(b, kam, links, rechts, h)) {
        // Nearest by the sphere: the second eye draws the orbit itself if that is close.
        const double d = std::max(0.0, betrag(b.mitte.x - kam.position.x, b.mitte.y - kam.position.y,
                                              b.mitte.z - kam.position.z) - b.radius);
        naechster2 = d * d;
        return ende();
    }
    thread_local Bahnbild bb;
    bb.b.resize(n);
    feldProjizieren(kam, n, b.punkte.x.data(), b.punkte.y.data(), b.punkte.z.data(), bb.b.data());
    if (ekliptik) {
        bb.bE.resize(anzahl);
        feldProjizieren(kam, anzahl, b.fuesse.x.data(), b.fuesse.y.data(), b.fuesse.z.data(), bb.bE.data());
    }
    if (aufnehmen) {
        auto naeher = [&](const Bahnkurve::Punkte& p, std::size_t m) {
            for (std::size_t i = 0; i < m; ++i)
                naechster2 = std::min(naechster2, quadrat(p.x[i] - kam.position.x) + quadrat(p.y[i] - kam.position.y) +
                                                      quadrat(p.z[i] - kam.position.z));
        };
        naeher(b.punkte, n);
        if (ekliptik) naeher(b.fuesse, anzahl);
    }
    bb.zug.clear();
    bb.zugEnden.clear();
    bb.ekliptik.clear();
    bb.daten.clear();
    const Rand rand{links, rechts, h};
    bb.code.resize(n);
    for (std::size_t i = 0; i < n; ++i) bb.code[i] = rand.code(bb.b[i]);
    // Runs of visible pieces; a run goes on where the previous segment was drawn, as each
    // segment starts on the pixel the previous one ended on.
    bool imZug = false;
    for (std::size_t j = 0; j < anzahl; ++j) {
        const std::size_t i = 3 * j;
        if ((bb.code[i] & bb.code[i + 1] & bb.code[i + 2] & bb.code[i + 3]) == 0) {
            if (!imZug) bb.zug.push_back(bb.b[i]);
            kubisch(bb.zug, &bb.b[i]);
            imZug = true;
        } else if (imZug) {
            bb.zugEnden.push_back(bb.zug.size());
            imZug = false;
        }
        if (!b.markiert[j]) continue;
        if (ekliptik && (bb.code[i + 3] & rand.code(bb.bE[j])) == 0)
            bb.ekliptik.push_back(static_cast<std::uint32_t>(j));
        if (daten) bb.daten.push_back(static_cast<std::uint32_t>(j));
    }
    if (imZug) bb.zugEnden.push_back(bb.zug.size());
    // The lines down to the ecliptic first, so that the orbit runs unbroken over them.
    for (std::uint32_t j : bb.ekliptik) {
        const Bildpunkt linie[2] = {bb.b[3 * j + 3], bb.bE[j]};
        l.linienZug(linie, 2, f.ekliptik);
        if (aufnehmen) {
            orte->bahnPunkte.insert(orte->bahnPunkte.end(), linie, linie + 2);
            orte->bahnZuege.push_back({orte->bahnPunkte.size(), true});
        }
    }
    std::size_t anfang = 0;
    for (std::size_t e : bb.zugEnden) {
        l.linienZug(bb.zug.data() + anfang, e - anfang, f.bahn);
        if (aufnehmen) {
            orte->bahnPunkte.insert(orte->bahnPunkte.end(), bb.zug.begin() + anfang, bb.zug.begin() + e);
            orte->bahnZuege.push_back({orte->bahnPunkte.size(), false});
        }
        anfang = e;
    }
    for (std::uint32_t j : bb.daten) {
        const int x = bb.b[3 * j + 3].x, y = bb.b[3 * j + 3].y;
        const double jd = b.segmente[j].jdEnde + k.zeitZone / 24.0;
        datumSchreiben(l, x, y, jd);
        if (aufnehmen && x >= links && x < rechts) orte->bahnDaten.push_back({x, y, jd});
    }
    ende();
}

// The second eye draws an orbit the first one kept, when it lies far enough off.
bool kurveNehmen(Leinwand& l, const Farben& f, AugenOrte* orte) {
    if (!orte || !orte->wiedergeben || orte->bahnGelesen >= orte->bahnen.size()) return false;
    const std::size_t i = orte->bahnGelesen++;
    const AugenOrte::Bahn& b = orte->bahnen[i];
    if (!(b.naechster2 > orte->grenze2)) return false;
    const int v = orte->versatz;
    for (std::size_t j = i == 0 ? 0 : orte->bahnen[i - 1].zuegeBis; j < b.zuegeBis; ++j) {
        const AugenOrte::BahnZug& z = orte->bahnZuege[j];
        const std::size_t von = j == 0 ? 0 : orte->bahnZuege[j - 1].punkteBis;
        l.linienZug(orte->bahnPunkte.data() + von, z.punkteBis - von, z.ekliptik ? f.ekliptik : f.bahn, v);
    }
    for (std::size_t j = i == 0 ? 0 : orte->bahnen[i - 1].datenBis; j < b.datenBis; ++j) {
        const AugenOrte::BahnDatum& d = orte->bahnDaten[j];
        datumSchreiben(l, d.x + v, d.y, d.jd);
    }
    return true;
}

}  // namespace

bool bahnJenseits(const Bahnkurve& b, const Kamera& k, int links, int rechts, int hoehe) {
    if (b.punkte.x.empty()) return true;
    const Feldtest feld(k, links, rechts, hoehe);
    return feld.kugelJenseits(k.kameraKoordinaten(b.mitte.x, b.mitte.y, b.mitte.z), b.radius);
}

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
