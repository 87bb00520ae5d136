// A rocket mission run end to end: translation, integration thread, timer ticks and the
// continuation batches after "WeiterNach" that change the running copies.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

#include "sim/Fortsetzung.h"
#include "test_befehle_hilfen.h"

namespace umw {
namespace {

// Translates a script into the document the way the run commands and the timer expect.
class Skriptlauf : public Uebersetzer {
public:
    std::string text;
    std::function<void(CumlaufrechenwerkDoc&)> einstellungen;
    std::vector<CError> fehler;
    bool sperreBeimWeiter = true;

    bool uebersetzen(CumlaufrechenwerkDoc& doc) override {
        doc.fuerUebersetzungLeeren();
        doc.uebersetzungsVorgabenSetzen();
        kontext_ = {};
        if (einstellungen) einstellungen(doc);
        parser_.ParsInit(text);
        charge(doc, false);
        doc.uebersetzt = true;
        doc.laufVorbereiten();
        return true;
    }
    bool weiterUebersetzen(CumlaufrechenwerkDoc& doc) override {
        sperreBeimWeiter = sperreBeimWeiter && doc.sperre().gehaltenVonMir();
        if (!parser_.ParsHasCommand()) return false;
        charge(doc, true);
        return true;
    }

private:
    void charge(CumlaufrechenwerkDoc& doc, bool fortsetzung) {
        while (parser_.ParsHasCommand()) {
            int anzahl = 0, a = 0, e = 0;
            const int nr = parser_.ParsGetCommand(anzahl, a, e);
            Uebersetzung u{parser_, doc, kontext_, "", anzahl, parser_.ParsCommandStart(), parser_.ParsCommandEnd(),
                           a,       e};
            u.fortsetzung = fortsetzung;
            if (nr > 0 && !koerperBefehl(nr, u)) raketenBefehl(nr, u);
            parser_.fehlerZuruecksetzen();
            if (!parser_.ParsNextCommand() || u.stop) break;
        }
        for (CError& e : parser_.fehlerAbgeben()) fehler.push_back(std::move(e));
    }
    CParser parser_;
    UebersetzungsKontext kontext_;
};

// Ticks until the shown time reaches t; false when the thread does not get there.
bool laufenBis(CumlaufrechenwerkDoc& doc, double t) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (doc.laufzeit < t) {
        if (std::chrono::steady_clock::now() > ende) return false;
        if (!doc.tick()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

double geschwindigkeit(const EphemeridenPunkt& p) {
    return std::sqrt(p.vx * p.vx + p.vy * p.vy + p.vz * p.vz);
}

TEST(BefehleMission, RaketeAusNachWeiterNachStopptDenSchubZurRechtenZeit) {
    Skriptlauf s;
    s.text =
        "Planet, Sonde, 1e9, 0, 0, 0, 0, 0, 1000;\n"
        "RaketenMotor, 3000;\n"
        "Rakete, Sonde, 1, 0, 0, 100, 500;\n"  // 0.1 m/s^2, 2 g of fuel a second
        "WeiterNach, 3600;\n"
        "RaketeAus, Sonde;\n"
        "WeiterNach, 1800;\n"
        "RaketeVorn, Sonde, -20;\n";  // brake along the flight path from 5400 s on
    s.einstellungen = [](CumlaufrechenwerkDoc& doc) {
        doc.startDatum = ausJD(2451545.0, true);
        doc.rechenschritt = 10;
        doc.rechenschritteJePunkt = 6;  // a state every 60 s
        doc.punkteJeLauf = 200;
        doc.datenBerechnen();
    };
    CumlaufrechenwerkDoc doc;
    doc.uebersetzerSetzen(&s);
    ASSERT_TRUE(s.uebersetzen(doc));
    ASSERT_TRUE(s.fehler.empty()) << s.fehler[0].meldung;
    EXPECT_EQ(doc.weiterZeit, 3600);
    doc.zeitSchritt = 60;
    ASSERT_TRUE(laufenBis(doc, 12000));
    ASSERT_TRUE(s.fehler.empty()) << s.fehler[0].meldung;
    EXPECT_TRUE(s.sperreBeimWeiter);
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

}  // namespace
}  // namespace umw
