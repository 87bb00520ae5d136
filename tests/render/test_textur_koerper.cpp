// Textured bodies rendered off screen (EGL without a window system) and merged into a frame.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "render/TexturBild.h"
#include "render/TexturTabelle.h"
#include "render/opengl/TexturZeichner.h"
#include "script/SonnenSystemTabelle.h"

namespace umw {
namespace {

constexpr double AE = 149597870691.0;
constexpr double PI = std::numbers::pi;
constexpr int ERDE_KARTE = 274;
constexpr QRgb HINTERGRUND = 0xff000028;

TexturZeichner& zeichner() {
    static TexturZeichner z(UMW_PROGRAMMORDNER);
    return z;
}

vektor minus(vektor a, vektor b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vektor mal(vektor a, double f) { return {a.x * f, a.y * f, a.z * f}; }
vektor einheit(vektor a) { return mal(a, 1 / betrag(a)); }
vektor kreuz(vektor a, vektor b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A camera at `kamera` looking at `ziel`, north of the frame roughly up.
TexturKamera blickAuf(vektor kamera, vektor ziel) {
    TexturKamera k;
    k.position = kamera;
    k.sicht = einheit(minus(ziel, kamera));
    k.rechts = einheit(kreuz({0, 0, -1}, k.sicht));  // right = down x view
    k.unten = kreuz(k.sicht, k.rechts);
    return k;
}

TexturKoerper erde(vektor ort) {
    const SonnenSystemEintrag* e = sonnenSystemEintrag("Erde");
    return {ort, e->radius, e->polRektaszension, e->polDeklination, e->nullMeridian, e->rotation, e->textur};
}

QImage frame(int b, int h) {
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(HINTERGRUND);
    return bild;
}

int hell(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }

// The map's colour around a longitude and latitude (radians), averaged over 5 x 5 texels.
QRgb karteBei(const QImage& karte, double lambda, double theta) {
    double u = std::fmod(lambda / (2 * PI) + 0.5, 1.0);
    if (u < 0) u += 1;
    const int x = int(u * karte.width()), y = std::clamp(int((0.5 - theta / PI) * karte.height()), 2, karte.height() - 3);
    int r = 0, g = 0, b = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb c = karte.pixel((x + dx + karte.width()) % karte.width(), y + dy);
            r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
    return qRgb(r / 25, g / 25, b / 25);
}

int abstand(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

TEST(TexturKoerper, KartenAllerSonnenSystemKoerperLiegenBei) {
    for (const SonnenSystemEintrag& e : SonnenSystemTabelle) {
        SCOPED_TRACE(e.name);
        const std::string datei = texturDatei(e.textur);
        ASSERT_FALSE(datei.empty());
        std::string fehler;
        const QImage bild =
            texturLaden((std::filesystem::path(UMW_PROGRAMMORDNER) / TEXTUR_ORDNER / datei).string(), fehler);
        ASSERT_FALSE(bild.isNull()) << fehler;
        EXPECT_EQ(bild.size(), QSize(1024, 512));
        EXPECT_EQ(bild.format(), QImage::Format_RGB32);
    }
    std::string fehler;
    EXPECT_TRUE(texturLaden("/nicht/da/Erde.png", fehler).isNull());
    EXPECT_NE(fehler.find("/nicht/da/Erde.png"), std::string::npos) << fehler;
}

// The pixel at the disc's centre shows the map at the longitude and latitude that the rotation
// puts under the camera. The Sun stands behind the camera, so the centre is fully lit.
TEST(TexturKoerper, ErdmitteZeigtDieKarteUnterDerKamera) {
    ASSERT_TRUE(zeichner().openGlVerfuegbar());
    std::string fehler;
    const QImage karte = texturLaden(std::string(UMW_PROGRAMMORDNER) + "/Texturen/Erde.png", fehler);
    ASSERT_FALSE(karte.isNull());
    struct Fall {
        double jd;
        double blickLaenge, blickBreite;  // direction from the Earth to the camera, degrees (equatorial)
    };
    int kontraste = 0;
    for (const Fall& f : {Fall{2451545.0, 0, 0}, Fall{2451545.25, 0, 0}, Fall{2451545.5, 0, 20},
                          Fall{2455000.1, 0, -30}, Fall{2460000.7, 0, 35}, Fall{2458000.33, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << "JD " << f.jd << " Breite " << f.blickBreite);
        const double b = f.blickBreite * PI / 180;
        const vektor ort{AE, 0, 0};
        // The camera sits between the Sun and the Earth, a little above or below the equator.
        const vektor richtung{-std::cos(b), 0, std::sin(b)};
        const TexturKoerper k = erde(ort);
        const vektor kameraOrt = minus(ort, mal(richtung, -5 * k.radius));
        QImage bild = frame(400, 400);
        ASSERT_TRUE(zeichner().zeichnen(bild, 100, 100, 200, 200, k, blickAuf(kameraOrt, ort), {f.jd}));
        // Longitude under the camera: the Earth's pole is z, so only the rotation w turns it.
        const double w = (90 + k.nullMeridian + (f.jd - 2451545.0) * k.rotation) * PI / 180;
        const double lambda = std::atan2(richtung.y, richtung.x) - w;
        const QRgb erwartet = karteBei(karte, lambda, b);
        const QRgb gegenueber = karteBei(karte, lambda + PI, b);
        const QRgb mitte = bild.pixel(200, 200);
        SCOPED_TRACE(testing::Message() << std::hex << "Pixel " << mitte << " Karte " << erwartet << " gegenüber "
                                        << gegenueber);
        // Fully lit: the day side shows the map itself
        EXPECT_NEAR(qRed(mitte), qRed(erwartet), 25);
        EXPECT_NEAR(qGreen(mitte), qGreen(erwartet), 25);
        EXPECT_NEAR(qBlue(mitte), qBlue(erwartet), 25);
        if (abstand(erwartet, gegenueber) > 90) {
            ++kontraste;
            EXPECT_LT(abstand(mitte, erwartet), abstand(mitte, gegenueber));
        }
    }
    EXPECT_GE(kontraste, 2);  // the table must contain land/ocean contrasts, else it proves little
}

// Lighting with the map left out (an unknown number): the grey sphere shows only the light.
// Samples along the disc's horizontal diameter at -0.8 r, 0, 0.8 r and 0.95 r:
// 'h' lit (> 130), 'd' dark (< 100: emission and ambient light only, 87), '-' either.
TEST(TexturKoerper, DieSonnenseiteIstHellPhasenStimmen) {
    ASSERT_TRUE(zeichner().openGlVerfuegbar());
    struct Fall {
        const char* name;
        vektor sonne;  // direction from the body to the Sun: x screen right, y screen up, z toward the camera
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Sonne hinter der Kamera: ganz beleuchtet", {0, 0, 1}, "hhhh"},
        {"Sonne hinter dem Körper: dunkel", {0, 0, -1}, "dddd"},
        {"Sonne rechts: rechte Hälfte hell", {1, 0, 0}, "ddhh"},
        {"Sonne links: linke Hälfte hell", {-1, 0, 0}, "hdd-"},
        {"Sonne rechts dahinter: schmale Sichel rechts", {0.7, 0, -0.71}, "dd-h"},
        {"Sonne oben: Mitte halb", {0, 1, 0}, "dd--"},
    };
    const int proben[] = {-80, 0, 80, 95};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Camera at the origin looking along +z, right +x, down +y; the body 10 radii ahead.
        TexturKamera kamera;
        const vektor ort{0, 0, 6e7};
        const vektor sonneOrt = minus(ort, mal(einheit({f.sonne.x, -f.sonne.y, -f.sonne.z}), -1e11));
        // The renderer's Sun sits at the origin: move the scene so that it does.
        const TexturKoerper k{minus(ort, sonneOrt), 6e6, 0, 90, 0, 0, 1};
        kamera.position = minus(kamera.position, sonneOrt);
        QImage bild = frame(300, 300);
        ASSERT_TRUE(zeichner().zeichnen(bild, 50, 50, 200, 200, k, kamera, {}));
        for (int i = 0; i < 4; ++i) {
            const int h = hell(bild.pixel(150 + proben[i], 150));
            SCOPED_TRACE(testing::Message() << "bei " << proben[i] << ": " << h);
            if (f.erwartet[i] == 'h') {
                EXPECT_GT(h, 130);
            } else if (f.erwartet[i] == 'd') {
                EXPECT_LT(h, 100);
            }
        }
    }
    const auto meldungen = zeichner().meldungenAbholen();
    ASSERT_EQ(meldungen.size(), 1u);  // the unknown map, once
    EXPECT_NE(meldungen[0].find("Nummer 1"), std::string::npos) << meldungen[0];
}

// The sphere covers the disc's square: inside the disc it is drawn, outside the frame shows,
// also with the camera within two radii of the body (the near plane stays positive).
TEST(TexturKoerper, KugelDecktDieScheibe) {
    ASSERT_TRUE(zeichner().openGlVerfuegbar());
    for (double abstandInRadien : {1000.0, 5.0, 1.5, 1.05}) {
        SCOPED_TRACE(abstandInRadien);
        const vektor ort{AE, 0, 0};
        TexturKoerper k = erde(ort);
        const TexturKamera kamera = blickAuf(minus(ort, {abstandInRadien * k.radius, 0, 0}), ort);
        QImage bild = frame(400, 400);
        ASSERT_TRUE(zeichner().zeichnen(bild, 80, 80, 240, 240, k, kamera, {}));
        for (int d : {-116, 116}) {
            EXPECT_NE(bild.pixel(200 + d, 200), HINTERGRUND) << d;
            EXPECT_NE(bild.pixel(200, 200 + d), HINTERGRUND) << d;
        }
        for (int d : {-124, 124}) {
            EXPECT_EQ(bild.pixel(200 + d, 200), HINTERGRUND) << d;
            EXPECT_EQ(bild.pixel(200, 200 + d), HINTERGRUND) << d;
        }
        EXPECT_EQ(bild.pixel(0, 0), HINTERGRUND);
    }
}

QImage verlauf(int b, int h) {
    QImage bild(b, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) bild.setPixel(x, y, qRgb(x % 256, y % 256, 60));
    return bild;
}

// A mirrored or upside-down view shows the mirror image of the normal one, sphere included,
// also when the square reaches over the frame's edge.
TEST(TexturKoerper, GespiegelteAnsichtSpiegeltDieKugel) {
    ASSERT_TRUE(zeichner().openGlVerfuegbar());
    const vektor ort{0.7 * AE, 0.7 * AE, 0.1 * AE};
    const TexturKoerper k = erde(ort);
    const vektor kameraOrt = minus(ort, {3e7, 1e7, -2e7});
    const int B = 320, H = 240, links = -60, oben = 20, seite = 180;
    QImage normal = verlauf(B, H);
    ASSERT_TRUE(zeichner().zeichnen(normal, links, oben, seite, seite, k, blickAuf(kameraOrt, ort), {2455555.5}));
    ASSERT_NE(normal, verlauf(B, H));
    struct Fall {
        bool gespiegelt, kopfstehend;
    };
    for (const Fall& f : {Fall{true, false}, Fall{false, true}, Fall{true, true}}) {
        SCOPED_TRACE(testing::Message() << f.gespiegelt << f.kopfstehend);
        TexturKamera kamera = blickAuf(kameraOrt, ort);
        kamera.gespiegelt = f.gespiegelt;
        kamera.kopfstehend = f.kopfstehend;
        QImage bild = verlauf(B, H).mirrored(f.gespiegelt, f.kopfstehend);
        const int l = f.gespiegelt ? B - links - seite : links, o = f.kopfstehend ? H - oben - seite : oben;
        ASSERT_TRUE(zeichner().zeichnen(bild, l, o, seite, seite, k, kamera, {2455555.5}));
        EXPECT_EQ(bild, normal.mirrored(f.gespiegelt, f.kopfstehend));
    }
}

// The stereo passes wear the tinted maps: only the eye colour's channels remain.
TEST(TexturKoerper, StereoDurchgaengeNutzenDieGetoentenKarten) {
    ASSERT_TRUE(zeichner().openGlVerfuegbar());
    const vektor ort{AE, 0, 0};
    const TexturKoerper k = erde(ort);
    const TexturKamera kamera = blickAuf(minus(ort, {4 * k.radius, 0, 0}), ort);
    QImage plain = frame(200, 200), links = frame(200, 200), rechts = frame(200, 200);
    TexturDarstellung d;
    d.links = {255, 0, 0};
    d.rechts = {0, 0, 255};
    ASSERT_TRUE(zeichner().zeichnen(plain, 40, 40, 120, 120, k, kamera, d));
    d.durchgang = 1;
    ASSERT_TRUE(zeichner().zeichnen(links, 40, 40, 120, 120, k, kamera, d));
    d.durchgang = 2;
    ASSERT_TRUE(zeichner().zeichnen(rechts, 40, 40, 120, 120, k, kamera, d));
    int farbig = 0;
    for (int y = 60; y < 140; y += 4)
        for (int x = 60; x < 140; x += 4) {
            // Emission and ambient light are grey, so the other channels stay near 0 times the map.
            EXPECT_EQ(qGreen(links.pixel(x, y)), 0);
            EXPECT_EQ(qBlue(links.pixel(x, y)), 0);
            EXPECT_EQ(qRed(rechts.pixel(x, y)), 0);
            EXPECT_EQ(qGreen(rechts.pixel(x, y)), 0);
            if (qRed(links.pixel(x, y)) > 0 && qBlue(rechts.pixel(x, y)) > 0 && plain.pixel(x, y) != HINTERGRUND)
                ++farbig;
        }
    EXPECT_GT(farbig, 300);
}

TEST(TexturKoerper, FehlendeKarteEinmalGemeldetKoerperOhneBild) {
    const std::filesystem::path leer = std::filesystem::temp_directory_path() / "umw_ohne_texturen";
    std::filesystem::create_directories(leer);
    TexturZeichner z(leer.string());
    ASSERT_TRUE(z.openGlVerfuegbar());
    const vektor ort{AE, 0, 0};
    const TexturKoerper k = erde(ort);
    const TexturKamera kamera = blickAuf(minus(ort, {4 * k.radius, 0, 0}), ort);
    for (int i = 0; i < 2; ++i) {
        QImage bild = frame(200, 200);
        ASSERT_TRUE(z.zeichnen(bild, 40, 40, 120, 120, k, kamera, {}));
        const QRgb mitte = bild.pixel(100, 100);
        EXPECT_EQ(qRed(mitte), qGreen(mitte));  // lit grey, no image
        EXPECT_GT(hell(mitte), 200);
        const auto m = z.meldungenAbholen();
        if (i == 0) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].find("Erde.png"), std::string::npos) << m[0];
        } else {
            EXPECT_TRUE(m.empty());
        }
    }
}

TEST(TexturKoerper, FeinheitUnterDreiZeichnetNichts) {
    ASSERT_TRUE(zeichner().openGlVerfuegbar());
    const vektor ort{AE, 0, 0};
    TexturDarstellung d;
    d.texturFeinheit = 2;
    QImage bild = frame(200, 200);
    EXPECT_TRUE(zeichner().zeichnen(bild, 40, 40, 120, 120, erde(ort), blickAuf(minus(ort, {4e7, 0, 0}), ort), d));
    EXPECT_EQ(bild, frame(200, 200));
    EXPECT_TRUE(zeichner().meldungenAbholen().empty());
}

// "NachtseitenHelligkeit": the unlit side keeps that fraction of the map (here the plain grey
// sphere of a missing map), the lit side is at full brightness whatever the night's value.
TEST(TexturKoerper, NachtseiteHatDieEingestellteHelligkeit) {
    const std::filesystem::path leer = std::filesystem::temp_directory_path() / "umw_ohne_texturen_nacht";
    std::filesystem::create_directories(leer);
    TexturZeichner z(leer.string());
    ASSERT_TRUE(z.openGlVerfuegbar());
    const vektor ort{AE, 0, 0};
    const TexturKoerper k = erde(ort);
    for (double nacht : {0.0, 0.05, 0.34, 1.0}) {
        SCOPED_TRACE(nacht);
        TexturDarstellung d;
        d.nachtseite = nacht;
        // Camera on the far side of the Earth: it sees the night; then between Sun and Earth.
        QImage dunkel = frame(200, 200), hell_ = frame(200, 200);
        ASSERT_TRUE(z.zeichnen(dunkel, 40, 40, 120, 120, k, blickAuf(minus(ort, {-4 * k.radius, 0, 0}), ort), d));
        ASSERT_TRUE(z.zeichnen(hell_, 40, 40, 120, 120, k, blickAuf(minus(ort, {4 * k.radius, 0, 0}), ort), d));
        EXPECT_NEAR(hell(dunkel.pixel(100, 100)), 255 * nacht, 3);
        EXPECT_GE(hell(hell_.pixel(100, 100)), 250);
        // halfway to the limb the lit side is still at full brightness (no fading matte sphere)
        EXPECT_GE(hell(hell_.pixel(100, 130)), 250);
    }
    z.meldungenAbholen();
}

}  // namespace
}  // namespace umw
