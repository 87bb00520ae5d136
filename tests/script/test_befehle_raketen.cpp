// Rocket commands and "WeiterNach".
#include <gtest/gtest.h>

#include <cmath>

#include "model/Konstanten.h"
#include "test_befehle_hilfen.h"

namespace umw {
namespace {

using test::Befehle;
using test::obereGrenze;
using test::untereGrenze;

// Two bodies "Schiff" (1000 kg) and "Mond", and "Rakete" already given for "Schiff" when asked.
void flotte(Befehle& b, bool rakete) {
    // The last value of each "Planet" is its mass, 1000 for "Schiff", which the fuel checks later
    // compare against. A failing ASSERT here returns only from this helper, and the calling test
    // goes on.
    ASSERT_EQ(b.meldung("Planet, Schiff, 1e7, 0, 0, 0, 7000, 0, 1000; Planet, Mond, 4e8, 0, 0, 0, 1000, 0, 7e22;"
                        "Planet, Erde, 0, 0, 0, 0, 0, 0, 6e24;"),
              "");
    if (rakete) {
        // Cartesian rocket with direction (1, 0, 0), thrust 3000 and fuel 100. The tests that
        // start from this rocket check exactly these values to see that a refused command left it
        // unchanged.
        ASSERT_EQ(b.meldung("Rakete, Schiff, 1, 0, 0, 3000, 100;"), "");
    }
}

// Gives every body its running copy, as a prepared run does.
void kopienAnlegen(Befehle& b) {
    // Each copy is owned by "kopien". The body's "kopie" pointer is taken from the newest element
    // right after it is added, so it names the copy of this very body and not a vector slot.
    for (auto& k : b.doc.koerper) {
        b.doc.kopien.push_back(massekoerper::kopieFuerThread(*k));
        k->kopie = b.doc.kopien.back().get();
    }
}

// Counting the body name, cartesian "Rakete" takes six parameters (direction x, y, z, then thrust
// and fuel), and polar takes five (two angles, then thrust and fuel). The table shows the limits.
// A direction shorter than 1e-10 or with a component above 1e10 is refused. Cartesian thrust and
// fuel must be at least 1e-10. Fuel must stay below the total mass: 1000 is refused, 999.9 is
// taken. Polar thrust may be negative down to -1e10. The first polar angle may not exceed 360.
TEST(BefehlRakete, MeldungenInBeidenModi) {
    struct Fall {
        bool karthesisch;
        const char* skript;
        std::string meldung;
    };
    const Fall faelle[] = {
        {true, "Rakete, Schiff, 0, 0, 5, 3000, 100;", ""},
        {true, "Rakete, Schiff, 0, 0, 5, 3000;", "6 Parameter werden erwartet"},
        {false, "Rakete, Schiff, 0, 0, 5;", "5 Parameter werden erwartet"},
        // The body is looked up before the exact count is checked.
        {true, "Rakete, Boot, 0, 0, 5, 3000, 100, 7;", "unbekannter Planet"},
        {true, "Rakete, Schiff, 0, 0, 5, 3000, 100, 7;", "6 Parameter werden erwartet"},
        {false, "Rakete, Schiff, 0, 0, 5, 3000, 100;", "5 Parameter werden erwartet"},
        {false, "Rakete, Boot, 0, 0, 5, 3000;", "unbekannter Planet"},
        {true, "Rakete, schiff, 0, 0, 5, 3000, 100;", "unbekannter Planet"},
        {true, "Rakete, Schiff, 0, 0, 0, 3000, 100;", "Richtungsvektor kleiner als 1e-10"},
        {true, "Rakete, Schiff, 0, 0, 1e-11, 3000, 100;", "Richtungsvektor kleiner als 1e-10"},
        {true, "Rakete, Schiff, 0, 0, 2e10, 3000, 100;", obereGrenze("1E+10")},
        {true, "Rakete, Schiff, 1, 0, 0, 0, 100;", untereGrenze("1E-10")},
        {true, "Rakete, Schiff, 1, 0, 0, 3000, 0;", untereGrenze("1E-10")},
        {true, "Rakete, Schiff, 1, 0, 0, 3000, 1000;", "Treibstoffmasse größer oder gleich der Gesamtmasse"},
        {true, "Rakete, Schiff, 1, 0, 0, 3000, 999.9;", ""},
        {false, "Rakete, Schiff, 10, 20, -5000, -10;", ""},
        {false, "Rakete, Schiff, 10, 20, 3000, 1000;", "Treibstoffmasse größer oder gleich der Gesamtmasse"},
        {false, "Rakete, Schiff, 10, 20, -2e10, 1;", untereGrenze("-1E+10")},
        {false, "Rakete, Schiff, 361, 20, 1, 1;", obereGrenze("360")},
    };
    // A fresh "Befehle" per row, so an accepted row cannot leave a rocket behind for the next one.
    for (const Fall& f : faelle) {
        Befehle b;
        flotte(b, false);
        b.doc.karthesisch = f.karthesisch;
        const auto fehler = b.meldungen(f.skript);
        // The values are read twice, but an error is reported once.
        ASSERT_LE(fehler.size(), 1u) << f.skript;
        EXPECT_EQ(fehler.empty() ? "" : fehler[0], f.meldung) << f.skript;
        const massekoerper* s = b.koerper("Schiff");
        // Both flags are set exactly when the command is accepted. Any message must leave the body
        // a plain body with the engine off.
        EXPECT_EQ(s->istRakete, f.meldung.empty()) << f.skript;
        EXPECT_EQ(s->motorAn, f.meldung.empty()) << f.skript;
        if (!f.meldung.empty()) {
            // A refused command stores nothing.
            EXPECT_EQ(s->schub, 0) << f.skript;
            EXPECT_EQ(s->treibstoff, 0) << f.skript;
            EXPECT_EQ(s->schubZ, 0) << f.skript;
        }
    }
}

TEST(BefehlRakete, RichtungEinheitsvektorUndMotorWerte) {
    Befehle b;
    flotte(b, false);
    // "RaketenMotor" comes first because its exhaust velocity, 4500, is taken into the rocket when
    // the rocket is made. The direction (0, 0, 5) is stored as the unit vector (0, 0, 1), and a
    // new rocket starts in control mode 0.
    ASSERT_EQ(b.meldung("RaketenMotor, 4500; Rakete, Schiff, 0, 0, 5, 2000, 300;"), "");
    const massekoerper* s = b.koerper("Schiff");
    EXPECT_EQ(s->schubX, 0);
    EXPECT_EQ(s->schubY, 0);
    EXPECT_EQ(s->schubZ, 1);
    EXPECT_EQ(s->schub, 2000);
    EXPECT_EQ(s->treibstoff, 300);
    EXPECT_EQ(s->gasGeschwindigkeit, 4500);
    EXPECT_EQ(s->steuerModus, 0);
    EXPECT_EQ(s->masse, 1000);  // the fuel is part of the mass

    b.doc.karthesisch = false;
    // Polar angles 90 and 60 give (0, 0.5, √0.75), which is cos 60·cos 90, cos 60·sin 90, sin 60:
    // a unit vector again. Calling "Rakete" on a body that is already a rocket overwrites its
    // thrust, here with the negative polar value -10.
    ASSERT_EQ(b.meldung("Rakete, Schiff, 90, 60, -10, 5;"), "");
    EXPECT_NEAR(s->schubX, 0, 1e-15);
    EXPECT_NEAR(s->schubY, 0.5, 1e-15);
    EXPECT_NEAR(s->schubZ, std::sqrt(0.75), 1e-15);
    EXPECT_EQ(s->schub, -10);

    // The exhaust velocity is a velocity: scaled by the unit, with scaled bounds.
    b.kontext.geschwFaktor = 1000;
    // The printed bounds are the bounds in m/s divided by the factor 1000 (300000·1000 = 3e8,
    // 0.001·1000 = 1). An accepted 3.5 is stored as 3500.
    EXPECT_EQ(b.meldung("RaketenMotor, 4e5;"), obereGrenze("300000"));
    EXPECT_EQ(b.meldung("RaketenMotor, 0.0009;"), untereGrenze("0.001"));
    EXPECT_EQ(b.meldung("RaketenMotor, 3.5;"), "");
    EXPECT_EQ(b.doc.motorGasGeschwindigkeit, 3500);
    EXPECT_EQ(s->gasGeschwindigkeit, 4500);  // rockets made earlier keep theirs
}

TEST(BefehlRakete, AbgelehnterBefehlLaesstLaufendenMotorUnveraendert) {
    Befehle b;
    flotte(b, true);
    // Both refusals come from checks seen in the table: a zero direction, and fuel 5000 against
    // mass 1000. They must leave the thrust, fuel and running engine set by "flotte" untouched.
    EXPECT_EQ(b.meldung("Rakete, Schiff, 0, 0, 0, 50, 5;"), "Richtungsvektor kleiner als 1e-10");
    EXPECT_EQ(b.meldung("Rakete, Schiff, 0, 1, 0, 50, 5000;"), "Treibstoffmasse größer oder gleich der Gesamtmasse");
    const massekoerper* s = b.koerper("Schiff");
    EXPECT_EQ(s->schubX, 1);
    EXPECT_EQ(s->schub, 3000);
    EXPECT_EQ(s->treibstoff, 100);
    EXPECT_TRUE(s->motorAn);
}

// The messages show the order of the checks. Named target and swing-by bodies are looked up first,
// then the rocket, then whether "Rakete" was called for it, then identical bodies, and the numeric
// bounds last. "Mond" and "Erde" exist but are not rockets.
TEST(BefehlRaketenSteuerung, MeldungenInDerReihenfolgeDerSuche) {
    struct Fall {
        const char* skript;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"RaketeAus, Boot;", "unbekannte Rakete"},
        {"RaketeAus, Mond;", "Befehl Rakete vorher nicht aufgerufen"},
        {"RaketeAus, Schiff, 1;", "1 Parameter wird erwartet"},
        {"RaketeVorn, Boot, 10;", "unbekannte Rakete"},
        {"RaketeVorn, Mond, 10;", "Befehl Rakete vorher nicht aufgerufen"},
        {"RaketeVorn, Schiff, 2e15;", obereGrenze("1E+15")},
        {"RaketeSteuerung, Boot, Venus, 10;", "unbekannter Zielplanet"},
        {"RaketeSteuerung, Boot, Mond, 10;", "unbekannte Rakete"},
        {"RaketeSteuerung, Erde, Mond, 10;", "Befehl Rakete vorher nicht aufgerufen"},
        {"RaketeSteuerung, Schiff, Schiff, 10;", "Rakete und Zielplanet sind identisch"},
        {"SwingBy, Boot, Venus, Mars, 10, 1;", "unbekannter Zielplanet"},
        {"SwingBy, Boot, Venus, Mond, 10, 1;", "unbekannter SwingByplanet"},
        {"SwingBy, Boot, Erde, Mond, 10, 1;", "unbekannte Rakete"},
        {"SwingBy, Erde, Erde, Mond, 10, 1;", "Befehl Rakete vorher nicht aufgerufen"},
        {"SwingBy, Schiff, Mond, Mond, 10, 1;", "mindestens 2 Massekörper sind identisch"},
        {"SwingBy, Schiff, Schiff, Mond, 10, 1;", "mindestens 2 Massekörper sind identisch"},
        {"SwingBy, Schiff, Mond, Schiff, 10, 1;", "mindestens 2 Massekörper sind identisch"},
        {"SwingBy, Schiff, Mond, Erde, 361, 1;", obereGrenze("360")},
    };
    for (const Fall& f : faelle) {
        Befehle b;
        flotte(b, true);
        // The engine is switched off first, so the checks below show that no refused command
        // switched it on or set a mode or target.
        b.koerper("Schiff")->motorAn = false;
        EXPECT_EQ(b.meldung(f.skript), f.meldung) << f.skript;
        const massekoerper* s = b.koerper("Schiff");
        EXPECT_FALSE(s->motorAn) << f.skript;
        EXPECT_EQ(s->steuerModus, 0) << f.skript;
        EXPECT_EQ(s->zielKoerper, nullptr) << f.skript;
    }
}

TEST(BefehlRaketenSteuerung, SetztModusSchubUndZiele) {
    Befehle b;
    flotte(b, true);
    massekoerper* s = b.koerper("Schiff");
    // "RaketeAus" only stops the engine; the body stays a rocket.
    ASSERT_EQ(b.meldung("RaketeAus, Schiff;"), "");
    EXPECT_FALSE(s->motorAn);
    EXPECT_TRUE(s->istRakete);

    // "RaketeVorn" stores the magnitude of the thrust, 200 from -200. It selects mode 4 for a
    // nonzero thrust and mode 1 for zero.
    ASSERT_EQ(b.meldung("RaketeVorn, Schiff, -200;"), "");
    EXPECT_TRUE(s->motorAn);
    EXPECT_EQ(s->schub, 200);
    EXPECT_EQ(s->steuerModus, 4);
    ASSERT_EQ(b.meldung("RaketeVorn, Schiff, 0;"), "");
    EXPECT_EQ(s->steuerModus, 1);

    ASSERT_EQ(b.meldung("RaketeSteuerung, Schiff, Mond, -50;"), "");
    EXPECT_EQ(s->steuerModus, 2);
    EXPECT_EQ(s->schub, -50);  // the sign is kept here
    EXPECT_EQ(s->zielKoerper, b.koerper("Mond"));

    // The parameters are rocket, swing-by body, target, angle and thrust. The result is mode 3,
    // thrust 75 as given and angle -12.5. No control command touches the fuel.
    ASSERT_EQ(b.meldung("SwingBy, Schiff, Mond, Erde, -12.5, 75;"), "");
    EXPECT_EQ(s->steuerModus, 3);
    EXPECT_EQ(s->schub, 75);
    EXPECT_EQ(s->swingByWinkel, -12.5);
    EXPECT_EQ(s->swingByKoerper, b.koerper("Mond"));
    EXPECT_EQ(s->zielKoerper, b.koerper("Erde"));
    EXPECT_EQ(s->treibstoff, 100);
}

// With a running copy present, the commands write into the copy, so all checks read the copy
// rather than the master.
TEST(BefehlRaketenSteuerung, SchreibtInDieLaufendeKopie) {
    Befehle b;
    flotte(b, true);
    kopienAnlegen(b);
    massekoerper* s = b.koerper("Schiff");
    massekoerper* kopie = s->kopie;
    // The integration has burnt fuel and turned the thrust meanwhile; the commands must not undo it.
    kopie->treibstoff = 40;
    // 940 is 1000 minus the 60 burnt, matching the fuel drop from 100 to 40. The last line checks
    // that this mass survives all later commands.
    kopie->masse = 940;
    kopie->schubX = 0.6;

    ASSERT_EQ(b.meldung("RaketeAus, Schiff;"), "");
    EXPECT_FALSE(kopie->motorAn);
    EXPECT_EQ(kopie->treibstoff, 40);
    EXPECT_EQ(kopie->schubX, 0.6);

    ASSERT_EQ(b.meldung("RaketeVorn, Schiff, -20;"), "");
    EXPECT_TRUE(kopie->motorAn);
    EXPECT_EQ(kopie->schub, 20);
    EXPECT_EQ(kopie->steuerModus, 4);

    ASSERT_EQ(b.meldung("SwingBy, Schiff, Mond, Erde, 5, 9;"), "");
    // The same references as the master: the engine step reaches their copies itself.
    EXPECT_EQ(kopie->swingByKoerper, b.koerper("Mond"));
    EXPECT_EQ(kopie->zielKoerper, b.koerper("Erde"));
    EXPECT_EQ(kopie->swingByWinkel, 5);
    EXPECT_EQ(kopie->steuerModus, 3);

    // The new rocket on "Mond" is written to the copy of "Mond", with the exhaust velocity from
    // the "RaketenMotor" just before it. The copy of "Schiff" is left alone.
    ASSERT_EQ(b.meldung("RaketenMotor, 2500; Rakete, Mond, 0, 1, 0, 10, 1;"), "");
    const massekoerper* mond = b.koerper("Mond")->kopie;
    EXPECT_TRUE(mond->istRakete);
    EXPECT_TRUE(mond->motorAn);
    EXPECT_EQ(mond->schubY, 1);
    EXPECT_EQ(mond->gasGeschwindigkeit, 2500);
    EXPECT_EQ(mond->treibstoff, 1);
    EXPECT_EQ(kopie->masse, 940);
}

// "ausfuehren" stops right after "WeiterNach", so no body exists yet and 3600 is the time to run
// to. Each "weiter" runs on to the next stop. The second "WeiterNach" adds its 1800, so both the
// stop time and the sum reach 5400.
TEST(BefehlWeiterNach, SpannenSummierenSich) {
    Befehle b;
    const auto fehler =
        b.ausfuehren("WeiterNach, 3600; Planet, A, 0,0,0, 0,0,0, 1; WeiterNach, 1800; Planet, B, 0,0,0, 0,0,0, 1;");
    EXPECT_TRUE(fehler.empty());
    // The batch ends after the command.
    EXPECT_EQ(b.doc.koerper.size(), 0u);
    EXPECT_EQ(b.doc.weiterZeit, 3600);
    b.weiter();
    EXPECT_EQ(b.doc.koerper.size(), 1u);
    EXPECT_EQ(b.doc.weiterZeit, 5400);
    EXPECT_EQ(b.doc.weiterSumme, 5400);
    b.weiter();
    EXPECT_EQ(b.doc.koerper.size(), 2u);

    Befehle c;
    // With a time factor of 60, "WeiterNach, 2" means 120 s, and 0 is accepted and adds nothing.
    // The upper bound 1.66667E+18 is 1e20 / 60, so 2e19 is refused. The refused values leave the
    // sum at 120.
    c.kontext.zeitFaktor = 60;
    EXPECT_EQ(c.meldung("WeiterNach, 2;"), "");
    EXPECT_EQ(c.doc.weiterZeit, 120);
    EXPECT_EQ(c.meldung("WeiterNach, 0;"), "");
    EXPECT_EQ(c.doc.weiterZeit, 120);
    EXPECT_EQ(c.meldung("WeiterNach, -1;"), untereGrenze("0"));
    EXPECT_EQ(c.meldung("WeiterNach, 2e19;"), obereGrenze("1.66667E+18"));
    EXPECT_EQ(c.doc.weiterSumme, 120);
    // A refused "WeiterNach" does not end the batch.
    ASSERT_EQ(c.meldungen("WeiterNach, x; Planet, A, 0,0,0, 0,0,0, 1;").size(), 1u);
    EXPECT_EQ(c.doc.koerper.size(), 1u);
}

}  // namespace
}  // namespace umw
