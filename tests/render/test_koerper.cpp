#include <gtest/gtest.h>

#include <cmath>

#include "RenderHilfen.h"

namespace umw::test {
namespace {

const Farbe FUELLUNG = FARBTABELLE[FARBE_PLANET_FUELLUNG].standard;
const Farbe UMRANDUNG = FARBTABELLE[FARBE_PLANET_UMRANDUNG].standard;
const QRgb SCHWARZ = qRgb(0, 0, 0);

// The apparent radius: screen x of (R, 0, d) minus that of (0, 0, d), both truncated.
int erwarteterRadius(const Kamera& k, double R, double d) {
    auto x = [&](double c) { return static_cast<int>(k.breite * (std::atan2(c, d) / k.oeffnungH + 0.5)); };
    return x(R) - x(0);
}

TEST(Koerperdurchgang, ScheibeGeradeausHatDenRadiusDerProjektion) {
    struct Fall {
        const char* name;
        double radius, abstand;
    } faelle[] = {{"klein", 1e6, 1e8}, {"mittel", 1e6, 1e7}, {"gross", 3e6, 1e7}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TestSzene t;
        t.koerper("K", {0, 0, f.abstand}, f.radius);
        t.zweiterKoerper();
        const QImage b = t.zeichnen();
        const int r = erwarteterRadius(t.s.kamera, f.radius, f.abstand);
        ASSERT_GT(r, 2);
        EXPECT_EQ(pixel(b, 200, 200), farbe(FUELLUNG));
        // Filled inside, background outside; the edge within one pixel of r in all four directions.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            EXPECT_EQ(pixel(b, 200 + dx * (r - 2), 200 + dy * (r - 2)), farbe(FUELLUNG));
            EXPECT_EQ(pixel(b, 200 + dx * (r + 2), 200 + dy * (r + 2)), SCHWARZ);
            int rand = 0;
            for (int i = r - 1; i <= r + 1; ++i) rand += pixel(b, 200 + dx * i, 200 + dy * i) == farbe(UMRANDUNG);
            EXPECT_GE(rand, 1);
        }
        // The hit list carries the same radius and distance.
        bool gefunden = false;
        for (const Treffer& tr : t.aus.treffer)
            if (tr.art == TrefferArt::Koerper && tr.kameraAbstand == f.abstand) {
                gefunden = true;
                EXPECT_EQ(tr.bildRadius, r);
                EXPECT_TRUE(gleichePunkte(tr.punkt, Bildpunkt{200, 200}));
            }
        EXPECT_TRUE(gefunden);
    }
}

TEST(Koerperdurchgang, RadiusEinsIstEinPixelRadiusZweiEineEllipse) {
    TestSzene t;
    // Radius 1: 1 px at 400 px per radian needs R/d about 0.0025..0.005.
    t.koerper("Eins", {0, 0, 1e7}, 0.004e7);
    t.zweiterKoerper();
    QImage b = t.zeichnen();
    EXPECT_EQ(t.aus.treffer[0].bildRadius, 1);
    EXPECT_EQ(zaehlen(b, farbe(UMRANDUNG)) + zaehlen(b, farbe(FUELLUNG)), 1);
    EXPECT_EQ(pixel(b, 200, 200), farbe(UMRANDUNG));

    TestSzene z;
    z.koerper("Zwei", {0, 0, 1e7}, 0.006e7);
    z.zweiterKoerper();
    b = z.zeichnen();
    EXPECT_EQ(z.aus.treffer[0].bildRadius, 2);
    const int n = zaehlen(b, farbe(UMRANDUNG)) + zaehlen(b, farbe(FUELLUNG));
    EXPECT_GT(n, 4);
    EXPECT_LE(n, 25);  // inside the box (x - 2, y - 2, x + 2, y + 2)
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (pixel(b, x, y) != SCHWARZ) {
                EXPECT_LE(std::abs(x - 200), 2);
                EXPECT_LE(std::abs(y - 200), 2);
            }
}

TEST(Koerperdurchgang, KoerperDerKameraMitGrossemRadiusBleibtUngezeichnet) {
    for (bool kameraObjekt : {false, true}) {
        SCOPED_TRACE(kameraObjekt ? "Kamera sitzt auf dem Körper" : "freie Kamera");
        TestSzene t;
        t.koerper("Erde", {0, 0, 1e7}, 9e6);
        t.zweiterKoerper();
        if (kameraObjekt) t.s.ansicht.kameraPlanet = "Erde";
        const QImage b = t.zeichnen();
        ASSERT_GE(t.aus.treffer[0].bildRadius, 250);
        EXPECT_EQ(pixel(b, 200, 200), kameraObjekt ? SCHWARZ : farbe(FUELLUNG));
    }
}

TEST(Koerperdurchgang, KoerperAufDerKameraWirdNieGezeichnet) {
    TestSzene t;
    t.koerper("Hier", {0, 0, 0}, 1e6);
    t.zweiterKoerper();
    const QImage b = t.zeichnen();
    EXPECT_EQ(zaehlen(b, farbe(FUELLUNG)), 0);
}

TEST(Koerperdurchgang, NaehererKoerperVerdecktFerneren) {
    for (bool umgekehrt : {false, true}) {
        SCOPED_TRACE(umgekehrt ? "naher zuerst angelegt" : "ferner zuerst angelegt");
        TestSzene t;
        t.s.ansicht.einstellungen.farben[FARBE_PLANET_FUELLUNG] = {0, 0, 200};
        auto fern = [&] { t.koerper("Fern", {0, 0, 1e8}, 2e7); };
        auto nah = [&] { t.koerper("Nah", {0, 0, 1e7}, 5e5); };
        if (umgekehrt) {
            nah();
            fern();
        } else {
            fern();
            nah();
        }
        const QImage b = t.zeichnen();
        // Both have the same fill: the near disc's outline must lie on top of the far disc.
        const int r = erwarteterRadius(t.s.kamera, 5e5, 1e7);
        int rand = 0;
        for (int i = r - 1; i <= r + 1; ++i) rand += pixel(b, 200 + i, 200) == farbe(UMRANDUNG);
        EXPECT_GE(rand, 1);
        EXPECT_EQ(pixel(b, 200, 200), qRgb(0, 0, 200));
    }
}

TEST(Koerperdurchgang, SzeneMitEinemKoerperZeigtNurHimmel) {
    TestSzene t;
    t.koerper("Allein", {0, 0, 1e7}, 1e6);
    t.s.koerper.back().hatBahnelemente = true;
    t.s.ansicht.fokus = true;
    t.sterne.push_back(std::make_unique<CStern>("Stern", 0.0, 1e10, 1e20, 5.5));
    t.s.ansicht.einstellungen.anzeigeHimmelsKoor = true;
    const QImage b = t.zeichnen();
    EXPECT_EQ(zaehlen(b, farbe(FUELLUNG)), 0);
    EXPECT_EQ(zaehlen(b.copy(0, 0, 10, 24), qRgb(255, 0, 0)), 0);  // no focus mark
    EXPECT_GT(zaehlen(b, farbe(FARBTABELLE[FARBE_AEQUATORIAL_GITTER].standard)), 100);
    bool stern = false;
    for (const Treffer& tr : t.aus.treffer) stern = stern || tr.art == TrefferArt::Stern;
    EXPECT_TRUE(stern);

    t.zweiterKoerper();
    const QImage mit = t.zeichnen();
    EXPECT_GT(zaehlen(mit, farbe(FUELLUNG)), 0);
    EXPECT_EQ(zaehlen(mit.copy(0, 0, 10, 24), qRgb(255, 0, 0)), 64);  // the 8 x 8 focus mark
}

TEST(Koerperdurchgang, SpurenNurWennAngezeigt) {
    for (bool an : {true, false}) {
        SCOPED_TRACE(an ? "AnzeigeSpuren an" : "AnzeigeSpuren aus");
        TestSzene t;
        t.zweiterKoerper();
        t.koerper("Zweiter", {0, 0, -2e20}, 1);
        AstroObject punkt("Spurpunkt", 0, 0, 1e9);
        t.s.spuren.push_back({&punkt, {0, 0, 1e9}, false});
        t.s.ansicht.einstellungen.anzeigeSpuren = an;
        const QImage b = t.zeichnen();
        int spurTreffer = 0;
        for (const Treffer& tr : t.aus.treffer) spurTreffer += tr.art == TrefferArt::Spurpunkt;
        EXPECT_EQ(spurTreffer, an ? 1 : 0);
        EXPECT_EQ(pixel(b, 200, 200), an ? qRgb(255, 255, 255) : SCHWARZ);
    }
}

TEST(Koerperdurchgang, SpurHinterScheibeVerdecktDavorSichtbar) {
    for (double z : {1e9, 1e6}) {
        TestSzene t;
        t.koerper("Scheibe", {0, 0, 1e7}, 1e6);
        t.zweiterKoerper();
        AstroObject punkt("Spurpunkt", 0, 0, z);
        t.s.spuren.push_back({&punkt, {0, 0, z}, false});
        const QImage b = t.zeichnen();
        EXPECT_EQ(pixel(b, 200, 200), z > 1e7 ? farbe(FUELLUNG) : qRgb(255, 255, 255));
    }
}

TEST(Koerperdurchgang, NameMitTriebwerkUndGepickterKoerper) {
    TestSzene t;
    KoerperStand& k = t.koerper("Rakete", {0, 0, 1e7}, 1);
    k.istRakete = k.motorAn = k.markiert = true;
    k.schub = {1, 0, 0};
    k.masse = 1234;
    t.zweiterKoerper();
    t.s.ansicht.einstellungen.anzeigeNamen = true;
    t.s.ansicht.gepickt = true;
    const QImage b = t.zeichnen();
    ASSERT_TRUE(t.aus.hatGepickt);
    EXPECT_EQ(t.aus.gepickt.name, "Rakete");
    EXPECT_EQ(t.aus.gepickt.masse, 1234);
    // Label (white) below the body's point and the thrust line to the right in the outline colour.
    EXPECT_GT(nichtSchwarz(b, 160, 201, 225, 216), 20);
    EXPECT_EQ(pixel(b, 230, 200), farbe(UMRANDUNG));
    t.s.ansicht.gepickt = false;
    t.zeichnen();
    EXPECT_FALSE(t.aus.hatGepickt);
}

// "KleinkörperNamen": of the bodies on orbital elements only the n nearest the Sun are named;
// other bodies keep their names.
TEST(Koerperdurchgang, KleinkoerperNamenNurDerSonnennaechsten) {
    struct Fall {
        int grenze;
        const char* erwartet;  // per column: named or not
    };
    const Fall faelle[] = {{-1, "jjjjj"}, {2, "jjnnj"}, {0, "nnnnj"}, {10, "jjjjj"}};
    const int spalten[] = {60, 130, 200, 270, 340};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grenze);
        TestSzene t;
        // The Sun far to the left, off the picture: the left comets are the nearest to it.
        KoerperStand& sonne = t.koerper("Sonne", {-1e13, 0, 1e11}, 1);
        sonne.art = ART_SONNE;
        sonne.bewegungsArt = BEWEGUNG_THEORIE;
        for (int i = 0; i < 5; ++i) {
            const double dx = (spalten[i] - 200) / 200.0 * std::tan(0.5) * 1e11;
            KoerperStand& k = t.koerper(i < 4 ? "K" + std::to_string(i) : "Planet", {dx, 0, 1e11}, 1);
            k.bewegungsArt = i < 4 ? BEWEGUNG_ELEMENTE : BEWEGUNG_INTEGRIERT;
        }
        t.s.ansicht.einstellungen.anzeigeNamen = true;
        t.s.ansicht.einstellungen.kleinkoerperNamen = f.grenze;
        const QImage b = t.zeichnen();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(spalten[i]);
            const int n = nichtSchwarz(b, spalten[i] - 30, 201, spalten[i] + 30, 216);
            if (f.erwartet[i] == 'j')
                EXPECT_GT(n, 5);
            else
                EXPECT_EQ(n, 0);
        }
    }
}

// The corner marks each in a row of their own, none above the top edge: recorder count, then the
// camera's objects, then the ephemeris progress; the shown date bottom left only when switched on.
TEST(Ueberlagerungen, EckmarkenUntereinanderUndDatumNurMitSchalter) {
    TestSzene t;
    t.koerper("Nah", {0, 0, 1e9}, 1);
    t.zweiterKoerper();
    t.s.ansicht.nummer = 1;
    t.s.ansicht.rekorderAnzahl = 12;
    t.s.ansicht.rekorderIndex = 3;
    t.s.ansicht.kameraRichtungsPlanet = "Mars";
    t.s.ephemeridenGesamt = 100;
    t.s.ephemeridenFertig = 50;
    t.s.datum = "13.12.2026 18:30:00 MEZ";
    const QImage ohne = t.zeichnen();
    EXPECT_EQ(nichtSchwarz(ohne, 0, 340, 200, 400), 0);
    t.s.ansicht.einstellungen.anzeigeDatum = true;
    const QImage b = t.zeichnen();
    EXPECT_GT(nichtSchwarz(b, 0, 370, 200, 400), 40);
    // Rows in which a colour appears (text may be antialiased: near the colour).
    const auto zeilen = [&b](QRgb c) {
        int oben = 1000, unten = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb p = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(c)) <= 20 && std::abs(qGreen(p) - qGreen(c)) <= 20 &&
                    std::abs(qBlue(p) - qBlue(c)) <= 20) {
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
            }
        return std::pair{oben, unten};
    };
    const auto rekorder = zeilen(qRgb(255, 255, 255));
    const auto richtung = zeilen(qRgb(70, 100, 255));
    const auto balken = zeilen(qRgb(0, 0, 255));
    ASSERT_GE(rekorder.first, 0);
    ASSERT_GE(richtung.second, 0);
    ASSERT_GE(balken.second, 0);
    EXPECT_GT(rekorder.first, 0);  // not cut by the top edge
    EXPECT_LT(rekorder.second, richtung.first);
    EXPECT_LT(richtung.second, balken.first);
}

TEST(Stereo, RotUndGruenErgebenGelb) {
    TestSzene t;
    t.s.optionen.darstellung3D = true;
    t.s.optionen.farbe3D = {255, 180, 0};
    t.s.optionen.basisAbstand = 0;
    t.s.optionen.augenAbstandsFaktor = 0;
    t.koerper("Mitte", {0, 0, 1e7}, 1e6);
    t.zweiterKoerper();
    const QImage b = t.zeichnen();
    // The disc outline is drawn by both eyes on the same pixels; the fill is the stereo blue.
    EXPECT_EQ(pixel(b, 200, 200), qRgb(0, 0, 0));
    EXPECT_GT(zaehlen(b, qRgb(255, 255, 0)), 20);
    EXPECT_EQ(zaehlen(b, qRgb(255, 0, 0)), 0);

    // With the eyes apart each outline keeps its own colour where the other eye drew nothing.
    t.s.optionen.augenAbstandsFaktor = 0.4;
    const QImage getrennt = t.zeichnen();
    EXPECT_GT(zaehlen(getrennt, qRgb(255, 0, 0)), 20);
    EXPECT_GT(zaehlen(getrennt, qRgb(0, 255, 0)), 20);
}

TEST(Stereo, BitweisesOderJedesPixels) {
    QImage a(2, 1, QImage::Format_RGB32), b(2, 1, QImage::Format_RGB32);
    a.setPixel(0, 0, qRgb(255, 0, 0));
    a.setPixel(1, 0, qRgb(0, 0, 40));
    b.setPixel(0, 0, qRgb(0, 255, 0));
    b.setPixel(1, 0, qRgb(0, 0, 40));
    bitweiseOder(a, b);
    EXPECT_EQ(pixel(a, 0, 0), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(a, 1, 0), qRgb(0, 0, 40));
}

}  // namespace
}  // namespace umw::test
