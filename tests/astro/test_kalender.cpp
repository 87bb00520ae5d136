/*
 * Checks conversions between calendar dates and Julian days. tageZaehlen walks day by day and
 * compares kalenderZuJD and jdZuKalender against a running count, across the 1582 reform, before
 * JD 0 and in the proleptic Gregorian calendar. naechsterTag carries the calendar flag by
 * reference, so a walk starting in the Julian calendar switches once at the reform, and a
 * Gregorian walk never switches. The other tests cover known dates, splitting the time of day,
 * meaningless JDs, the flag and leap-year rules, the reform gap, weekdays and the clock with a
 * zone offset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/Kalender.h"

using namespace umw;

namespace {
struct Tag {
    int jahr, monat, tag;
};

// Month lengths come from tageImMonat for the current calendar, so Julian 28 February 1900 is
// followed by 29 February. The flag is only ever set, never cleared, because the reform check
// requires a Julian date.
Tag naechsterTag(Tag t, bool& gregorianisch) {
    // The day after 4 October 1582 (Julian) is 15 October 1582 (Gregorian).
    if (!gregorianisch && t.jahr == 1582 && t.monat == 10 && t.tag == 4) {
        gregorianisch = true;
        return {1582, 10, 15};
    }
    // An overflowing day rolls over the month, and then the year: 31 December 1999 becomes 1
    // January 2000.
    if (++t.tag > tageImMonat(t.jahr, t.monat, gregorianisch)) {
        t.tag = 1;
        if (++t.monat > 12) {
            t.monat = 1;
            ++t.jahr;
        }
    }
    return t;
}

// Counts day by day from a start date and checks both conversions against the running count.
// Returns the number of mismatches (the first few are reported).
long tageZaehlen(Tag t, double jd, bool greg, Tag ende) {
    long fehler = 0;
    while (t.jahr != ende.jahr || t.monat != ende.monat || t.tag != ende.tag) {
        // kalenderZuJD gives midnight, so both values end in .5 and can be compared exactly. Such
        // values are exactly representable, which keeps the running sum jd += 1 exact.
        const double berechnet = kalenderZuJD(t.jahr, t.monat, t.tag, greg);
        // Set directly, so that proleptic Gregorian dates keep their flag.
        const KalenderTeile k = jdZuKalender(Kalenderdatum{jd + 0.75, greg});
        if (berechnet != jd || k.jahr != t.jahr || k.monat != t.monat || k.tag != t.tag || k.stunde != 18 ||
            k.minute != 0) {
            // Every mismatch is counted, but only the first five are printed, so one wrong rule
            // cannot flood the output.
            if (++fehler <= 5)
                ADD_FAILURE() << t.tag << "." << t.monat << "." << t.jahr << ": JD " << berechnet << " statt " << jd
                              << ", zurück " << k.tag << "." << k.monat << "." << k.jahr << " " << k.stunde << ":"
                              << k.minute;
        }
        // The flag is updated before the next iteration, so the next date is converted with the
        // calendar it actually belongs to.
        t = naechsterTag(t, greg);
        jd += 1;
    }
    return fehler;
}
}  // namespace

// The end date is exclusive, so 10000 January 1 is not visited by the walk and is checked on its
// own below.
TEST(Kalender, JederTagVonMinus4712Bis9999) {
    // JD 0 is -4712 January 1, noon (Julian); the count crosses the reform.
    EXPECT_EQ(tageZaehlen({-4712, 1, 1}, -0.5, false, {10000, 1, 1}), 0);
    EXPECT_EQ(kalenderZuJD(10000, 1, 1, true), 5373484.5);
}

// 457 × 4 = 1828 years, and -6540 + 1828 = -4712, so the start JD lines up with the start date.
TEST(Kalender, VorJD0) {
    // 457 four-year cycles of 1461 days before -4712 January 1, 0h
    EXPECT_EQ(tageZaehlen({-6540, 1, 1}, -0.5 - 457 * 1461.0, false, {-4712, 1, 1}), 0);
}

// The walk starts with the flag set, so naechsterTag never flips it and every date up to the
// reform is counted as Gregorian.
TEST(Kalender, ProleptischGregorianischMitNegativenJahren) {
    // In the Gregorian calendar JD 0 is -4713 November 24, noon.
    EXPECT_EQ(tageZaehlen({-4713, 11, 24}, -0.5, true, {1582, 10, 15}), 0);
}

TEST(Kalender, BekannteJulianischeDaten) {
    struct Fall {
        int jahr, monat;
        double tag;
        bool greg;
        double jd;
    };
    const Fall faelle[] = {
        {2000, 1, 1.5, true, 2451545.0},    {1582, 10, 15, true, 2299160.5},    {1582, 10, 4, false, 2299159.5},
        {1957, 10, 4.81, true, 2436116.31}, {333, 1, 27.5, false, 1842713.0},   {1999, 1, 1, true, 2451179.5},
        {1987, 6, 19.5, true, 2446966.0},   {1988, 1, 27, true, 2447187.5},     {1900, 1, 1, true, 2415020.5},
        {1600, 1, 1, true, 2305447.5},      {1600, 12, 31, true, 2305812.5},    {837, 4, 10.3, false, 2026871.8},
        {-123, 12, 31, false, 1676496.5},   {-122, 1, 1, false, 1676497.5},     {-1000, 7, 12.5, false, 1356001.0},
        {-1000, 2, 29, false, 1355866.5},   {-1001, 8, 17.9, false, 1355671.4}, {-4712, 1, 1.5, false, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tag << "." << f.monat << "." << f.jahr);
        EXPECT_NEAR(kalenderZuJD(f.jahr, f.monat, f.tag, f.greg), f.jd, 1e-9);
        const KalenderTeile k = jdZuKalender(ausJD(f.jd, f.greg));
        EXPECT_EQ(k.jahr, f.jahr);
        EXPECT_EQ(k.monat, f.monat);
        EXPECT_EQ(k.tag, static_cast<int>(std::floor(f.tag)));
        const double bruchteil = f.tag - std::floor(f.tag);
        // A fractional day such as 4.81 must come back as 19:26:24.
        EXPECT_NEAR(k.stunde / 24.0 + k.minute / 1440.0 + k.sekunde / 86400.0, bruchteil, 1e-8);
    }
}

TEST(Kalender, UhrzeitTeile) {
    const Kalenderdatum d = ausKalender(2024, 3, 10, 13, 45, 30.25, true);
    const KalenderTeile k = jdZuKalender(d);
    EXPECT_EQ(k.stunde, 13);
    EXPECT_EQ(k.minute, 45);
    EXPECT_NEAR(k.sekunde, 30.25, 1e-4);

    // Whole hours must not come out as the previous hour's 59:59.99.
    for (int h = 0; h < 24; ++h) {
        const KalenderTeile t = jdZuKalender(ausKalender(2024, 3, 10, h, 0, 0, true));
        EXPECT_EQ(t.tag, 10);
        EXPECT_GE(t.sekunde, 0);
        EXPECT_LT(t.sekunde, 60);
        EXPECT_NEAR(t.stunde * 3600.0 + t.minute * 60.0 + t.sekunde, h * 3600.0, 1e-4);
    }
}

TEST(Kalender, UnsinnigesJDStuerztNichtAb) {
    // NaN, infinities and ±1e300 must still give a month from 1 to 12.
    for (double jd : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -1e300}) {
        const KalenderTeile k = jdZuKalender(Kalenderdatum{jd, true});
        EXPECT_GE(k.monat, 1);
        EXPECT_LE(k.monat, 12);
    }
}

TEST(Kalender, FlaggenRegel) {
    // A Gregorian request is kept only from 15 October 1582 (JD 2299160.5) on, while a Julian
    // request is kept even in 2000.
    EXPECT_FALSE(ausKalender(1582, 10, 4, 0, 0, 0, true).gregorianisch);
    EXPECT_TRUE(ausKalender(1582, 10, 15, 0, 0, 0, true).gregorianisch);
    EXPECT_FALSE(ausKalender(2000, 1, 1, 0, 0, 0, false).gregorianisch);
    EXPECT_FALSE(ausJD(2299160.4, true).gregorianisch);
    EXPECT_TRUE(ausJD(2299160.5, true).gregorianisch);
    EXPECT_DOUBLE_EQ(ausKalender(2000, 1, 1, 12, 0, 0, true).jd, 2451545.0);
    EXPECT_DOUBLE_EQ(ausKalender(2000, 1, 1, 18, 30, 0, true).jd, 2451545.0 + 6.5 / 24);
}

TEST(Kalender, Schaltjahre) {
    struct Fall {
        int jahr;
        bool greg, schalt;
    };
    // Years are numbered astronomically. In the Julian calendar every multiple of 4 is a leap
    // year, including 0, -4, -100 and 1900. In the Gregorian calendar, centuries are leap years
    // only when divisible by 400.
    const Fall faelle[] = {
        {1900, true, false}, {2000, true, true},  {1900, false, true},  {2004, true, true}, {2001, false, false},
        {2100, true, false}, {-4, false, true},   {-1, false, false},   {0, false, true},   {-100, true, false},
        {-400, true, true},  {-100, false, true}, {1582, false, false}, {1600, true, true},
    };
    for (const Fall& f : faelle) EXPECT_EQ(schaltjahr(f.jahr, f.greg), f.schalt) << f.jahr << (f.greg ? " g" : " j");
    EXPECT_EQ(tageImMonat(1900, 2, true), 28);
    EXPECT_EQ(tageImMonat(1900, 2, false), 29);
    EXPECT_EQ(tageImMonat(2023, 13, true), 0);
}

TEST(Kalender, GregorianischesDatumUndReformluecke) {
    struct Fall {
        int tag, monat, jahr;
        bool greg, luecke;
    };
    // 5 to 14 October 1582 fall in the reform gap, and the Gregorian calendar starts on the 15th.
    const Fall faelle[] = {
        {4, 10, 1582, false, false},  {5, 10, 1582, false, true},  {14, 10, 1582, false, true},
        {15, 10, 1582, true, false},  {30, 9, 1582, false, false}, {1, 11, 1582, true, false},
        {31, 12, 1581, false, false}, {1, 1, 1583, true, false},   {5, 10, 1583, true, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gregorianischesDatum(f.tag, f.monat, f.jahr), f.greg) << f.tag << "." << f.monat << "." << f.jahr;
        EXPECT_EQ(inReformLuecke(f.tag, f.monat, f.jahr), f.luecke) << f.tag << "." << f.monat << "." << f.jahr;
    }
    EXPECT_FALSE(gregorianischeJD(2299160.49));
    EXPECT_TRUE(gregorianischeJD(2299160.5));
}

TEST(Kalender, Wochentag) {
    struct Fall {
        double jd;
        int tag;
    };
    // 0 is Sunday and 6 is Saturday. Days begin at JD .5, and negative JDs still map into 0..6.
    const Fall faelle[] = {
        {2451545.0, 6},  // 1 January 2000, noon: Saturday
        {2434923.5, 3},  // 30 June 1954: Wednesday
        {2299159.5, 4},  // 4 October 1582: Thursday ...
        {2299160.5, 5},  // ... followed by Friday 15 October
        {2299160.4, 4},  // late on the Thursday
        {0.0, 1},        // -4712 January 1: Monday
        {-1.0, 0},       // and the day before a Sunday, not a negative number
        {-7.5, 1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(wochentag(Kalenderdatum{f.jd, gregorianischeJD(f.jd)}), f.tag) << f.jd;
}

TEST(Kalender, Uhr) {
    const Kalenderdatum start = ausKalender(2020, 6, 1, 12, 0, 0, true);
    // The local date is the start plus the given seconds, and the universal date lags it by the
    // zone's hours.
    const Uhrzeit u = uhr(start, 3600.0, 1);
    EXPECT_NEAR(u.lokal.jd, start.jd + 1.0 / 24, 1e-9);
    EXPECT_NEAR(u.welt.jd, u.lokal.jd - 1.0 / 24, 1e-9);
    EXPECT_TRUE(u.lokal.gregorianisch);

    // Running forward over the reform switches the calendar form; the universal date lags by the zone.
    const Kalenderdatum vorher = ausJD(2299160.5 - 0.5, false);
    // vorher is JD 2299160.0. Adding 0.75 days gives 2299160.75 local time and 2299160.667
    // universal time, both at or after .5 and so Gregorian.
    const Uhrzeit r = uhr(vorher, 0.75 * 86400.0, 2);
    EXPECT_TRUE(r.lokal.gregorianisch);
    EXPECT_TRUE(r.welt.gregorianisch);
    // With 0.55 days, local time is 2299160.55, but universal time is 2299160.467, still before
    // the reform and so Julian.
    const Uhrzeit knapp = uhr(vorher, 0.55 * 86400.0, 2);
    EXPECT_TRUE(knapp.lokal.gregorianisch);
    EXPECT_FALSE(knapp.welt.gregorianisch);
}
