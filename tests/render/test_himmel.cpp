/*
 * Exercises sky drawing: star grey levels and palettes, and the pen and brush a star's magnitude
 * selects. It also covers star, sky object and text filtering, and constellation lines and
 * boundaries. The grid tests check label formats, step windows and the horizon and ecliptic
 * variants. Scene tests draw a TestSzene and inspect its pixels and the hit list in t.aus. Grid
 * tests use kameraMit, a camera at the origin with +z up, and aequatorGitter, an equatorial grid
 * built on that camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "RenderHilfen.h"
#include "model/Konstanten.h"
#include "render/Himmel.h"
#include "render/Koordinatensystem.h"
#include "render/Palette.h"

namespace umw::test {
namespace {

TEST(Palette, SternGrauStufen) {
    // Levels come in groups of three: 0-2 are 255, 3-5 are 115, and so on, down to 35 at levels 18
    // and 19.
    const int erwartet[STERN_STUFEN] = {255, 255, 255, 115, 115, 115, 64, 64, 64, 45,
                                        45,  45,  39,  39,  39,  36,  36, 36, 35, 35};
    for (int i = 0; i < STERN_STUFEN; ++i) EXPECT_EQ(sternGrau(i), erwartet[i]) << i;
}

TEST(Palette, AugenfarbenUndSterneInAugenfarbe) {
    // With eye colour red and blue 77, background and fill take the blue. Star colours put the
    // star grey into the eye colour's channel, so level 3 gives (115, 0, 0).
    const Palette p = augenPalette({255, 0, 0}, 77);
    EXPECT_EQ(p.hintergrund, QColor(0, 0, 77));
    EXPECT_EQ(p.fuellung, QColor(0, 0, 77));
    EXPECT_EQ(p.umrandung.color(), QColor(255, 0, 0));
    EXPECT_EQ(p.sternbildName, QColor(255, 0, 0));
    EXPECT_EQ(p.sternbildGrenze.style(), Qt::DashDotLine);
    EXPECT_EQ(p.sternFarbe[0], QColor(255, 0, 0));
    EXPECT_EQ(p.sternFarbe[3], QColor(115, 0, 0));
    EXPECT_EQ(p.sternFarbe[19], QColor(35, 0, 0));
    const Palette n = normalePalette(standardFarben());
    EXPECT_EQ(n.sternFarbe[6], QColor(64, 64, 64));
    EXPECT_EQ(n.fuellung, QColor(255, 150, 30));
}

TEST(Sterne, StiftUndPinselNachHelligkeit) {
    struct Fall {
        double m;
        int stift, pinsel;
    } faelle[] = {{4.4, 6, 4}, {4.6, 4, 4}, {5.5, 5, 5}, {0.0, 2, 0}, {-1.5, 2, 0}, {18.2, 18, 18}, {25, 19, 19}};
    for (const Fall& f : faelle) {
        const SternStufe s = sternStufe(f.m);
        EXPECT_EQ(s.stift, f.stift) << f.m;
        EXPECT_EQ(s.pinsel, f.pinsel) << f.m;
    }
}

struct SternBild {
    QImage bild;
    int pixelAnzahl = 0;
    int treffer = 0;
};

// A star at (0, 0, 1e20) lies straight ahead, so it lands on the centre pixel (200, 200). The
// counted area is the 100 x 100 box around that centre.
SternBild sternZeichnen(double m, const std::string& kameraObjekt = "") {
    TestSzene t;
    t.s.optionen.minimalSternHelligkeitName = -10;
    t.sterne.push_back(std::make_unique<CStern>("Wega", 0.0, 0.0, 1e20, m));
    t.s.ansicht.kameraPlanet = kameraObjekt;
    SternBild e;
    e.bild = t.zeichnen();
    e.pixelAnzahl = nichtSchwarz(e.bild, 150, 150, 250, 250);
    e.treffer = static_cast<int>(t.aus.treffer.size());
    return e;
}

TEST(Sterne, SchwacherSternEinPixelHellerEineScheibe) {
    const SternBild schwach = sternZeichnen(5.5);
    // Magnitude 5.5 gives pen 5 and brush 5: a single pixel of grey 115.
    EXPECT_EQ(schwach.pixelAnzahl, 1);
    EXPECT_EQ(pixel(schwach.bild, 200, 200), qRgb(115, 115, 115));  // pen 5

    const SternBild mittel = sternZeichnen(4.4);
    // Brush 4 also has grey 115, and pen 6 adds pixels around the centre.
    EXPECT_EQ(pixel(mittel.bild, 200, 200), qRgb(115, 115, 115));  // brush 4 fills the centre
    EXPECT_GT(mittel.pixelAnzahl, 1);
    const SternBild hell = sternZeichnen(0);
    EXPECT_GT(hell.pixelAnzahl, mittel.pixelAnzahl);
    EXPECT_EQ(pixel(hell.bild, 200, 200), qRgb(255, 255, 255));
}

TEST(Sterne, FilterUndKameraObjekt) {
    // A star named like the camera object is neither drawn nor entered as a hit.
    EXPECT_EQ(sternZeichnen(3, "Wega").pixelAnzahl, 0);
    EXPECT_EQ(sternZeichnen(3, "Wega").treffer, 0);
    TestSzene t;
    t.sterne.push_back(std::make_unique<CStern>("Schwach", 0.0, 0.0, 1e20, 8));
    // Magnitude 8 is past the display limit of 6, so the star leaves no hit.
    t.s.optionen.minimalSternHelligkeitDarstellung = 6;
    t.zeichnen();
    EXPECT_TRUE(t.aus.treffer.empty());
    // Outside the aperture: neither drawn nor cached.
    TestSzene h;
    // The star is atan(10), about 84 degrees, off the view axis, outside the 1 rad aperture. The
    // whole picture therefore stays black.
    h.sterne.push_back(std::make_unique<CStern>("Seite", 1e20, 0.0, 1e19, 1));
    const QImage b = h.zeichnen();
    EXPECT_TRUE(h.aus.treffer.empty());
    EXPECT_EQ(zaehlen(b, qRgb(0, 0, 0)), 400 * 400);
    // Names down to the name limit.
    TestSzene n;
    n.sterne.push_back(std::make_unique<CStern>("Wega", 0.0, 0.0, 1e20, 5.5));
    n.s.optionen.minimalSternHelligkeitName = 6;
    // The box just below the star holds its label. Magnitude 5.5 is named with limit 6 but not
    // with limit 5.
    EXPECT_GT(nichtSchwarz(n.zeichnen(), 170, 201, 230, 215), 15);
    n.s.optionen.minimalSternHelligkeitName = 5;
    EXPECT_EQ(nichtSchwarz(n.zeichnen(), 170, 201, 230, 215), 0);
}

TEST(Sterne, NurGenauDerNameDesKameraObjektsFehlt) {
    // Names can repeat, share a length or their first eight bytes, or hold umlauts: every star,
    // sky object and constellation name spelt exactly as the camera object is left out, every
    // other one is drawn, in a stereo frame as well.
    const std::vector<std::string> namen = {"Wega",          "Wega",           "Weg",         "Wegas",
                                            "wega",          "Wegb",           "Sirius A",    "Sirius B",
                                            "Komet Halley",  "Komet Halley",   "Komet Hallex", "Komet Halley 2",
                                            "Körper 1",      "Körper 2",       "",            "Alpha Centauri"};
    const std::string kameraObjekte[] = {"Wega", "Sirius A", "Komet Halley", "Körper 2", "Alpha Centauri",
                                         "Gibt es nicht", ""};
    for (bool stereo : {false, true})
        for (const std::string& kamera : kameraObjekte) {
            SCOPED_TRACE((stereo ? "Stereo, " : "") + ("Kamera in „" + kamera + "“"));
            TestSzene t;
            t.s.optionen.darstellung3D = stereo;
            t.s.ansicht.kameraPlanet = kamera;
            std::set<const AstroObject*> erwartet;
            for (std::size_t i = 0; i < namen.size(); ++i) {
                // Column i % 4 and row i / 4 give a 4 x 4 grid at offsets from -0.15 to 0.15 of
                // the distance. The sky object and the text are shifted by 0.03e20, apart from the
                // star.
                const double x = (static_cast<double>(i % 4) - 1.5) * 0.1e20, y = (static_cast<double>(i / 4) - 1.5) * 0.1e20;
                t.sterne.push_back(std::make_unique<CStern>(namen[i], x, y, 1e20, 3));
                t.himmelsObjekte.push_back(
                    std::make_unique<CHimmelsObjekt>(namen[i], x + 0.03e20, y, 1e20, 3, 1e17, GALAXIE));
                t.texte.push_back(std::make_unique<AstroObject>(namen[i], x, y + 0.03e20, 1e20));
                // Exact comparison decides what is left out. Camera "Wega" removes both "Wega"
                // entries but keeps "Weg", "Wegas" and "wega". Camera "" removes only the empty
                // name.
                if (namen[i] != kamera) {
                    erwartet.insert(t.sterne.back().get());
                    erwartet.insert(t.himmelsObjekte.back().get());
                    erwartet.insert(t.texte.back().get());
                }
            }
            t.zeichnen();
            std::set<const AstroObject*> gezeichnet;
            // Only star, sky object and text hits are collected. The set holds pointers, so each
            // duplicate name counts separately.
            for (const Treffer& tr : t.aus.treffer)
                if (tr.art == TrefferArt::Stern || tr.art == TrefferArt::HimmelsObjekt || tr.art == TrefferArt::Text)
                    gezeichnet.insert(tr.objekt);
            EXPECT_EQ(gezeichnet, erwartet);
        }
}

TEST(HimmelsObjekte, JederTypZeichnetUmDenPunkt) {
    // Each type value in this range must leave more than 6 pixels, all within 13 px of the centre,
    // and exactly one hit.
    for (int typ = KUGELSTERNHAUFEN; typ <= ALLGEMEIN; ++typ) {
        SCOPED_TRACE(typ);
        TestSzene t;
        // 1e18 m at 1e20 m: about 4 px radius, the minimum.
        t.himmelsObjekte.push_back(std::make_unique<CHimmelsObjekt>("M", 0.0, 0.0, 1e20, 2.0, 1e18, typ));
        const QImage b = t.zeichnen();
        ASSERT_EQ(t.aus.treffer.size(), 1u);
        int n = 0, weit = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (pixel(b, x, y) != qRgb(0, 0, 0)) {
                    ++n;
                    weit += std::abs(x - 200) > 13 || std::abs(y - 200) > 13;
                }
        EXPECT_GT(n, 6);
        EXPECT_EQ(weit, 0);
    }
}

TEST(Sternbilder, LinienGrenzenUndNamen) {
    TestSzene t;
    // The ends at x = ±1e19 at distance 1e20 are about ±0.1 rad, roughly ±40 px, so the line is
    // about 80 px long.
    t.linien.push_back(std::make_unique<Linie>("L", -1e19, 0.0, 1e20, 1e19, 0.0, 1e20));
    const double a[3] = {-1e19, 5e18, 1e20}, c1[3] = {-3e18, 5e18, 1e20}, c2[3] = {3e18, 5e18, 1e20},
                 e[3] = {1e19, 5e18, 1e20};
    // All four Bezier points share y = 5e18 and z = 1e20, so the boundary is a straight stretch of
    // similar length.
    t.boegen.push_back(std::make_unique<Bogen>("B", a, c1, c2, e));
    t.texte.push_back(std::make_unique<AstroObject>("Leier", 0.0, -5e18, 1e20));
    QImage b = t.zeichnen();
    EXPECT_GT(zaehlen(b, farbe(FARBTABELLE[FARBE_STERNBILD_LINIEN].standard)), 30);
    const int grenze = zaehlen(b, farbe(FARBTABELLE[FARBE_STERNBILD_GRENZE].standard));
    EXPECT_GT(grenze, 15);
    EXPECT_LT(grenze, 70);  // dash-dot: gaps in about 80 pixels
    EXPECT_GT(nichtSchwarz(b, 170, 170, 230, 195), 15);  // the name above the centre
    ASSERT_FALSE(t.aus.treffer.empty());
    // The line's hit comes first, and its end differs from its point.
    EXPECT_EQ(t.aus.treffer[0].art, TrefferArt::Linie);
    EXPECT_FALSE(gleichePunkte(t.aus.treffer[0].ende, t.aus.treffer[0].punkt));

    // With both switches off, the line, the boundary and the name "Leier" all vanish.
    t.s.ansicht.einstellungen.anzeigeSternBilder = false;
    t.s.ansicht.einstellungen.anzeigeSternBildGrenzen = false;
    b = t.zeichnen();
    EXPECT_EQ(zaehlen(b, qRgb(0, 0, 0)), 400 * 400);
}

// ---- grids

Kamera kameraMit(double oeffnungGrad, vektor sicht = {1, 0, 0}) {
    // Looking along sicht with north up: right = down x view, down = view x right.
    Kamera k;
    // With sicht (1, 0, 0), rechts becomes (0, -1, 0) and unten becomes (0, 0, -1), so +z points
    // up.
    k.position = {0, 0, 0};
    normieren(sicht);
    k.sicht = sicht;
    const vektor norden{0, 0, -1};
    kreuzprodukt(norden, sicht, k.rechts);
    normieren(k.rechts);
    kreuzprodukt(sicht, k.rechts, k.unten);
    k.oeffnungSetzen(oeffnungGrad * RAD_PRO_GRAD, oeffnungGrad * RAD_PRO_GRAD);
    return k;
}

Koordinatensystem aequatorGitter(const Kamera& k) {
    Koordinatensystem g;
    g.konfigurieren(k, 6, 6, 1, 1, true, QPen(Qt::blue), QPen(Qt::red), Qt::white, true, false);
    g.namenSetzen(false, {"Himmelsnordpol", "Himmelssüdpol", "", "", "Frühlingspunkt", ""}, 3);
    return g;
}

TEST(Koordinatensystem, DezimalenNachOeffnung) {
    struct Fall {
        double grad;
        int dezimalen;
    } faelle[] = {{60, 0}, {16, 0}, {12, 0}, {5, 1}, {0.5, 1}, {0.05, 2}, {0.005, 3}};
    for (const Fall& f : faelle) EXPECT_EQ(aequatorGitter(kameraMit(f.grad)).dezimalen(), f.dezimalen) << f.grad;
}

TEST(Koordinatensystem, BeschriftungenDezimalUndSexagesimal) {
    const Koordinatensystem g = aequatorGitter(kameraMit(60));
    // The aperture's decimals carry into the labels, so at 0.05 degrees 7.5 prints as "7.50".
    EXPECT_EQ(g.beschriftung(30, 0), "RA 30°   DE 0°   ");
    EXPECT_EQ(g.beschriftung(60, 30), "RA 60°   DE 30°   ");
    EXPECT_EQ(aequatorGitter(kameraMit(5)).beschriftung(7.5, -2.5), "RA 7.5°   DE -2.5°   ");
    EXPECT_EQ(aequatorGitter(kameraMit(0.05)).beschriftung(7.5, 2.25), "RA 7.50°   DE 2.25°   ");

    Koordinatensystem s;
    s.konfigurieren(kameraMit(60), 6, 6, 1, 1, true, QPen(), QPen(), Qt::white, true, true);
    // The last flag switches to hours and minutes: RA 30 degrees becomes 30 / 15 = 2h 0m.
    EXPECT_EQ(s.beschriftung(30, -30), "RA    2h  0m\nDE  -30°  0'");

    Koordinatensystem h;
    h.konfigurieren(kameraMit(60), 6, 6, 1, 1, true, QPen(), QPen(), Qt::white, true, false);
    h.namenSetzen(true, {"Zenit", "Nadir", "Osten", "Westen", "Süden", "Norden"}, 3);
    h.koordinatenNamenSetzen("Az", "Hö");
    // With horizon names, longitude 90 reads Az 270 and 0 reads Az 0, which fits (360 - longitude)
    // mod 360.
    EXPECT_EQ(h.beschriftung(90, 0), "Az 270°   Hö 0°   ");
    EXPECT_EQ(h.beschriftung(0, 30), "Az 0°   Hö 30°   ");
}

TEST(Koordinatensystem, VerfeinerungUndFenster) {
    // At 60 degrees the window covers every longitude in 30-degree steps, and latitude starts at
    // -90.
    const auto weit = aequatorGitter(kameraMit(60)).fenster();
    EXPECT_EQ(weit.dLaenge, 30);
    EXPECT_EQ(weit.laengeVon, 0);
    EXPECT_EQ(weit.laengeBis, 360);
    EXPECT_EQ(weit.breiteVon, -90);

    for (double grad : {20.0, 2.0, 0.05}) {
        SCOPED_TRACE(grad);
        const Kamera k = kameraMit(grad, {std::cos(0.3), std::sin(0.3), 0});
        const Koordinatensystem g = aequatorGitter(k);
        const auto f = g.fenster();
        // Neighbouring lines at most half the picture apart, but not less than a quarter.
        const double pxProGrad = 400 / grad;
        EXPECT_LE(f.dBreite * pxProGrad, 200 * 1.01);
        EXPECT_GT(f.dBreite * pxProGrad, 100 * 0.99);
        EXPECT_LE(f.dLaenge * pxProGrad, 200 * 1.01);
        // Only three steps either side of the centre.
        EXPECT_NEAR(f.breiteBis - f.breiteVon, 6 * f.dBreite, 1e-9);
        // Only narrow longitude steps are held to three steps per side. Wide steps can span the
        // whole circle, as at 60 degrees.
        if (f.dLaenge < 5) {
            EXPECT_NEAR(f.laengeBis - f.laengeVon, 6 * f.dLaenge, 1e-9);
        }
        // 0.3 rad is about 17.19 degrees, the view direction's longitude, and it must fall inside
        // the window.
        const double lc = 0.3 * GRAD_PRO_RAD;
        EXPECT_LE(f.laengeVon, lc);
        EXPECT_GE(f.laengeBis, lc);
    }
}

TEST(Koordinatensystem, GezoomtBleibenLinienImBild) {
    for (double grad : {60.0, 10.0, 0.5, 0.01}) {
        SCOPED_TRACE(grad);
        QImage b(400, 400, QImage::Format_RGB32);
        b.fill(Qt::black);
        {
            Leinwand l(b);
            // The Leinwand is destroyed at the closing brace, before any pixels are counted.
            aequatorGitter(kameraMit(grad, {std::cos(0.3), std::sin(0.3), 0.1})).zeichnen(l);
        }
        // A tolerance of 60 per channel also accepts antialiased pixels. More than 300 of them
        // means the lines stay visible even at 0.01 degrees.
        EXPECT_GT(zaehlenNahe(b, qRgb(0, 0, 255), 60), 300);
    }
}

TEST(Koordinatensystem, HorizontGitterNurImHorizontModus) {
    for (bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "Horizontmodus aktiv" : "Horizontmodus aus");
        TestSzene t;
        t.s.ansicht.einstellungen.anzeigeHoKoor = true;
        // anzeigeHoKoor is on in both cases, so only horizontAktiv decides whether the horizon
        // lines are drawn.
        t.s.ansicht.horizontAktiv = aktiv;
        const QImage b = t.zeichnen();
        const int linien = zaehlen(b, farbe(FARBTABELLE[FARBE_HORIZONT_GITTER].standard)) +
                           zaehlen(b, farbe(FARBTABELLE[FARBE_HORIZONT_AEQUATOR].standard));
        if (aktiv)
            EXPECT_GT(linien, 300);
        else
            EXPECT_EQ(linien, 0);
    }
}

TEST(Koordinatensystem, EkliptikGitterGegenAequatorGeneigt) {
    TestSzene t;
    t.s.jd = J2000;
    t.s.kamera = kameraMit(60, {1, 0, 0});  // toward the vernal equinox, where both circles cross
    // kameraMit replaces the TestSzene camera and sets no picture size, so the size is set to 400
    // x 400 here.
    t.s.kamera.breite = t.s.kamera.hoehe = 400;
    t.s.ansicht.einstellungen.anzeigeHimmelsKoor = true;
    t.s.ansicht.einstellungen.anzeigeEkKoor = true;
    const QImage b = t.zeichnen();
    const QRgb aequator = farbe(FARBTABELLE[FARBE_AEQUATORIAL_AEQUATOR].standard);
    const QRgb ekliptik = farbe(FARBTABELLE[FARBE_EKLIPTIK_AEQUATOR].standard);
    // The celestial equator is the horizontal middle line; the ecliptic crosses it at the centre
    // and climbs about 23.4 degrees to the east (left side, looking with north up).
    EXPECT_EQ(pixel(b, 100, 200), aequator);
    int yEkliptik = -1;
    // Scanning downward keeps the last match, which is the lowest ecliptic pixel in the column;
    // the value stays -1 if none is found.
    for (int y = 0; y < 400; ++y)
        if (pixel(b, 100, y) == ekliptik) yEkliptik = y;
    const double erwartet = 200 - std::atan(std::tan(23.44 * RAD_PRO_GRAD) * std::sin(15 * RAD_PRO_GRAD)) *
                                      GRAD_PRO_RAD * 400 / 60;
    EXPECT_NEAR(yEkliptik, erwartet, 3);
}

}  // namespace
}  // namespace umw::test
