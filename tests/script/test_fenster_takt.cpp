// The window's timer ticks without waiting for the integration thread: a tick that finds the
// thread behind changes nothing, and the next timer tick tries again. A "ZeitIntervall" in a batch
// after "WeiterNach" sets the pace of the run from then on (a Mars flight that speeds up once the
// engine has done its work must not crawl on at the step of its first minutes).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

const char* const FLUG =
    "StartDatum, 30, 7, 2020, 12, 0, 0;\n"
    "SonnenSystem, Sonne;\nSonnenSystem, Erde;\nSonnenSystem, Mars;\n"
    "RungeKutta4;\nEphemeride, 20000, 10, 30;\n"
    "Relativ, Erde;\nPlanet, Sonde, 6678000, 0, 0, 0, 7726, 0, 100000;\nAbsolut;\n"
    "RaketenMotor, 30000;\nRakete, Sonde, 1, 0, 0, 1e-10, 80000;\nRaketeAus, Sonde;\n"
    "ZeitIntervall, 60;\n"
    "WeiterNach, 8000;\nRaketeSteuerung, Sonde, Mars, 20000;\nZeitIntervall, 600;\n"
    "WeiterNach, 12000;\nRaketeAus, Sonde;\nZeitIntervall, 3600;\n";

// The window's timer: one tick per period, whatever the previous one did; returns the shown
// times after the ticks that showed something.
std::vector<double> timerTicks(CumlaufrechenwerkDoc& doc, double bis) {
    std::vector<double> gezeigt;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (doc.laeuft && doc.laufzeit < bis && std::chrono::steady_clock::now() < frist) {
        if (doc.tick())
            gezeigt.push_back(doc.laufzeit);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the next period
    }
    return gezeigt;
}

}  // namespace

TEST(FensterTakt, ZeitIntervallDerFortsetzungBestimmtDasTempo) {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    doc.uebersetzerSetzen(&ue);
    ue.textSetzen(FLUG);
    int autoStart = 0;
    ASSERT_TRUE(ue.neuUebersetzen(autoStart));
    ASSERT_TRUE(doc.vorwaerts());
    const std::vector<double> t = timerTicks(doc, 40000);
    ASSERT_GE(doc.laufzeit, 40000);

    // Each shown time follows the one before by the step the script set for that stretch.
    struct Abschnitt {
        double bis, schritt;
    };
    const Abschnitt abschnitte[] = {{8000, 60}, {20000, 600}, {1e300, 3600}};
    for (std::size_t i = 1; i < t.size(); ++i) {
        SCOPED_TRACE(t[i]);
        const Abschnitt* a = abschnitte;
        while (t[i - 1] > a->bis) ++a;
        EXPECT_EQ(t[i] - t[i - 1], a->schritt);
    }
    EXPECT_EQ(doc.zeitSchritt, 3600);
    EXPECT_EQ(doc.schrittweite, 3600);
    // At the new pace 40000 s take about 210 ticks, not the 670 of a 60 s step.
    EXPECT_LT(t.size(), 260u);
}

// In real time the tick stays one second; a plain run takes the new step.
TEST(FensterTakt, EchtzeitBleibtBeiEinerSekunde) {
    struct Fall {
        const char* name;
        bool echtzeit;
        double zeitSchritt;
    };
    for (const Fall& f : {Fall{"Echtzeit", true, 1}, Fall{"Vorwärts", false, 30}}) {
        SCOPED_TRACE(f.name);
        CumlaufrechenwerkDoc doc;
        SkriptUebersetzer ue(doc);
        doc.uebersetzerSetzen(&ue);
        ue.textSetzen("ZeitIntervall, 2; Planet, A, 0, 0, 0, 1, 0, 0, 1; WeiterNach, 5; ZeitIntervall, 30;");
        int autoStart = 0;
        ASSERT_TRUE(ue.neuUebersetzen(autoStart));
        ASSERT_TRUE(f.echtzeit ? doc.vorwaertsEchtzeit() : doc.vorwaerts());
        timerTicks(doc, 100);
        EXPECT_EQ(doc.zeitSchritt, f.zeitSchritt);
        EXPECT_EQ(doc.schrittweite, 30);
    }
}
