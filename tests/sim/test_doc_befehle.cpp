/*
 * Tests the document's run commands: forwards, backwards and real time as toggles, single steps,
 * the translation a command runs first, negating momenta, stop, continuation batches at
 * weiterZeit, pauses, the busy mark and the default settings. The fixture gives the document a
 * translator stub that counts its calls in aufrufe and whose content places one theory-moved body.
 * The tests advance time by calling tick themselves. Stub flags make translation or continuation
 * fail on demand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DocHilfen.h"
#include "sim/Meldungen.h"

using namespace umw;
using namespace umw::test;

namespace {

// A translated document whose timer is stopped (no integrated bodies, so no thread).
struct Befehle : ::testing::Test {
    CumlaufrechenwerkDoc doc;
    UebersetzerStub stub;
    void SetUp() override {
        doc.uebersetzerSetzen(&stub);
        // Each successful translation runs this lambda, so a translated document holds exactly one
        // body, as the later check of koerper.size() == 1 shows.
        stub.inhalt = [](CumlaufrechenwerkDoc& d) { platzierterKoerper(d, "Mars", BEWEGUNG_THEORIE); };
    }
};

// Picks which of the three toggling commands a table row presses.
enum Befehl { VOR, ZURUECK, ECHTZEIT };

}  // namespace

// The table rows run in order against one document, so each row's expected state depends on the
// rows before it.
TEST_F(Befehle, UmschaltenSetztZeitSchrittSchrittweiteUndLaufModus) {
    struct Fall {
        Befehl befehl;
        bool laeuft;
        double zeitSchritt;
        double schrittweite;
        int laufModus;
        // Only compared while running: a halted timer's interval is not checked.
        int intervall;
    };
    // schrittweite starts at 5; each row is the state after the command.
    const Fall faelle[] = {
        {VOR, true, 5, 5, LAUF_VORWAERTS, 50},         // start forwards
        {VOR, false, 5, 5, LAUF_KEINER, 50},           // halt: schrittweite = |zeitSchritt|
        {ZURUECK, true, -5, 5, LAUF_RUECKWAERTS, 50},  // start backwards
        {VOR, false, -5, -5, LAUF_KEINER, 50},         // halts a backward run too, remembering the sign
        {VOR, true, 5, -5, LAUF_VORWAERTS, 50},        // a second press starts forwards
        {ZURUECK, false, 5, 5, LAUF_KEINER, 50},       // halt after forwards
        {ECHTZEIT, true, 1, 5, LAUF_ECHTZEIT, 1000},   // real time: one second per second
        {ECHTZEIT, false, 1, 5, LAUF_KEINER, 1000},   {ZURUECK, true, -5, 5, LAUF_RUECKWAERTS, 50},
        {ECHTZEIT, false, 1, 5, LAUF_KEINER, 50},  // toggles whatever runs; schrittweite stays
    };
    doc.schrittweite = 5;
    // With no content and uebersetzt already true, no command should call the stub, which the last
    // check confirms.
    stub.inhalt = nullptr;
    doc.uebersetzt = true;
    int zeile = 0;
    for (const Fall& f : faelle) {
        // Numbers the row, so a failure names the row that broke.
        SCOPED_TRACE(zeile++);
        const bool ok = f.befehl == VOR       ? doc.vorwaerts()
                        : f.befehl == ZURUECK ? doc.zurueck()
                                              : doc.vorwaertsEchtzeit();
        EXPECT_TRUE(ok);
        EXPECT_EQ(doc.laeuft, f.laeuft);
        // The timer must follow laeuft: running means a started timer, halted means a stopped one.
        EXPECT_EQ(doc.timerLaeuft(), f.laeuft);
        EXPECT_EQ(doc.zeitSchritt, f.zeitSchritt);
        EXPECT_EQ(doc.schrittweite, f.schrittweite);
        EXPECT_EQ(doc.laufModus, f.laufModus);
        if (f.laeuft) {
            EXPECT_EQ(doc.timerIntervallMs(), f.intervall);
        }
    }
    EXPECT_EQ(stub.aufrufe, 0);  // translated already
}

// Each of the three commands first tries to translate, so the failing stub is called three times;
// each call returns false and leaves nothing running with laufzeit 0.
TEST_F(Befehle, UebersetztZuerstWennNoetigUndBrichtBeiFehlerAb) {
    stub.gelingt = false;
    EXPECT_FALSE(doc.vorwaerts());
    EXPECT_FALSE(doc.vorwaertsEchtzeit());
    EXPECT_FALSE(doc.schrittVor());
    EXPECT_EQ(stub.aufrufe, 3);
    EXPECT_FALSE(doc.laeuft);
    EXPECT_EQ(doc.laufModus, LAUF_KEINER);
    EXPECT_EQ(doc.laufzeit, 0);

    // Once translation succeeds, zurueck translates (call 4) and starts. vorwaerts then only halts
    // the run and does not translate again.
    stub.gelingt = true;
    EXPECT_TRUE(doc.zurueck());
    EXPECT_EQ(stub.aufrufe, 4);
    EXPECT_TRUE(doc.uebersetzt);
    EXPECT_TRUE(doc.laeuft);
    EXPECT_EQ(doc.koerper.size(), 1u);
    EXPECT_TRUE(doc.vorwaerts());
    EXPECT_EQ(stub.aufrufe, 4);  // no second translation
}

TEST_F(Befehle, EinzelschritteNurBeiAngehaltenemTimer) {
    ASSERT_TRUE(stub.uebersetzen(doc));
    // A single step uses the magnitude of schrittweite whatever its sign: -60 gives zeitSchritt
    // 60. Two steps back go 60 → 0 → -60.
    doc.schrittweite = -60;
    EXPECT_TRUE(doc.schrittVor());
    EXPECT_EQ(doc.zeitSchritt, 60);
    EXPECT_EQ(doc.laufzeit, 60);
    EXPECT_TRUE(doc.schrittZurueck());
    EXPECT_TRUE(doc.schrittZurueck());
    EXPECT_EQ(doc.laufzeit, -60);
    // The theory body is recomputed at the stepped time, so its date matches the universal date.
    EXPECT_EQ(doc.koerper[0]->datum.jd, doc.weltDatum.jd);

    // Starts the timer; single steps are then refused and laufzeit stays at -60.
    EXPECT_TRUE(doc.vorwaerts());
    EXPECT_FALSE(doc.schrittVor());
    EXPECT_FALSE(doc.schrittZurueck());
    EXPECT_EQ(doc.laufzeit, -60);
}

TEST_F(Befehle, SchrittZurueckNachDemStartLaesstIntegrierteKoerperStehen) {
    stub.inhalt = [](CumlaufrechenwerkDoc& d) {
        kleinerLauf(d);
        // The second value given to planet is vy, as the negation test shows (2 becomes -2).
        planet(d, "Sonde", 1e9, 1e3, 1e3);
    };
    // The document is not yet translated, so the step translates first. It then moves the clock
    // back by one second but leaves the integrated body at its start values.
    EXPECT_TRUE(doc.schrittZurueck());
    EXPECT_EQ(doc.laufzeit, -1);
    const massekoerper& k = *doc.koerper[0];
    EXPECT_EQ(k.x, 1e9);
    EXPECT_EQ(k.y, 0);
    EXPECT_EQ(k.vy, 1e3);
}

TEST_F(Befehle, ImpulseNegieren) {
    // With no bodies the command returns this message instead of acting.
    const auto meldung = doc.impulseNegieren();
    ASSERT_TRUE(meldung.has_value());
    EXPECT_EQ(*meldung, "Planeten/Start muß erst gewählt werden");

    massekoerper& a = planet(doc, "A", 1, 2, 3);
    a.vx = -4;
    a.vz = 0.5;
    massekoerper& b = platzierterKoerper(doc, "B", BEWEGUNG_ELEMENTE);
    b.vy = 7;
    // nullopt means success. Every velocity component of both a planet and an element-placed body
    // flips sign (vx -4 → 4, vy 2 → -2, vz 0.5 → -0.5), while positions stay as they were.
    EXPECT_FALSE(doc.impulseNegieren().has_value());
    EXPECT_EQ(a.vx, 4);
    EXPECT_EQ(a.vy, -2);
    EXPECT_EQ(a.vz, -0.5);
    EXPECT_EQ(b.vy, -7);
    EXPECT_EQ(a.x, 1);
}

TEST_F(Befehle, StopLeertUndUebersetztAufWunschNeu) {
    ASSERT_TRUE(doc.vorwaerts());
    // One tick gives laufzeit a non-zero value for stop to reset.
    doc.tick();
    doc.weiterSumme = 3;
    doc.zeitEinheit = 60;
    doc.laengenEinheitName = "km";
    // Stop empties both body lists and resets the run clock, the continuation sum, the time unit
    // (to 1) and the length unit name (to "m"). It does not translate again, so the stub count
    // stays at 1 from vorwaerts.
    doc.stop();
    EXPECT_TRUE(doc.koerper.empty());
    EXPECT_TRUE(doc.theorieKoerper.empty());
    EXPECT_FALSE(doc.uebersetzt);
    EXPECT_FALSE(doc.laeuft);
    EXPECT_EQ(doc.laufModus, LAUF_KEINER);
    EXPECT_EQ(doc.laufzeit, 0);
    EXPECT_EQ(doc.weiterSumme, 0);
    EXPECT_EQ(doc.zeitEinheit, 1);
    EXPECT_EQ(doc.laengenEinheitName, "m");
    EXPECT_EQ(stub.aufrufe, 1);

    // With this flag set, stop translates again right away (call 2), which places one body, but it
    // does not start the run.
    doc.nachStopUebersetzen = true;
    doc.stop();
    EXPECT_EQ(stub.aufrufe, 2);
    EXPECT_TRUE(doc.uebersetzt);
    EXPECT_EQ(doc.koerper.size(), 1u);
    EXPECT_FALSE(doc.laeuft);
}

TEST_F(Befehle, WeiterNachUebersetztDenNaechstenTeilOderStoppt) {
    ASSERT_TRUE(doc.vorwaerts());
    // Each tick adds one second. The continuation fires only once laufzeit is strictly beyond
    // weiterZeit: at 3 for 2.5, with the lock held. weiterZeit then takes the stub's next value of
    // 4.
    doc.weiterZeit = 2.5;
    stub.naechsteWeiterZeit = 4;
    doc.tick();
    doc.tick();
    EXPECT_EQ(stub.weiterAufrufe, 0);  // 2 is not beyond 2.5
    doc.tick();
    EXPECT_EQ(stub.weiterAufrufe, 1);
    EXPECT_TRUE(stub.sperreBeimWeiter);
    EXPECT_EQ(doc.weiterZeit, 4);
    EXPECT_TRUE(doc.laeuft);

    stub.weiterGelingt = false;
    doc.tick();  // 4: not beyond
    EXPECT_TRUE(doc.uebersetzt);
    // The failed continuation ends in a stop, so tick still reports true. weiterZeit is cleared
    // and the lock is given back.
    EXPECT_TRUE(doc.tick());  // 5: the batch fails, "Stop" empties the simulation
    EXPECT_EQ(stub.weiterAufrufe, 2);
    EXPECT_FALSE(doc.uebersetzt);
    EXPECT_FALSE(doc.laeuft);
    EXPECT_TRUE(doc.koerper.empty());
    EXPECT_EQ(doc.weiterZeit, KEINE_ZEIT);
    EXPECT_FALSE(doc.sperre().gehaltenVonMir());
}

TEST_F(Befehle, PauseHaeltDenTimerAn) {
    ASSERT_TRUE(doc.vorwaerts());
    // The tick that reaches 3 halts the timer, clears pauseZeit and leaves laufzeit at exactly 3.
    doc.pauseZeit = 3;
    doc.tick();
    doc.tick();
    EXPECT_TRUE(doc.laeuft);
    doc.tick();
    EXPECT_FALSE(doc.laeuft);
    EXPECT_EQ(doc.pauseZeit, KEINE_ZEIT);
    EXPECT_EQ(doc.laufzeit, 3);
}

TEST_F(Befehle, BeschaeftigtIgnoriertTicks) {
    ASSERT_TRUE(doc.vorwaerts());
    // While busy, tick does nothing and returns false: no time passes and no trail points are
    // added.
    doc.beschaeftigt = true;
    EXPECT_FALSE(doc.tick());
    EXPECT_EQ(doc.laufzeit, 0);
    EXPECT_TRUE(doc.spurPunkte.empty());
}

TEST(DocEinstellungen, VorgabenZeitUndSchrittweite) {
    CumlaufrechenwerkDoc doc;
    doc.zeitSchritt = -7;
    doc.spurIntervall = 3;
    doc.verfahren = 2;
    doc.punkteJeLauf = 9;
    doc.standPunktBreite = 0;
    // Every field set above is overwritten, for example zeitSchritt -7 → 1 and verfahren 2 → 1.
    doc.uebersetzungsVorgabenSetzen();
    EXPECT_EQ(doc.zeitSchritt, 1.0);
    EXPECT_EQ(doc.schrittweite, 1.0);
    EXPECT_EQ(doc.spurIntervall, 100);
    EXPECT_EQ(doc.verfahren, 1);
    EXPECT_EQ(doc.punkteJeLauf, 5000);
    EXPECT_EQ(doc.rechenschritt, 1000);
    EXPECT_EQ(doc.rechenschritteJePunkt, 100);
    EXPECT_EQ(doc.motorGasGeschwindigkeit, 3000);
    EXPECT_EQ(doc.standPunktLaenge, 13.4);
    EXPECT_EQ(doc.standPunktBreite, 52.5333);
    EXPECT_EQ(doc.zeitZone, 1);

    // "Rechenschrittweite eingeben...": the magnitude with the running direction.
    doc.zeitSchritt = -2;
    // Takes the magnitude of the argument and the sign of the current zeitSchritt, and sets
    // schrittweite as well: -2 and 30 give -30, and 2 and -8 give 8.
    doc.rechenschrittweiteSetzen(30);
    EXPECT_EQ(doc.zeitSchritt, -30);
    EXPECT_EQ(doc.schrittweite, -30);
    doc.zeitSchritt = 2;
    doc.rechenschrittweiteSetzen(-8);
    EXPECT_EQ(doc.zeitSchritt, 8);

    // "Zeit eingeben...": the shown time jumps, universal time follows the new zone; the start
    // keeps its universal instant, so its local time moves on by the hour of the zone change.
    doc.startDatum = ausJD(2451545.0, true);
    ASSERT_EQ(doc.zeitZone, 1);
    // Local 2451546.5 in zone 2 is universal 2451546.5 - 2/24. The start, universal 2451545.0 -
    // 1/24, becomes local 2451545.0 + 1/24 in zone 2. laufzeit is the universal difference: 1.5
    // days less one hour, 1.5*86400 - 3600 s.
    doc.zeitSetzen(ausJD(2451546.5, true), 2);
    EXPECT_DOUBLE_EQ(doc.startDatum.jd, 2451545.0 + 1.0 / 24);
    EXPECT_NEAR(doc.laufzeit, 1.5 * 86400 - 3600, 1e-4);
    EXPECT_DOUBLE_EQ(doc.lokalDatum.jd, 2451546.5);
    EXPECT_DOUBLE_EQ(doc.weltDatum.jd, 2451546.5 - 2.0 / 24);
    EXPECT_TRUE(doc.weltDatum.gregorianisch);
}
