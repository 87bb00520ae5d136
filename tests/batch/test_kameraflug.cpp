// Camera flights on film, and the exit status of pictures from scripts with faulty commands.
#include <QImage>
#include <cstdio>
#include <tuple>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

struct Pose {
    double x, y, z;     // position
    double sx, sy, sz;  // view axis
    double ux, uy, uz;  // down axis
};

// A camera-position file as the program writes it; 20 transition steps per pose.
std::string posenDatei(const std::vector<Pose>& posen) {
    std::string t =
        "Kamerapositionen Umlaufrechenwerk\r\n\r\nKomplette Positionen k\xf6nnen gel\xf6scht oder erg\xe4nzt "
        "werden\r\nInnerhalb einer Position Reihenfolge nicht ver\xe4ndern und keine Zeilen l\xf6schen\r\n\r\n";
    int n = 0;
    auto zeile = [&t](const std::string& wert, const char* name) { t += ">" + wert + "< " + name + "\r\n"; };
    for (const Pose& p : posen) {
        t += ">Kameraposition< " + std::to_string(++n) + "\r\n\r\n";
        zeile("", "KameraPlanet");
        zeile("", "KameraRichtungsPlanet");
        zeile("false", "KameraVorn");
        zeile("false", "StandpunktGesetzt");
        for (const char* w : {"BeobachterLaenge", "BeobachterBreite", "Azimut", "Hoehe"}) zeile("0", w);
        const double werte[9] = {p.sx, p.sy, p.sz, p.ux, p.uy, p.uz, p.x, p.y, p.z};
        const char* namen[9] = {"x - BlickRichtung",       "y - BlickRichtung",       "z - BlickRichtung",
                                "x - oben",                "y - oben",                "z - oben",
                                "x - Entfernung Ursprung", "y - Entfernung Ursprung", "z - Entfernung Ursprung"};
        for (int i = 0; i < 9; ++i) {
            char b[64];
            std::snprintf(b, sizeof b, "%.20g", werte[i]);
            zeile(b, namen[i]);
        }
        zeile("1.0471975511965976", "Horizontaler Zoom");
        zeile("0.6", "Vertikaler Zoom");
        zeile("20", "Dauer SanftModus");
        zeile("false", "KameraRichtungDirekt");
    }
    return t;
}

// Script commands look for files in the program's folder.
std::string vomProgrammOrdner(const fs::path& p) {
    return fs::relative(p, fs::path(UMW_PROGRAMMORDNER)).string();
}

QImage laden(const fs::path& p) {
    QImage b;
    b.load(QString::fromStdString(p.string()));
    return b.convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ, below the corner marks (the recorder's "n / m" stands in the top rows).
int unterschiede(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 24; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

const char* SZENE =
    "StartDatum, 1, 1, 2000, 12, 0, 0;\nZeitZone, 0;\nRungeKutta4;\nEphemeride, 1000, 100, 36;\n"
    "ZeitIntervall, 3600;\nPlanet, Sonne, 0, 0, 0, 0, 0, 0, 1.989e30;\n"
    "Planet, Welt, 149597870691, 0, 0, 0, 29789.0667, 0, 1e10;\n"
    "KameraPosition, 0, 0, 4.5e11, 1;\nKameraRichtung, 0, 0, -1, 1;\nKameraWinkel, 60, 1;\n";

}  // namespace

// The script loads three poses and plays them: the flight starts at the script's camera, passes
// the second pose after 20 pictures and rests at the third after 40, one transition step per
// picture; the first and the last picture show what a single picture at those cameras shows.
TEST(BatchFilm, KamerafahrtDesRecordersEinSchrittJeBild) {
    const fs::path dir = ordner();
    const Pose oben{0, 0, 4.5e11, 0, 0, -1, 0, 1, 0};
    const Pose schraeg{3e11, 0, 3e11, -0.70710678118654746, 0, -0.70710678118654746, -0.70710678118654746, 0,
                       0.70710678118654746};
    const Pose weit{2e11, 0, 1.2e12, 0, 0, -1, 0, 1, 0};
    schreiben(dir / "flug.txt", posenDatei({oben, schraeg, weit}));
    schreiben(dir / "ziel.txt", posenDatei({weit}));
    schreiben(dir / "flug.umw", std::string(SZENE) + "KameraRecorderLaden, " + vomProgrammOrdner(dir / "flug.txt") +
                                    ", 1;\nKameraRecorderAbspielen, 1;\n");
    schreiben(dir / "ziel.umw",
              std::string(SZENE) + "KameraRecorderLaden, " + vomProgrammOrdner(dir / "ziel.txt") + ", 1;\n");
    schreiben(dir / "start.umw", SZENE);

    const std::string bis = std::to_string(45 * 3600);
    const Ergebnis e = starten({"film", (dir / "flug.umw").string(), "--groesse", "320x180", "--alle", "3600",
                                "--bis", bis, "--ausgabe", (dir / "f%02d.png").string()});
    ASSERT_EQ(e.status, 0) << e.aus << e.fehler;
    EXPECT_TRUE(enthaelt(e.aus, "46 Bilder geschrieben")) << e.aus;
    for (const auto& [skript, zeit, name] : {std::tuple{"start.umw", "0", "start.png"},
                                             std::tuple{"ziel.umw", bis.c_str(), "ziel.png"}}) {
        const Ergebnis b = starten({"bild", (dir / skript).string(), "--groesse", "320x180", "--bis", zeit,
                                    "--ausgabe", (dir / name).string()});
        ASSERT_EQ(b.status, 0) << b.aus << b.fehler;
    }
    const QImage start = laden(dir / "start.png"), ziel = laden(dir / "ziel.png");
    const QImage erstes = laden(dir / "f00.png"), mitte = laden(dir / "f10.png"), zweite = laden(dir / "f20.png"),
                 angekommen = laden(dir / "f40.png"), letztes = laden(dir / "f45.png");
    ASSERT_FALSE(erstes.isNull());
    ASSERT_FALSE(letztes.isNull());
    EXPECT_EQ(unterschiede(erstes, start), 0);
    EXPECT_EQ(unterschiede(letztes, ziel), 0);
    EXPECT_EQ(unterschiede(angekommen, letztes), 0);  // the flight ended after 40 steps
    EXPECT_GT(unterschiede(erstes, letztes), 100);
    EXPECT_GT(unterschiede(mitte, erstes), 100);
    EXPECT_GT(unterschiede(mitte, zweite), 100);
    EXPECT_GT(unterschiede(zweite, letztes), 100);
}

// A faulty command: the picture is still written, but the exit status says the load failed.
TEST(BatchBild, FehlerhafterBefehlGibtStatus1MitBild) {
    const fs::path dir = ordner();
    const Ergebnis b = starten({"bild", skript("fehler.umw"), "--groesse", "160x100", "--ausgabe",
                                (dir / "b.png").string()});
    EXPECT_EQ(b.status, 1) << b.fehler;
    EXPECT_TRUE(enthaelt(b.aus, "Gibtsnicht")) << b.aus;
    EXPECT_TRUE(fs::exists(dir / "b.png"));
    const Ergebnis f = starten({"film", skript("fehler.umw"), "--groesse", "160x100", "--alle", "60", "--bis", "120",
                                "--ausgabe", (dir / "f%d.png").string()});
    EXPECT_EQ(f.status, 1) << f.fehler;
    EXPECT_TRUE(enthaelt(f.aus, "3 Bilder geschrieben")) << f.aus;
    // Argument errors keep their own status.
    EXPECT_EQ(starten({"bild", skript("fehler.umw"), "--ansicht", "7", "--ausgabe", (dir / "c.png").string()}).status,
              2);
}
