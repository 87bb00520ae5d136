// Number fields of the settings dialogs: what is read, what is refused and with which message.

#include <gtest/gtest.h>

#include <string>

#include "files/OptionenEingabe.h"
#include "files/ZeitEingabe.h"
#include "files/Zahlenfeld.h"

namespace umw {
namespace {

TEST(Zahlenfeld, LiestUndLehntAb) {
    // By the cases below, the first flag limits a field to whole numbers and the second turns on
    // the check between the two bounds. frei has neither, so -1e200 passes.
    const Zahlenfeld ganz{"Tag", true, true, 1, 31};
    const Zahlenfeld zahl{"Mindesthelligkeit", false, true, -10, 25};
    const Zahlenfeld frei{"Minimum", false, false, 0, 0};
    struct Fall {
        const Zahlenfeld* feld;
        const char* text;
        bool gueltig;
        double wert;
    };
    // Surrounding blanks, a leading plus and a comma as decimal point are accepted, and 1e1 reads
    // as 10. Trailing text, a second separator, an empty or blank text, nan, inf and a whole
    // number too large to read are refused.
    const Fall faelle[] = {
        {&ganz, "1", true, 1},         {&ganz, " 31 ", true, 31},     {&ganz, "+7", true, 7},
        {&ganz, "0", false, 0},        {&ganz, "32", false, 0},       {&ganz, "3.5", false, 0},
        {&ganz, "abc", false, 0},      {&ganz, "", false, 0},         {&ganz, "   ", false, 0},
        {&ganz, "12a", false, 0},      {&ganz, "99999999999999999999", false, 0},
        {&zahl, "-10", true, -10},     {&zahl, "25", true, 25},       {&zahl, "6.5", true, 6.5},
        {&zahl, "6,5", true, 6.5},     {&zahl, "1e1", true, 10},      {&zahl, "25.0001", false, 0},
        {&zahl, "-10.5", false, 0},    {&zahl, "nan", false, 0},      {&zahl, "inf", false, 0},
        {&zahl, "1,2.3", false, 0},    {&zahl, "1 2", false, 0},      {&zahl, "", false, 0},
        {&frei, "-1e200", true, -1e200}, {&frei, "3000000", true, 3000000}, {&frei, "x", false, 0},
    };
    for (const Fall& f : faelle) {
        double w = -999;
        // feldLesen returns an empty string when the text is accepted and the error message
        // otherwise.
        const std::string m = feldLesen(f.text, *f.feld, w);
        EXPECT_EQ(m.empty(), f.gueltig) << f.feld->name << " '" << f.text << "': " << m;
        EXPECT_EQ(w, f.gueltig ? f.wert : -999) << f.text;  // a refused text leaves the value alone
    }
}

TEST(Zahlenfeld, MeldungNenntFeldArtUndBereich) {
    double w = 0;
    EXPECT_EQ(feldLesen("32", FELD_TAG, w), "„Tag“: Bitte geben Sie eine ganze Zahl zwischen 1 und 31 ein.");
    EXPECT_EQ(feldLesen("x", FELD_JD, w),
              "„Julianisches Datum“: Bitte geben Sie eine Zahl zwischen 0 und 5373484 ein.");
    EXPECT_EQ(feldLesen("x", FELD_HELLIGKEIT_DARSTELLUNG, w),
              "„Mindesthelligkeit zur Darstellung“: Bitte geben Sie eine Zahl zwischen -10 und 25 ein.");
    EXPECT_EQ(feldLesen("", Zahlenfeld{"Minimum", false, false, 0, 0}, w), "„Minimum“: Bitte geben Sie eine Zahl ein.");
    // 0 lies below the lower bound, and the message writes that bound as 0.00001 rather than in
    // exponent form.
    EXPECT_EQ(feldLesen("0", Zahlenfeld{"Zeitintervall", false, true, 0.00001, 100000000}, w),
              "„Zeitintervall“: Bitte geben Sie eine Zahl zwischen 0.00001 und 100000000 ein.");
}

// What a field shows reads back to the same value.
TEST(Zahlenfeld, AnzeigeLiestSichZurueck) {
    const Zahlenfeld frei{"x", false, false, 0, 0};
    // The tolerance is relative, so 0.0 must read back exactly. Values such as 1.0 / 3 or
    // 2451545.0416666665 need feldText to keep enough digits.
    for (const double v : {0.0, 1.02, -360.0, 86164.099, 2451545.0416666665, 1e-5, 1.0 / 3, 100000000.0}) {
        double w = 0;
        ASSERT_EQ(feldLesen(feldText(v), frei, w), "") << feldText(v);
        EXPECT_NEAR(w, v, std::abs(v) * 1e-14) << feldText(v);
    }
    EXPECT_EQ(feldText(100, true), "100");
    EXPECT_EQ(feldText(1.02), "1.02");
    // Large whole values are shown without an exponent.
    EXPECT_EQ(feldText(3000000), "3000000");
}

}  // namespace
}  // namespace umw
