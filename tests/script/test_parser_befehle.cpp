// Preprocessing, command fetch and parameter fetch of the script parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/parser/BefehlsTabelle.h"
#include "script/parser/CParser.h"
#include "script/parser/Meldungen.h"

namespace umw {

// Readable failures; internal linkage, found by argument-dependent lookup.
static void PrintTo(const CError& e, std::ostream* os) {
    *os << "{\"" << e.meldung << "\", " << e.parameterAnfang << ", " << e.parameterEnde << ", " << e.befehlAnfang
        << ", " << e.befehlEnde << "}";
}

namespace {

// One fetched command: nr is what ParsGetCommand returns (0 for an unknown word, -1 for a command
// with no word or one that is too long), anzahl is its parameter count, and start/ende are the
// half-open character range of its command word. The defaulted == lets whole vectors be compared.
struct Befehl {
    int nr;
    int anzahl;
    int start;
    int ende;
    bool operator==(const Befehl&) const = default;
};

// gtest calls this to print a Befehl in failure messages; it is found by argument-dependent lookup
// because it sits in the same namespace as the type.
void PrintTo(const Befehl& b, std::ostream* os) {
    *os << "{" << b.nr << ", " << b.anzahl << ", " << b.start << ", " << b.ende << "}";
}

// Walks the script as the translator does: one fetch per command, error flag cleared after each.
std::vector<Befehl> durchlaufen(CParser& p, const std::string& text) {
    // ParsInit loads the text and clears earlier records and the error flag, so the same parser
    // can be reused for another run.
    p.ParsInit(text);
    std::vector<Befehl> befehle;
    while (p.ParsHasCommand()) {
        Befehl b{};
        // Every command is fetched, including an erroneous one, so the vector lists each command
        // the translator would see.
        b.nr = p.ParsGetCommand(b.anzahl, b.start, b.ende);
        befehle.push_back(b);
        // While the error flag is set, every later fetch returns at once, so the flag is cleared
        // after each command. The records themselves stay in fehler().
        p.fehlerZuruecksetzen();
        // The walk ends when no further command follows.
        if (!p.ParsNextCommand()) break;
    }
    return befehle;
}

// One table row. name labels the trace, and befehle and fehler list the fetches and the records in
// order, each record as {message, parameter start, parameter end, command start, command end}.
struct Fall {
    const char* name;
    std::string text;
    std::vector<Befehl> befehle;
    std::vector<CError> fehler;
};

TEST(ParserVorverarbeitung, BefehleUndFehlerMitOffsets) {
    using namespace meldung;
    // Offsets count characters, with CR LF as one. The word range and the error's command range
    // differ: in "Planett, 1, 2;" the word spans 0..7, while the command runs to the semicolon at
    // 13. An empty command closed by the text's last semicolon is not fetched (";;", "Euler;;").
    // An earlier empty command gives -1 with an empty range at its semicolon, such as 8..8 in
    // "Euler;  ;Polar;".
    const Fall faelle[] = {
        {"einfach", "Euler;", {{27, 0, 0, 5}}, {}},
        {"Blanks und Zeilenumbruch vor dem Semikolon", "  Euler \r\n ;", {{27, 0, 2, 7}}, {}},
        {"nur LF als Zeilenumbruch", "Euler\n;Polar;", {{27, 0, 0, 5}, {15, 0, 7, 12}}, {}},
        {"Kleinschreibung", "euler;", {{0, 0, 0, 5}}, {{KEIN_GUELTIGER_BEFEHL, 0, 5, 0, 5}}},
        {"zwei Semikolons am Anfang", ";;", {{-1, 0, 0, 0}}, {{KEIN_BEFEHL_GEFUNDEN, 0, 0, 0, 0}}},
        {"leerer Befehl zwischen den letzten Semikolons", "Euler;;", {{27, 0, 0, 5}}, {}},
        {"leerer Befehl in der Mitte",
         "Euler;  ;Polar;",
         {{27, 0, 0, 5}, {-1, 0, 8, 8}, {15, 0, 9, 14}},
         {{KEIN_BEFEHL_GEFUNDEN, 8, 8, 8, 8}}},
        {"Komma ohne Befehlswort", " , 5;", {{-1, 0, 1, 4}}, {{KEIN_BEFEHL_GEFUNDEN, 1, 4, 1, 4}}},
        {"ohne Semikolon", "Euler", {}, {{SEMIKOLON_FEHLT, 0, 5, 0, 5}}},
        {"leerer Text", "", {}, {{SEMIKOLON_FEHLT, 0, 0, 0, 0}}},
        {"nur Blanks", "  \r\n ", {}, {{SEMIKOLON_FEHLT, 0, 4, 0, 4}}},
        // The first command is still translated; the trailing text is reported and skipped.
        {"letzter Befehl ohne Semikolon", "Euler; Polar", {{27, 0, 0, 5}}, {{SEMIKOLON_FEHLT, 6, 12, 6, 12}}},
        {"Blanks nach dem letzten Semikolon", "Euler;  \r\n\t ", {{27, 0, 0, 5}}, {}},
        {"Zeilenkommentar mit Semikolon", "// a; b\r\nEuler;", {{27, 0, 8, 13}}, {}},
        {"Zeilenkommentar in der letzten Zeile", "Euler; // Ende", {{27, 0, 0, 5}}, {}},
        {"Blockkommentar", "/* Polar; */Euler;", {{27, 0, 12, 17}}, {}},
        {"Blockkommentar mitten im Befehl", "Planet/*x,y*/, a;", {{1, 1, 0, 6}}, {}},
        {"offener Blockkommentar", "Euler; /* Polar;", {{27, 0, 0, 5}}, {}},
        {"nur offener Blockkommentar", "/* Euler;", {}, {{SEMIKOLON_FEHLT, 0, 9, 0, 9}}},
        {"Blockkommentar nach Zeilenkommentar gehört dazu",
         "// a /* b\nEuler; */",
         {{27, 0, 10, 15}},
         {{SEMIKOLON_FEHLT, 16, 19, 16, 19}}},
        {"Zeilenkommentar im Blockkommentar", "/* a // b */Euler;", {{27, 0, 12, 17}}, {}},
        {"/*/ schließt nicht", "/*/ Euler; */Polar;", {{15, 0, 13, 18}}, {}},
        {"Umlaute zählen als ein Zeichen", "/* Grüße° */ Euler;", {{27, 0, 13, 18}}, {}},
        {"mehrere Befehle über Zeilen", "Planet, Erde,\r\n 5;\r\nEuler;", {{1, 2, 0, 6}, {27, 0, 18, 23}}, {}},
        {"Tabulator trennt", "\tEuler\t;", {{27, 0, 1, 6}}, {}},
        {"unbekanntes Wort mit Parametern", "Planett, 1, 2;", {{0, 2, 0, 7}}, {{KEIN_GUELTIGER_BEFEHL, 0, 7, 0, 13}}},
        {"Wort aus mehreren Teilen", "Kamera Position, 1;", {{0, 1, 0, 15}}, {{KEIN_GUELTIGER_BEFEHL, 0, 15, 0, 18}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh parser per case keeps the cases independent.
        CParser p;
        EXPECT_EQ(durchlaufen(p, f.text), f.befehle);
        // This is checked after the whole walk, so records from ParsInit and from every fetch are
        // compared together and in order.
        EXPECT_EQ(p.fehler(), f.fehler);
    }
}

TEST(ParserVorverarbeitung, KommentarbereicheUndOffsetsBleiben) {
    CParser p;
    const std::string text = "// eins\r\nEuler; /* zwei\r\n */ Polar; // drei";
    p.ParsInit(text);
    // The ranges are half-open and count CR LF as one character. "// eins" ends at 7, and its line
    // break makes the range 0..8. The block comment runs from 15 to 26 across its break. The last
    // line comment needs no break and ends with the text at 41.
    const std::vector<Bereich> erwartet = {{0, 8}, {15, 26}, {34, 41}};
    EXPECT_EQ(p.kommentare(), erwartet);
    EXPECT_EQ(p.laenge(), 41);  // CR LF counts as one character
    // text() holds code points, with each line break as one character, so these offsets match the
    // parser's offsets and the comment ranges.
    EXPECT_EQ(p.text().find(U"Euler"), 8u);
    EXPECT_EQ(p.text().find(U"Polar"), 27u);
    EXPECT_TRUE(p.fehler().empty());
}

TEST(ParserVorverarbeitung, NeuerAnfangLeertFehlerUndPosition) {
    CParser p;
    p.ParsInit("foo; bar");
    int a, s, e;
    // The unknown word foo and the missing semicolon after bar give two records.
    p.ParsGetCommand(a, s, e);
    EXPECT_EQ(p.fehler().size(), 2u);
    EXPECT_TRUE(p.fehlerGesetzt());

    // A second ParsInit drops both records and the flag, so the next fetch is not cut short and
    // finds Euler.
    p.ParsInit("Euler;");
    EXPECT_TRUE(p.fehler().empty());
    EXPECT_FALSE(p.fehlerGesetzt());
    EXPECT_EQ(p.ParsGetCommand(a, s, e), befehl::Euler);

    // fehlerAbgeben hands over the list; after this clean run it is empty.
    const std::vector<CError> abgegeben = p.fehlerAbgeben();
    EXPECT_TRUE(abgegeben.empty());
}

TEST(ParserBefehl, ZuLangerBefehlWirdGemeldetUndUebersprungen) {
    // "Text, " has six characters, so the command is exactly ARBEITSPUFFER characters long, which
    // is already too long.
    const std::string lang = "Text, " + std::string(CParser::ARBEITSPUFFER - 6, 'x');  // exactly 50,000 characters
    CParser p;
    const auto befehle = durchlaufen(p, lang + ";Euler;");
    ASSERT_EQ(befehle.size(), 2u);
    // The over-long command is still fetched once, as -1. The record spans the whole command, and
    // the walk goes on to Euler after it.
    EXPECT_EQ(befehle[0].nr, -1);
    EXPECT_EQ(befehle[1].nr, befehl::Euler);
    ASSERT_EQ(p.fehler().size(), 1u);
    EXPECT_EQ(p.fehler()[0], (CError{meldung::BEFEHL_ZU_LANG, 0, 50000, 0, 50000}));

    // One character less fits; a long comment or blank run before a command does not count.
    const auto passt = durchlaufen(p, lang.substr(0, lang.size() - 1) + ";/*" + std::string(60000, ';') + "*/  Euler;");
    // The semicolons inside the block comment split nothing, so only the shortened Text command
    // and Euler are fetched. The ParsInit in durchlaufen has dropped the record of the first run.
    ASSERT_EQ(passt.size(), 2u);
    EXPECT_EQ(passt[0].nr, befehl::Text);
    EXPECT_EQ(passt[1].nr, befehl::Euler);
    EXPECT_TRUE(p.fehler().empty());
}

TEST(ParserParameter, TexteBereicheUndMeldungen) {
    // Offsets:          0         1         2         3
    //                   0123456789012345678901234567890123
    const std::string t = "Text, Erster Name ,12,  , x y ;";
    // The command range ends at the semicolon, offset 30, even though offset 29 is a blank.
    const int befehlEnde = 30;
    struct P {
        int n;
        std::string wert;
        const char* meldung;
        int start, ende;
    };
    // Field ranges are trimmed of blanks at both ends. On any error, both outputs become the
    // command range 0..30 and the value is empty. Field 3 holds only blanks, field 5 does not
    // exist, and 0 is below the first field number.
    const P faelle[] = {
        {1, "Erster Name", nullptr, 6, 17},
        {2, "12", nullptr, 19, 21},
        {4, "x y", nullptr, 26, 29},  // blanks inside stay
        {3, "", meldung::LEERER_PARAMETER, 0, befehlEnde},
        {5, "", meldung::ZU_WENIG_PARAMETER, 0, befehlEnde},
        {0, "", meldung::PARAMETER_NR_KLEINER_1, 0, befehlEnde},
    };
    for (const P& f : faelle) {
        SCOPED_TRACE(f.n);
        CParser p;
        p.ParsInit(t);
        int s = -1, e = -1;
        EXPECT_EQ(p.ParsGetParameter(f.n, s, e), f.wert);
        EXPECT_EQ(s, f.start);
        EXPECT_EQ(e, f.ende);
        if (f.meldung) {
            ASSERT_EQ(p.fehler().size(), 1u);
            EXPECT_EQ(p.fehler()[0], (CError{f.meldung, 0, befehlEnde, 0, befehlEnde}));
        } else {
            EXPECT_TRUE(p.fehler().empty());
        }
    }
}

TEST(ParserParameter, AnzahlZaehltFelderDezimalkommaTeilt) {
    CParser p;
    // "1,5" makes two fields because the comma always separates. "Euler," counts one empty field
    // after its comma, and so does "Absolut , ;".
    p.ParsInit("ZeitIntervall, 1,5; Euler,; Absolut , ;");
    int a, s, e;
    EXPECT_EQ(p.ParsGetCommand(a, s, e), befehl::ZeitIntervall);
    EXPECT_EQ(a, 2);
    p.ParsNextCommand();
    EXPECT_EQ(p.ParsGetCommand(a, s, e), befehl::Euler);
    EXPECT_EQ(a, 1);
    p.ParsNextCommand();
    EXPECT_EQ(p.ParsGetCommand(a, s, e), befehl::Absolut);
    EXPECT_EQ(a, 1);
    // The third command runs from its A at 28 to its semicolon at 38.
    EXPECT_EQ(p.ParsCommandStart(), 28);
    EXPECT_EQ(p.ParsCommandEnd(), 38);
    // Nothing follows the last semicolon, so no command is left.
    EXPECT_FALSE(p.ParsNextCommand());
    EXPECT_FALSE(p.ParsHasCommand());
}

TEST(ParserParameter, FehlerflagGibtEinenFehlerJeBefehl) {
    CParser p;
    p.ParsInit("Planet, a, b; Stern, 1;");
    int a, s, e;
    ASSERT_EQ(p.ParsGetCommand(a, s, e), befehl::Planet);
    // "a" is neither decimal nor sexagesimal. It fails as a sexagesimal number, gives 0.0 and
    // records the field 8..9.
    EXPECT_EQ(p.ParsGetNumber(1, s, e, 0, 10), 0.0);  // "a" is no number
    EXPECT_TRUE(p.fehlerGesetzt());
    EXPECT_EQ(p.letzteMeldung(), meldung::SEXAGESIMAL_FALSCH);
    EXPECT_EQ(p.letzterAnfang(), 8);
    EXPECT_EQ(p.letztesEnde(), 9);
    // Later fetches of the same command return at once without a record of their own.
    EXPECT_EQ(p.ParsGetParameter(2, s, e), "");
    EXPECT_EQ(p.ParsGetNumber(9, s, e, 0, 10), 0.0);
    EXPECT_EQ(p.ParsGetInteger(2, s, e, 0, 10), 0);
    // This -1 comes from the set flag, not from the command text.
    EXPECT_EQ(p.ParsGetCommand(a, s, e), -1);
    EXPECT_EQ(p.fehler().size(), 1u);

    // Clearing the flag keeps the records, so the next record becomes the second one.
    p.fehlerZuruecksetzen();
    ASSERT_TRUE(p.ParsNextCommand());
    EXPECT_EQ(p.ParsGetCommand(a, s, e), befehl::Stern);
    EXPECT_EQ(p.ParsGetInteger(1, s, e, 0, 10), 1);
    // Stern has only one field, so field 2 gives an empty text and a record whose four offsets are
    // the command range 14..22.
    EXPECT_EQ(p.ParsGetParameter(2, s, e), "");
    ASSERT_EQ(p.fehler().size(), 2u);
    EXPECT_EQ(p.fehler()[1], (CError{meldung::ZU_WENIG_PARAMETER, 14, 22, 14, 22}));

    const auto abgegeben = p.fehlerAbgeben();
    EXPECT_EQ(abgegeben.size(), 2u);
    EXPECT_TRUE(p.fehler().empty());
}

TEST(ParserParameter, ZahlenfehlerTragenFeldUndBefehlsbereich) {
    CParser p;
    p.ParsInit("\r\n  ZeitIntervall,  7 ;");
    int a, s, e;
    ASSERT_EQ(p.ParsGetCommand(a, s, e), befehl::ZeitIntervall);
    // 7 is above the upper bound 4, so 0 is returned. The record carries the field 19..20 and the
    // command range 3..21, because the leading CR LF counts as one character and is followed by
    // two blanks.
    EXPECT_EQ(p.ParsGetInteger(1, s, e, 1, 4), 0);
    ASSERT_EQ(p.fehler().size(), 1u);
    EXPECT_EQ(p.fehler()[0], (CError{"Parameter muß kleiner oder gleich der oberen Grenze  4 sein", 19, 20, 3, 21}));
}

}  // namespace
}  // namespace umw
