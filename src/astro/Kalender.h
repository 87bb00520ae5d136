#pragma once

#include "model/Kalenderdatum.h"

namespace umw {

// First Julian Date of the Gregorian calendar (15 October 1582, 0h).
inline constexpr double GREGORIANISCH_AB = 2299160.5;

bool gregorianischeJD(double jd);
// Meeus eq. 7.1; day with fraction.
double kalenderZuJD(int jahr, int monat, double tag, bool gregorianisch);
// Flag rule: the requested calendar, but never Gregorian before 2299160.5.
Kalenderdatum ausJD(double jd, bool gregorianisch);
Kalenderdatum ausKalender(int jahr, int monat, int tag, int stunde, int minute, double sekunde, bool gregorianisch);

// Simulation clock: local and universal date t seconds after the local start, zone z hours.
struct Uhrzeit {
    Kalenderdatum lokal;
    Kalenderdatum welt;
};
Uhrzeit uhr(const Kalenderdatum& start, double t, int zeitZone);

// The computer clock's current local date and time.
Kalenderdatum jetztLokal();

}  // namespace umw
