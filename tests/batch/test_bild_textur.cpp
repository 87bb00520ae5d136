// Textured bodies in batch pictures: rendered off screen without an X server, and the plain disc
// with one message when no OpenGL can be had.
#include <QImage>
#include <set>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

constexpr QRgb SCHEIBE = 0xffff961e;  // the default disc fill (255, 150, 30)

// Distinct colours in a square around the picture's centre, below the body's name.
std::set<QRgb> farbenUnterDerMitte(const QImage& b) {
    std::set<QRgb> f;
    for (int y = b.height() / 2 + 12; y < b.height() / 2 + 50; ++y)
        for (int x = b.width() / 2 - 30; x < b.width() / 2 + 30; ++x) f.insert(b.pixel(x, y));
    return f;
}

int zaehlen(const std::string& text, const std::string& teil) {
    int n = 0;
    for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(BatchBildTextur, ErdeAlsBeleuchteteKugelMitKarte) {
    const std::string aus = (ordner() / "erde.png").string();
    const Ergebnis e = starten({"bild", skript("erde_nah.umw"), "--groesse", "400x300", "--ausgabe", aus});
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_FALSE(enthaelt(e.fehler, "OpenGL")) << e.fehler;
    const QImage b(QString::fromStdString(aus));
    ASSERT_FALSE(b.isNull());
    const std::set<QRgb> farben = farbenUnterDerMitte(b);
    EXPECT_EQ(farben.count(SCHEIBE), 0u);
    EXPECT_GT(farben.size(), 100u);  // a map, not a flat disc
}

TEST(BatchBildTextur, OhneOpenGlDieScheibeUndEineMeldung) {
    // glvnd finds no EGL driver, and the offscreen platform has no Qt context either.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/gibt/es/nicht.json", 1);
    const std::string aus = (ordner() / "scheibe.png").string();
    const Ergebnis e = starten({"bild", skript("erde_nah.umw"), "--groesse", "400x300", "--ausgabe", aus});
    unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(zaehlen(e.fehler, "OpenGL nicht verfügbar"), 1) << e.fehler;
    const QImage b(QString::fromStdString(aus));
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.pixel(b.width() / 2, b.height() / 2 + 30), SCHEIBE);
}
