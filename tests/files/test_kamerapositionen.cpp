/*
 * Checks the camera pose file. kamerapositionenAlsText turns CPosition records into file bytes,
 * and kamerapositionenAusText reads bytes back into poses, returning an error text that names the
 * line. kamerapositionenLaden and kamerapositionenSchreiben do the same with files and a view's
 * recorder. Each pose is written as a ">Kameraposition< n" header, a blank line and 21 lines of
 * the form ">value< name", each ending in CR LF. pose fills every field with a value other than a
 * plain default, gleich compares fields exactly, and poseText builds a pose's text by hand for the
 * reader cases.
 */
#include <gtest/gtest.h>

#include "DateiHilfen.h"
#include "files/Dateien.h"
#include "files/Kamerapositionen.h"
#include "model/ZahlMeldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Kamera.h"

using namespace umw;

namespace {

CPosition pose(double x, const std::string& name) {
    CPosition p;
    p.positionsObjekt = name;
    p.richtungsObjekt = "Mond";
    p.flag1 = true;
    p.flag2 = true;
    p.werte[0] = 13.4;
    p.werte[1] = 52.5;
    p.werte[2] = -90.25;
    p.werte[3] = 0.1 + 0.2;  // needs all digits
    p.richtung = {0.6, -0.8, 0};
    p.oben = {0, 0, 1};
    // Extremes for the position: a huge negative exponent, and 1/3, which no short decimal gives
    // back exactly.
    p.position = {x, -1e99, 1.0 / 3};
    p.oeffnungH = 1;
    p.oeffnungV = 0.75;
    p.ganzzahl = 37;
    p.flag3 = true;
    return p;
}

// Exact comparison, so any rounding in writing or reading fails the round trip.
bool gleich(const CPosition& a, const CPosition& b) {
    return a.positionsObjekt == b.positionsObjekt && a.richtungsObjekt == b.richtungsObjekt && a.flag1 == b.flag1 &&
           a.flag2 == b.flag2 && a.werte[0] == b.werte[0] && a.werte[1] == b.werte[1] && a.werte[2] == b.werte[2] &&
           a.werte[3] == b.werte[3] && a.richtung.x == b.richtung.x && a.richtung.y == b.richtung.y &&
           a.oben.z == b.oben.z && a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z && a.oeffnungH == b.oeffnungH && a.oeffnungV == b.oeffnungV &&
           a.ganzzahl == b.ganzzahl && a.flag3 == b.flag3;
}

// The 21 value lines of a pose, with its header, as the program writes them.
std::string poseText(int n, const std::string& azimut = "0") {
    // Lines: the header is 1, the blank is 2 and the values are 3 to 23. A second pose appended
    // starts at 24, and its Azimut, the seventh value, lands on 32, as the expected messages show.
    return ">Kameraposition< " + std::to_string(n) +
           "\r\n\r\n>Erde< KameraPlanet\r\n>< KameraRichtungsPlanet\r\n>false< KameraVorn\r\n"
           ">false< StandpunktGesetzt\r\n>0< BeobachterLaenge\r\n>0< BeobachterBreite\r\n>" +
           azimut +
           "< Azimut\r\n>45< Hoehe\r\n>0< x - BlickRichtung\r\n>0< y - BlickRichtung\r\n"
           ">1< z - BlickRichtung\r\n>0< x - oben\r\n>1< y - oben\r\n>0< z - oben\r\n"
           ">0< x - Entfernung Ursprung\r\n>0< y - Entfernung Ursprung\r\n>-500< z - Entfernung Ursprung\r\n"
           ">1< Horizontaler Zoom\r\n>1< Vertikaler Zoom\r\n>10< Dauer SanftModus\r\n>false< KameraRichtungDirekt\r\n";
}

}  // namespace

TEST(Kamerapositionen, SchreibenUndLesenGebenDieselbenPosen) {
    const std::vector<CPosition> posen = {pose(1e11, "Erde"), pose(-2.5, "Größe ä"), pose(0, "")};
    const std::string bytes = kamerapositionenAlsText(posen);
    // The written header is compared as raw bytes. textDekodieren then gives UTF-8 for the
    // searches that follow.
    EXPECT_EQ(bytes.rfind("Kamerapositionen Umlaufrechenwerk\r\n\r\nKomplette Positionen k\xF6nnen", 0), 0u);
    const std::string text = textDekodieren(bytes);
    EXPECT_NE(text.find("\r\n>Kameraposition< 2\r\n\r\n>Größe ä< KameraPlanet\r\n"), std::string::npos);
    // werte[3], which is 0.1 + 0.2, goes to the Hoehe line with 20 significant digits.
    EXPECT_NE(text.find(">0.30000000000000004441< Hoehe\r\n"), std::string::npos);
    // ganzzahl and flag3 fill the last two lines of a pose.
    EXPECT_NE(text.find(">37< Dauer SanftModus\r\n>true< KameraRichtungDirekt\r\n"), std::string::npos);

    std::vector<CPosition> gelesen;
    EXPECT_EQ(kamerapositionenAusText(bytes, Kamera{}, gelesen), "");
    ASSERT_EQ(gelesen.size(), 3u);
    // The poses include a non-ASCII name and an empty name.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(gleich(gelesen[i], posen[i])) << i;
}

TEST(Kamerapositionen, LesenFaelle) {
    struct Fall {
        const char* name;
        std::string text;
        std::size_t posen;
        std::string meldung;
    };
    // Removing both headers leaves 42 value lines in a row. They are still read as two poses, so
    // values are grouped by count, not by header.
    std::string ohneTrenner = poseText(1) + poseText(2);
    for (const char* t : {">Kameraposition< 1\r\n", ">Kameraposition< 2\r\n"}) {
        ohneTrenner.erase(ohneTrenner.find(t), std::string(t).size());
    }
    std::string letzteKurz = poseText(1) + poseText(2);
    // The second pose loses its last line. Its 20 values give no pose and no message.
    letzteKurz.erase(letzteKurz.rfind(">false< KameraRichtungDirekt\r\n"));
    // Keys are not matched by name. In "Schalter" the third value line is KameraVorn whatever it
    // is called, and in "nan" five lines without a header make the fifth one BeobachterLaenge. A
    // failing line stops reading but keeps the poses already complete, and lines without the
    // ">value<" form are skipped.
    const Fall faelle[] = {
        {"Kopf, Leerzeilen und Kommentare", "Kommentar\r\n" + poseText(1) + "ohne Marke\r\n<umgekehrt>\r\n", 1, ""},
        {"ohne Trenner", ohneTrenner, 2, ""},
        {"letzte Position unvollständig", letzteKurz, 1, ""},
        {"abc im Azimut", poseText(1) + poseText(2, "abc"), 1,
         std::string("Zeile 32: abc ") + meldung::SEXAGESIMAL_FALSCH},
        {"Azimut zu groß", poseText(1, "400"), 0,
         "Zeile 9: 400 Parameter muß kleiner oder gleich der oberen Grenze  360 sein"},
        {"Schalter", ">Kameraposition< 1\r\n>a< x\r\n>b< y\r\n>ja< KameraVorn\r\n", 0,
         "Zeile 4: ja Wert darf nur true oder false sein"},
        {"nan", ">a< x\n>b< y\n>true< z\n>true< w\n>nan< BeobachterLaenge\n", 0,
         std::string("Zeile 5: nan ") + meldung::SEXAGESIMAL_FALSCH},
        {"binär", std::string("\0\xFF>\x01<\x02\n", 7), 0, ""},
        {"leer", "", 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<CPosition> p;
        EXPECT_EQ(kamerapositionenAusText(f.text, Kamera{}, p), f.meldung);
        EXPECT_EQ(p.size(), f.posen);
    }
}

class KamerapositionenDatei : public TempOrdner {};

TEST_F(KamerapositionenDatei, LadenBehaeltAltePosenBisEtwasGelesenIst) {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);
    // Two old poses, with the recorder at index 2.
    v.recorder.posen = {pose(1, "a"), pose(2, "b")};
    v.recorder.index = 2;

    // A missing file and a file with no complete pose both fail and leave the two old poses in
    // place.
    EXPECT_EQ(kamerapositionenLaden(pfad("fehlt.txt"), v, doc, ansichten), "Datei lässt sich nicht öffnen oder lesen");
    schreiben(pfad("leer.txt"), "nur ein Kommentar\r\n");
    EXPECT_EQ(kamerapositionenLaden(pfad("leer.txt"), v, doc, ansichten),
              "Datei enthält keine vollständige Kameraposition");
    EXPECT_EQ(v.recorder.posen.size(), 2u);

    ASSERT_EQ(kamerapositionenSchreiben(pfad("zwei.txt"), {pose(5, "Erde"), pose(6, "Mond")}), "");
    // A successful load replaces the poses and starts the move toward the first one: the view
    // takes that pose's camera object and switches the transition timer on.
    EXPECT_EQ(kamerapositionenLaden(pfad("zwei.txt"), v, doc, ansichten), "");
    ASSERT_EQ(v.recorder.posen.size(), 2u);
    EXPECT_EQ(v.recorder.index, 1);  // on the way to the first pose
    EXPECT_EQ(v.kameraObjekt, "Erde");
    EXPECT_TRUE(v.uebergangsTaktAn);
    // A write into a missing folder reports the system reason in German.
    EXPECT_EQ(kamerapositionenSchreiben(pfad("fehlt/a.txt"), v.recorder.posen),
              "Fehler beim Schreiben der Kamerapositionsdatei: Datei oder Ordner nicht gefunden");
}
