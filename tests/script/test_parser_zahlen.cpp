// Decimal and sexagesimal numbers, bounds and integers: the parser's readers and the standalone ones.
#include <gtest/gtest.h>

#include <string>

#include "script/parser/CParser.h"
#include "script/parser/Meldungen.h"
#include "model/Zahlen.h"

namespace umw {
namespace {

using namespace meldung;

// One number case, checked against both readers.
struct ZahlFall {
    std::string text;
    double erwartet;
    const char* meldung;  // nullptr: no error
};

// Reads the text as parameter 1 of a command, the way every handler does (sexagesimal allowed).
double alsParameter(const std::string& text, double unten, double oben, std::string& meldung) {
    CParser p;
    // Parameter 1 starts at offset 7, right after "Pause, ".
    p.ParsInit("Pause, " + text + ";");
    int a, s, e;
    p.ParsGetCommand(a, s, e);
    const double w = p.ParsGetNumber(1, s, e, unten, oben);
    meldung = p.fehler().empty() ? "" : p.fehler()[0].meldung;
    if (!p.fehler().empty()) {
        EXPECT_EQ(p.fehler()[0].parameterAnfang, 7);
        // On an error, the field range spans the whole parameter text. Its length is the parser's
        // text less the 8 characters around it, so ° counts as one character even though it takes
        // two UTF-8 bytes.
        EXPECT_EQ(p.fehler()[0].parameterEnde, 7 + static_cast<int>(p.text().size()) - 8);
    }
    return w;
}

TEST(Zahlen, DezimalUndSexagesimal) {
    // An hour counts as 15 degrees, so 12h 30m 0s gives 15 × 12.5 = 187.5. Minutes and seconds may
    // reach 60, and the high part may reach 24h or 360°. Hours and minutes must be whole. In these
    // cases a minus is taken on the high part, or on the minutes when the high part is zero, and
    // is rejected elsewhere. A blank before a mark makes the text no number, while text after the
    // seconds mark is ignored.
    const ZahlFall faelle[] = {
        {"12h 30m 0s", 187.5, nullptr},
        {"-12° 30' 0s", -12.5, nullptr},
        {"0° -30' 0s", -0.5, nullptr},
        {"-0° 30' 0s", -0.5, nullptr},  // a minus before a zero high part still makes the angle negative
        {"52° 30' 0\"", 52.5, nullptr},
        {"12h30m0s", 187.5, nullptr},
        {"12h 30m 36.5s", 15 * (12 + 30 / 60.0 + 36.5 / 3600), nullptr},
        {"12° 30m 0s", 12.5, nullptr},  // only the first mark decides the form
        {"1h 0' 0\"", 15, nullptr},
        {"12h 30m 0s Rest", 187.5, nullptr},
        {"24h 0m 0s", 360, nullptr},
        {"360° 60' 60s", 360 + 1 + 1 / 60.0, nullptr},
        {"°30'0s", 0.5, nullptr},  // empty high part reads as 0
        {"0° 0' -30s", 0, VORZEICHEN_FALSCH},
        {"12° -30' 0s", 0, VORZEICHEN_FALSCH},
        {"12° 30' -1s", 0, VORZEICHEN_FALSCH},
        {"12.5h 30m 0s", 0, NICHT_GANZZAHLIG},
        {"12h 30.5m 0s", 0, NICHT_GANZZAHLIG},
        {"25h 0m 0s", 0, WERTEBEREICH},
        {"10° 61' 0s", 0, WERTEBEREICH},
        {"10° 0' 60.5s", 0, WERTEBEREICH},
        {"361° 0' 0s", 0, WERTEBEREICH},
        {"12h 30m", 0, SEXAGESIMAL_FALSCH},
        {"12h 30 m 0s", 0, SEXAGESIMAL_FALSCH},
        {"12h m 0s", 0, SEXAGESIMAL_FALSCH},
        {"12h 30m 0", 0, SEXAGESIMAL_FALSCH},
        {"abc", 0, SEXAGESIMAL_FALSCH},  // nothing read: taken as a sexagesimal number that fails
        {"12 h 30m 0s", 0, KEINE_ZAHL},
        {"12x", 0, KEINE_ZAHL},
        {"1e", 0, KEINE_ZAHL},
        {"0x10", 0, KEINE_ZAHL},
        {"1e-5", 0.00001, nullptr},
        {"-2.5E+2", -250, nullptr},
        {"+5", 5, nullptr},
        {".5", 0.5, nullptr},
        {"5.", 5, nullptr},
        {"007", 7, nullptr},
    };
    for (const ZahlFall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string m;
        // Both readers must give the same value and message; each call overwrites m.
        EXPECT_DOUBLE_EQ(alsParameter(f.text, -1e9, 1e9, m), f.erwartet);
        EXPECT_EQ(m, f.meldung ? f.meldung : "");
        EXPECT_DOUBLE_EQ(TextZuZahl(f.text, true, -1e9, 1e9, m), f.erwartet);
        EXPECT_EQ(m, f.meldung ? f.meldung : "");
    }
}

TEST(Zahlen, KeineUnendlichenOderNaNWerte) {
    // These would pass every bound check (NaN) or only fail on finite bounds.
    for (const char* t : {"nan", "NAN", "inf", "-inf", "infinity"}) {
        SCOPED_TRACE(t);
        std::string m;
        EXPECT_EQ(TextZuZahl(t, false, -1e300, 1e300, m), 0.0);
        EXPECT_EQ(m, KEINE_ZAHL);
    }
    std::string m;
    // An overflowing exponent is reported as beyond the bound on its side, with the bound printed
    // as 1E+300.
    EXPECT_EQ(TextZuZahl("1e400", false, -1e300, 1e300, m), 0.0);
    EXPECT_EQ(m, "Parameter muß kleiner oder gleich der oberen Grenze  1E+300 sein");
    EXPECT_EQ(TextZuZahl("-1e99999999999999999999", false, -1e300, 1e300, m), 0.0);
    EXPECT_EQ(m, "Parameter muß größer oder gleich der unteren Grenze  -1E+300 sein");
    // An underflowing value reads as 0 without a message and then passes the bounds 0..1.
    EXPECT_EQ(TextZuZahl("1e-400", false, 0, 1, m), 0.0);
    EXPECT_EQ(m, "");
    EXPECT_EQ(TextZuZahl("0.000000000000000000001e-330", false, 0, 1, m), 0.0);
    EXPECT_EQ(m, "");
}

TEST(Zahlen, GrenzenInklusiveUndMeldungWieProzentG) {
    struct F {
        std::string text;
        double unten, oben;
        double erwartet;
        std::string meldung;
    };
    // Both bounds are inclusive. The bound in a message follows two blanks and is printed with six
    // significant digits, in exponent form when small or large: 1157.4074074 becomes 1157.41,
    // 0.00001 becomes 1E-05 and 1e40 becomes 1E+40.
    const F faelle[] = {
        {"4", 0, 4, 4, ""},
        {"0", 0, 4, 0, ""},
        {"5", 0, 4, 0, "Parameter muß kleiner oder gleich der oberen Grenze  4 sein"},
        {"-1", 0, 1e40, 0, "Parameter muß größer oder gleich der unteren Grenze  0 sein"},
        {"2e40", 0, 1e40, 0, "Parameter muß kleiner oder gleich der oberen Grenze  1E+40 sein"},
        {"2000", 0, 1157.4074074, 0, "Parameter muß kleiner oder gleich der oberen Grenze  1157.41 sein"},
        {"0", 0.0001, 1, 0, "Parameter muß größer oder gleich der unteren Grenze  0.0001 sein"},
        {"0", 0.00001, 1, 0, "Parameter muß größer oder gleich der unteren Grenze  1E-05 sein"},
        {"-400", -360.5, 360, 0, "Parameter muß größer oder gleich der unteren Grenze  -360.5 sein"},
        {"25h 0m 0s", 0, 10, 0, WERTEBEREICH},  // the form is checked before the bounds
        {"1h 0m 0s", 0, 10, 0, "Parameter muß kleiner oder gleich der oberen Grenze  10 sein"},
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string m;
        EXPECT_EQ(alsParameter(f.text, f.unten, f.oben, m), f.erwartet);
        EXPECT_EQ(m, f.meldung);
    }
}

TEST(Zahlen, ParsGetIntegerPrueftErstGrenzenDannGanzzahl) {
    struct F {
        std::string text;
        int erwartet;
        std::string meldung;
    };
    // A whole value is accepted however it is written: 4.0, 2e0, and 0h 8m 0s, which is 8/60 × 15
    // = 2 degrees. 2.5 lies inside 1..4 but is not whole.
    const F faelle[] = {
        {"3", 3, ""},
        {"2.5", 0, KEINE_GANZZAHL},
        {"7", 0, "Parameter muß kleiner oder gleich der oberen Grenze  4 sein"},
        {"0", 0, "Parameter muß größer oder gleich der unteren Grenze  1 sein"},
        {"4.0", 4, ""},
        {"2e0", 2, ""},
        {"0h 8m 0s", 2, ""},  // sexagesimal, in degrees
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(f.text);
        CParser p;
        // "Ansichten, " has 11 characters, so a failing field starts at 11.
        p.ParsInit("Ansichten, " + f.text + ", 1;");
        int a, s, e;
        p.ParsGetCommand(a, s, e);
        EXPECT_EQ(p.ParsGetInteger(1, s, e, 1, 4), f.erwartet);
        // letzteMeldung is empty when the fetch succeeded.
        EXPECT_EQ(p.letzteMeldung(), f.meldung);
        if (!f.meldung.empty()) {
            EXPECT_EQ(s, 11);
            EXPECT_EQ(e, 11 + static_cast<int>(f.text.size()));
        }
    }
}

TEST(Zahlen, TextZuZahlNimmtDenTextWieErIst) {
    struct F {
        std::string text;
        bool sexagesimal;
        double unten, oben;
        double erwartet;
        std::string meldung;
    };
    // The text is not trimmed: a leading blank is skipped, but a trailing one fails. Empty text
    // reads as 0 and is then only checked against the bounds. The decimal comma is rejected, and
    // sexagesimal text passes only with the flag set.
    const F faelle[] = {
        {"12h 30m 0s", false, 0, 400, 0, KEINE_ZAHL},
        {"12h 30m 0s", true, 0, 400, 187.5, ""},
        {"52° 30' 0s", true, 0, 400, 52.5, ""},
        {"", false, 0, 367, 0, ""},
        {"", false, 1, 367, 0, "Parameter muß größer oder gleich der unteren Grenze  1 sein"},
        {" 12", false, 0, 400, 12, ""},
        {"12 ", false, 0, 400, 0, KEINE_ZAHL},
        {" ", false, 0, 400, 0, KEINE_ZAHL},
        {"1,5", false, 0, 400, 0, KEINE_ZAHL},
        {"-", false, -1, 1, 0, KEINE_ZAHL},
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(f.text);
        // The message is set beforehand to show that success overwrites it with an empty text.
        std::string m = "alt";
        EXPECT_DOUBLE_EQ(TextZuZahl(f.text, f.sexagesimal, f.unten, f.oben, m), f.erwartet);
        EXPECT_EQ(m, f.meldung);
    }
}

TEST(Zahlen, TextZuGanzzahl) {
    struct F {
        std::string text;
        int unten, oben;
        int erwartet;
        std::string meldung;
    };
    // Only an optional sign and digits are read, after leading blanks; a point or an exponent
    // makes the text no number. A value too large for int is reported as beyond the bound on its
    // side, not as no number.
    const F faelle[] = {
        {"2100", 0, 2100, 2100, ""},
        {"07", 0, 100, 7, ""},
        {" -3", -5, 5, -3, ""},
        {"+4", -5, 5, 4, ""},
        {"", 0, 5, 0, ""},
        {"", 1, 5, 0, "Parameter muß größer oder gleich der unteren Grenze  1 sein"},
        {"7.0", 0, 100, 0, KEINE_ZAHL},
        {"1e3", 0, 10000, 0, KEINE_ZAHL},
        {"12 ", 0, 100, 0, KEINE_ZAHL},
        {"-", 0, 100, 0, KEINE_ZAHL},
        {"abc", 0, 100, 0, KEINE_ZAHL},
        {"2101", 0, 2100, 0, "Parameter muß kleiner oder gleich der oberen Grenze  2100 sein"},
        {"-1", 0, 10, 0, "Parameter muß größer oder gleich der unteren Grenze  0 sein"},
        {"99999999999999999999999", 0, 10, 0, "Parameter muß kleiner oder gleich der oberen Grenze  10 sein"},
        {"-99999999999999999999999", -10, 10, 0, "Parameter muß größer oder gleich der unteren Grenze  -10 sein"},
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string m = "alt";
        EXPECT_EQ(TextZuGanzzahl(f.text, f.unten, f.oben, m), f.erwartet);
        EXPECT_EQ(m, f.meldung);
    }
}

}  // namespace
}  // namespace umw
