// The translator driver: batches, count check, error lines, summary, continuation and the document hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UebersetzerHilfen.h"
#include "script/parser/Meldungen.h"

using namespace umw;
using namespace umw::test;

namespace {

const std::string ELF = "           ";

std::string zusammenfassung(int gut, int schlecht) {
    return "===============" + std::to_string(gut) + " Befehl(e) ohne Fehler, " + std::to_string(schlecht) +
           " fehlerhafte(r) Befehl(e).=================";
}

// "WeiterNach" belongs to the rocket commands; the continuation tests need it.
bool weiterNachVorhanden() {
    Skript s;
    s.uebersetzen("WeiterNach, 10;");
    return s.doc.weiterZeit == 10;
}

}  // namespace

TEST(Uebersetzer, LeererEditorMeldetSemikolonUndKeinenText) {
    Skript s;
    EXPECT_FALSE(s.uebersetzen(""));
    EXPECT_FALSE(s.doc.uebersetzt);
    EXPECT_EQ(s.zeilen(), (std::vector<std::string>{"Zeile 0:   " + ELF + "Semikolon fehlt",
                                                    "Zeile 0:   " + ELF + "Kein Simulationstext vorhanden",
                                                    zusammenfassung(0, 2)}));
    EXPECT_EQ(s.ue.ohneFehler(), 0);
    EXPECT_EQ(s.ue.fehlerhaft(), 2);
    // Only a comment: the same.
    EXPECT_FALSE(s.uebersetzen("// nur ein Kommentar;\n"));
    EXPECT_EQ(s.meldungen(), (std::vector<std::string>{"Semikolon fehlt", "Kein Simulationstext vorhanden"}));
}

TEST(Uebersetzer, LauterFehlerUebersetztTrotzdem) {
    Skript s;
    const std::string text =
        "Euler, 1;\n"
        "Foo;\n"
        "  ZeitIntervall, 0;  // zu klein\n"
        ";\n"
        "Koordinaten, a, b, c, d, e, f;\n"
        "Absolut";
    EXPECT_TRUE(s.uebersetzen(text));
    EXPECT_TRUE(s.doc.uebersetzt);
    EXPECT_EQ(s.zeilen(),
              (std::vector<std::string>{
                  // Found while preprocessing, so listed first; it starts right after the last semicolon.
                  "Zeile 4:   Koordinaten, a, b, c, d, e, f;" + ELF + "Semikolon fehlt",
                  "Zeile 0:   Euler, 1;" + ELF + "0 Parameter werden erwartet",
                  "Zeile 1:   Foo;" + ELF + "kein gültiger Befehl",
                  "Zeile 2:     ZeitIntervall, 0;  // zu klein" + ELF +
                      "Parameter muß größer oder gleich der unteren Grenze  1E-05 sein",
                  "Zeile 3:   ;" + ELF + "kein Befehl gefunden",
                  "Zeile 4:   Koordinaten, a, b, c, d, e, f;" + ELF + "nur heliozentrisch oder geozentrisch erlaubt",
                  zusammenfassung(0, 6),
              }));
    // The records carry the ranges the editor colours: the count message covers the command word.
    const CError& euler = *s.ue.ausgabe()[1].fehler;
    EXPECT_EQ(euler, (CError{"0 Parameter werden erwartet", 0, 5, 0, 8}));
    const CError& zeit = *s.ue.ausgabe()[3].fehler;
    EXPECT_EQ(text.substr(zeit.parameterAnfang, zeit.parameterEnde - zeit.parameterAnfang), "0");
    EXPECT_FALSE(s.ue.ausgabe().back().fehler.has_value());
    EXPECT_EQ(s.doc.schrittweite, 1.0);
}

TEST(Uebersetzer, FehlerzeileIstDieZeileDesFehlerhaftenFeldes) {
    Skript s;
    // The command starts in line 1, its faulty field lies in line 3; UTF-8 and CR LF count as in the editor.
    const std::string text =
        "Polar;\r\nEphemeride, 10,\r\n  // Schritt größer als erlaubt\r\n  /*ü*/1e9, 5; Karthesisch;";
    EXPECT_TRUE(s.uebersetzen(text));
    ASSERT_EQ(s.zeilen().size(), 2u);
    EXPECT_EQ(s.zeilen()[0], "Zeile 3:     /*ü*/1e9, 5; Karthesisch;" + ELF +
                                 "Parameter muß kleiner oder gleich der oberen Grenze  1E+08 sein");
    EXPECT_EQ(s.zeilen()[1], zusammenfassung(2, 1));
    EXPECT_TRUE(s.doc.karthesisch);
}

TEST(Uebersetzer, AnzahlWirdVorDemLesenGeprueft) {
    struct Fall {
        const char* text;
        const char* meldung;  // nullptr: no error
    };
    const Fall faelle[] = {
        {"ZeitIntervall;", "1 Parameter wird erwartet"},
        {"ZeitIntervall, 1, 2;", "1 Parameter wird erwartet"},
        {"Absolut, x;", "keine Parameter erforderlich"},
        {"Euler, ;", "0 Parameter werden erwartet"},
        {"DateiAutoStart;", "1 Parameter werden erwartet"},
        {"Einheiten, s, 1, m, 1, m/s;", "6 Parameter werden erwartet"},
        {"Koordinaten, geozentrisch;", "6 Parameter werden erwartet"},
        // Two commands depend on the coordinate mode in force.
        {"KameraRichtung, a, 1, 2;", "4 Parameter werden erwartet"},
        {"Polar; KameraRichtung, a, 1, 2, 3;", "3 Parameter werden erwartet"},
        {"Polar; KameraRichtung, 10, 1, 2;", nullptr},
        {"Rakete, a, 1, 2, 3;", "6 Parameter werden erwartet"},
        {"Polar; Rakete, a, 1, 2, 3;", "5 Parameter werden erwartet"},
        // From five parameters on "Rakete" names its unknown body before it counts.
        {"Rakete, a, 1, 2, 3, 4;", "unbekannter Planet"},
        {"Polar; Rakete, a, 1, 2, 3, 4, 5;", "unbekannter Planet"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Skript s;
        EXPECT_TRUE(s.uebersetzen(f.text));
        if (f.meldung == nullptr) {
            EXPECT_TRUE(s.meldungen().empty());
        } else {
            EXPECT_EQ(s.meldungen(), std::vector<std::string>{f.meldung});
        }
    }
    // A wrong count has no effect, even where the first parameter would be fine.
    Skript s;
    s.uebersetzen("ZeitIntervall, 5, 6; ZwischenRechnungen, 7, 8;");
    EXPECT_EQ(s.doc.schrittweite, 1.0);
    EXPECT_EQ(s.doc.spurIntervall, 100);
}

TEST(Uebersetzer, ZweiUebersetzungenBeginnenBeiDenselbenVorgaben) {
    Skript s;
    s.ue.textSetzen(
        "Einheiten, Tag, 86400, AE, 149597870691, km/s, 1000; ZeitIntervall, 1; RungeKutta4; Polar; "
        "ZeitZone, 5; Ephemeride, 10, 1, 10; ZwischenRechnungen, 3; Pos1Pos2, 1;");
    int autoStart = -1;
    ASSERT_TRUE(s.ue.neuUebersetzen(autoStart));
    EXPECT_EQ(s.doc.schrittweite, 86400);
    EXPECT_EQ(s.doc.zeitEinheit, 86400);
    EXPECT_EQ(s.doc.zeitEinheitName, "Tag");
    EXPECT_EQ(s.doc.verfahren, 2);
    EXPECT_EQ(s.ue.kontext().pos1Pos2, 86400);

    s.ue.textSetzen("ZeitIntervall, 1;");
    ASSERT_TRUE(s.ue.neuUebersetzen(autoStart));
    EXPECT_EQ(s.doc.schrittweite, 1);
    EXPECT_EQ(s.doc.zeitEinheit, 1);
    EXPECT_EQ(s.doc.laengenEinheit, 1);
    EXPECT_EQ(s.doc.geschwEinheit, 1);
    EXPECT_EQ(s.doc.zeitEinheitName, "s");
    EXPECT_EQ(s.ue.kontext().zeitFaktor, 1);
    EXPECT_EQ(s.ue.kontext().laengenFaktor, 1);
    EXPECT_EQ(s.ue.kontext().pos1Pos2, 0);
    EXPECT_EQ(s.doc.verfahren, 1);
    EXPECT_TRUE(s.doc.karthesisch);
    EXPECT_EQ(s.doc.zeitZone, 1);
    EXPECT_EQ(s.doc.punkteJeLauf, 5000);
    EXPECT_EQ(s.doc.rechenschritt, 1000);
    EXPECT_EQ(s.doc.rechenschritteJePunkt, 100);
    EXPECT_EQ(s.doc.spurIntervall, 100);
}

TEST(Uebersetzer, DokumentFragtDenUebersetzerBeiLaufbefehlen) {
    Skript s;
    s.doc.uebersetzerSetzen(&s.ue);
    int batches = 0;
    s.ue.batchMeldenAn([&](const SkriptUebersetzer& u) {
        ++batches;
        EXPECT_FALSE(u.ausgabe().empty());
    });
    std::string editor = "";
    s.ue.textQuelleSetzen([&] { return editor; });

    // Nothing to translate: the run command does nothing and the document stays empty.
    EXPECT_FALSE(s.doc.vorwaerts());
    EXPECT_FALSE(s.doc.laeuft);
    EXPECT_FALSE(s.doc.uebersetzt);
    EXPECT_EQ(batches, 1);

    editor = "ZeitIntervall, 30;";
    EXPECT_TRUE(s.doc.vorwaerts());
    EXPECT_TRUE(s.doc.uebersetzt);
    EXPECT_TRUE(s.doc.laeuft);
    EXPECT_EQ(s.doc.zeitSchritt, 30);
    EXPECT_EQ(batches, 2);
    EXPECT_EQ(s.zeilen(), std::vector<std::string>{zusammenfassung(1, 0)});
    // Translated: a second run command does not translate again.
    editor = "ZeitIntervall, 50;";
    EXPECT_TRUE(s.doc.vorwaerts());
    EXPECT_EQ(batches, 2);
    s.doc.uebersetzerSetzen(nullptr);
}

TEST(Uebersetzer, FortsetzungNachWeiterNach) {
    if (!weiterNachVorhanden()) GTEST_SKIP() << "WeiterNach noch nicht vorhanden";
    Skript s;
    ASSERT_TRUE(
        s.uebersetzen("ZeitIntervall, 2; WeiterNach, 100;\nZeitIntervall, 3; Pause, 120; WeiterNach, 50;\n"
                      "Pause, 100;"));
    EXPECT_EQ(s.doc.schrittweite, 2);
    EXPECT_EQ(s.doc.weiterZeit, 100);
    EXPECT_EQ(s.zeilen(), std::vector<std::string>{zusammenfassung(2, 0)});
    EXPECT_TRUE(s.ue.weitereBatches());

    // The continuation goes on exactly after the "WeiterNach".
    s.doc.laufzeit = 101;
    s.doc.weiterZeit = KEINE_ZEIT;
    EXPECT_TRUE(s.weiter());
    EXPECT_EQ(s.doc.schrittweite, 3);
    EXPECT_EQ(s.doc.pauseZeit, 120);
    EXPECT_EQ(s.zeilen(), std::vector<std::string>{zusammenfassung(3, 0)});

    // "Pause" cannot lie before the time already reached.
    s.doc.laufzeit = 151;
    EXPECT_TRUE(s.weiter());
    ASSERT_EQ(s.zeilen().size(), 2u);
    EXPECT_EQ(s.zeilen()[0],
              "Zeile 2:   Pause, 100;" + ELF + "Parameter muß größer oder gleich der unteren Grenze  151 sein");
    EXPECT_EQ(s.doc.pauseZeit, 120);
    EXPECT_FALSE(s.ue.weitereBatches());

    // After the last command there is nothing left.
    EXPECT_FALSE(s.weiter());
    EXPECT_EQ(s.meldungen(), std::vector<std::string>{"Kein Simulationstext vorhanden"});
}

TEST(Uebersetzer, WeiterNachAlsLetzterBefehlHaeltDieSimulationAn) {
    if (!weiterNachVorhanden()) GTEST_SKIP() << "WeiterNach noch nicht vorhanden";
    Skript s;
    s.doc.uebersetzerSetzen(&s.ue);
    s.ue.textSetzen("ZeitIntervall, 40; WeiterNach, 100;");
    ASSERT_TRUE(s.doc.vorwaerts());
    EXPECT_EQ(s.zeilen(), std::vector<std::string>{zusammenfassung(2, 0)});
    // Ticks at 40 and 80 s; at 120 s the continuation finds nothing and "Stop" empties the document.
    for (int i = 0; i < 3 && s.doc.laeuft; ++i) s.doc.tick();
    EXPECT_FALSE(s.doc.laeuft);
    EXPECT_FALSE(s.doc.uebersetzt);
    EXPECT_EQ(s.doc.laufzeit, 0);
    EXPECT_EQ(s.zeilen(), (std::vector<std::string>{
                              "Zeile 0:   ZeitIntervall, 40; WeiterNach, 100;" + ELF + "Kein Simulationstext vorhanden",
                              zusammenfassung(0, 1)}));
    s.doc.uebersetzerSetzen(nullptr);
}

TEST(Uebersetzer, HilfsfunktionFuerStapelwerkzeug) {
    CumlaufrechenwerkDoc doc;
    std::vector<std::string> zeilen;
    int autoStart = -1;
    EXPECT_TRUE(skriptUebersetzen(doc, "Euler; DateiAutoStart, Animation; Polar, 1;", &zeilen, &autoStart));
    EXPECT_EQ(autoStart, 2);
    EXPECT_TRUE(doc.uebersetzt);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Zeile 0:   Euler; DateiAutoStart, Animation; Polar, 1;" + ELF +
                                                    "keine Parameter erforderlich",
                                                zusammenfassung(2, 1)}));
    EXPECT_FALSE(skriptUebersetzen(doc, "   "));
    EXPECT_FALSE(doc.uebersetzt);

    // A translator that never got a text has nothing to continue.
    SkriptUebersetzer neu(doc);
    EXPECT_FALSE(neu.weiterUebersetzen(doc));
    ASSERT_EQ(neu.ausgabe().size(), 2u);
    EXPECT_EQ(neu.ausgabe()[0].text, "Zeile 0:   " + ELF + "Kein Simulationstext vorhanden");
    // Nor does it serve another document.
    CumlaufrechenwerkDoc anderes;
    EXPECT_FALSE(neu.uebersetzen(anderes));
}

// A huge faulty text keeps its error list small: every listed line is cut to 200 characters and
// "…", at most 10,000 errors are listed, the rest are counted in one line and in the summary.
TEST(Uebersetzer, FehlerlisteBleibtBeschraenkt) {
    Skript s;
    std::string text;
    const int anzahl = meldung::FEHLERZEILEN_HOECHSTENS + 2345;
    for (int i = 0; i < anzahl; ++i) text += "xxxxxxxxx;";
    text += "\nFoo;";
    EXPECT_TRUE(s.uebersetzen(text));
    const auto& aus = s.ue.ausgabe();
    ASSERT_EQ(aus.size(), static_cast<std::size_t>(meldung::FEHLERZEILEN_HOECHSTENS) + 2);
    const std::string gekuerzt = "Zeile 0:   " + text.substr(0, 200) + "…" + ELF + "kein gültiger Befehl";
    EXPECT_EQ(aus[0].text, gekuerzt);
    EXPECT_EQ(aus[meldung::FEHLERZEILEN_HOECHSTENS - 1].text, gekuerzt);
    EXPECT_TRUE(aus[meldung::FEHLERZEILEN_HOECHSTENS - 1].fehler.has_value());
    EXPECT_EQ(aus[meldung::FEHLERZEILEN_HOECHSTENS].text, "… und 2346 weitere Fehler");
    EXPECT_FALSE(aus[meldung::FEHLERZEILEN_HOECHSTENS].fehler.has_value());
    EXPECT_EQ(aus.back().text, zusammenfassung(0, anzahl + 1));
    EXPECT_EQ(s.ue.fehlerhaft(), anzahl + 1);
    // The editor colours every error: the places are kept beyond the listed lines.
    ASSERT_EQ(s.ue.fehlerstellen().size(), static_cast<std::size_t>(anzahl) + 1);
    EXPECT_EQ(s.ue.fehlerstellen()[anzahl - 1].befehl.anfang, 10 * (anzahl - 1));
    EXPECT_EQ(s.ue.fehlerstellen().back().befehl.anfang, static_cast<int>(text.size()) - 4);

    // A line of exactly 200 characters is shown whole; the next batch starts a fresh count.
    const std::string zweihundert = "Foo;" + std::string(196, ' ');
    EXPECT_TRUE(s.uebersetzen(zweihundert));
    EXPECT_EQ(s.zeilen().front(), "Zeile 0:   " + zweihundert + ELF + "kein gültiger Befehl");
    EXPECT_EQ(s.zeilen().back(), zusammenfassung(0, 1));
    EXPECT_EQ(s.ue.fehlerstellen().size(), 1u);
}
