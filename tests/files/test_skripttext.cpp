#include "DateiHilfen.h"
#include "files/Skripttext.h"

using namespace umw;

TEST(Skripttext, ZeilenUndKodierungBeimLesen) {
    struct Fall {
        std::string bytes;
        std::string text;
    };
    const Fall faelle[] = {
        {"", ""},
        {"Planet;", "Planet;\n"},  // the last line gets its LF too
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb\n"},
        {"a\r\n\r\nb", "a\n\nb\n"},
        {"a\rb\n", "a\rb\n"},  // a lone CR ends no line
        // ISO 8859-1 and UTF-8 files give the same text
        {"// \xC4quatorebene 23\xB0\r\n", "// Äquatorebene 23°\n"},
        {"// Äquatorebene 23°\r\n", "// Äquatorebene 23°\n"},
        {"\xEF\xBB\xBF"
         "Planet;\n",
         "Planet;\n"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(skripttextAusBytes(f.bytes), f.text) << f.bytes;
}

TEST(Skripttext, ZeilenUndKodierungBeimSchreiben) {
    bool utf8 = true;
    EXPECT_EQ(skripttextAlsBytes("Planet \"Mars\";\n// Äquator\n", &utf8), "Planet \"Mars\";\r\n// \xC4quator\r\n");
    EXPECT_FALSE(utf8);
    // One character beyond ISO 8859-1 makes the whole file UTF-8 instead of failing.
    EXPECT_EQ(skripttextAlsBytes("// Äquator → 5 €\n", &utf8), "// Äquator → 5 €\r\n");
    EXPECT_TRUE(utf8);
    // CR LF already present stays one line end.
    EXPECT_EQ(skripttextAlsBytes("a\r\nb\n"), "a\r\nb\r\n");
}

using SkripttextDatei = TempOrdner;

TEST_F(SkripttextDatei, RundreiseInBeidenKodierungen) {
    const std::string texte[] = {
        "Planet \"Erde\", 1, 2, 3;\n// Äquatorebene, 23° 26'\n\n",
        "Text \"Rakete → Mond\", 0, 0, 0;\n// Kosten 5 €, Äquator\n",
    };
    for (const std::string& text : texte) {
        const std::string p = pfad("s.umw");
        ASSERT_EQ(skripttextSchreiben(p, text), "");
        std::string zurueck = "alt";
        ASSERT_EQ(skripttextLesen(p, zurueck), "");
        EXPECT_EQ(zurueck, text);
    }
}

TEST_F(SkripttextDatei, FehlerWerdenGemeldetUndZerstoerenNichts) {
    const std::string p = pfad("s.umw");
    schreiben(p, "Planet;\r\n");
    {
        DateiGroessenGrenze grenze(100);
        EXPECT_NE(skripttextSchreiben(p, std::string(1000, 'x')), "");
    }
    EXPECT_EQ(lesen(p), "Planet;\r\n");
    EXPECT_EQ(dateienImOrdner(), 1u);

    EXPECT_NE(skripttextSchreiben(pfad("kein/ordner.umw"), "x\n"), "");
    std::string text = "alt";
    EXPECT_NE(skripttextLesen(pfad("fehlt.umw"), text), "");
    EXPECT_EQ(text, "");  // callers that ignore the message go on with an empty script
}

// Read byte by byte a UTF-16 script gives a string of unrelated errors: say what it is.
TEST_F(SkripttextDatei, Utf16WirdAbgelehnt) {
    const std::string p = pfad("breit.umw");
    schreiben(p, std::string("\xFF\xFEP\0l\0a\0n\0e\0t\0;\0", 16));
    std::string text = "alt";
    EXPECT_EQ(skripttextLesen(p, text),
              "Datei „" + p + "“ ist UTF-16 kodiert; bitte als UTF-8 oder ISO 8859-1 speichern");
    EXPECT_EQ(text, "");
}

TEST(Skripttext, DialogTexte) {
    speichernoeffnen s;
    EXPECT_EQ(s.filter(), "Umlaufrechenwerk-Skript (*.umw)");
    EXPECT_EQ(s.muster(), "*.umw");
    s.vorschlag = "Mein Planetarium.umw";
    EXPECT_EQ(s.vorgeschlagenerName(), "Mein");
    s.gewaehlt("/home/nutzer/Bahnen/Mond.umw");
    EXPECT_EQ(s.pfad, "/home/nutzer/Bahnen/Mond.umw");
    EXPECT_EQ(s.vorschlag, "Mond.umw");
}
