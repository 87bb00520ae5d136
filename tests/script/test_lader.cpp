// The loader commands through the translator: bodies from orbit files in the document.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../files/DateiHilfen.h"
#include "UebersetzerHilfen.h"
#include "files/Skripttext.h"
#include "files/UmcDatei.h"
#include "model/Konstanten.h"
#include "script/Lader.h"
#include "test_bahndateien_zeilen.h"

namespace umw {
namespace {

using namespace test;

double abstand(const massekoerper& a, const massekoerper& b) {
    return betrag(vektor{a.x - b.x, a.y - b.y, a.z - b.z});
}

int anzahlMitNamen(const CumlaufrechenwerkDoc& doc, const std::string& name) {
    int n = 0;
    for (const auto& k : doc.koerper) n += k->name == name;
    return n;
}

massekoerper* koerper(CumlaufrechenwerkDoc& doc, const std::string& name) {
    for (const auto& k : doc.koerper)
        if (k->name == name) return k.get();
    return nullptr;
}

// A script translated with a fresh folder as the program folder.
class Lader : public TempOrdner {
protected:
    bool uebersetzen(const std::string& text) {
        s.ue.programmOrdnerSetzen(ordner.string());
        return s.uebersetzen(text);
    }
    Skript s;
};

TEST(LaderPfad, NameHinterDemProgrammordner) {
    EXPECT_EQ(dateiImProgrammOrdner("/opt/umw", "Kometen.txt"), "/opt/umw/Kometen.txt");
    EXPECT_EQ(dateiImProgrammOrdner("/opt/umw/", "Daten/Kometen.txt"), "/opt/umw/Daten/Kometen.txt");
    EXPECT_EQ(dateiImProgrammOrdner("", "Kometen.txt"), "Kometen.txt");
}

// The bundled sample script loads all three bundled files without a message; every body is
// placed for the start date, the satellites around the Earth.
TEST(LaderSkript, BeispielLaedtDieMitgeliefertenBahndateien) {
    const std::string ordner = UMW_PROGRAMMORDNER;
    std::string text;
    ASSERT_EQ(skripttextLesen(ordner + "/Kleinplaneten.umw", text), "");
    Skript s;
    s.ue.programmOrdnerSetzen(ordner);
    ASSERT_TRUE(s.uebersetzen(text));
    EXPECT_EQ(s.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(s.doc.elementKoerper.size(), 3000u + 950u + 979u);
    EXPECT_EQ(s.doc.koerper.size(), 11u + 3000u + 950u + 979u);
    EXPECT_EQ(s.doc.gezeichneteKoerper.size(), s.doc.koerper.size());
    EXPECT_TRUE(s.doc.heliozentrisch);

    const massekoerper* erde = koerper(s.doc, "Erde");
    ASSERT_NE(erde, nullptr);
    int satelliten = 0;
    for (const massekoerper* k : s.doc.elementKoerper) {
        ASSERT_TRUE(std::isfinite(k->x) && std::isfinite(k->y) && std::isfinite(k->z)) << k->name;
        EXPECT_DOUBLE_EQ(k->datum.jd, s.doc.weltDatum.jd) << k->name;
        if (k->art == ART_ERDSATELLIT) {
            ++satelliten;
            // Low orbits up to far beyond the geostationary one, but around the Earth.
            EXPECT_GT(abstand(*k, *erde), 6.4e6) << k->name;
            EXPECT_LT(abstand(*k, *erde), 1e9) << k->name;
        } else {
            EXPECT_GT(betrag(vektor{k->x, k->y, k->z}), 0.05 * AE) << k->name;
        }
    }
    EXPECT_EQ(satelliten, 979);
    const massekoerper* ceres = koerper(s.doc, "(1) Ceres");
    ASSERT_NE(ceres, nullptr);
    EXPECT_GT(ceres->x * ceres->x + ceres->y * ceres->y + ceres->z * ceres->z, std::pow(2.5 * AE, 2));
    EXPECT_LT(ceres->x * ceres->x + ceres->y * ceres->y + ceres->z * ceres->z, std::pow(3.0 * AE, 2));
}

// Messages, the summary count and the bodies of one command per case.
TEST_F(Lader, MeldungenModusUndZaehlung) {
    Kleinplanet schlecht = kp("C");
    schlecht.e = "0.07x";
    schreiben(pfad("kp.txt"), crlf({kp("A").zeile(), kp("B").zeile(), schlecht.zeile(), kp("D").zeile()}));
    schreiben(pfad("leer.txt"), crlf({"", ISS_NAME, ISS_1, ISS_2}));
    schreiben(pfad("sat.txt"), crlf({"A", ISS_1, ISS_2, "B", ISS_1, ISS_2.substr(0, 68)}));
    schreiben(pfad("kometen.txt"), crlf({komet("K1").zeile(), komet("K2").zeile()}));
    std::string schlechteEpoche = ISS_1;
    schlechteEpoche.replace(20, 12, "400.00000000");
    schreiben(pfad("epoche.txt"), crlf({"A", ISS_1, ISS_2, "B", schlechteEpoche, ISS_2, "C", ISS_1, ISS_2}));
    const std::string epoche = "Lesefehler in Datei bei Bahnelement Epoche in Zeile6\n";
    const std::string exzentrizitaet = "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile3\n";
    struct Fall {
        std::string skript;
        std::vector<std::string> meldungen;
        int ohneFehler;
        std::size_t koerper;
    };
    const Fall faelle[] = {
        // The mode word is checked first: the missing file is not even looked for.
        {"KleinPlanetenLaden,fehlt.txt,Tolerant;", {"nur tolerant oder streng erlaubt"}, 0, 0},
        {"ErdSatellitenLaden,,Streng ;", {"nur tolerant oder streng erlaubt"}, 0, 0},
        {"ErdSatellitenLaden,fehlt.txt, ;", {"leerer Parameter nicht erlaubt"}, 0, 0},
        {"KometenLaden,fehlt.txt,streng;", {"Datei lässt sich nicht öffnen oder lesen"}, 0, 0},
        {"KometenLaden,,tolerant;", {"leerer Parameter nicht erlaubt"}, 0, 0},
        {"KometenLaden,.,tolerant;", {"Datei lässt sich nicht öffnen oder lesen"}, 0, 0},
        // A skipped line leaves the command counted as error-free; "streng" stops and fails.
        {"KleinPlanetenLaden, kp.txt ,tolerant;", {exzentrizitaet}, 1, 3},
        {"KleinPlanetenLaden,kp.txt,streng;", {exzentrizitaet}, 0, 2},
        {"KometenLaden,kometen.txt,streng;", {}, 1, 2},
        // A broken satellite file fails in either mode; the records before stay.
        {"ErdSatellitenLaden,leer.txt,tolerant;", {"Fehler:Satellitenname in Zeile 1 ist nicht vorhanden"}, 0, 0},
        {"ErdSatellitenLaden,sat.txt,tolerant;",
         {"Fehler:Zeile 2 des Two-Line Element-Formats ist kürzer als 69 Zeichen, Zeilennummer:6\n"},
         0,
         1},
        // A faulty satellite record is skipped in both modes; only "streng" counts the command as faulty.
        {"ErdSatellitenLaden,epoche.txt,tolerant;", {epoche}, 1, 2},
        {"ErdSatellitenLaden,epoche.txt,streng;", {epoche}, 0, 2},
    };
    for (const Fall& f : faelle) {
        uebersetzen(f.skript);
        EXPECT_EQ(s.meldungen(), f.meldungen) << f.skript;
        EXPECT_EQ(s.ue.ohneFehler(), f.ohneFehler) << f.skript;
        EXPECT_EQ(s.doc.koerper.size(), f.koerper) << f.skript;
        EXPECT_EQ(s.doc.elementKoerper.size(), f.koerper) << f.skript;
        EXPECT_EQ(s.doc.heliozentrisch, f.koerper > 0) << f.skript;
    }
}

// The editor marks the file name for every message about the file's content.
TEST_F(Lader, MeldungenZeigenAufDenDateinamen) {
    Kleinplanet schlecht = kp("C");
    schlecht.inkl = "abc";
    schreiben(pfad("kp.txt"), crlf({schlecht.zeile()}));
    const std::string skript = "KleinPlanetenLaden,  kp.txt ,tolerant;";
    uebersetzen(skript);
    ASSERT_EQ(s.ue.ausgabe().size(), 2u);
    const CError& f = *s.ue.ausgabe()[0].fehler;
    EXPECT_EQ(f.meldung, "Lesefehler in Datei bei Bahnelement Inklination Zeile1\n");
    EXPECT_EQ(skript.substr(f.parameterAnfang, f.parameterEnde - f.parameterAnfang), "kp.txt");
    EXPECT_EQ(f.befehlAnfang, 0);
}

TEST_F(Lader, NeudefinitionGegenVorhandeneUndEigeneKoerper) {
    schreiben(pfad("kp.txt"), crlf({kp("Erde").zeile(), kp("Vesta").zeile(), kp("Vesta").zeile(), kp("Juno").zeile()}));
    uebersetzen("SonnenSystem,Erde; KleinPlanetenLaden,kp.txt,tolerant; KleinPlanetenLaden,kp.txt,tolerant;");
    EXPECT_EQ(s.meldungen(), (std::vector<std::string>{
                                 "unerlaubte Neudefinition in Datei  Zeile: 1\nName: Erde",
                                 "unerlaubte Neudefinition in Datei  Zeile: 3\nName: Vesta",
                                 // The second load finds the names of the first.
                                 "unerlaubte Neudefinition in Datei  Zeile: 1\nName: Erde",
                                 "unerlaubte Neudefinition in Datei  Zeile: 2\nName: Vesta",
                                 "unerlaubte Neudefinition in Datei  Zeile: 3\nName: Vesta",
                                 "unerlaubte Neudefinition in Datei  Zeile: 4\nName: Juno",
                             }));
    EXPECT_EQ(anzahlMitNamen(s.doc, "Erde"), 1);
    EXPECT_EQ(anzahlMitNamen(s.doc, "Vesta"), 1);
    EXPECT_EQ(anzahlMitNamen(s.doc, "Juno"), 1);
    EXPECT_EQ(koerper(s.doc, "Erde")->art, 3);
    // A later body command sees the loaded names as well.
    uebersetzen("KleinPlanetenLaden,kp.txt,tolerant; KleinPlanet,Juno,2.5,0.1,10,20,30,2451545,0;");
    EXPECT_EQ(s.meldungen().back(), "unerlaubte Neudefinition");
}

// Bodies are recomputed at the start date: at perihelion when that is their perihelion time.
TEST_F(Lader, KoerperStehenZumStartdatumAufIhrerBahn) {
    Kleinplanet k = kp("Am Perihel");
    k.epoche = "K245A";  // 10 May 2024
    k.m = "0.0";
    Komet c = komet("Komet am Perihel");
    c.t = "2024 05 10.0";
    schreiben(pfad("kp.txt"), crlf({k.zeile()}));
    schreiben(pfad("kometen.txt"), crlf({c.zeile()}));
    ASSERT_TRUE(
        uebersetzen("ZeitZone,0; StartDatum,10,5,2024,0,0,0; KleinPlanetenLaden,kp.txt,streng;"
                    "KometenLaden,kometen.txt,streng;"));
    ASSERT_EQ(s.meldungen(), std::vector<std::string>{});
    const massekoerper& p = *koerper(s.doc, "Am Perihel");
    EXPECT_EQ(p.art, ART_ELLIPSE);
    EXPECT_EQ(p.bewegungsArt, BEWEGUNG_ELEMENTE);
    EXPECT_TRUE(p.hatBahnelemente);
    EXPECT_DOUBLE_EQ(p.masse, 0);
    EXPECT_DOUBLE_EQ(p.radius, 0.5);
    EXPECT_DOUBLE_EQ(p.datum.jd, 2460440.5);
    EXPECT_EQ(p.zeitZone, 0);
    EXPECT_NEAR(betrag(vektor{p.x, p.y, p.z}) / AE, (1 - 0.0786358) * 2.7666190, 1e-9);
    const massekoerper& c2 = *koerper(s.doc, "Komet am Perihel");
    EXPECT_EQ(c2.art, ART_PARABEL);
    EXPECT_NEAR(betrag(vektor{c2.x, c2.y, c2.z}) / AE, 0.890662, 1e-9);
}

TEST_F(Lader, IssUmkreistDieErde) {
    schreiben(pfad("sat.txt"), crlf({"  " + ISS_NAME, ISS_1, ISS_2}));
    ASSERT_TRUE(
        uebersetzen("ZeitZone,0; StartDatum,21,1,2018,0,0,0; SonnenSystem,Erde;"
                    "ErdSatellitenLaden,sat.txt,streng;"));
    ASSERT_EQ(s.meldungen(), std::vector<std::string>{});
    const massekoerper* iss = koerper(s.doc, ISS_NAME);
    ASSERT_NE(iss, nullptr);
    EXPECT_EQ(iss->art, ART_ERDSATELLIT);
    EXPECT_FALSE(iss->hatBahnelemente);
    EXPECT_DOUBLE_EQ(iss->radius, 0.5);
    const double r = abstand(*iss, *koerper(s.doc, "Erde"));
    EXPECT_GT(r, 6.70e6);
    EXPECT_LT(r, 6.80e6);
    EXPECT_TRUE(s.doc.heliozentrisch);
}

// A translated simulation with an integrated body, a minor planet and a star, saved to a file.
void simulationSpeichern(const std::string& pfad) {
    Skript quelle;
    ASSERT_TRUE(
        quelle.uebersetzen("Planet, Klumpen, 1e11, 2e11, -3e11, 10, 20, 30, 2e24;"
                           "KleinPlanet, Hygiea, 3.14, 0.11, 3.8, 312, 283, 2451000, 0;"
                           "Stern, Wega, 1e17, 2e17, 3e17, 0.03;"));
    ASSERT_EQ(quelle.meldungen(), std::vector<std::string>{});
    ASSERT_EQ(dokumentSpeichern(quelle.doc, pfad), "");
}

TEST_F(Lader, DateiLadenHaengtAnVorhandeneKoerperAn) {
    simulationSpeichern(pfad("dazu.umc"));
    ASSERT_TRUE(
        uebersetzen("Planet, Vorher, 1e11, 0, 0, 0, 0, 0, 1e20; DateiLaden, dazu.umc;"
                    "Planet, Nachher, 2e11, 0, 0, 0, 0, 0, 1e20;"));
    EXPECT_EQ(s.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(s.ue.ohneFehler(), 3);
    std::vector<std::string> namen;
    for (const auto& k : s.doc.koerper) namen.push_back(k->name);
    EXPECT_EQ(namen, (std::vector<std::string>{"Vorher", "Klumpen", "Hygiea", "Nachher"}));
    EXPECT_EQ(s.doc.gezeichneteKoerper.size(), 4u);
    EXPECT_EQ(s.doc.sterne.size(), 1u);
    // The integrated body from the file is integrated like those of the script.
    const massekoerper& klumpen = *koerper(s.doc, "Klumpen");
    EXPECT_NE(klumpen.ephemeriden, nullptr);
    EXPECT_DOUBLE_EQ(klumpen.x, 1e11);
    EXPECT_DOUBLE_EQ(klumpen.vz, 30);
    // The minor planet stands on its orbit for this start date and the force law is heliocentric.
    ASSERT_EQ(s.doc.elementKoerper.size(), 1u);
    EXPECT_EQ(s.doc.elementKoerper[0]->name, "Hygiea");
    EXPECT_DOUBLE_EQ(s.doc.elementKoerper[0]->datum.jd, s.doc.weltDatum.jd);
    EXPECT_GT(betrag(vektor{s.doc.elementKoerper[0]->x, s.doc.elementKoerper[0]->y, s.doc.elementKoerper[0]->z}),
              2.7 * AE);
    EXPECT_TRUE(s.doc.heliozentrisch);
}

TEST_F(Lader, DateiLadenMeldungen) {
    simulationSpeichern(pfad("voll.umc"));
    const std::string voll = lesen(pfad("voll.umc"));
    schreiben(pfad("kaputt.umc"), voll.substr(0, voll.size() / 2));
    schreiben(pfad("fremd.umc"), "Das ist keine übersetzte Simulation.");
    schreiben(pfad("leer.umc"), "");
    struct Fall {
        std::string datei;
        std::size_t meldungen;
        std::string letzte;
        int ohneFehler;
        int fehlerhaft;  // the reason (with the full path) is an information line of the one command
    };
    const Fall faelle[] = {
        {"fehlt.umc", 2, "Datei konnte nicht geöffnet werden", 1, 1},
        {".", 2, "Datei konnte nicht geöffnet werden", 1, 1},
        {"kaputt.umc", 2, "Datei konnte nicht geöffnet werden", 1, 1},
        // A foreign file is reported but does not fail the command; an empty one adds nothing.
        {"fremd.umc", 1, MELDUNG_UMC_UNGUELTIG, 2, 0},
        {"leer.umc", 0, "", 2, 0},
    };
    for (const Fall& f : faelle) {
        uebersetzen("Planet, Vorher, 1e11, 0, 0, 0, 0, 0, 1e20; DateiLaden, " + f.datei + ";");
        const auto m = s.meldungen();
        ASSERT_EQ(m.size(), f.meldungen) << f.datei;
        if (!m.empty()) {
            EXPECT_EQ(m.back(), f.letzte) << f.datei;
        }
        EXPECT_EQ(s.ue.ohneFehler(), f.ohneFehler) << f.datei;
        EXPECT_EQ(s.ue.fehlerhaft(), f.fehlerhaft) << f.datei;
        EXPECT_NE(s.ue.ausgabe().back().text.find(" " + std::to_string(f.fehlerhaft) + " fehlerhafte"),
                  std::string::npos)
            << s.ue.ausgabe().back().text;
        // The document keeps what it had.
        ASSERT_EQ(s.doc.koerper.size(), 1u) << f.datei;
        EXPECT_EQ(s.doc.koerper[0]->name, "Vorher");
    }
}

}  // namespace
}  // namespace umw
