/*
 * Tests for the translator's camera and view commands. Each test builds a KameraSkript, which
 * gives the translator a view manager, and translates a script that first defines the planet Mars
 * and the star Wega. It then reads back the view fields the commands should have set. The cases
 * cover binding camera and direction objects, refused commands that must leave every view as it
 * was, and position, direction and angle with units and polar input. They also cover switches,
 * reset and layout, dependent views, configuration files and the camera recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "UebersetzerHilfen.h"
#include "files/Kamerapositionen.h"
#include "model/Konstanten.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;
using namespace umw::test;

namespace {

// Builds the exact bound message the translator reports; the two spaces before the bound are part
// of that text, and the tests compare whole strings.
std::string obereGrenze(const std::string& g) {
    return "Parameter muß kleiner oder gleich der oberen Grenze  " + g + " sein";
}
std::string untereGrenze(const std::string& g) {
    return "Parameter muß größer oder gleich der unteren Grenze  " + g + " sein";
}

// A translator whose camera commands set views the test can look at.
struct KameraSkript : Skript {
    // The manager belongs to the fixture, so the views outlive each translation and can be
    // inspected after it; the constructor hands it to the translator before any script runs.
    AnsichtenVerwaltung ansichten;
    KameraSkript() { ue.ansichtenSetzen(ansichten); }
    // Views are addressed by number from 1; the tests here use 1 to 4.
    CumlaufrechenwerkView& ansicht(int n) { return *ansichten.ansicht(n); }

    // Translates a script that first makes a body, a star and a text label to point at.
    std::vector<std::string> mitObjekten(const std::string& befehle) {
        uebersetzen("Planet, Mars, 1e11, 0, 0, 0, 0, 0, 6e23;\n"
                    "Stern, Wega, 1e30, 2e30, 3e30, 0.03;\n" +
                    befehle);
        // Returns the messages of this translation only. Calling it again on one fixture reports
        // no redefinition of Mars or Wega, while the views keep what earlier calls set, so a test
        // can build on a previous call.
        return meldungen();
    }
};

}  // namespace

// KameraPlanet takes object, mode and view number; KameraRichtungsPlanet takes object and view
// number. View 1 is never named, so its camera object stays empty.
TEST(KameraBefehle, ObjekteBinden) {
    KameraSkript s;
    EXPECT_TRUE(s.mitObjekten("KameraPlanet, Mars, HorizontModus, 2;\n"
                              "KameraRichtungsPlanet, Wega, 2;\n"
                              "KameraPlanet, Wega, HorizontModus, 3;\n")
                    .empty());
    EXPECT_EQ(s.ansicht(2).kameraObjekt, "Mars");
    EXPECT_EQ(s.ansicht(2).richtungsObjekt, "Wega");
    EXPECT_TRUE(s.ansicht(2).einstellungen.horizontModusErlaubt);
    // Binding the planet in HorizontModus also sets the observer flag on the body itself.
    EXPECT_TRUE(s.doc.koerper.back()->hatBeobachter);
    // A star takes the view's flag, and there is no body to mark.
    EXPECT_EQ(s.ansicht(3).kameraObjekt, "Wega");
    EXPECT_TRUE(s.ansicht(3).einstellungen.horizontModusErlaubt);
    EXPECT_EQ(s.ansicht(1).kameraObjekt, "");

    // The second binding of view 1 ends in PunktModus, so both the view's horizon flag and the
    // body's observer flag end up false.
    s.mitObjekten("KameraPlanet, Mars, HorizontModus, 1;\nKameraPlanet, Mars, PunktModus, 1;");
    EXPECT_FALSE(s.ansicht(1).einstellungen.horizontModusErlaubt);
    EXPECT_FALSE(s.doc.koerper.back()->hatBeobachter);
}

// Each case gets a fresh fixture with preset values in view 1, and its script first binds Mars as
// the direction object of view 4. The checks demand exactly one message and unchanged state. The
// view 4 check also shows that an earlier valid command in the same script still takes effect.
TEST(KameraBefehle, FehlerAendernNichts) {
    struct Fall {
        const char* befehl;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"KameraPlanet, Venus, PunktModus, 1;", "unbekanntes Kameraobjekt"},
        {"KameraPlanet, mars, PunktModus, 1;", "unbekanntes Kameraobjekt"},  // case matters
        {"KameraPlanet, Mars, Punkt, 1;", "Parameter darf nur die Werte HorizontModus oder PunktModus haben"},
        {"KameraPlanet, Mars, PunktModus, 5;", obereGrenze("4")},
        {"KameraRichtungsPlanet, Deneb, 1;", "unbekanntes Kamerarichtungsobjekt"},
        {"KameraRichtungsPlanet, Wega, 0;", untereGrenze("1")},
        {"KameraPosition, 1, 2, 3, 9;", obereGrenze("4")},
        {"KameraRichtung, 1, 2, 1;", "4 Parameter werden erwartet"},
        {"KameraWinkel, 0, 1;", untereGrenze("1E-20")},
        {"KameraWinkel, 361, 1;", obereGrenze("360")},
        {"KameraVorn, 1, 2;", "1 Parameter erforderlich"},
        {"AutoBild;", "1 Parameter erforderlich"},
        {"KameraReset, 0;", untereGrenze("1")},
        {"Ansichten, 1, 9;", obereGrenze("8")},
        {"Ansichten, 6, 1;", obereGrenze("5")},
        {"AbhaengigeAnsicht, 1, 5, 0, 0, 0, 0, SichtZumUrsprung, 1;", obereGrenze("4")},
        {"AbhaengigeAnsicht, 1, 2, 0, 0, 0, 0, Ursprung, 1;",
         "Parameter darf nur die Werte SichtZumUrsprung oder SichtWieAnsicht haben"},
        {"AbhaengigeAnsicht, 1, 2, 0, 0, 0, 0, SichtWieAnsicht, 0;", untereGrenze("1E-05")},
        {"AbhaengigkeitBeenden, 7;", obereGrenze("4")},
        {"Konfiguration, 1, AnzeigeSpuren, ja;",
         "Fehler in Konfigurationsdatei\nAnzeigeSpuren: Wert darf nur true oder false sein"},
        {"Konfiguration, 5, AnzeigeSpuren, true;", obereGrenze("4")},
        {"KonfigurationLaden, gibtsnicht.ini;", "Konfigurationsdatei lässt sich nicht öffnen oder lesen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        KameraSkript s;
        s.ansicht(1).richtungsObjekt = "Wega";
        s.ansicht(1).einstellungen.ansichtAbhaengigVon = 3;
        const auto m = s.mitObjekten(std::string("KameraRichtungsPlanet, Mars, 4;\n") + f.befehl);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0], f.meldung);
        // Untouched: the binding, the dependence, the camera, the layout and the display switches.
        EXPECT_EQ(s.ansicht(1).richtungsObjekt, "Wega");
        EXPECT_EQ(s.ansicht(1).kameraObjekt, "");
        EXPECT_EQ(s.ansicht(1).einstellungen.ansichtAbhaengigVon, 3);
        EXPECT_TRUE(s.ansicht(1).einstellungen.anzeigeSpuren);
        // A fresh view's camera sits at z = -500 with horizontal opening 1.0; KameraReset restores
        // the same values.
        EXPECT_EQ(s.ansicht(1).kamera.position.z, -500);
        EXPECT_EQ(s.ansicht(1).kamera.oeffnungH, 1.0);
        EXPECT_EQ(s.ansichten.angeforderteAufteilung, Aufteilung::Keine);
        EXPECT_EQ(s.ansicht(4).richtungsObjekt, "Mars");
    }
}

// With the km factor 1000, position 1, 2, 3 becomes 1000, 2000, 3000 m. The direction 0, 5, 0 is
// stored as the unit vector along y. An angle of 90 degrees becomes PI/2 in both directions, so
// the tangent of half the opening is 1.
TEST(KameraBefehle, PositionRichtungWinkel) {
    KameraSkript s;
    EXPECT_TRUE(s.mitObjekten("Einheiten, s, 1, km, 1000, km/s, 1000;\n"
                              "KameraPosition, 1, 2, 3, 2;\n"
                              "KameraRichtung, 0, 5, 0, 2;\n"
                              "KameraWinkel, 90, 2;\n")
                    .empty());
    const Kamera& k = s.ansicht(2).kamera;
    EXPECT_EQ(k.position.x, 1000);
    EXPECT_EQ(k.position.z, 3000);
    EXPECT_NEAR(k.sicht.y, 1, 1e-15);
    EXPECT_NEAR(k.oeffnungH, PI / 2, 1e-15);
    EXPECT_NEAR(k.oeffnungV, PI / 2, 1e-15);
    EXPECT_NEAR(k.tanHalbH, 1, 1e-15);

    // After "Polar" the direction has three parameters: longitude, latitude, view.
    EXPECT_EQ(s.mitObjekten("Polar;\nKameraRichtung, 90, 0, 1, 3;"), std::vector<std::string>{"3 Parameter werden erwartet"});
    // Longitude 180 and latitude 60 give sight x = cos 60 · cos 180 = -0.5 and z = sin 60 =
    // sqrt(0.75), so z is the polar axis; position 90, 0, 10 lands at y = 10.
    EXPECT_TRUE(s.mitObjekten("Polar;\nKameraRichtung, 180, 60, 3;\nKameraPosition, 90, 0, 10, 3;").empty());
    const Kamera& p = s.ansicht(3).kamera;
    EXPECT_NEAR(p.sicht.x, -0.5, 1e-15);
    EXPECT_NEAR(p.sicht.z, std::sqrt(0.75), 1e-15);
    EXPECT_NEAR(p.position.y, 10, 1e-12);
}

// View 1 is preset as dependent on view 2, playing, with three recorded poses, so the test can
// tell what KameraReset clears from what it keeps.
TEST(KameraBefehle, SchalterResetUndAnsichten) {
    KameraSkript s;
    s.ansicht(1).einstellungen.ansichtAbhaengigVon = 2;
    s.ansicht(1).einstellungen.kameraPlay = true;
    s.ansicht(1).recorder.posen.resize(3);
    EXPECT_TRUE(s.mitObjekten("KameraVorn, 3;\nAutoBild, 4;\nKameraPlanet, Mars, PunktModus, 1;\n"
                              "KameraPosition, 5, 5, 5, 1;\nKonfiguration, 1, AnzeigeNamen, false;\n"
                              "KameraReset, 1;\nAnsichten, 5, 8;")
                    .empty());
    EXPECT_TRUE(s.ansicht(3).kameraVorn);
    EXPECT_TRUE(s.ansicht(4).einstellungen.immerAutoBild);
    const CumlaufrechenwerkView& v = s.ansicht(1);
    EXPECT_EQ(v.kameraObjekt, "");
    // The reset undid "AnzeigeNamen false", the Mars binding and the moved position, and emptied
    // the recorder.
    EXPECT_TRUE(v.einstellungen.anzeigeNamen);
    EXPECT_EQ(v.kamera.position.z, -500);
    EXPECT_TRUE(v.recorder.posen.empty());
    EXPECT_EQ(v.einstellungen.ansichtAbhaengigVon, 2);  // kept by the reset
    EXPECT_TRUE(v.einstellungen.kameraPlay);
    // The pair 5, 8 is stored as the requested layout Ansichten2Und4.
    EXPECT_EQ(s.ansichten.angeforderteAufteilung, Aufteilung::Ansichten2Und4);
}

TEST(KameraBefehle, AbhaengigeAnsichtUndEnde) {
    KameraSkript s;
    s.ansicht(2).kameraVorn = true;
    // Angles are given in degrees: 90, 45, 180 and 360 are stored as PI/2, PI/4, PI and 2·PI.
    // SichtWieAnsicht clears sichtZumUrsprung, and 250 becomes the aperture ratio. Making the view
    // dependent also drops its camera and direction objects and kameraVorn.
    EXPECT_TRUE(s.mitObjekten("KameraPlanet, Mars, PunktModus, 2;\nKameraRichtungsPlanet, Wega, 2;\n"
                              "AbhaengigeAnsicht, 2, 1, 90, 45, 180, 360, SichtWieAnsicht, 250;")
                    .empty());
    // v is a reference, so the checks after later translations see the same view's new state.
    const CumlaufrechenwerkView& v = s.ansicht(2);
    EXPECT_EQ(v.kameraObjekt, "");
    EXPECT_EQ(v.richtungsObjekt, "");
    EXPECT_FALSE(v.kameraVorn);
    EXPECT_EQ(v.einstellungen.ansichtAbhaengigVon, 1);
    EXPECT_NEAR(v.einstellungen.rotierePositionHorizontal, PI / 2, 1e-15);
    EXPECT_NEAR(v.einstellungen.rotierePositionVertikal, PI / 4, 1e-15);
    EXPECT_NEAR(v.einstellungen.dreheHorizontal, PI, 1e-15);
    EXPECT_NEAR(v.einstellungen.dreheVertikal, 2 * PI, 1e-15);
    EXPECT_FALSE(v.einstellungen.sichtZumUrsprung);
    EXPECT_EQ(v.oeffnungsVerhaeltnis, 250);

    // Ending the dependence zeroes master and angles, turns sichtZumUrsprung back on and resets
    // the ratio to 1.
    EXPECT_TRUE(s.mitObjekten("AbhaengigkeitBeenden, 2;").empty());
    EXPECT_EQ(v.einstellungen.ansichtAbhaengigVon, 0);
    EXPECT_EQ(v.einstellungen.dreheHorizontal, 0);
    EXPECT_TRUE(v.einstellungen.sichtZumUrsprung);
    EXPECT_EQ(v.oeffnungsVerhaeltnis, 1);

    // Master 0: independent, but the camera bindings are cleared all the same.
    EXPECT_TRUE(s.mitObjekten("KameraPlanet, Mars, PunktModus, 3;\n"
                              "AbhaengigeAnsicht, 3, 0, 0, 0, 0, 0, SichtZumUrsprung, 1;")
                    .empty());
    EXPECT_FALSE(s.ansicht(3).abhaengig());
    EXPECT_EQ(s.ansicht(3).kameraObjekt, "");
}

TEST(KameraBefehle, KonfigurationLadenUndZeile) {
    // A folder per process id keeps runs in parallel apart; both files use CRLF line ends and are
    // written in binary so the ends stay as given.
    const auto ordner = std::filesystem::temp_directory_path() / ("umw_kamera_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    {
        std::ofstream f(ordner / "blick.ini", std::ios::binary);
        f << "ZeitZone 3\r\nSanftModeDauer 40\r\n[Einstellungen Ansicht 3]\r\nAnsichtsName Teleskop\r\n";
        std::ofstream g(ordner / "kaputt.ini", std::ios::binary);
        g << "ZeitZone 5\r\n[Einstellungen Ansicht 2]\r\nAnzeigeSpuren vielleicht\r\n";
    }
    KameraSkript s;
    // Configuration file names in scripts are resolved against this folder.
    s.ue.programmOrdnerSetzen(ordner.string());
    // Besides loading a file and setting one valid key, the script sets an unknown key, and that
    // produces no message.
    EXPECT_TRUE(s.mitObjekten("KonfigurationLaden, blick.ini;\nKonfiguration, 4, HintergrundBlau, 60;\n"
                              "Konfiguration, 2, unbekannt, 5;")
                    .empty());
    // Keys before any section go to the document and the manager; "[Einstellungen Ansicht 3]"
    // applies its keys to view 3 alone.
    EXPECT_EQ(s.doc.zeitZone, 3);
    EXPECT_EQ(s.ansichten.werte.sanftModeDauer, 40);
    EXPECT_EQ(s.ansicht(3).einstellungen.ansichtsName, "Teleskop");
    // Konfiguration with view 4 changes only that view's background; view 1 keeps 0.
    EXPECT_EQ(s.ansicht(4).einstellungen.farben[FARBE_HINTERGRUND].blau, 60);
    EXPECT_EQ(s.ansicht(1).einstellungen.farben[FARBE_HINTERGRUND].blau, 0);

    // The reader's message is forwarded; the lines before the faulty one take no effect either.
    const auto m = s.mitObjekten("KonfigurationLaden, kaputt.ini;");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Fehler in Konfigurationsdatei\nAnzeigeSpuren: Wert darf nur true oder false sein");
    // ZeitZone 5 precedes the faulty line in the file yet is not applied, so a file takes effect
    // only as a whole.
    EXPECT_NE(s.doc.zeitZone, 5);
    EXPECT_TRUE(s.ansicht(2).einstellungen.anzeigeSpuren);
    EXPECT_EQ(s.ansichten.werte.sanftModeDauer, 40);
    std::filesystem::remove_all(ordner);
}

TEST(KameraBefehle, RecorderLadenUndAbspielen) {
    const auto ordner = std::filesystem::temp_directory_path() / ("umw_recorder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    {
        std::vector<CPosition> posen(2);
        posen[0].position = {1, 2, 3};
        posen[0].oeffnungH = posen[0].oeffnungV = 1;
        posen[1] = posen[0];
        posen[1].position.x = 10;
        // An empty string from the writer means the file was written.
        ASSERT_EQ(kamerapositionenSchreiben((ordner / "flug.txt").string(), posen), "");
    }
    KameraSkript s;
    s.ue.programmOrdnerSetzen(ordner.string());
    EXPECT_TRUE(s.mitObjekten("KameraRecorderLaden, flug.txt, 3;\n"
                              "KameraRecorderAbspielen, 3;\nKameraRecorderAbspielen, 3;\nKameraRecorderAbspielen, 4;")
                    .empty());
    EXPECT_EQ(s.ansicht(3).recorder.posen.size(), 2u);
    // Each KameraRecorderAbspielen toggles the view's play switch, so two calls leave view 3 off.
    EXPECT_FALSE(s.ansicht(3).einstellungen.kameraPlay);  // twice: as it was
    EXPECT_TRUE(s.ansicht(4).einstellungen.kameraPlay);   // nothing to play, but switched on

    const auto m = s.mitObjekten("KameraRecorderLaden, fehlt.txt, 3;\nKameraRecorderAbspielen, 0;");
    // Both commands report, so translation carries on past the first error; the failed load leaves
    // view 3's poses in place.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Datei lässt sich nicht öffnen oder lesen");
    EXPECT_EQ(m[1], untereGrenze("1"));
    EXPECT_EQ(s.ansicht(3).recorder.posen.size(), 2u);  // kept
    std::filesystem::remove_all(ordner);
}
