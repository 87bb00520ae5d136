#pragma once

#include "model/Kalenderdatum.h"

namespace umw {

// First Julian Date of the Gregorian calendar (15 October 1582, 0h).
inline constexpr double GREGORIANISCH_AB = 2299160.5;

bool gregorianischeJD(double jd);
// True for dates from 15 October 1582 on (day, month, year as written).
bool gregorianischesDatum(int tag, int monat, int jahr);
// 5 to 14 October 1582 were skipped by the calendar reform.
bool inReformLuecke(int tag, int monat, int jahr);

bool schaltjahr(int jahr, bool gregorianisch);
int tageImMonat(int jahr, int monat, bool gregorianisch);

// Meeus eq. 7.1; day with fraction.
double kalenderZuJD(int jahr, int monat, double tag, bool gregorianisch);
// Flag rule: the requested calendar, but never Gregorian before 2299160.5.
Kalenderdatum ausJD(double jd, bool gregorianisch);
Kalenderdatum ausKalender(int jahr, int monat, int tag, int stunde, int minute, double sekunde, bool gregorianisch);

struct KalenderTeile {
    int jahr;
    int monat;
    int tag;
    int stunde;
    int minute;
    double sekunde;
};
// Calendar form of the date in the calendar its flag names (Meeus ch. 7), exact also for
// negative years and Julian Dates (year 0 is 1 BC). JDs beyond +-1e11 are clamped.
KalenderTeile jdZuKalender(const Kalenderdatum& datum);

// 0 = Sunday ... 6 = Saturday.
int wochentag(const Kalenderdatum& datum);

// Simulation clock: local and universal date t seconds after the local start, zone z hours.
struct Uhrzeit {
    Kalenderdatum lokal;
    Kalenderdatum welt;
};
Uhrzeit uhr(const Kalenderdatum& start, double t, int zeitZone);

// The computer's clock: the instant in universal time (seconds since 1970) and the offset of the
// system's local zone at that instant (seconds ahead of universal time, summer time included).
struct Systemuhr {
    long long sekunden = 0;
    long versatz = 0;
};
// The offset of the system's zone (TZ, /etc/localtime) at an instant, summer time included.
long systemVersatz(long long sekunden);
// Reads the clock and the zone the system reports for now.
Systemuhr systemuhrLesen();
// The zone (whole hours, -12..23) nearest an offset; offsets of half hours round up (India +5:30
// becomes 6), beyond the range they are clamped.
int zoneAusVersatz(long versatzSekunden);
// The instant of the clock as a local date in zone hours, and its calendar fields (whole seconds;
// splitting the Julian Date again may give 12:59:59.99 for 13:00).
Kalenderdatum lokalZeit(const Systemuhr& uhr, int zone);
KalenderTeile lokaleTeile(const Systemuhr& uhr, int zone);
// The start-up zone: the fixed one when the options fix it, else the system's for the instant.
int startZone(const Systemuhr& uhr, bool zoneFest, int festeZone);
// The computer clock's current instant as a local date in the given zone.
Kalenderdatum jetztIn(int zone);

}  // namespace umw
