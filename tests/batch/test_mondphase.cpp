// The Moon's phase in batch pictures: seen from the Earth's centre, the lit part of its textured
// disc covers the illuminated fraction that the book's phase-angle formula gives for the date.
#include <QImage>
#include <cmath>
#include <cstdio>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

constexpr double GRAD = M_PI / 180;

// Julian Date of a Gregorian calendar date (day with fraction), Meeus eq. 7.1.
double julianischesDatum(int j, int m, double t) {
    if (m <= 2) {
        j -= 1;
        m += 12;
    }
    const int a = j / 100, b = 2 - a + a / 4;
    return std::floor(365.25 * (j + 4716)) + std::floor(30.6001 * (m + 1)) + t + b - 1524.5;
}

// Illuminated fraction of the Moon's disc, Meeus ch. 48: phase angle by eq. 48.4 from the mean
// elongation and anomalies of ch. 47, k = (1 + cos i) / 2. Good to about 0.002 in k.
double beleuchteterTeil(double jd) {
    const double t = (jd - 2451545.0) / 36525;
    const double d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t * t + t * t * t / 545868 -
                     t * t * t * t / 113065000;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t * t + t * t * t / 24490000;
    const double ms = 134.9633964 + 477198.8675055 * t + 0.0087414 * t * t + t * t * t / 69699 -
                      t * t * t * t / 14712000;
    const double i = 180 - d - 6.289 * std::sin(ms * GRAD) + 2.100 * std::sin(m * GRAD) -
                     1.274 * std::sin((2 * d - ms) * GRAD) - 0.658 * std::sin(2 * d * GRAD) -
                     0.214 * std::sin(2 * ms * GRAD) - 0.110 * std::sin(d * GRAD);
    return (1 + std::cos(i * GRAD)) / 2;
}

int grau(QRgb c) {
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

struct Datum {
    int tag, monat, jahr, stunde, minute;
};

// The Moon from the Earth's centre filling the middle of the picture, no labels or grids;
// nachtseite in percent.
QImage mondBild(const Datum& d, int nachtseite, const std::string& name) {
    const fs::path dir = ordner();
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, "StartDatum, %d, %d, %d, %d, %d, 0;\n", d.tag, d.monat, d.jahr, d.stunde,
                  d.minute);
    schreiben(dir / (name + ".umw"),
              std::string("ZeitZone, 0;\n") + zeile +
                  "SonnenSystem, Sonne;\nSonnenSystem, Erde;\nSonnenSystem, Mond;\n"
                  "KameraPlanet, Erde, PunktModus, 1;\nKameraRichtungsPlanet, Mond, 1;\nKameraWinkel, 0.7, 1;\n"
                  "Konfiguration, 1, AnzeigeNamen, false;\nKonfiguration, 1, AnzeigeHimmelsKoor, false;\n"
                  "Konfiguration, 1, AnzeigeHoKoor, false;\nKonfiguration, 1, AnzeigeEkKoor, false;\n");
    schreiben(dir / (name + ".ini"),
              "[Dokumentweite Einstellungen]\nNachtseitenHelligkeit " + std::to_string(nachtseite) + "\n");
    const std::string aus = (dir / (name + ".png")).string();
    const Ergebnis e = starten({"bild", (dir / (name + ".umw")).string(), "--groesse", "400x400", "--konfiguration",
                                (dir / (name + ".ini")).string(), "--ausgabe", aus});
    EXPECT_EQ(e.status, 0) << e.aus << e.fehler;
    EXPECT_FALSE(enthaelt(e.fehler, "OpenGL")) << e.fehler;
    return QImage(QString::fromStdString(aus));
}

}  // namespace

// The disc is where the evenly bright picture (night side 100 %) shows the map; its lit part is
// where the picture with a black night side (0 %) keeps more than a trace of the map there.
TEST(BatchMondphase, BeleuchteterTeilWieAmHimmel) {
    // The formula's control: Meeus' example 48.a (1992 April 12, 0h TD) has k = 0.6786.
    EXPECT_NEAR(beleuchteterTeil(2448724.5), 0.6786, 0.003);
    struct Fall {
        const char* name;
        Datum datum;  // UT
        double kUngefaehr;
    };
    const Fall faelle[] = {
        {"Beispiel 48.a, zunehmender Dreiviertelmond", {12, 4, 1992, 0, 0}, 0.68},
        {"schmale Sichel 1,7 Tage nach Neumond", {10, 12, 2026, 18, 0}, 0.026},
        {"vier Tage nach Neumond", {13, 12, 2026, 18, 0}, 0.19},
        {"erstes Viertel", {17, 12, 2026, 5, 43}, 0.5},
        {"Vollmond", {24, 12, 2026, 1, 28}, 1.0},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Datum& d = f.datum;
        const double k = beleuchteterTeil(julianischesDatum(d.jahr, d.monat, d.tag + d.stunde / 24.0 + d.minute / 1440.0));
        ASSERT_NEAR(k, f.kUngefaehr, 0.01);  // the row is the phase its name says
        const std::string name = "mond" + std::to_string(nummer++);
        const QImage voll = mondBild(d, 100, name + "_voll");
        const QImage phase = mondBild(d, 0, name + "_phase");
        ASSERT_FALSE(voll.isNull());
        ASSERT_FALSE(phase.isNull());
        ASSERT_EQ(voll.size(), phase.size());
        long scheibe = 0, hell = 0;
        for (int y = 0; y < voll.height(); ++y)
            for (int x = 0; x < voll.width(); ++x) {
                const int v = grau(voll.pixel(x, y));
                if (v < 8) continue;  // the black sky around the disc
                ++scheibe;
                if (grau(phase.pixel(x, y)) >= std::max(2.0, 0.04 * v)) ++hell;
            }
        // A disc of about 150 pixels radius: the Moon fills the middle of the picture.
        EXPECT_GT(scheibe, 50000);
        EXPECT_LT(scheibe, 100000);
        const double anteil = static_cast<double>(hell) / std::max(scheibe, 1L);
        EXPECT_NEAR(anteil, k, 0.05) << "Scheibe " << scheibe << " Pixel, hell " << hell;
    }
}
