/*
 * Drives the batch tool's picture commands "bild" and "film" through the helpers of BatchHilfen.h:
 * starten runs the tool and returns status, standard output and error, while ordner and skript
 * give the working folder and the test scripts. Faulty calls must end with status 2 and a German
 * message, a translation error with status 1, and neither may leave a file behind. Good calls are
 * checked by loading the written pictures with QImage, measuring their size, drawn pixels and
 * change between frames.
 */
#include <QImage>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

// Pixels of the picture that are not background.
int gezeichnet(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += (b.pixel(x, y) & 0xffffff) != 0;
    return n;
}

// Only the finished files: no temporary names left over.
std::vector<std::string> dateien(const fs::path& dir) {
    std::vector<std::string> n;
    // The folder's "stdout" and "stderr" are left out; sorting makes the comparison independent of
    // directory order.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "stdout" && e.path().filename() != "stderr") n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace

TEST(BatchBild, FehlerhafteAufrufeMeldenDeutschUndSchreibenNichts) {
    const std::string s = skript("bild.umw");
    const std::string aus = (ordner() / "b.png").string();
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    // The last case asks for 1e3 / 1e-3 = 1e6 pictures, beyond the limit of 100000; the case
    // before it fails because "b.png" holds no number placeholder.
    const Fall faelle[] = {
        {{"bild", s, "--ansicht", "0", "--ausgabe", aus}, "--ansicht erwartet die Nummer einer Ansicht von 1 bis 4"},
        {{"bild", s, "--ansicht", "5", "--ausgabe", aus}, "von 1 bis 4"},
        {{"bild", s, "--groesse", "0x100", "--ausgabe", aus}, "zwischen 1 und 16384 Pixeln"},
        {{"bild", s, "--groesse", "100x16385", "--ausgabe", aus}, "zwischen 1 und 16384 Pixeln"},
        {{"bild", s, "--groesse", "gross", "--ausgabe", aus}, "--groesse erwartet Breite x Höhe"},
        {{"bild", s, "--ausgabe", (ordner() / "b.gif").string()}, "Unbekanntes Bildformat"},
        {{"bild", s}, "erwartet --ausgabe"},
        {{"bild", s, "--ausgabe", "/gibt/es/nicht/b.png"}, "konnte nicht geschrieben werden"},
        {{"film", s, "--alle", "1", "--bis", "10", "--ausgabe", (ordner() / "f%999d.png").string()},
         "zu lang für das Dateisystem"},
        {{"film", s, "--bis", "10", "--ausgabe", aus}, "erwartet --alle"},
        {{"film", s, "--alle", "0", "--bis", "10", "--ausgabe", aus}, "größer als 0"},
        {{"film", s, "--alle", "1", "--ausgabe", aus}, "erwartet --bis"},
        {{"film", s, "--alle", "1", "--bis", "10", "--ausgabe", aus}, "braucht genau eine Nummer"},
        {{"film", s, "--alle", "1e-3", "--bis", "1e3", "--ausgabe", (ordner() / "b%d.png").string()},
         "mehr als 100000 Bilder"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const Ergebnis e = starten(f.argumente);
        EXPECT_EQ(e.status, 2);
        EXPECT_TRUE(enthaelt(e.fehler, f.meldung)) << e.fehler;
    }
    // Checked after all cases: an empty list proves that no faulty call wrote a picture or left a
    // partial file.
    EXPECT_EQ(dateien(ordner()), std::vector<std::string>{});
}

TEST(BatchBild, BildDerAnsichtAlsPngUndJpeg) {
    const fs::path dir = ordner();
    // The upper-case "JPG" shows that the format is chosen from the extension whatever its case.
    for (const char* name : {"welt.png", "welt.JPG"}) {
        SCOPED_TRACE(name);
        const Ergebnis e = starten({"bild", skript("bild.umw"), "--groesse", "320x200", "--bis", "86400",
                                    "--ausgabe", (dir / name).string()});
        ASSERT_EQ(e.status, 0) << e.fehler;
        EXPECT_TRUE(enthaelt(e.aus, "geschrieben"));
        QImage b;
        ASSERT_TRUE(b.load(QString::fromStdString((dir / name).string())));
        EXPECT_EQ(b.width(), 320);
        EXPECT_EQ(b.height(), 200);
        EXPECT_GT(gezeichnet(b), 50);
    }
    EXPECT_EQ(dateien(dir), (std::vector<std::string>{"welt.JPG", "welt.png"}));
}

TEST(BatchBild, UebersetzungsfehlerGibtStatus1UndKeinBild) {
    const fs::path dir = ordner();
    // "leer.umw" must not translate, so the run stops at status 1 before any picture is drawn.
    const Ergebnis e = starten({"bild", skript("leer.umw"), "--ausgabe", (dir / "x.png").string()});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(dateien(dir), std::vector<std::string>{});
}

TEST(BatchFilm, NummerierteBilderFolgenDerBahn) {
    const fs::path dir = ordner();
    // Frames fall at 0, 1e6 and 2e6 s; 3e6 would exceed 2.5e6, so exactly three numbered files
    // result.
    const Ergebnis e = starten({"film", skript("bild.umw"), "--groesse", "160x100", "--alle", "1e6", "--bis",
                                "2.5e6", "--ausgabe", (dir / "f%03d.png").string()});
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(dateien(dir), (std::vector<std::string>{"f000.png", "f001.png", "f002.png"}));
    QImage a, b;
    ASSERT_TRUE(a.load(QString::fromStdString((dir / "f000.png").string())));
    ASSERT_TRUE(b.load(QString::fromStdString((dir / "f002.png").string())));
    EXPECT_EQ(a.size(), QSize(160, 100));
    EXPECT_NE(a, b);  // the planet moved
}

TEST(BatchFilm, VideoOhneFfmpegNenntDieBildfolge) {
    // Runs only where no ffmpeg is found; with it, test_film.cpp checks the video path instead.
    if (std::system("command -v ffmpeg > /dev/null 2>&1") == 0) GTEST_SKIP() << "ffmpeg ist installiert";
    const fs::path dir = ordner();
    const Ergebnis e = starten({"film", skript("bild.umw"), "--alle", "1e6", "--bis", "2e6", "--ausgabe",
                                (dir / "film.mp4").string()});
    EXPECT_EQ(e.status, 2);
    EXPECT_TRUE(enthaelt(e.fehler, "ffmpeg")) << e.fehler;
    // The message names the picture-sequence pattern to use instead of the video.
    EXPECT_TRUE(enthaelt(e.fehler, "bild%05d.png")) << e.fehler;
    EXPECT_EQ(dateien(dir), std::vector<std::string>{});
}

TEST(BatchHilfe, NenntBildUndFilm) {
    const Ergebnis e = starten({"--hilfe"});
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(enthaelt(e.aus, "umlaufrechenwerk-batch bild"));
    EXPECT_TRUE(enthaelt(e.aus, "umlaufrechenwerk-batch film"));
    EXPECT_TRUE(enthaelt(e.aus, "ffmpeg"));
}
