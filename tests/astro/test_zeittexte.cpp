#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/Kalender.h"
#include "astro/Zeittexte.h"

using namespace umw;

TEST(Zeittexte, ZeitZonenNamen) {
    const std::pair<int, const char*> faelle[] = {
        {0, "GMT"},       {1, "MEZ"}, {2, "MESZ"}, {3, "GMT+0300"}, {9, "GMT+0900"},
        {23, "GMT+2300"}, {24, ""},   {-1, "GMT-0100"}, {-5, "GMT-0500"}, {-12, "GMT-1200"}, {-13, ""}, {100, ""},
    };
    for (const auto& [zone, name] : faelle) EXPECT_EQ(zeitZonenName(zone), name) << zone;
}

TEST(Zeittexte, Datum) {
    struct Fall {
        Kalenderdatum datum;
        bool mitTab;
        const char* text;
    };
    const Fall faelle[] = {
        {ausKalender(2000, 1, 1, 12, 0, 0, true), false, "01.01.2000 12:00:00"},
        {ausKalender(2000, 1, 1, 12, 0, 0, true), true, "01.01.2000\t 12:00:00"},
        // rounded to the nearest second, with carries through day, month and year
        {ausKalender(2023, 5, 17, 23, 59, 59.6, true), false, "18.05.2023 00:00:00"},
        {ausKalender(1999, 12, 31, 23, 59, 59.6, true), false, "01.01.2000 00:00:00"},
        {ausKalender(1999, 12, 31, 23, 59, 59.4, true), false, "31.12.1999 23:59:59"},
        {ausKalender(2024, 2, 28, 8, 7, 6.2, true), false, "28.02.2024 08:07:06"},
        // the last Julian second rolls over into the first Gregorian day
        {ausKalender(1582, 10, 4, 23, 59, 59.7, false), false, "15.10.1582 00:00:00"},
        {ausKalender(1582, 10, 4, 12, 0, 0, false), false, "04.10.1582 12:00:00"},
        {ausJD(0.0, false), false, "01.01.-4712 12:00:00"},
        {ausKalender(5, 3, 1, 0, 0, 0, false), false, "01.03.0005 00:00:00"},
        {Kalenderdatum{NAN, true}, false, "kein Datum"},
        {Kalenderdatum{1e300, true}, false, "kein Datum"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(datumText(f.datum, f.mitTab), f.text) << f.datum.jd;
}

TEST(Zeittexte, Dauer) {
    const double sekunde = 1.0 / 86400;
    const std::pair<double, const char*> faelle[] = {
        {0.0, "0 Tag(e) \t 00:00:00"},
        {1.5, "1 Tag(e) \t 12:00:00"},
        // the minus is in the day count, or in the sign text when the day count is zero (never "-0")
        {-1.5, "-1 Tag(e) \t 12:00:00"},
        {-0.25, "0 Tag(e) \t-06:00:00"},
        {-0.0, "0 Tag(e) \t 00:00:00"},
        {1.9999999, "2 Tag(e) \t 00:00:00"},
        {-1.9999999, "-2 Tag(e) \t 00:00:00"},
        {-0.9999999, "-1 Tag(e) \t 00:00:00"},
        {59.6 * sekunde, "0 Tag(e) \t 00:01:00"},
        {59.5 * sekunde, "0 Tag(e) \t 00:01:00"},
        {59.4 * sekunde, "0 Tag(e) \t 00:00:59"},
        {30.5 * sekunde, "0 Tag(e) \t 00:00:31"},
        {(3600 + 59 * 60 + 59.7) * sekunde, "0 Tag(e) \t 02:00:00"},
        {3 + 86399.7 * sekunde, "4 Tag(e) \t 00:00:00"},
        {365.0 + (13 * 3600 + 14 * 60 + 15) * sekunde, "365 Tag(e) \t 13:14:15"},
        {NAN, "ungültig"},
    };
    for (const auto& [tage, text] : faelle) EXPECT_EQ(dauerText(tage), text) << tage;
}

TEST(Zeittexte, Grad) {
    struct Fall {
        double grad;
        int p;
        const char* text;
    };
    const Fall faelle[] = {
        {12.5, 1, "  12° 30'  0\""},
        {12.5, 0, "  12° 30'            0\""},
        {12.5, 2, "  12° 30'"},
        // the minus sign goes to the first piece that is not zero
        {-12.5, 1, " -12° 30'  0\""},
        {-0.5, 1, "   0°-30'  0\""},
        {-0.0025, 1, "   0°  0' -9\""},
        {-0.0025, 0, "   0°  0'           -9\""},
        {23.4392911111, 0, "  23° 26'  21.44799996\""},
        // simple precision has two significant digits
        // seconds that would print as 60 carry into the minutes, and on into the degrees
        {1 + 59.7 / 3600, 1, "   1°  1'  0\""},
        {1 + 59.4 / 3600, 1, "   1°  0' 59\""},
        {-(20 + 41.0 / 60 + 59.8 / 3600), 1, " -20° 42'  0\""},
        {-(59.8 / 3600), 1, "   0° -1'  0\""},
        {359 + 59.0 / 60 + 59.9 / 3600, 1, "   0°  0'  0\""},
        {5 + 5.25 / 3600, 1, "   5°  0'5.2\""},
        // reduced modulo 360; a negative angle that reduces to zero has no sign
        {370, 1, "  10°  0'  0\""},
        {-370, 1, " -10°  0'  0\""},
        {-360, 1, "   0°  0'  0\""},
        {-1e-15, 0, "   0°  0'            0\""},
        {12.5, 7, "  12° 30'  0\""},
        {INFINITY, 1, "ungültig"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(gradText(f.grad, f.p), f.text) << f.grad << " p=" << f.p;
    // "°" is one character in two bytes
    EXPECT_EQ(gradText(0, 2).size(), 10u);
}

TEST(Zeittexte, Stunden) {
    struct Fall {
        double grad;
        int p;
        const char* text;
    };
    const Fall faelle[] = {
        {15, 1, "   1h  0m  0s"},
        {-15, 1, "  23h  0m  0s"},
        {41.5472125, 0, "   2h 46m       11.331s"},
        {41.5472125, 1, "   2h 46m 11s"},
        {41.5472125, 2, "   2h 46m"},
        {375, 2, "   1h  0m"},
        {(13 + 44.0 / 60 + 59.7 / 3600) * 15, 1, "  13h 45m  0s"},
        {(23 + 59.0 / 60 + 59.8 / 3600) * 15, 1, "   0h  0m  0s"},
        // just below 360 rounds to 0h, not 24h
        {-1e-15, 1, "   0h  0m  0s"},
        {359.99999999999999, 1, "   0h  0m  0s"},
        {NAN, 1, "ungültig"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(stundenText(f.grad, f.p), f.text) << f.grad << " p=" << f.p;
}

TEST(Zeittexte, Zahlen) {
    EXPECT_EQ(zahlText(1.2345678901234567, false), "1.2346");
    EXPECT_EQ(zahlText(1.2345678901234567, true), "1.2345678901234566904");
    EXPECT_EQ(zahlText(1e-7, false), "1E-07");
    EXPECT_EQ(zahlText(123456789.0, false), "1.2346E+08");
    EXPECT_EQ(zahlText(-0.0, false), "0");
    EXPECT_EQ(zahlText(-0.0, true), "0");
    EXPECT_EQ(zahlText(5.9722e24, true), "5.9722000000000002244E+24");
}

// The windows run under the user's locale, where printf would write a decimal comma.
TEST(Zeittexte, DezimalpunktUnabhaengigVomGebietsschema) {
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "kein deutsches Gebietsschema installiert";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");
    EXPECT_EQ(zahlText(1.5, false), "1.5");
    EXPECT_EQ(gradText(0.0025 + 0.5 / 3600, 0), "   0°  0'          9.5\"");
    std::setlocale(LC_NUMERIC, vorher.c_str());
}
