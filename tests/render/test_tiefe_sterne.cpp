// The deep stars in a frame: where they land, how deep a field goes, picking them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "files/TiefSternDaten.h"
#include "files/TiefeSterne.h"
#include "model/Konstanten.h"
#include "render/Himmel.h"
#include "../files/TiefeSterneHilfen.h"
#include "render/RenderHilfen.h"
#include "render/TiefeBildorte.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Ansichtsbefehle.h"
#include "view/Linienwerkzeug.h"

namespace umw::test {
namespace {

const TiefeSterne& katalog() {
    return gebuendelteTiefeSterne();
}

// A view from the Sun at J2000 toward (ra, de) with a square field of feld degrees.
void ausrichten(TestSzene& t, double ra, double de, double feld, bool tief = true) {
    t.s.kamera.sichtSetzen(richtung(ra, de));
    t.s.kamera.oeffnungSetzen(feld * RAD_PRO_GRAD, feld * RAD_PRO_GRAD);
    t.s.jd = J2000;
    t.s.tiefeSterne = &katalog();
    t.s.optionen.tiefeSterne = tief;
    t.s.optionen.minimalSternHelligkeitName = -10;
}

// Where the direction lands, from the camera's axes alone: for a field of a degree the angular
// projection and the tangent plane agree to far below a pixel.
void erwartet(const Kamera& k, const vektor& v, double& x, double& y) {
    const double z = skalarprodukt(k.sicht, v);
    x = k.breite / 2.0 + skalarprodukt(k.rechts, v) / z / k.tanHalbH * k.breite / 2.0;
    y = k.hoehe / 2.0 + skalarprodukt(k.unten, v) / z / k.tanHalbV * k.hoehe / 2.0;
}

bool hellNahe(const QImage& b, double x, double y, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int px = static_cast<int>(std::floor(x)) + dx, py = static_cast<int>(std::floor(y)) + dy;
            if (px >= 0 && py >= 0 && px < b.width() && py < b.height() && qGray(pixel(b, px, py)) > 40) return true;
        }
    return false;
}

// The 8.9 mag Tycho-2 star 21' from Polaris (1h38m20.9s +88°58'50", J2000, not in Hipparcos)
// lies where its catalogue place says in a one-degree picture, Polaris of the start-up sky beside it.
TEST(TiefeSterneBild, TychoSternBeimPolarsternAnSeinemOrt) {
    TestSzene t;
    t.sterne.push_back(std::make_unique<CStern>("Polarstern", 0.0, 0.0, 0.0, 2.0));
    const vektor polaris = richtung(37.9546, 89.2641);
    CStern& p = *t.sterne.back();
    p.x = polaris.x * 1e30;
    p.y = polaris.y * 1e30;
    p.z = polaris.z * 1e30;
    ausrichten(t, 33.0, 89.1, 1.0);
    t.s.optionen.minimalSternHelligkeitName = -10;
    const QImage bild = t.zeichnen();
    const vektor tycho = richtung(24.58699, 88.98047);
    double x = 0, y = 0;
    erwartet(t.s.kamera, tycho, x, y);
    ASSERT_GT(x, 0);
    ASSERT_LT(x, 400);
    EXPECT_TRUE(hellNahe(bild, x, y, 1)) << x << " " << y;
    double px = 0, py = 0;
    erwartet(t.s.kamera, polaris, px, py);
    EXPECT_TRUE(hellNahe(bild, px, py, 2));
    // 21' apart: 140 pixels at 400 pixels per degree... of 60'.
    EXPECT_NEAR(std::hypot(x - px, y - py), 20.9 / 60 * 400, 2.0);
    // The frame's hit list has it, for hover picking.
    bool getroffen = false;
    for (const auto& h : t.aus.tiefeTreffer)
        if (std::abs(h.punkt.x - x) <= 1.5 && std::abs(h.punkt.y - y) <= 1.5) {
            getroffen = true;
            EXPECT_EQ(TiefeSterne::name(katalog().stern(h.index)), "J013820.8+885849");
        }
    EXPECT_TRUE(getroffen);

    // Switched off: only Polaris.
    ausrichten(t, 33.0, 89.1, 1.0, false);
    const QImage ohne = t.zeichnen();
    EXPECT_FALSE(hellNahe(ohne, x, y, 1));
    EXPECT_TRUE(t.aus.tiefeTreffer.empty());
}

// A narrow field goes to the catalogue's limit, a wide one stops near the naked eye's.
TEST(TiefeSterneBild, GrenzhelligkeitBeiDreiFeldern) {
    struct Fall {
        double feld, grenze;
        std::size_t mindestens;
    };
    const Fall faelle[] = {{2, 10.0, 20}, {21.2, 8.25, 100}, {90, 6.5, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        TestSzene t;
        t.s.kamera.groesseSetzen(1280, 720);
        ausrichten(t, 56.75, 24.12, f.feld);  // the Pleiades
        t.s.optionen.minimalSternHelligkeitName = -10;
        t.zeichnen();
        double schwaechster = -10;
        for (const auto& h : t.aus.tiefeTreffer) schwaechster = std::max(schwaechster, katalog().stern(h.index).mag());
        EXPECT_GE(t.aus.tiefeTreffer.size(), f.mindestens);
        EXPECT_LE(schwaechster, f.grenze + 1e-9);
        EXPECT_GT(schwaechster, f.grenze - 0.3);  // and it does go that deep
    }
}

// The picked deep star (by index, as hover picking marks it) hands its data to the properties.
TEST(TiefeSterneBild, GepickterTieferSternGibtSeineDaten) {
    TestSzene t;
    ausrichten(t, 33.0, 89.1, 1.0);
    t.zeichnen();
    ASSERT_FALSE(t.aus.tiefeTreffer.empty());
    const auto h = t.aus.tiefeTreffer.front();
    t.s.ansicht.gepickt = true;
    t.s.ansicht.einstellungen.anzeigeSterne = true;
    t.s.ansicht.tiefGepickt = h.index;
    t.zeichnen();
    ASSERT_TRUE(t.aus.hatGepickt);
    const TiefStern& s = katalog().stern(h.index);
    EXPECT_EQ(t.aus.gepickt.name, TiefeSterne::name(s));
    EXPECT_EQ(t.aus.gepickt.art, TrefferArt::Stern);
    EXPECT_NEAR(t.aus.gepickt.helligkeit, s.mag(), 1e-9);
    const double r = std::sqrt(quadrat(t.aus.gepickt.x) + quadrat(t.aus.gepickt.y) + quadrat(t.aus.gepickt.z));
    EXPECT_NEAR(t.aus.gepickt.z / r, s.z, 1e-6);
}

// From a drawn frame to the tools: a Shift click beside the Tycho star near Polaris picks it, the
// next frame hands its catalogue data on, and the line tool joins two deep stars where they are drawn.
TEST(TiefeSterneBild, KlickWaehltTiefenSternUndLinieEndetAnIhm) {
    TestSzene t;
    ausrichten(t, 33.0, 89.1, 1.0);
    t.zeichnen();
    Bildorte orte;
    bildorteFuellen(t.aus, &katalog(), orte);
    double x = 0, y = 0;
    erwartet(t.s.kamera, richtung(24.58699, 88.98047), x, y);

    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    ansichten.werte.sanftModeErlaubt = false;
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);
    v.kamera = t.s.kamera;
    Eingabe e{v, ansichten, doc};
    zielKlick(e, static_cast<int>(x) + 4, static_cast<int>(y) - 3, &orte);
    ASSERT_GE(v.tiefGewaehlt, 0);
    EXPECT_EQ(TiefeSterne::name(katalog().stern(static_cast<std::size_t>(v.tiefGewaehlt))), "J013820.8+885849");
    // The view turned to it.
    EXPECT_LT(std::acos(std::min(1.0, skalarprodukt(v.kamera.sicht, richtung(24.58699, 88.98047)))), 2e-5);

    t.s.ansicht.gepickt = v.gewaehlt;
    t.s.ansicht.einstellungen.anzeigeSterne = v.einstellungen.anzeigeSterne;
    t.s.ansicht.tiefGepickt = v.tiefGewaehlt;
    t.zeichnen();
    ASSERT_TRUE(t.aus.hatGepickt);
    ASSERT_TRUE(t.aus.gepickt.tief.has_value());
    const auto daten = tiefSternEigenschaften(*t.aus.gepickt.tief, J2000, false);
    bool ort = false;
    for (const Eigenschaft& d : daten) ort |= d.gruppe == "Ort J2000" && d.wert == "1h 38m 20.88s";
    EXPECT_TRUE(ort);

    // Two deep stars of the frame joined: the line's ends land on their drawn points.
    ASSERT_GE(t.aus.tiefeTreffer.size(), 2u);
    const auto a = t.aus.tiefeTreffer[0], b = t.aus.tiefeTreffer[1];
    linienKlick(e, orte, a.punkt.x, a.punkt.y);
    ASSERT_TRUE(linienKlick(e, orte, b.punkt.x, b.punkt.y));
    ASSERT_EQ(doc.linien.size(), 1u);
    const Linie& l = *doc.linien[0];
    const Bildpunkt pa = t.s.kamera.projizieren(l.x, l.y, l.z), pb = t.s.kamera.projizieren(l.x2, l.y2, l.z2);
    EXPECT_LE(std::abs(pa.x - a.punkt.x) + std::abs(pa.y - a.punkt.y), 1);
    EXPECT_LE(std::abs(pb.x - b.punkt.x) + std::abs(pb.y - b.punkt.y), 1);
}

// Narrow fields brighten every star by the same amount, so the faint end shows and the order of
// magnitudes holds: a row of stars from 2 to 10 mag, summed grey around each, never brighter for
// the fainter star; at 20 degrees and wider, and without deep stars, the look is the start-up
// sky's (whose darker pen for the lower half of a class stays as it is).
TEST(TiefeSterneBild, EngeFelderHellenAlleSterneGleichAuf) {
    EXPECT_EQ(sternAufhellung(90), 0);
    EXPECT_EQ(sternAufhellung(20), 0);
    EXPECT_NEAR(sternAufhellung(10), 2.25, 1e-12);
    EXPECT_EQ(sternAufhellung(5), 4.5);
    EXPECT_EQ(sternAufhellung(0.5), 4.5);

    struct Fall {
        double feld;
        bool tief;                  // deep stars on: only then are the stars brightened
        int schwaechsterMindestens;  // grey sum of the 10 mag star
    };
    for (const Fall f : {Fall{2, true, 100}, Fall{10, true, 60}, Fall{30, true, 39}, Fall{2, false, 39}}) {
        SCOPED_TRACE(f.feld);
        SCOPED_TRACE(f.tief);
        TestSzene t;
        t.s.kamera.groesseSetzen(800, 400);
        t.s.kamera.oeffnungSetzen(f.feld * RAD_PRO_GRAD, f.feld / 2 * RAD_PRO_GRAD);
        t.s.optionen.minimalSternHelligkeitDarstellung = 20;
        t.s.optionen.minimalSternHelligkeitName = -10;
        t.s.tiefeSterne = &katalog();
        t.s.optionen.tiefeSterne = f.tief;
        t.s.optionen.tiefeSterneHelligkeit = -10;  // on, but none of them drawn in the row
        std::vector<double> mags;
        for (double m = 2.0; m <= 10.01; m += 0.25) mags.push_back(m);
        const double schritt = f.feld * 0.8 / static_cast<double>(mags.size());
        for (std::size_t i = 0; i < mags.size(); ++i) {
            const double x = (-f.feld * 0.4 + schritt * static_cast<double>(i)) * RAD_PRO_GRAD;
            t.sterne.push_back(std::make_unique<CStern>("s", std::sin(x) * 1e30, 0.0, std::cos(x) * 1e30, mags[i]));
        }
        const bool heller = f.tief && f.feld < 20;
        const QImage bild = t.zeichnen();
        ASSERT_EQ(t.aus.treffer.size(), mags.size());
        int vorige = 1 << 30;
        for (std::size_t i = 0; i < mags.size(); ++i) {
            SCOPED_TRACE(mags[i]);
            const Bildpunkt p = t.aus.treffer[i].punkt;
            int summe = 0;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) summe += qGray(pixel(bild, p.x + dx, p.y + dy));
            if (heller) {
                EXPECT_LE(summe, vorige);
            }
            vorige = summe;
            if (mags[i] > 9.99) {
                EXPECT_GE(summe, f.schwaechsterMindestens);
            }
            if (!heller && std::fabs(mags[i] - 5.5) < 1e-9) {
                EXPECT_EQ(summe, sternGrau(5));  // one pixel
            }
        }
    }
}

}  // namespace
}  // namespace umw::test
