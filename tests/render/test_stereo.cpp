#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "RenderHilfen.h"
#include "model/Konstanten.h"
#include "render/Gitter.h"
#include "render/Koerper.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "view/Kameraplatzierung.h"

namespace umw::test {
namespace {

// The way stereo frames were drawn before the sky was shared: each eye in full, then combined.
QImage zweiVolleDurchgaenge(const Szene& s) {
    const DarstellungsOptionen& o = s.optionen;
    const int proMass = o.bildschirmPunkteProZoll * 105 * 10 / 254;
    QImage bilder[2];
    for (int i = 0; i < 2; ++i) {
        Kamera k = s.kamera;
        augeSetzen(k, o, proMass, i == 0 ? Auge::Links : Auge::Rechts);
        const Palette pal = augenPalette(i == 0 ? o.links3D : o.rechts3D, o.farbe3D.blau);
        QImage b(k.breite, k.hoehe, QImage::Format_RGB32);
        b.fill(pal.hintergrund);
        {
            Leinwand l(b);
            l.maler().setFont(pal.schrift);
            l.schriftGeaendert();
            gitterZeichnen(l, s, k, pal);
            l.maler().setPen(pal.umrandung);
            BildAusgabe aus;
            koerperDurchgang(l, s, k, pal, i + 1, aus);
        }
        bilder[i] = b;
    }
    bitweiseOder(bilder[0], bilder[1]);
    return bilder[0];
}

vektor richtung(double ra, double de, double r) {
    return {r * std::cos(de) * std::cos(ra), r * std::cos(de) * std::sin(ra), r * std::sin(de)};
}

// A full sky ahead of the camera (along +z): stars of every magnitude with a few names,
// constellation lines and boundaries, names, deep-sky objects of every type, the equatorial
// grid, trace points, and a near body that hides part of it from each eye differently.
void himmelFuellen(TestSzene& t, double nah = 2e6) {
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> gleich(0, 1);
    auto vorn = [&](double r) { return richtung(0.7 * (gleich(zufall) - 0.5), PI / 2 - 0.7 * gleich(zufall), r); };
    for (int i = 0; i < 400; ++i) {
        const vektor p = vorn(1e20);
        t.sterne.push_back(std::make_unique<CStern>("S" + std::to_string(i), p.x, p.y, p.z, -1.5 + 8 * gleich(zufall)));
    }
    for (int i = 0; i < 30; ++i) {
        const vektor a = vorn(1e20), b = vorn(1e20);
        t.linien.push_back(std::make_unique<Linie>("L", a.x, a.y, a.z, b.x, b.y, b.z));
    }
    for (int i = 0; i < 15; ++i) {
        const vektor p[4] = {vorn(1e35), vorn(1e35), vorn(1e35), vorn(1e35)};
        const double a[3] = {p[0].x, p[0].y, p[0].z}, c1[3] = {p[1].x, p[1].y, p[1].z},
                     c2[3] = {p[2].x, p[2].y, p[2].z}, e[3] = {p[3].x, p[3].y, p[3].z};
        t.boegen.push_back(std::make_unique<Bogen>("B", a, c1, c2, e));
    }
    for (int i = 0; i < 6; ++i) {
        const vektor p = vorn(1e20);
        t.texte.push_back(std::make_unique<AstroObject>("Sternbild " + std::to_string(i), p.x, p.y, p.z));
    }
    for (int i = 0; i < 18; ++i) {
        const vektor p = vorn(1e20);
        t.himmelsObjekte.push_back(
            std::make_unique<CHimmelsObjekt>("NGC " + std::to_string(i), p.x, p.y, p.z, 5, 1e17, i % 6));
    }
    // Trace points of orbits behind the near body.
    for (int i = 0; i < 500; ++i) {
        const vektor p = vorn(i % 2 ? 1e9 : 1e7);
        t.s.spuren.push_back({nullptr, p, false});
    }
    t.s.ansicht.einstellungen.anzeigeSpuren = true;
    t.s.optionen.minimalSternHelligkeitName = 0.5;
    t.s.ansicht.einstellungen.anzeigeHimmelsKoor = true;
    t.s.ansicht.einstellungen.anzeigeNamen = true;
    // Not straight ahead: there its centre falls on a pixel boundary, which rounding noise puts
    // on either side, differently per eye.
    t.koerper("Nah", {0.0137 * nah, -0.0071 * nah, nah}, 0.2 * nah);
    t.zweiterKoerper();
    // Orbits across the field with date labels and lines to the ecliptic; the last passes
    // 1,500 km from the camera, where eyes 10 km apart see it differently.
    struct Bahn {
        double q, e, i;
    };
    for (const Bahn& b : {Bahn{2, 0.3, 70}, Bahn{0.5, 1.0, 100}, Bahn{1e-5, 0.999, 90}}) {
        KoerperStand& k = t.koerper("Bahn", {1e12, 0, 0}, 1);
        k.hatBahnelemente = k.bahnSichtbar = true;
        k.bewegungsArt = BEWEGUNG_ELEMENTE;
        k.art = b.e < 0.98 ? ART_ELLIPSE : ART_PARABEL;
        k.exzentrizitaet = b.e;
        k.perihelAbstand = b.q;
        k.grosseHalbachse = b.e < 1 ? b.q / (1 - b.e) : 0;
        k.inklination = b.i;
        k.perihel = 40;
        k.knoten = 50;
        k.perihelZeit = J2000;
    }
    t.s.jd = J2000;
    t.s.optionen.anzeigeOrbitDatum = true;
    t.s.optionen.orbitAufEkliptik = true;
}

// Pixels where some channel differs by more than toleranz.
int abweichend(const QImage& a, const QImage& b, int toleranz) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > toleranz || std::abs(qGreen(p) - qGreen(q)) > toleranz ||
                 std::abs(qBlue(p) - qBlue(q)) > toleranz;
        }
    return n;
}

// Sky, grids and far orbits are projected once for both eyes and shifted; the frame is pixel
// for pixel what each eye drawn in full gives, for eyes apart or together, with a stereo
// background of any blue.
TEST(Stereo, GemeinsamerHimmelWieZweiVolleDurchgaenge) {
    struct Fall {
        const char* name;
        double augenAbstand;
        std::uint8_t blau;
        double basis;  // m; a base of light years shows the stars' depth: nothing is shared then
        double nah = 2e6;  // m, distance of the body that hides part of the sky (the same size)
    };
    const Fall faelle[] = {{"getrennt", 0.4, 0, 10},
                           {"getrennt, blauer Grund", 0.4, 90, 10},
                           {"zusammen", 0, 0, 10},
                           {"vertauscht", -0.3, 40, 10},
                           {"Scheibe fern", 0.4, 0, 10, 5e8},
                           {"Basis von 10 km", 0.4, 0, 1e4},
                           {"Basis von Lichtjahren", 0.4, 0, 3e16}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TestSzene t;
        himmelFuellen(t, f.nah);
        t.s.optionen.darstellung3D = true;
        t.s.optionen.augenAbstandsFaktor = f.augenAbstand;
        t.s.optionen.farbe3D = {255, 180, f.blau};
        t.s.optionen.basisAbstand = f.basis;
        const QImage b = t.zeichnen();
        const QImage soll = zweiVolleDurchgaenge(t.s);
        ASSERT_EQ(b.size(), soll.size());
        // Something of every colour: each eye alone where the eyes are apart, their overlap and
        // the background (every pixel carries the background's blue).
        auto rotGruen = [&b](int r, int g) {
            int n = 0;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) n += qRed(b.pixel(x, y)) == r && qGreen(b.pixel(x, y)) == g;
            return n;
        };
        if (f.augenAbstand != 0) {
            EXPECT_GT(rotGruen(255, 0), 50);
            EXPECT_GT(rotGruen(0, 255), 50);
        }
        EXPECT_GT(rotGruen(255, 255), 20);
        EXPECT_GT(zaehlen(b, qRgb(0, 0, f.blau)), 100000);
        EXPECT_EQ(abweichend(b, soll, 0), 0);
    }
}

// Picking in a stereo frame uses the left eye's picture, as before.
TEST(Stereo, TrefferDesLinkenAuges) {
    TestSzene t;
    t.sterne.push_back(std::make_unique<CStern>("Wega", 0.0, 0.0, 1e20, 0.0));
    t.s.optionen.darstellung3D = true;
    t.s.optionen.augenAbstandsFaktor = 0.4;
    t.zeichnen();
    const int proMass = t.s.optionen.bildschirmPunkteProZoll * 105 * 10 / 254;
    const int links = -static_cast<int>(proMass * 0.4 / 2);
    ASSERT_EQ(t.aus.treffer.size(), 1u);
    EXPECT_EQ(t.aus.treffer[0].punkt.x, 200 + links);
    EXPECT_EQ(t.aus.treffer[0].punkt.y, 200);
}

// A window draws the frame straight into its own pixels, a rectangle inside a larger picture
// with its own line length: the same pixels as a picture of its own, plain and stereo, and not
// one pixel outside the rectangle touched.
TEST(Stereo, InFremdePixelWieInEigenesBild) {
    for (const bool stereo : {false, true}) {
        SCOPED_TRACE(stereo);
        TestSzene t;
        himmelFuellen(t, 2e6);
        t.s.optionen.darstellung3D = stereo;
        t.s.optionen.augenAbstandsFaktor = 0.4;
        t.s.optionen.basisAbstand = 10;
        const QImage soll = t.zeichnen();
        const int x0 = 7, y0 = 5;
        const QRgb rand = qRgb(1, 2, 3);
        QImage fenster(soll.width() + 20, soll.height() + 11, QImage::Format_RGB32);
        fenster.fill(rand);
        QImage ziel(fenster.scanLine(y0) + 4 * x0, soll.width(), soll.height(), fenster.bytesPerLine(),
                    QImage::Format_RGB32);
        BildAusgabe aus;
        EXPECT_TRUE(szeneZeichnen(t.s, aus, &ziel).isNull());
        EXPECT_EQ(aus.treffer.size(), t.aus.treffer.size());
        EXPECT_EQ(abweichend(fenster.copy(x0, y0, soll.width(), soll.height()), soll, 0), 0);
        // Twice: the second eye's kept picture starts clean again.
        szeneZeichnen(t.s, aus, &ziel);
        EXPECT_EQ(abweichend(fenster.copy(x0, y0, soll.width(), soll.height()), soll, 0), 0);
        int aussen = 0;
        for (int y = 0; y < fenster.height(); ++y)
            for (int x = 0; x < fenster.width(); ++x) {
                const bool innen = x >= x0 && y >= y0 && x < x0 + soll.width() && y < y0 + soll.height();
                aussen += !innen && fenster.pixel(x, y) != rand;
            }
        EXPECT_EQ(aussen, 0);
    }
}

}  // namespace
}  // namespace umw::test
