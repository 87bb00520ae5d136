// The deep stars in a frame: where they land, how deep a field goes, picking them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "files/TiefeSterne.h"
#include "model/Konstanten.h"
#include "render/RenderHilfen.h"

namespace umw::test {
namespace {

const TiefeSterne& katalog() {
    static std::unique_ptr<TiefeSterne> t = [] {
        std::unique_ptr<TiefeSterne> k;
        EXPECT_EQ(TiefeSterne::dateiLesen(std::string(UMW_QUELLEN) + "/data/" + TIEFE_STERNE_DATEI, k), "");
        return k;
    }();
    if (!t) throw std::runtime_error("TiefeSterne.dat fehlt");
    return *t;
}

vektor richtung(double raGrad, double deGrad) {
    const double a = raGrad * RAD_PRO_GRAD, d = deGrad * RAD_PRO_GRAD;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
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

}  // namespace
}  // namespace umw::test
