#include <sys/stat.h>

#include "DateiHilfen.h"
#include "files/Dateien.h"

using namespace umw;

TEST(Kodierung, Utf8Pruefung) {
    struct Fall {
        const char* bytes;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"", true},
        {"Äquatorebene", true},
        {"\xF0\x9F\x9A\x80 Rakete", true},  // 4-byte sequence
        {"\xC4quatorebene", false},         // ISO 8859-1 "Ä"
        {"\xC0\x80", false},                // overlong NUL
        {"\xE0\x80\xAF", false},            // overlong "/"
        {"\xED\xA0\x80", false},            // surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"ab\xC3", false},                  // cut off
        {"\xC3\x28", false},                // bad continuation
    };
    for (const Fall& f : faelle) EXPECT_EQ(istGueltigesUtf8(f.bytes), f.gueltig) << f.bytes;
}

TEST(Kodierung, DekodierenUndKodieren) {
    // Detection: valid UTF-8 with non-ASCII is UTF-8, anything else ISO 8859-1.
    EXPECT_EQ(textDekodieren("\xC4quator \xB0"), "Äquator °");
    EXPECT_EQ(textDekodieren("Äquator °"), "Äquator °");
    EXPECT_EQ(textDekodieren("\xEF\xBB\xBFPlanet"), "Planet");
    EXPECT_EQ(textDekodieren("Planet"), "Planet");

    bool utf8 = true;
    EXPECT_EQ(textKodieren("Äquator 5°", &utf8), "\xC4quator 5\xB0");
    EXPECT_FALSE(utf8);
    EXPECT_EQ(textKodieren("Preis 5 € → 6", &utf8), "Preis 5 € → 6");
    EXPECT_TRUE(utf8);
    // Every Latin-1 byte survives the round trip.
    std::string alle;
    for (int c = 1; c < 256; ++c) alle += static_cast<char>(c);
    std::string zurueck;
    ASSERT_TRUE(utf8ZuLatin1(latin1ZuUtf8(alle), zurueck));
    EXPECT_EQ(zurueck, alle);
}

TEST(Dateinamen, Vorschlaege) {
    EXPECT_EQ(namenKuerzen("Planetarium.umw"), "Planetarium.umw");
    EXPECT_EQ(namenKuerzen("Mein Sonnensystem.umw"), "Mein");
    EXPECT_EQ(namenKuerzen("a#b"), "a");
    EXPECT_EQ(namenKuerzen("a%b;c"), "a");
    EXPECT_EQ(namenKuerzen("x/y\\z"), "x");
    EXPECT_EQ(namenVorschlag("umlaufrechenwer", ".umc"), "umlaufrechenwer.umc");
    EXPECT_EQ(namenVorschlag("Mond.umw", ".ini"), "Mond.ini");
    EXPECT_EQ(namenVorschlag("Erde Mond.v2.umw", ".ini"), "Erde.ini");
    EXPECT_EQ(namenVorschlag("", ".ini"), ".ini");
}

using AtomarSchreiben = TempOrdner;

TEST_F(AtomarSchreiben, ErsetztDateiUndBehaeltRechte) {
    const std::string p = pfad("a.txt");
    schreiben(p, "alt");
    chmod(p.c_str(), 0640);
    EXPECT_EQ(dateiAtomarSchreiben(p, "neu"), "");
    EXPECT_EQ(lesen(p), "neu");
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dateienImOrdner(), 1u);
}

TEST_F(AtomarSchreiben, VerknuepfungBleibtErhalten) {
    const std::string echt = pfad("echt.txt");
    const std::string link = pfad("link.txt");
    schreiben(echt, "alt");
    std::filesystem::create_symlink(echt, link);
    EXPECT_EQ(dateiAtomarSchreiben(link, "neu"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(lesen(echt), "neu");
}

TEST_F(AtomarSchreiben, FehlerMittendrinLaesstAlteDateiStehen) {
    const std::string p = pfad("a.txt");
    schreiben(p, "alter Inhalt");
    std::string meldung;
    {
        DateiGroessenGrenze grenze(1000);
        meldung = dateiAtomarSchreiben(p, std::string(5000, 'x'));
    }
    EXPECT_NE(meldung.find("konnte nicht geschrieben werden"), std::string::npos) << meldung;
    EXPECT_EQ(lesen(p), "alter Inhalt");
    EXPECT_EQ(dateienImOrdner(), 1u);  // no temporary file left behind
}

TEST_F(AtomarSchreiben, DeutscheMeldungen) {
    EXPECT_EQ(dateiAtomarSchreiben(pfad("fehlt/a.txt"), "x"),
              "Datei „" + pfad("fehlt/a.txt") + "“ konnte nicht geschrieben werden: Datei oder Ordner nicht gefunden");
    EXPECT_EQ(dateiAtomarSchreiben(ordner.string(), "x"),
              "Datei „" + ordner.string() + "“ konnte nicht geschrieben werden: Pfad ist ein Ordner");
    std::string inhalt = "bleibt?";
    EXPECT_EQ(dateiLesen(pfad("fehlt.txt"), inhalt),
              "Datei „" + pfad("fehlt.txt") + "“ lässt sich nicht öffnen: Datei oder Ordner nicht gefunden");
    EXPECT_EQ(inhalt, "");
    EXPECT_NE(dateiLesen(ordner.string(), inhalt), "");
}

TEST(DateiLesen, GeraeteWerdenNichtGelesen) {
    // /dev/zero never ends: reading it would fill the memory.
    std::string inhalt = "alt";
    const std::string m = dateiLesen("/dev/zero", inhalt);
    EXPECT_NE(m.find("keine gewöhnliche Datei"), std::string::npos) << m;
    EXPECT_TRUE(inhalt.empty());
}
