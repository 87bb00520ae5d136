// Continuations, views and settings as the window shows them: the listing, tables, pictures and
// films show the state of the time they name on every run, also on a busy machine; dependent
// views follow their master of the same instant; the automatic view reaches its framing; a
// configuration named on the command line wins over the settings of a .umc; a faulty satellite
// record is skipped in both reading modes.
#include <QImage>
#include <atomic>
#include <thread>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

// A second core kept busy while the tool runs, as on a loaded machine: the integration thread
// and the ticks then meet in ever other orders.
class Last {
public:
    Last()
        : t_([this] {
              volatile double x = 1;
              while (!ende_.load(std::memory_order_relaxed))
                  for (int i = 0; i < 10000; ++i) x = x * 1.0000001 + 1e-9;
          }) {}
    ~Last() {
        ende_ = true;
        t_.join();
    }
    Last(const Last&) = delete;
    Last& operator=(const Last&) = delete;

private:
    std::atomic<bool> ende_{false};
    std::thread t_;
};

constexpr int LAEUFE = 30;

// Views 1 and 2 without sky grid, stars and names: only bodies light pixels.
const char* const NUR_KOERPER =
    "Konfiguration,1,AnzeigeHimmelsKoor,false; Konfiguration,1,AnzeigeSterne,false; "
    "Konfiguration,1,AnzeigeNamen,false;\n"
    "Konfiguration,2,AnzeigeHimmelsKoor,false; Konfiguration,2,AnzeigeSterne,false; "
    "Konfiguration,2,AnzeigeNamen,false;\n";

const char* const KARTESISCH = "AnzeigeGeoZentrisch false\nAnzeigeKarthesisch true\nAnzeigeGenau 0\n";

QImage laden(const fs::path& p) {
    QImage b;
    b.load(QString::fromStdString(p.string()));
    return b.convertToFormat(QImage::Format_RGB32);
}

// Lit pixels in the square of half-width r around (x, y).
int hell(const QImage& b, int x, int y, int r) {
    int n = 0;
    for (int j = std::max(0, y - r); j <= std::min(b.height() - 1, y + r); ++j)
        for (int i = std::max(0, x - r); i <= std::min(b.width() - 1, x + r); ++i) n += (b.pixel(i, j) & 0xffffff) != 0;
    return n;
}

// The line of the listing that starts so.
std::string zeileMit(const Ergebnis& e, const std::string& anfang) {
    for (const std::string& z : e.zeilen)
        if (z.rfind(anfang, 0) == 0) return z;
    return "";
}

// The cells of a CSV table row (English locale: "," between cells).
std::vector<std::vector<std::string>> tabelle(const std::string& aus) {
    std::vector<std::vector<std::string>> t;
    for (const std::string& z : zerlegen(aus, '\n'))
        if (!z.empty() && z[0] >= '0' && z[0] <= '9') t.push_back(zerlegen(z, ','));
    return t;
}

}  // namespace

// A continuation that creates a body: A moves at 1 m/s, so at 300 s it is at 300 m, and every
// table row and picture shows it at the time of the row or picture.
TEST(BatchFortsetzung, NeueKoerperLassenDieListeBeiJedemLaufRichtig) {
    const fs::path dir = ordner();
    schreiben(dir / "neu.umw", std::string("ZeitIntervall,10; Planet,A,0,0,0,1,0,0,1;\n") + NUR_KOERPER +
                                   // Looking along +z from 1000 m before x = 300 m, 2 degrees wide: A only at 300 m.
                                   "KameraPosition,300,0,-1000,1; KameraRichtung,0,0,1,1; KameraWinkel,2,1;\n"
                                   "WeiterNach,100; Planet,Neu,1e6,0,0,5,0,0,1; Euler;\n");
    schreiben(dir / "k.ini", KARTESISCH);
    const std::string skr = (dir / "neu.umw").string(), ini = (dir / "k.ini").string();
    Last last;
    for (int lauf = 0; lauf < LAEUFE; ++lauf) {
        SCOPED_TRACE(lauf);
        const Ergebnis s = starten({"simulieren", skr, "--bis", "300", "--konfiguration", ini});
        ASSERT_EQ(s.status, 0) << s.fehler;
        EXPECT_EQ(zahlen(koerperZellen(s, "A")), (std::vector<double>{300, 0, 0, 1, 0, 0, 1}));

        const Ergebnis t =
            starten({"tabelle", skr, "--alle", "50", "--bis", "300", "--koerper", "A", "--konfiguration", ini});
        ASSERT_EQ(t.status, 0) << t.fehler;
        const auto zeilen = tabelle(t.aus);
        ASSERT_EQ(zeilen.size(), 7u) << t.aus;
        for (std::size_t i = 0; i < zeilen.size(); ++i) EXPECT_EQ(zeilen[i].at(3), std::to_string(50 * i)) << i;

        const Ergebnis b =
            starten({"bild", skr, "--bis", "300", "--groesse", "64x48", "--ausgabe", (dir / "b.png").string()});
        ASSERT_EQ(b.status, 0) << b.fehler;
        EXPECT_GT(hell(laden(dir / "b.png"), 32, 24, 3), 0);

        const Ergebnis f = starten({"film", skr, "--alle", "150", "--bis", "300", "--groesse", "64x48", "--ausgabe",
                                    (dir / "f%d.png").string()});
        ASSERT_EQ(f.status, 0) << f.fehler;
        EXPECT_EQ(hell(laden(dir / "f1.png"), 32, 24, 3), 0);  // A at 150 m: out of the picture
        EXPECT_GT(hell(laden(dir / "f2.png"), 32, 24, 3), 0);
    }
}

// A "StartDatum" inside a continuation: 100 N for 1800 s, then 1 N after the swing-by command
// until "RaketeAus" at 2400 s, at 3000 m/s: 1000 - (100 * 1800 + 1 * 600) / 3000 = 939.8 kg.
TEST(BatchFortsetzung, StartDatumInDerFortsetzungGibtJedesMalDasselbe) {
    const fs::path dir = ordner();
    schreiben(dir / "datum.umw",
              "StartDatum,1,1,2024,0,0,0; ZeitIntervall,600; Ephemeride,200,60,10;\n"
              "Planet,Sonde,1e11,0,0,0,30000,0,1000; Planet,Sonne,0,0,0,0,0,0,2e30;\n"
              "Planet,Ziel,2e11,0,0,0,20000,0,1e20; Rakete,Sonde,1,0,0,100,500;\n"
              "WeiterNach,1800; SwingBy,Sonde,Sonne,Ziel,10,1; StartDatum,2,1,2024,0,0,0;\n"
              "WeiterNach,600; RaketeAus,Sonde;\n");
    schreiben(dir / "k.ini", KARTESISCH);
    Last last;
    for (int lauf = 0; lauf < LAEUFE; ++lauf) {
        SCOPED_TRACE(lauf);
        const Ergebnis e = starten(
            {"simulieren", (dir / "datum.umw").string(), "--bis", "3000", "--konfiguration", (dir / "k.ini").string()});
        ASSERT_EQ(e.status, 0) << e.fehler;
        const std::vector<double> w = zahlen(koerperZellen(e, "Sonde"));
        ASSERT_EQ(w.size(), 7u) << e.aus;
        EXPECT_NEAR(w[6], 939.8, 1e-9);
        EXPECT_EQ(zeileMit(e, "aktuell:"), "aktuell: 02.01.2024\t 00:50:00");
    }
}

// View 1 stands at the origin and looks at a moving body; view 2 follows view 1. Every picture
// and film frame of view 2 shows the body in the middle, as view 1 does.
TEST(BatchAnsichten, AbhaengigeAnsichtFolgtIhremMasterImSelbenBild) {
    const fs::path dir = ordner();
    schreiben(dir / "folgen.umw",
              std::string("ZeitIntervall,100; Planet,Ziel,0,0,1e9,1e6,0,0,1; Planet,Hinten,0,0,-1e12,0,0,0,1;\n") +
                  NUR_KOERPER +
                  "KameraPosition,0,0,0,1; KameraRichtung,0,1,0,1; KameraWinkel,10,1; KameraRichtungsPlanet,Ziel,1;\n"
                  "AbhaengigeAnsicht,2,1,0,0,0,0,SichtWieAnsicht,1;\n");
    const std::string skr = (dir / "folgen.umw").string();
    for (const char* ansicht : {"1", "2"}) {
        SCOPED_TRACE(ansicht);
        const Ergebnis b = starten({"bild", skr, "--ansicht", ansicht, "--bis", "300", "--groesse", "64x48",
                                    "--ausgabe", (dir / "b.png").string()});
        ASSERT_EQ(b.status, 0) << b.fehler;
        EXPECT_GT(hell(laden(dir / "b.png"), 32, 24, 2), 0);
        // Within 1000 s the body moves 45 degrees: each frame needs the master of its own instant.
        const Ergebnis f = starten({"film", skr, "--ansicht", ansicht, "--alle", "250", "--bis", "1000", "--groesse",
                                    "64x48", "--ausgabe", (dir / "f%d.png").string()});
        ASSERT_EQ(f.status, 0) << f.fehler;
        for (int n = 0; n <= 4; ++n)
            EXPECT_GT(hell(laden(dir / ("f" + std::to_string(n) + ".png")), 32, 24, 2), 0) << n;
    }
}

// "AutoBild" with the camera far away: a single picture shows the framing the window reaches
// after a few hundred frames, both bodies on either side of the middle.
TEST(BatchAnsichten, AutoBildErreichtImBildSeinenRahmen) {
    const fs::path dir = ordner();
    schreiben(dir / "auto.umw",
              std::string("Planet,Links,-1e11,0,0,0,0,0,1; Planet,Rechts,1e11,0,0,0,0,0,1;\n") + NUR_KOERPER +
                  "KameraPosition,0,0,-1e16,1; KameraRichtung,0,0,1,1; KameraWinkel,30,1; AutoBild,1;\n");
    schreiben(dir / "ohne.umw", std::string("Planet,Links,-1e11,0,0,0,0,0,1; Planet,Rechts,1e11,0,0,0,0,0,1;\n") +
                                    NUR_KOERPER +
                                    "KameraPosition,0,0,-1e16,1; KameraRichtung,0,0,1,1; KameraWinkel,30,1;\n");
    const Ergebnis a = starten(
        {"bild", (dir / "auto.umw").string(), "--groesse", "200x100", "--ausgabe", (dir / "auto.png").string()});
    ASSERT_EQ(a.status, 0) << a.fehler;
    const QImage b = laden(dir / "auto.png");
    // Framed 4 box sizes off at an aperture of 1 radian: a quarter of the way to either edge.
    EXPECT_GT(hell(b, 75, 50, 8), 0);
    EXPECT_GT(hell(b, 125, 50, 8), 0);
    EXPECT_EQ(hell(b, 100, 50, 8), 0);
    // Without the automatic view both bodies melt into one point in the middle.
    const Ergebnis o = starten(
        {"bild", (dir / "ohne.umw").string(), "--groesse", "200x100", "--ausgabe", (dir / "ohne.png").string()});
    ASSERT_EQ(o.status, 0) << o.fehler;
    const QImage c = laden(dir / "ohne.png");
    EXPECT_EQ(hell(c, 75, 50, 8), 0);
    EXPECT_EQ(hell(c, 125, 50, 8), 0);
    EXPECT_GT(hell(c, 100, 50, 8), 0);
    // At its fixed point one more picture of a later instant is the same picture.
    const Ergebnis spaeter = starten({"bild", (dir / "auto.umw").string(), "--bis", "3600", "--groesse", "200x100",
                                      "--ausgabe", (dir / "spaeter.png").string()});
    ASSERT_EQ(spaeter.status, 0) << spaeter.fehler;
    const QImage d = laden(dir / "spaeter.png");
    int anders = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 0; x < 200; ++x) anders += b.pixel(x, y) != d.pixel(x, y);
    EXPECT_EQ(anders, 0);
}

// A .umc carries its own settings; the keys of a configuration named on the command line go over
// them, the keys it lacks keep the file's values, and another zone shows the same instant.
TEST(BatchUmc, KonfigurationDerBefehlszeileGiltUeberDerDatei) {
    const fs::path dir = ordner();
    schreiben(
        dir / "geo.umw",
        "StartDatum, 1, 1, 2000, 12, 0, 0;\nZeitZone, 0;\n"
        "Koordinaten, geozentrisch, Äquatorebene, Jahr2000, polar, dezimal, genau;\n"
        "Planet, Sonne, 0, 0, 0, 0, 0, 0, 1.989e30;\nPlanet, Welt, 149597870691, 0, 0, 0, 29789.0667, 0, 1e10;\n");
    const std::string umc = (dir / "geo.umc").string();
    ASSERT_EQ(starten({"uebersetzen", (dir / "geo.umw").string(), "--umc", umc}).status, 0);
    schreiben(dir / "k.ini", KARTESISCH);
    schreiben(dir / "zone.ini", std::string(KARTESISCH) + "ZeitZone 2\n");

    const Ergebnis eigen = starten({"simulieren", umc});
    ASSERT_EQ(eigen.status, 0) << eigen.fehler;
    EXPECT_EQ(eigen.zeilen.at(0), "Koordinatensystem: geozentrisch, äquatorial, Äquinoktium Jahr 2000");
    EXPECT_TRUE(enthaelt(eigen.aus, "Name\tLänge (°)\tBreite(°)")) << eigen.aus;

    const Ergebnis k = starten({"simulieren", umc, "--konfiguration", (dir / "k.ini").string()});
    ASSERT_EQ(k.status, 0) << k.fehler;
    EXPECT_EQ(k.zeilen.at(0), "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");
    EXPECT_EQ(k.zeilen.at(3), "aktuell: 01.01.2000\t 12:00:00");
    EXPECT_EQ(zahlen(koerperZellen(k, "Welt")), (std::vector<double>{149597870691, 0, 0, 0, 29789.0667, 0, 1e10}));

    const Ergebnis z = starten({"simulieren", umc, "--konfiguration", (dir / "zone.ini").string()});
    ASSERT_EQ(z.status, 0) << z.fehler;
    EXPECT_EQ(z.zeilen.at(3), "aktuell: 01.01.2000\t 14:00:00");
    EXPECT_EQ(z.zeilen.at(4), k.zeilen.at(4));  // the same Julian date
}

// Three satellites, the second with an epoch that cannot be read: both modes create the other two;
// "streng" counts the command as faulty.
TEST(BatchLader, SatellitenNachEinemLesefehlerInBeidenModi) {
    const fs::path dir = ordner();
    const std::string z1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
    const std::string z2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
    std::string schlecht = z1;
    schlecht.replace(20, 12, "400.00000000");
    schreiben(dir / "sat.txt", "Eins\r\n" + z1 + "\r\n" + z2 + "\r\nZwei\r\n" + schlecht + "\r\n" + z2 +
                                   "\r\nDrei\r\n" + z1 + "\r\n" + z2 + "\r\n");
    const std::string datei = fs::relative(dir / "sat.txt", fs::path(UMW_PROGRAMMORDNER)).string();
    for (const char* modus : {"tolerant", "streng"}) {
        SCOPED_TRACE(modus);
        schreiben(dir / "sat.umw", "SonnenSystem, Erde;\nErdSatellitenLaden, " + datei + ", " + modus + ";\n");
        const Ergebnis e = starten({"simulieren", (dir / "sat.umw").string()});
        // The message is listed in both modes (exit status 1); only "streng" fails the command.
        EXPECT_EQ(e.status, 1) << e.fehler;
        const bool streng = std::string(modus) == "streng";
        EXPECT_TRUE(enthaelt(e.aus, streng ? "=1 Befehl(e) ohne Fehler" : "=2 Befehl(e) ohne Fehler")) << e.aus;
        EXPECT_TRUE(enthaelt(e.aus, "Lesefehler in Datei bei Bahnelement Epoche in Zeile6")) << e.aus;
        EXPECT_FALSE(koerperZellen(e, "Eins").empty()) << e.aus;
        EXPECT_TRUE(koerperZellen(e, "Zwei").empty()) << e.aus;
        EXPECT_FALSE(koerperZellen(e, "Drei").empty()) << e.aus;
    }
}
