// Text helpers for the editor and the error list, the command table and the help lookup.
#include <gtest/gtest.h>

#include <string>

#include "script/parser/BefehlsTabelle.h"
#include "script/parser/CParser.h"
#include "script/parser/Editorhilfen.h"
#include "model/Textzeilen.h"

namespace umw {
namespace {

// Each rejected byte becomes one U+FFFD, as the expected texts count. A byte that cannot continue
// a sequence, such as "(", is read again on its own. The NUL case is built with explicit lengths
// so that the embedded zero is kept.
TEST(Textzeilen, Utf8WirdZuCodepoints) {
    struct F {
        std::string utf8;
        std::u32string text;
    };
    const F faelle[] = {
        {"Grüße°", U"Grüße°"},
        {"a\xF0\x9F\x98\x80"
         "b",
         U"a\U0001F600b"},
        {"\xFF", U"\uFFFD"},
        {"a\xC3", U"a\uFFFD"},                              // cut off at the end
        {"\xC3(", U"\uFFFD("},                              // continuation byte missing
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(f.utf8);
        EXPECT_EQ(utf8ZuText(f.utf8), f.text);
    }
    // The reverse direction writes the same UTF-8, including the four-byte form.
    EXPECT_EQ(textZuUtf8(U"Grüße° \U0001F600"), "Grüße° \xF0\x9F\x98\x80");
}

TEST(Textzeilen, ZeilenumbruecheZaehlenEinZeichen) {
    // CR LF, a lone CR, LF and U+2029 each become one LF, so two CR LF pairs give two breaks.
    EXPECT_EQ(editorText("a\r\nb\rc\nd\u2029e\r\n\r\n"), U"a\nb\nc\nd\ne\n\n");

    const Textzeilen z("Euler;\r\n  Planet, Erde;\r\n\r\nGrüße;");
    ASSERT_EQ(z.anzahl(), 4);
    struct F {
        int offset;
        int zeile;
    };
    for (const F f :
         {F{0, 0}, F{6, 0}, F{7, 1}, F{21, 1}, F{22, 1}, F{23, 2}, F{24, 3}, F{29, 3}, F{500, 3}, F{-3, 0}}) {
        EXPECT_EQ(z.zeileVon(f.offset), f.zeile) << f.offset;
    }
    // zeile returns UTF-8 without the break, cut to at most the given number of characters. A line
    // number past the end gives an empty text.
    EXPECT_EQ(z.zeile(0, 2000), "Euler;");
    EXPECT_EQ(z.zeile(1, 2000), "  Planet, Erde;");
    EXPECT_EQ(z.zeile(2, 2000), "");
    EXPECT_EQ(z.zeile(3, 2000), "Grüße;");
    EXPECT_EQ(z.zeile(3, 3), "Grü");  // characters, not bytes
    EXPECT_EQ(z.zeile(7, 2000), "");
    EXPECT_EQ(z.anfang(1), 7);
    EXPECT_EQ(z.ende(1), 22);
}

TEST(Textzeilen, Utf16PositionenDerFensterKomponente) {
    const Textzeilen z("/* \xF0\x9F\x98\x80\xF0\x9F\x98\x80 */\nEuler;\xF0\x9F\x98\x80x");
    struct F {
        int offset, utf16;
    };
    // Offsets 3, 4 and 15 are emojis; the second line starts at offset 9, UTF-16 position 11.
    for (const F f : {F{0, 0}, F{3, 3}, F{4, 5}, F{5, 7}, F{8, 10}, F{9, 11}, F{15, 17}, F{16, 19}, F{17, 20}}) {
        // Both directions must round-trip. An emoji is one character but two UTF-16 units, so
        // after the emojis at 3 and 4, offset 5 sits at UTF-16 position 7.
        EXPECT_EQ(z.utf16Position(f.offset), f.utf16) << f.offset;
        EXPECT_EQ(z.offsetVonUtf16(f.utf16), f.offset) << f.utf16;
    }
    // A position inside a pair maps back to the offset of its emoji. Values outside the text are
    // clamped to 0 or to the end: 17 characters, 20 units.
    EXPECT_EQ(z.offsetVonUtf16(4), 3);  // inside a surrogate pair
    EXPECT_EQ(z.offsetVonUtf16(-1), 0);
    EXPECT_EQ(z.offsetVonUtf16(18), 15);
    EXPECT_EQ(z.offsetVonUtf16(999), 17);
    EXPECT_EQ(z.utf16Position(999), 20);
}

TEST(Textzeilen, FehlerbereichePassenZuZeilen) {
    // The parser's offsets and the line helper agree on the same text.
    const std::string text = "// Kopf\r\nEuler;\r\n  /* ä */ Planett, 1;\r\n";
    CParser p;
    p.ParsInit(text);
    int a, s, e;
    p.ParsGetCommand(a, s, e);
    p.ParsNextCommand();
    // Planett is unknown, so the fetch returns 0 and its outputs are the word range 25..32.
    EXPECT_EQ(p.ParsGetCommand(a, s, e), 0);
    const Textzeilen z(text);
    EXPECT_EQ(z.zeileVon(p.fehler().at(0).parameterAnfang), 2);
    EXPECT_EQ(z.text().substr(s, e - s), U"Planett");
}

TEST(BefehlsTabelle, WorteNummernUndAnzahlen) {
    for (int nr = 1; nr <= BEFEHLE_ANZAHL; ++nr) {
        // Looking each table word up again must give its own number, which means no two words from
        // 1 to BEFEHLE_ANZAHL are equal.
        EXPECT_EQ(befehlsNummer(std::string_view(befehlsEintrag(nr).wort)), nr) << nr;
    }
    EXPECT_STREQ(befehlsEintrag(befehl::Planet).wort, "Planet");
    EXPECT_STREQ(befehlsEintrag(befehl::WeiterNach).wort, "WeiterNach");
    EXPECT_STREQ(befehlsEintrag(befehl::DateiAutoStart).wort, "DateiAutoStart");
    EXPECT_STREQ(befehlsEintrag(befehl::HimmelsObjekt).wort, "HimmelsObjekt");
    EXPECT_STREQ(befehlsEintrag(befehl::Koordinaten).wort, "Koordinaten");
    // befehlsNummer matches exactly: another case, a trailing blank or an empty word gives 0.
    EXPECT_EQ(befehlsNummer(U"Euler"), 27);
    EXPECT_EQ(befehlsNummer(U"euler"), 0);
    EXPECT_EQ(befehlsNummer(U"Euler "), 0);
    EXPECT_EQ(befehlsNummer(U""), 0);

    struct F {
        int nr, anzahl;
        bool karthesisch;
        const char* meldung;
    };
    const F faelle[] = {
        {befehl::Planet, 8, true, nullptr},
        {befehl::Planet, 7, false, "8 Parameter werden erwartet"},
        {befehl::KameraRichtung, 4, true, nullptr},
        {befehl::KameraRichtung, 3, true, "4 Parameter werden erwartet"},
        {befehl::KameraRichtung, 3, false, nullptr},
        {befehl::KameraRichtung, 4, false, "3 Parameter werden erwartet"},
        {befehl::Rakete, 6, true, nullptr},
        {befehl::Rakete, 5, true, "6 Parameter werden erwartet"},
        {befehl::Rakete, 5, false, nullptr},
        {befehl::Rakete, 6, false, "5 Parameter werden erwartet"},
        {befehl::Absolut, 1, true, "keine Parameter erforderlich"},
        {befehl::Euler, 1, true, "0 Parameter werden erwartet"},
        {befehl::AutoBild, 0, true, "1 Parameter erforderlich"},
        {befehl::DateiAutoStart, 2, true, "1 Parameter werden erwartet"},
        {befehl::ErdSatellit, 10, true, "11 Parameter werden erwartet"},
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(befehlsEintrag(f.nr).wort);
        // anzahlFalsch returns nullptr when the count fits and a message otherwise. For
        // KameraRichtung and Rakete, the expected count depends on karthesisch (4 or 3, 6 or 5).
        // The wording differs per command, as Absolut and Euler show for the same wrong count.
        const char* m = anzahlFalsch(f.nr, f.anzahl, f.karthesisch);
        if (f.meldung) {
            ASSERT_NE(m, nullptr);
            EXPECT_STREQ(m, f.meldung);
        } else {
            EXPECT_EQ(m, nullptr);
        }
    }
}

TEST(Editorhilfen, HilfeZumWortUnterDerSchreibmarke) {
    // KameraPosition spans 2..16, the lower-case word 27..41 and Euler 42..47, and ä sits at 48.
    const std::u32string t = U"  KameraPosition, 1,2,3,4; kameraposition;Euler;ä";
    struct F {
        int anfang, ende;
        int kontext;
    };
    // The result is the command number minus one, and the match ignores case. A caret counts
    // inside a word, at its first character or right behind it. A selection of exactly one word
    // works in either order, but one that takes in blanks does not.
    const F faelle[] = {
        {8, 8, 3},                    // inside the word
        {2, 2, 3},                    // at its first character
        {16, 16, 3},                  // right behind it
        {18, 18, HILFE_KEIN_BEFEHL},  // on a number
        {1, 1, HILFE_KEIN_BEFEHL},    // in an empty place
        {30, 30, 3},                  // lower case
        {44, 44, befehl::Euler - 1},
        {49, 49, HILFE_KEIN_BEFEHL},  // umlaut is no word character
        {42, 47, befehl::Euler - 1},  // selection
        {47, 42, befehl::Euler - 1},
        {0, 16, HILFE_KEIN_BEFEHL},  // selection with blanks
        {-5, 900, HILFE_KEIN_BEFEHL},
    };
    for (const F& f : faelle) {
        EXPECT_EQ(hilfeKontext(t, f.anfang, f.ende), f.kontext) << f.anfang << ".." << f.ende;
    }
    EXPECT_EQ(hilfeKontext(U"", 0, 0), HILFE_KEIN_BEFEHL);
    // ParsFindCommand also ignores case and gives the same zero-based number, unlike
    // befehlsNummer. A word that is only a prefix gives -1.
    EXPECT_EQ(CParser::ParsFindCommand("EULER"), 26);
    EXPECT_EQ(CParser::ParsFindCommand("Kamera"), -1);
    EXPECT_EQ(CParser::ParsFindCommand(""), -1);
}

TEST(Editorhilfen, SyntaxbereicheFuerDieFaerbung) {
    const std::string text = "// Kopf\r\nEuler; foo, 1; Planet, x; /* Ende */";
    const Syntaxbereiche b = syntaxBereiche(text);
    // The line comment's range takes in its CR LF, and the block comment ends right after its
    // closing mark, at 44.
    const std::vector<Bereich> kommentare = {{0, 8}, {34, 44}};
    EXPECT_EQ(b.kommentare, kommentare);
    // Known words are coloured even after an unknown one and even with wrong parameters.
    const std::vector<Bereich> worte = {{8, 13}, {23, 29}};
    EXPECT_EQ(b.befehlsworte, worte);
}

}  // namespace
}  // namespace umw
