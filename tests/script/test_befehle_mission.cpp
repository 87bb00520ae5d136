// A rocket mission run end to end: translation, integration thread, timer ticks and the
// continuation batches after "WeiterNach" that change the running copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "model/Konstanten.h"
#include "script/Uebersetzer.h"
#include "sim/Bahnen.h"
#include "test_befehle_hilfen.h"

namespace umw {
namespace {

// Ticks until the shown time reaches t, then waits for the thread to get there too; false when
// it does not.
bool laufenBis(CumlaufrechenwerkDoc& doc, double t) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (doc.laufzeit < t || (doc.rechnetNoch() && doc.rechenZeit() < t)) {
        if (std::chrono::steady_clock::now() > ende) return false;
        if (doc.laufzeit >= t || !doc.tick()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

double geschwindigkeit(const EphemeridenPunkt& p) {
    return std::sqrt(p.vx * p.vx + p.vy * p.vy + p.vz * p.vz);
}

// The error lines of the last batch (the summary line last).
std::string ausgabe(const SkriptUebersetzer& s) {
    std::string t;
    for (const Ausgabezeile& z : s.ausgabe()) t += z.text + "\n";
    return t;
}

TEST(BefehleMission, RaketeAusNachWeiterNachStopptDenSchubZurRechtenZeit) {
    const char* skript =
        "StartDatum, 1, 1, 2000, 12, 0, 0;\n"
        "Ephemeride, 200, 10, 6;\n"  // a state every 60 s
        "Planet, Sonde, 1e9, 0, 0, 0, 0, 0, 1000;\n"
        "RaketenMotor, 3000;\n"
        "Rakete, Sonde, 1, 0, 0, 100, 500;\n"  // 0.1 m/s^2, 2 g of fuel a second
        "WeiterNach, 3600;\n"
        "RaketeAus, Sonde;\n"
        "WeiterNach, 1800;\n"
        "RaketeVorn, Sonde, -20;\n";  // brake along the flight path from 5400 s on
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer s(doc);
    s.textSetzen(skript);
    doc.uebersetzerSetzen(&s);
    int autoStart = 0;
    ASSERT_TRUE(s.neuUebersetzen(autoStart));
    ASSERT_EQ(s.fehlerhaft(), 0) << ausgabe(s);
    EXPECT_EQ(doc.weiterZeit, 3600);
    doc.zeitSchritt = 60;
    ASSERT_TRUE(laufenBis(doc, 3700));
    EXPECT_EQ(s.ohneFehler(), 2) << ausgabe(s);
    EXPECT_EQ(s.fehlerhaft(), 0) << ausgabe(s);
    ASSERT_TRUE(laufenBis(doc, 12000));
    EXPECT_EQ(s.ohneFehler(), 1) << ausgabe(s);
    EXPECT_EQ(s.fehlerhaft(), 0) << ausgabe(s);
    EXPECT_EQ(doc.weiterSumme, 5400);

    const massekoerper& sonde = *doc.koerper[0];
    std::lock_guard<DokumentSperre> g(doc.sperre());
    const EphemeridenListe& e = *sonde.ephemeriden;
    ASSERT_EQ(e.size(), 201u);
    // The engine fires up to 3600 s (state 60) and not a step longer.
    for (int j = 1; j <= 60; ++j) ASSERT_GT(e[j].vx, e[j - 1].vx) << j;
    for (int j = 61; j <= 90; ++j) ASSERT_EQ(e[j].vx, e[60].vx) << j;
    EXPECT_TRUE(e[59].motorAn);
    EXPECT_FALSE(e[61].motorAn);
    // 120 kg burnt: the rocket equation gives 3000 ln(1000/880).
    EXPECT_NEAR(e[60].masse, 880, 1e-6);
    EXPECT_NEAR(e[60].vx, 3000 * std::log(1000.0 / 880.0), 0.5);
    // From 5400 s on it brakes against its flight direction.
    for (int j = 91; j <= 200; ++j) ASSERT_LT(e[j].vx, e[j - 1].vx) << j;
    EXPECT_EQ(e[200].steuerModus, 4);
    EXPECT_NEAR(e[200].masse, 880 - 20.0 * 6600 / 3000, 1e-6);
    EXPECT_NEAR(e[200].vx, e[90].vx - 3000 * std::log(880.0 / 836.0), 0.5);
    EXPECT_NEAR(geschwindigkeit(e[200]), e[200].vx, 1e-9);
    // The fuel of the running copy went on from where the integration had brought it.
    EXPECT_NEAR(sonde.kopie->treibstoff, 500 - 120 - 44, 1e-6);
}

TEST(BefehleMission, SteuerungImLaufZielt) {
    // Two feather-light bodies hardly attract each other; from 600 s on the probe steers across
    // its flight path toward the target, which the engine finds through the target's copy.
    const char* skript =
        "Ephemeride, 40, 10, 3;\n"
        "Planet, Sonde, 0, 0, 0, 1000, 0, 0, 1000;\n"
        "Planet, Ziel, 0, 1e9, 0, 0, 0, 0, 1;\n"
        "Rakete, Sonde, 1, 0, 0, 1e-10, 100;\n"
        "RaketeAus, Sonde;\n"
        "WeiterNach, 600;\n"
        "RaketeSteuerung, Sonde, Ziel, 50;\n";
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer s(doc);
    s.textSetzen(skript);
    doc.uebersetzerSetzen(&s);
    int autoStart = 0;
    ASSERT_TRUE(s.neuUebersetzen(autoStart));
    ASSERT_EQ(s.fehlerhaft(), 0) << ausgabe(s);
    doc.zeitSchritt = 30;
    ASSERT_TRUE(laufenBis(doc, 1200));
    EXPECT_EQ(s.fehlerhaft(), 0) << ausgabe(s);

    std::lock_guard<DokumentSperre> g(doc.sperre());
    const EphemeridenListe& e = *doc.koerper[0]->ephemeriden;
    ASSERT_EQ(e.size(), 41u);
    EXPECT_NEAR(e[20].vy, 0, 1e-9);  // engine off until 600 s
    EXPECT_EQ(e[21].steuerModus, 2);
    EXPECT_TRUE(e[21].motorAn);
    EXPECT_NEAR(e[40].vy, 3000 * std::log(1000.0 / 990.0), 0.05);  // 10 kg burnt
    EXPECT_NEAR(e[40].vx, 1000, 1);
    EXPECT_EQ(doc.koerper[0]->kopie->zielKoerper, doc.koerper[1].get());
}

// A body created by a continuation has no running copy; the display moves it meanwhile. The
// engine must not read it on the integration thread: it keeps its previous direction and fires.
TEST(BefehleMission, SteuerungZuEinemKoerperDerFortsetzung) {
    const char* skript =
        "Ephemeride, 40, 0.01, 3000;\n"  // short steps: the thread works on while the display ticks
        "Planet, Sonde, 1e9, 0, 0, 1000, 0, 0, 1000;\n"
        "Rakete, Sonde, 1, 0, 0, 1e-10, 100;\n"
        "RaketeAus, Sonde;\n"
        "WeiterNach, 600;\n"
        "SonnenSystem, Mars;\n"
        "RaketeSteuerung, Sonde, Mars, 50;\n";
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer s(doc);
    s.textSetzen(skript);
    doc.uebersetzerSetzen(&s);
    int autoStart = 0;
    ASSERT_TRUE(s.neuUebersetzen(autoStart));
    ASSERT_EQ(s.fehlerhaft(), 0) << ausgabe(s);
    doc.zeitSchritt = 30;
    // Ticks with pauses, as a timer gives them: the display moves Mars while the thread runs on.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (doc.laufzeit < 1200 && std::chrono::steady_clock::now() < ende) {
        doc.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(laufenBis(doc, 1200));
    EXPECT_EQ(s.fehlerhaft(), 0) << ausgabe(s);

    std::lock_guard<DokumentSperre> g(doc.sperre());
    ASSERT_EQ(doc.koerper.back()->name, "Mars");
    EXPECT_EQ(doc.koerper.back()->kopie, nullptr);
    const EphemeridenListe& e = *doc.koerper[0]->ephemeriden;
    ASSERT_EQ(e.size(), 41u);
    EXPECT_EQ(e[40].steuerModus, 2);
    EXPECT_TRUE(e[40].motorAn);
    EXPECT_EQ(e[40].schubX, 1);
    EXPECT_NEAR(e[40].vx, 1000 + 3000 * std::log(1000.0 / 990.0), 0.05);  // 10 kg burnt along x
    EXPECT_NEAR(e[40].vy, 0, 1e-3);
}

// A satellite started with "Relativ" on the Earth takes over the Earth's motion (the instantaneous
// velocity of the theory) and keeps circling it under the heliocentric law for a day. The Earth
// moves 1,800 km in a minute: only with the Earth and the Moon placed at the Runge-Kutta stages'
// own instants do long steps keep the radius. With 300 s steps (19 to an orbit) the method itself
// loses 69 km a day, as it does around a fixed Earth.
TEST(BefehleMission, SatellitUmDieErdeBleibtAufSeinerBahn) {
    struct Fall {
        double schritt;  // s
        int schritteJePunkt;
        double toleranz;  // m
    };
    // Circular speed at 7,000 km for the Earth's mass ratio of the solar-system table.
    const double v = std::sqrt(GM_SONNE / 332946 / 7e6);
    for (const Fall fall : {Fall{1, 600, 7e3}, Fall{60, 10, 7e3}, Fall{300, 2, 7.5e4}}) {
        SCOPED_TRACE(fall.schritt);
        const int punkte = static_cast<int>(SEKUNDEN_PRO_TAG / (fall.schritt * fall.schritteJePunkt));
        char zeilen[240];
        std::snprintf(zeilen, sizeof zeilen,
                      "Planet, Satellit, 7e6, 0, 0, 0, %.3f, 0, 1000;\n"
                      "RungeKutta4;\n"
                      "Ephemeride, %d, %g, %d;\n",
                      v, punkte, fall.schritt, fall.schritteJePunkt);
        const std::string skript = std::string(
                                       "StartDatum, 1, 1, 2000, 12, 0, 0;\n"
                                       "SonnenSystem, Sonne;\n"
                                       "SonnenSystem, Erde;\n"
                                       "SonnenSystem, Mond;\n"
                                       "Relativ, Erde;\n") +
                                   zeilen;
        CumlaufrechenwerkDoc doc;
        SkriptUebersetzer s(doc);
        s.textSetzen(skript);
        int autoStart = 0;
        ASSERT_TRUE(s.neuUebersetzen(autoStart));
        ASSERT_EQ(s.fehlerhaft(), 0) << ausgabe(s);
        doc.zeitSchritt = 3600;
        ASSERT_TRUE(laufenBis(doc, SEKUNDEN_PRO_TAG));

        std::lock_guard<DokumentSperre> g(doc.sperre());
        const massekoerper* satellit = doc.koerper.back().get();
        ASSERT_EQ(satellit->name, "Satellit");
        const EphemeridenListe& e = *satellit->ephemeriden;
        ASSERT_EQ(e.size(), static_cast<std::size_t>(punkte) + 1);
        massekoerper erde("Erde", 0, 0, 0, 0, 0, 0, 5.9737e24, 6378140);
        erde.art = ART_ERDE;
        erde.bewegungsArt = BEWEGUNG_THEORIE;
        double abweichung = 0;
        for (const EphemeridenPunkt& p : e) {
            ausTheorie(erde, p.datum.jd, 0);
            abweichung = std::max(abweichung, std::fabs(betrag(p.x - erde.x, p.y - erde.y, p.z - erde.z) - 7e6));
        }
        EXPECT_LT(abweichung, fall.toleranz);
    }
}

}  // namespace
}  // namespace umw
