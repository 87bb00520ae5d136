// Setting and coordinate-mode commands: effect, bounds, messages, and what a failing command leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UebersetzerHilfen.h"
#include "astro/Kalender.h"
#include "sim/Bahnen.h"

using namespace umw;
using namespace umw::test;

namespace {

using Vorher = std::function<void(CumlaufrechenwerkDoc&)>;
using Pruefen = std::function<void(const Skript&)>;

// One script to translate, with the messages it must give in order, an optional check of the
// result, and an optional setup. The setup runs on the document before the script, for example to
// create bodies the script names.
struct Fall {
    const char* text;
    std::vector<std::string> meldungen;
    Pruefen pruefen;
    Vorher vorher = {};
};

// The wording, including the two spaces before the bound, must match the message character for
// character. The bound is passed as the message prints it.
std::string unten(const char* grenze) {
    return std::string("Parameter muß größer oder gleich der unteren Grenze  ") + grenze + " sein";
}
std::string oben(const char* grenze) {
    return std::string("Parameter muß kleiner oder gleich der oberen Grenze  ") + grenze + " sein";
}

// Each case gets a new "Skript". "uebersetzen" is expected to return true even when commands are
// refused, so refusals are checked only through the message list.
void alleFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Skript s;
        EXPECT_TRUE(s.uebersetzen(f.text, f.vorher));
        EXPECT_EQ(s.meldungen(), f.meldungen);
        if (f.pruefen) f.pruefen(s);
    }
}

}  // namespace

// Each printed bound is the limit in seconds divided by the time factor, so units move the bounds
// as well as the values. With factor 3, for example, the lower step bound 1e-5 s prints as
// 3.33333E-06. The value 3.333333333333333e-6 passes and is stored as 1e-5 s, while
// 3.33333333333e-6 lies below the bound and is refused.
TEST(Einstellungen, EinheitenSkalierenSpaetereZeitenUndIhreGrenzen) {
    // A refused "ZeitIntervall" keeps the previous step of 1 s. A zero time factor gives 1e-5 / 0,
    // an infinite lower bound, so even 1 is refused.
    alleFaelle({
        {"Einheiten, Tag, 86400, AE, 149597870691, km/s, 1000; ZeitIntervall, 1;",
         {},
         [](const Skript& s) {
             // One day is 86400 s, so a step of 1 in the new unit is stored as 86400 s. The
             // factors reach the translator's context as well as the document.
             EXPECT_EQ(s.doc.schrittweite, 86400);
             EXPECT_EQ(s.doc.zeitEinheit, 86400);
             EXPECT_EQ(s.doc.laengenEinheit, 149597870691);
             EXPECT_EQ(s.doc.geschwEinheit, 1000);
             EXPECT_EQ(s.doc.zeitEinheitName, "Tag");
             EXPECT_EQ(s.doc.laengenEinheitName, "AE");
             EXPECT_EQ(s.doc.geschwEinheitName, "km/s");
             EXPECT_EQ(s.ue.kontext().zeitFaktor, 86400);
             EXPECT_EQ(s.ue.kontext().laengenFaktor, 149597870691);
             EXPECT_EQ(s.ue.kontext().geschwFaktor, 1000);
         }},
        // The bound is given as written: 1e8 s / 86400 in six significant digits.
        {"Einheiten, Tag, 86400, m, 1, m/s, 1; ZeitIntervall, 2000;",
         {oben("1157.41")},
         [](const Skript& s) { EXPECT_EQ(s.doc.schrittweite, 1); }},
        // Commands before "Einheiten" keep their units.
        {"ZeitIntervall, 5; Einheiten, min, 60, m, 1, m/s, 1; Pause, 2;",
         {},
         [](const Skript& s) {
             // The step 5 was read in seconds before "Einheiten". The pause 2 after it is read in
             // minutes, giving 120 s.
             EXPECT_EQ(s.doc.schrittweite, 5);
             EXPECT_EQ(s.doc.pauseZeit, 120);
         }},
        // A faulty factor changes nothing, not even the names.
        {"Einheiten, Tag, 86400, m, 2e15, m/s, 1;",
         {oben("1E+15")},
         [](const Skript& s) {
             // The time factor 86400 came before the refused length factor. Even so, the time unit
             // and its name stay at 1 and "s", so the three factors are taken all together or not
             // at all.
             EXPECT_EQ(s.doc.zeitEinheit, 1);
             EXPECT_EQ(s.doc.zeitEinheitName, "s");
             EXPECT_EQ(s.ue.kontext().zeitFaktor, 1);
         }},
        {"Einheiten, s, 1, m, 1, m/s, -2e10;", {unten("-1E+10")}, {}},
        // A negative factor turns the scaled bounds round: every value is refused.
        {"Einheiten, s, -1, m, 1, m/s, 1; ZeitIntervall, 5; ZeitIntervall, -5; ZeitIntervall, -1e-5;",
         {oben("-1E+08"), unten("-1E-05"), oben("-1E+08")},
         [](const Skript& s) {
             // Factor -1 turns the step bounds into -1e8 as the upper and -1e-5 as the lower
             // limit. 5 is above -1e8, -5 is below -1e-5, and -1e-5 is again above -1e8. All three
             // are refused and the step stays 1, while the factor -1 itself is kept.
             EXPECT_EQ(s.doc.schrittweite, 1);
             EXPECT_EQ(s.doc.zeitEinheit, -1);
         }},
        // A bound divided by the factor may miss the value written for it by rounding: the bound
        // itself is accepted (1e-5 s / 1e15 is 1.0000000000000001e-20 in doubles); just below not.
        {"Einheiten, s, 1e15, m, 1, m/s, 1; ZeitIntervall, 1e-20;",
         {},
         [](const Skript& s) { EXPECT_DOUBLE_EQ(s.doc.schrittweite, 1e-5); }},
        {"Einheiten, s, 3, m, 1, m/s, 1; ZeitIntervall, 3.333333333333333e-6; ZeitIntervall, 3.33333333333e-6;",
         {unten("3.33333E-06")},
         [](const Skript& s) { EXPECT_DOUBLE_EQ(s.doc.schrittweite, 1e-5); }},
        // A zero factor is accepted; the scaled bounds become infinite.
        {"Einheiten, s, 0, m, 1, m/s, 1; ZeitIntervall, 1;",
         {unten("INF")},
         [](const Skript& s) { EXPECT_EQ(s.doc.zeitEinheit, 0); }},
    });
}

// "Relativ" sets the relative body in the context; "Absolut" or an unknown name clears it.
// "Pos1Pos2" is scaled by the time factor (2 h becomes 7200 s). It accepts 0, has bounds 0 and
// 1e10, and a refused value keeps the previous 60.
TEST(Einstellungen, KoordinatenModusUndRelativkoerper) {
    massekoerper* erde = nullptr;
    // Creates "Erde" in the document before translation and keeps its address, so the check can
    // compare it with the relative body. Cases without this setup have no "Erde".
    const Vorher mitErde = [&](CumlaufrechenwerkDoc& d) { erde = &koerperAnlegen(d, "Erde", 6e24, 0); };
    alleFaelle({
        {"Polar;", {}, [](const Skript& s) { EXPECT_FALSE(s.doc.karthesisch); }},
        {"Polar; Karthesisch;", {}, [](const Skript& s) { EXPECT_TRUE(s.doc.karthesisch); }},
        {"Relativ, Erde;", {}, [&](const Skript& s) { EXPECT_EQ(s.ue.kontext().relativKoerper, erde); }, mitErde},
        // An unknown name clears the relative body as "Absolut" does; names are case-sensitive.
        {"Relativ, Erde; Relativ, erde;",
         {"unbekannter Relativplanet"},
         [](const Skript& s) { EXPECT_EQ(s.ue.kontext().relativKoerper, nullptr); },
         mitErde},
        {"Relativ, Erde; Absolut;",
         {},
         [](const Skript& s) { EXPECT_EQ(s.ue.kontext().relativKoerper, nullptr); },
         mitErde},
        {"Relativ, Erde;", {"unbekannter Relativplanet"}, {}},
        {"Einheiten, h, 3600, m, 1, m/s, 1; Pos1Pos2, 2;",
         {},
         [](const Skript& s) { EXPECT_EQ(s.ue.kontext().pos1Pos2, 7200); }},
        {"Pos1Pos2, 60; Pos1Pos2, 0;", {}, [](const Skript& s) { EXPECT_EQ(s.ue.kontext().pos1Pos2, 0); }},
        {"Pos1Pos2, 60; Pos1Pos2, -1; Pos1Pos2, 2e10;",
         {unten("0"), oben("1E+10")},
         [](const Skript& s) { EXPECT_EQ(s.ue.kontext().pos1Pos2, 60); }},
    });
}

// The defaults seen after refusals are step 1 s, "ZwischenRechnungen" 100, time zone 1,
// "Ephemeride" 5000 / 1000 / 100 and pause KEINE_ZEIT. The step lies between 1e-5 and 1e8 s.
// "ZwischenRechnungen" must be a whole number of at least 1. The zone runs from -12 to 23.
// "RungeKutta4" and "Euler" select methods 2 and 1.
TEST(Einstellungen, LaufUndAnzeigeeinstellungen) {
    // In the last case the run has already reached 3600 s, so "Pause, 100" is below the bound.
    // After switching to hours the bound prints as 1: 0.5 is refused and 2 becomes 7200 s.
    alleFaelle({
        {"ZeitIntervall, 1e8;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.schrittweite, 1e8); }},
        {"ZeitIntervall, 1e-6;", {unten("1E-05")}, {}},
        {"ZwischenRechnungen, 100000;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.spurIntervall, 100000); }},
        {"ZwischenRechnungen, 0; ZwischenRechnungen, 2.5;",
         {unten("1"), "Parameter ist keine Ganzzahl"},
         [](const Skript& s) { EXPECT_EQ(s.doc.spurIntervall, 100); }},
        {"RungeKutta4;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.verfahren, 2); }},
        {"RungeKutta4; Euler;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.verfahren, 1); }},
        {"ZeitZone, 23;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.zeitZone, 23); }},
        {"ZeitZone, -5;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.zeitZone, -5); }},
        {"ZeitZone, 24; ZeitZone, -13;",
         {oben("23"), unten("-12")},
         [](const Skript& s) { EXPECT_EQ(s.doc.zeitZone, 1); }},
        {"Ephemeride, 10, 50, 20;",
         {},
         [](const Skript& s) {
             // "Ephemeride" takes points per run, step, and steps per point, in this order. Only
             // the step is a time and scaled by the unit (2 min becomes 120 s below).
             EXPECT_EQ(s.doc.punkteJeLauf, 10);
             EXPECT_EQ(s.doc.rechenschritt, 50);
             EXPECT_EQ(s.doc.rechenschritteJePunkt, 20);
         }},
        {"Einheiten, min, 60, m, 1, m/s, 1; Ephemeride, 10, 2, 20;",
         {},
         [](const Skript& s) { EXPECT_EQ(s.doc.rechenschritt, 120); }},
        // One faulty parameter: none of the three is taken.
        {"Ephemeride, 10, 50, 0; Ephemeride, 4, 50, 20; Ephemeride, 10, 0.0001, 20;",
         {unten("1"), unten("5"), unten("0.001")},
         [](const Skript& s) {
             // The three calls break, in order, steps per point ≥ 1, points per run ≥ 5 and step ≥
             // 0.001. These expected values are the defaults.
             EXPECT_EQ(s.doc.punkteJeLauf, 5000);
             EXPECT_EQ(s.doc.rechenschritt, 1000);
             EXPECT_EQ(s.doc.rechenschritteJePunkt, 100);
         }},
        {"Pause, 100;", {}, [](const Skript& s) { EXPECT_EQ(s.doc.pauseZeit, 100); }},
        {"Pause, -1; Pause, 1e21;",
         {unten("0"), oben("1E+20")},
         [](const Skript& s) { EXPECT_EQ(s.doc.pauseZeit, KEINE_ZEIT); }},
        // The lower bound is the time already reached, in script units.
        {"Pause, 100; Einheiten, h, 3600, m, 1, m/s, 1; Pause, 0.5; Pause, 2;",
         {unten("3600"), unten("1")},
         [](const Skript& s) { EXPECT_EQ(s.doc.pauseZeit, 7200); },
         [](CumlaufrechenwerkDoc& d) { d.laufzeit = 3600; }},
    });
}

// autoStart is 0 without the command, 1 for "Echtzeit" and 2 for "Animation". A later valid
// command overwrites an earlier one. A word in other letter case, or a number, is refused and
// keeps what was there.
TEST(Einstellungen, DateiAutoStartZaehltDerLetzteGueltige) {
    struct Fall {
        const char* text;
        int autoStart;
        int fehler;
    };
    const Fall faelle[] = {
        {"Euler;", 0, 0},
        {"DateiAutoStart, Echtzeit;", 1, 0},
        {"DateiAutoStart, Echtzeit; DateiAutoStart, Animation;", 2, 0},
        {"DateiAutoStart, Animation; DateiAutoStart, echtzeit;", 2, 1},
        {"DateiAutoStart, 1;", 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Skript s;
        EXPECT_TRUE(s.uebersetzen(f.text));
        EXPECT_EQ(s.autoStart, f.autoStart);
        // Builds a list of f.fehler copies of the message, here either none or one.
        EXPECT_EQ(s.meldungen(),
                  std::vector<std::string>(f.fehler, "Parameter kann nur den Wert 'Echtzeit' oder 'Animation' haben"));
    }
}

// The accuracy codes are "genau" 0, "Sekunde" 1 and "Minute" 2. The later calls reuse the same
// "Skript", and "e" refers into its document, so it shows the latest settings.
TEST(Einstellungen, KoordinatenGeltenWortFuerWort) {
    Skript s;
    s.uebersetzen("Koordinaten, heliozentrisch, Ekliptik, aktuellDatum, karthesisch, dezimal, Minute;");
    EXPECT_TRUE(s.meldungen().empty());
    const ListenEinstellungen& e = s.doc.listenEinstellungen;
    EXPECT_FALSE(e.geozentrisch);
    EXPECT_TRUE(e.ekliptikal);
    EXPECT_TRUE(e.datumsAequinoktium);
    EXPECT_TRUE(e.karthesisch);
    EXPECT_FALSE(e.sexagesimal);
    EXPECT_EQ(e.genauigkeit, 2);
    s.uebersetzen("Koordinaten, geozentrisch, Äquatorebene, Jahr2000, polar, sexagesimal, genau;");
    EXPECT_TRUE(s.meldungen().empty());
    EXPECT_TRUE(e.geozentrisch);
    EXPECT_FALSE(e.ekliptikal);
    EXPECT_FALSE(e.datumsAequinoktium);
    EXPECT_FALSE(e.karthesisch);
    EXPECT_TRUE(e.sexagesimal);
    EXPECT_EQ(e.genauigkeit, 0);
    s.uebersetzen("Koordinaten, geozentrisch, Äquatorebene, Jahr2000, polar, sexagesimal, Sekunde;");
    EXPECT_EQ(e.genauigkeit, 1);

    // A wrong word stops at its place; the words before it are already applied.
    const char* meldungen[] = {
        "nur heliozentrisch oder geozentrisch erlaubt", "nur Äquatorebene oder Ekliptik erlaubt",
        "nur Jahr2000 oder aktuellDatum erlaubt",       "nur karthesisch oder polar erlaubt",
        "nur dezimal oder sexagesimal erlaubt",         "nur genau, Minute oder Sekunde erlaubt",
    };
    const char* gut[] = {"heliozentrisch", "Ekliptik", "aktuellDatum", "karthesisch", "dezimal", "Minute"};
    const char* falsch[] = {"Geozentrisch", "ekliptik", "Jahr 2000", "Polar", "Sexagesimal", "sekunde"};
    // Row n puts the wrong spelling at place n and correct words everywhere else.
    for (int n = 0; n < 6; ++n) {
        std::string text = "Koordinaten";
        for (int i = 0; i < 6; ++i) text += std::string(", ") + (i == n ? falsch[i] : gut[i]);
        SCOPED_TRACE(text);
        Skript t;
        t.uebersetzen(text + ";");
        EXPECT_EQ(t.meldungen(), std::vector<std::string>{meldungen[n]});
        const ListenEinstellungen& l = t.doc.listenEinstellungen;
        // A default-constructed set supplies the values for places that were never reached.
        const ListenEinstellungen vorgabe;
        // Words before place n are applied; the wrong one and those after it are not.
        // "heliozentrisch" gives false, "Ekliptik" true, and so on. The accuracy always keeps its
        // default, since "Minute" is last and is either the wrong word or never reached.
        EXPECT_EQ(l.geozentrisch, n > 0 ? false : vorgabe.geozentrisch);
        EXPECT_EQ(l.ekliptikal, n > 1 ? true : vorgabe.ekliptikal);
        EXPECT_EQ(l.datumsAequinoktium, n > 2 ? true : vorgabe.datumsAequinoktium);
        EXPECT_EQ(l.karthesisch, n > 3 ? true : vorgabe.karthesisch);
        EXPECT_EQ(l.sexagesimal, n > 4 ? false : vorgabe.sexagesimal);
        EXPECT_EQ(l.genauigkeit, vorgabe.genauigkeit);
    }
}

// In the Gregorian reform, 4 October 1582 (Julian) is followed by 15 October, JD 2299160 and
// 2299161 at noon. The ten days between are refused at any hour, and earlier dates count as
// Julian. The start date is local time, and with the default zone 1 the universal date lies one
// hour earlier.
TEST(Einstellungen, StartDatumUmDieKalenderreform) {
    struct Fall {
        const char* text;
        double jd;  // local; 0: refused
        bool gregorianisch;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"StartDatum, 4, 10, 1582, 12, 0, 0;", 2299160.0, false, nullptr},
        {"StartDatum, 15, 10, 1582, 12, 0, 0;", 2299161.0, true, nullptr},
        {"StartDatum, 10, 10, 1582, 12, 0, 0;", 0, false, "Datum existiert durch gregorianische Kalenderreform nicht"},
        {"StartDatum, 5, 10, 1582, 0, 0, 0;", 0, false, "Datum existiert durch gregorianische Kalenderreform nicht"},
        {"StartDatum, 14, 10, 1582, 23, 59, 59;", 0, false,
         "Datum existiert durch gregorianische Kalenderreform nicht"},
        {"StartDatum, 1, 1, 2000, 12, 0, 0;", 2451545.0, true, nullptr},
        // A day the month does not have runs on into the next.
        {"StartDatum, 31, 4, 2000, 6, 30, 15;", kalenderZuJD(2000, 5, 1 + (6 * 3600 + 30 * 60 + 15) / 86400.0, true),
         true, nullptr},
        {"StartDatum, 1, 1, -4700, 0, 0, 0;", kalenderZuJD(-4700, 1, 1, false), false, nullptr},
        {"StartDatum, 32, 1, 2000, 0, 0, 0;", 0, false, "Parameter muß kleiner oder gleich der oberen Grenze  31 sein"},
        {"StartDatum, 1, 13, 2000, 0, 0, 0;", 0, false, "Parameter muß kleiner oder gleich der oberen Grenze  12 sein"},
        {"StartDatum, 1, 1, -4701, 0, 0, 0;", 0, false,
         "Parameter muß größer oder gleich der unteren Grenze  -4700 sein"},
        {"StartDatum, 1, 1, 2000, 24, 0, 0;", 0, false, "Parameter muß kleiner oder gleich der oberen Grenze  23 sein"},
        {"StartDatum, 1, 1, 2000, 0, 0, 60;", 0, false, "Parameter muß kleiner oder gleich der oberen Grenze  59 sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Skript s;
        double vorher = 0;
        // The setup reads the date held before the script, so a refusal can be checked to leave it
        // unchanged.
        s.uebersetzen(f.text, [&](CumlaufrechenwerkDoc& d) { vorher = d.startDatum.jd; });
        if (f.meldung != nullptr) {
            EXPECT_EQ(s.meldungen(), std::vector<std::string>{f.meldung});
            EXPECT_EQ(s.doc.startDatum.jd, vorher);
            continue;
        }
        EXPECT_TRUE(s.meldungen().empty());
        // 1 January 2000 12:00 is JD 2451545.0. 31 April becomes 1 May plus 6:30:15 as a fraction
        // of the day.
        EXPECT_NEAR(s.doc.startDatum.jd, f.jd, 1e-9);
        EXPECT_EQ(s.doc.startDatum.gregorianisch, f.gregorianisch);
        EXPECT_NEAR(s.doc.weltDatum.jd, f.jd - 1 / 24.0, 1e-9);
    }
}

// Zone 3 is in force at "StartDatum", so both bodies get zone 3 and the universal JD 2451545 -
// 3/24. Mars moves by theory, while "Sonde" is integrated with vx 3000.
TEST(Einstellungen, StartDatumStelltDieKoerperUm) {
    massekoerper* mars = nullptr;
    massekoerper* sonde = nullptr;
    Skript s;
    s.uebersetzen("ZeitZone, 3; StartDatum, 1, 1, 2000, 12, 0, 0; ZeitZone, 5;", [&](CumlaufrechenwerkDoc& d) {
        mars = &koerperAnlegen(d, "Mars", 6e23, 24000, BEWEGUNG_THEORIE);
        mars->art = ART_MARS;
        sonde = &koerperAnlegen(d, "Sonde", 1000, 3000);
    });
    EXPECT_TRUE(s.meldungen().empty());
    // The zone of the date is the one in force at "StartDatum"; a later "ZeitZone" leaves the bodies alone.
    for (const massekoerper* k : {mars, sonde}) {
        SCOPED_TRACE(k->name);
        EXPECT_EQ(k->zeitZone, 3);
        EXPECT_NEAR(k->datum.jd, 2451545.0 - 3 / 24.0, 1e-9);
        EXPECT_TRUE(k->datum.gregorianisch);
    }
    // Theory bodies stand where the theory puts them at the universal instant, with the theory's
    // velocity there (as after their command); integrated ones keep their velocity.
    massekoerper bezug("Mars", 0, 0, 0, 0, 0, 0, 6e23, 1e6);
    bezug.art = ART_MARS;
    bezug.bewegungsArt = BEWEGUNG_THEORIE;
    ausTheorie(bezug, 2451545.0 - 3 / 24.0, 0);
    // Ensures the reference really moved far from the origin, so equal coordinates cannot both be
    // just zero; the velocity check below does the same.
    ASSERT_GT(std::fabs(bezug.x), 1e10);
    EXPECT_EQ(mars->x, bezug.x);
    EXPECT_EQ(mars->y, bezug.y);
    EXPECT_EQ(mars->z, bezug.z);
    EXPECT_EQ(mars->vx, bezug.vx);
    EXPECT_EQ(mars->vy, bezug.vy);
    EXPECT_GT(std::fabs(bezug.vx) + std::fabs(bezug.vy), 1000);
    EXPECT_EQ(sonde->vx, 3000);
    EXPECT_EQ(s.doc.zeitZone, 5);
}

// A minor planet or comet defined before "StartDatum" must stand where its elements put it at the new
// date, or the listing shows the old place and the first tick gives it the velocity of the jump.
TEST(Einstellungen, StartDatumStelltElementkoerperUm) {
    // Each body is translated twice, once with "StartDatum" before its element command and once
    // after it. The two results must agree within 1 in position and 1e-6 in velocity.
    const char* elemente[] = {
        "KleinPlanet, Ceres, 2.7653485, 0.07913825, 10.58682, 72.58981, 80.39320, 2454833.5, 9e20;",
        "Komet, Halley, 0.586, 0.967, 162.2, 111.3, 58.4, 2446470.5, 2e14;",
    };
    for (const char* befehl : elemente) {
        SCOPED_TRACE(befehl);
        Skript vorher, nachher;
        vorher.uebersetzen(std::string("ZeitZone, 0; StartDatum, 1, 1, 2010, 0, 0, 0;") + befehl);
        nachher.uebersetzen(std::string("ZeitZone, 0;") + befehl + "StartDatum, 1, 1, 2010, 0, 0, 0;");
        EXPECT_TRUE(vorher.meldungen().empty());
        EXPECT_TRUE(nachher.meldungen().empty());
        ASSERT_EQ(vorher.doc.elementKoerper.size(), 1u);
        ASSERT_EQ(nachher.doc.elementKoerper.size(), 1u);
        const massekoerper& soll = *vorher.doc.elementKoerper[0];
        const massekoerper& ist = *nachher.doc.elementKoerper[0];
        EXPECT_NEAR(ist.x, soll.x, 1);
        EXPECT_NEAR(ist.y, soll.y, 1);
        EXPECT_NEAR(ist.z, soll.z, 1);
        EXPECT_NEAR(ist.vx, soll.vx, 1e-6);
        EXPECT_NEAR(ist.vy, soll.vy, 1e-6);
        EXPECT_NEAR(ist.vz, soll.vz, 1e-6);
    }
}

// Worked case: masses 1 and 3 with vx 2 and -2 have momentum 2 - 6 = -4 over mass 4, a centre
// velocity of -1. Subtracting it gives 3 and -1. A single body keeps its 5, and with total mass 0
// there is no centre velocity, so nothing changes.
TEST(Einstellungen, ImpulsAusgleich) {
    struct Fall {
        std::vector<std::pair<double, double>> koerper;  // mass, vx
        std::vector<double> danach;                      // vx
    };
    const Fall faelle[] = {
        {{{1, 2}, {3, -2}}, {3, -1}},
        {{{2e30, 0}, {6e24, 30000}, {7e22, 31000}}, {}},  // checked by the total momentum below
        {{{2e30, 5}}, {5}},                               // one body alone: unchanged
        {{{0, 5}, {0, -7}}, {5, -7}},                     // massless: no centre of mass, unchanged
    };
    for (const Fall& f : faelle) {
        Skript s;
        s.uebersetzen("ImpulsAusgleich;", [&](CumlaufrechenwerkDoc& d) {
            int i = 0;
            for (const auto& [m, vx] : f.koerper) koerperAnlegen(d, "K" + std::to_string(i++), m, vx);
        });
        EXPECT_TRUE(s.meldungen().empty());
        double impuls = 0, masse = 0;
        for (std::size_t i = 0; i < s.doc.koerper.size(); ++i) {
            const massekoerper& k = *s.doc.koerper[i];
            if (!f.danach.empty()) {
                EXPECT_DOUBLE_EQ(k.vx, f.danach[i]);
            }
            EXPECT_EQ(k.vy, 0);
            impuls += k.masse * k.vx;
            masse += k.masse;
        }
        // Zero total momentum is checked only where a shift happens: two or more bodies with
        // positive mass. The three-body case has no per-body values and relies on this check
        // alone.
        if (s.doc.koerper.size() >= 2 && masse > 0) {
            EXPECT_NEAR(impuls / masse, 0, 1e-9);
        }
    }
}
