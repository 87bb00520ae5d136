#include "astro/Kalender.h"

#include <cmath>
#include <ctime>

namespace umw {

namespace {
// INT of the calendar formulas: toward minus infinity.
double INT(double x) { return std::floor(x); }
}  // namespace

bool gregorianischeJD(double jd) { return jd >= GREGORIANISCH_AB; }

double kalenderZuJD(int jahr, int monat, double tag, bool gregorianisch) {
    double y = jahr, m = monat;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    double b = 0;
    if (gregorianisch) {
        const double a = INT(y / 100);
        b = 2 - a + INT(a / 4);
    }
    return INT(365.25 * (y + 4716)) + INT(30.6001 * (m + 1)) + tag + b - 1524.5;
}

Kalenderdatum ausJD(double jd, bool gregorianisch) { return Kalenderdatum{jd, gregorianisch && gregorianischeJD(jd)}; }

Kalenderdatum ausKalender(int jahr, int monat, int tag, int stunde, int minute, double sekunde, bool gregorianisch) {
    const double d = tag + stunde / 24.0 + minute / 1440.0 + sekunde / 86400.0;
    return ausJD(kalenderZuJD(jahr, monat, d, gregorianisch), gregorianisch);
}

Uhrzeit uhr(const Kalenderdatum& start, double t, int zeitZone) {
    Uhrzeit u;
    const double lokal = start.jd + t / 86400.0;
    u.lokal = ausJD(lokal, gregorianischeJD(lokal));
    const double welt = lokal - zeitZone / 24.0;
    u.welt = ausJD(welt, gregorianischeJD(welt));
    return u;
}

Kalenderdatum jetztLokal() {
    const std::time_t t = std::time(nullptr);
    std::tm tmLokal{};
    localtime_r(&t, &tmLokal);
    return ausKalender(tmLokal.tm_year + 1900, tmLokal.tm_mon + 1, tmLokal.tm_mday, tmLokal.tm_hour, tmLokal.tm_min,
                       tmLokal.tm_sec, true);
}

}  // namespace umw
