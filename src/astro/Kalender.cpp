/*
 * Converts between calendar dates and Julian Dates in either calendar, gives weekdays, and turns
 * the system clock and zone offset into local dates. A Kalenderdatum is a JD with a Gregorian
 * flag, which ausJD forces off before the reform. jdZuKalender splits it back into fields, and the
 * clock functions build dates from fields through ausKalender.
 */
#include "astro/Kalender.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace umw {

namespace {
// INT of the calendar formulas: toward minus infinity, so negative years come out right.
double INT(double x) {
    return std::floor(x);
}
}  // namespace

bool gregorianischeJD(double jd) {
    return jd >= GREGORIANISCH_AB;
}

bool gregorianischesDatum(int tag, int monat, int jahr) {
    // Compares year, then month, then day: 15 October 1582 gives true, 14 October gives false.
    if (jahr != 1582) return jahr > 1582;
    if (monat != 10) return monat > 10;
    return tag > 14;
}

bool inReformLuecke(int tag, int monat, int jahr) {
    return jahr == 1582 && monat == 10 && tag >= 5 && tag <= 14;
}

bool schaltjahr(int jahr, bool gregorianisch) {
    // Remainders of negative years are negative or zero; only "divisible" matters.
    if (gregorianisch && jahr % 100 == 0) return jahr % 400 == 0;
    return jahr % 4 == 0;
}

int tageImMonat(int jahr, int monat, bool gregorianisch) {
    static constexpr int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months outside 1..12 give 0 days.
    if (monat < 1 || monat > 12) return 0;
    if (monat == 2 && schaltjahr(jahr, gregorianisch)) return 29;
    return tage[monat - 1];
}

double kalenderZuJD(int jahr, int monat, double tag, bool gregorianisch) {
    double y = jahr, m = monat;
    // January and February count as months 13 and 14 of the previous year, so the leap day ends
    // that year.
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    double b = 0;
    if (gregorianisch) {
        // For 1957 October 4.81 Gregorian: a = 19, b = -13, 2437313 + 336 + 4.81 - 13 - 1524.5 =
        // 2436116.31.
        const double a = INT(y / 100);
        b = 2 - a + INT(a / 4);
    }
    return INT(365.25 * (y + 4716)) + INT(30.6001 * (m + 1)) + tag + b - 1524.5;
}

Kalenderdatum ausJD(double jd, bool gregorianisch) {
    return Kalenderdatum{jd, gregorianisch && gregorianischeJD(jd)};
}

Kalenderdatum ausKalender(int jahr, int monat, int tag, int stunde, int minute, double sekunde, bool gregorianisch) {
    const double d = tag + stunde / 24.0 + minute / 1440.0 + sekunde / 86400.0;
    return ausJD(kalenderZuJD(jahr, monat, d, gregorianisch), gregorianisch);
}

KalenderTeile jdZuKalender(const Kalenderdatum& datum) {
    // Outside +-1e11 days the year would not fit an int; such dates are clamped.
    const double jd = std::isfinite(datum.jd) ? std::clamp(datum.jd, -1e11, 1e11) : 0.0;
    // JDs begin at noon. The half day makes z the civil day number and f the fraction since
    // midnight.
    const double j = jd + 0.5;
    const double z = INT(j);
    const double f = j - z;
    double a = z;
    if (datum.gregorianisch) {
        const double alpha = INT((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - INT(alpha / 4);
    }
    const double b = a + 1524;
    const double c = INT((b - 122.1) / 365.25);
    const double d = INT(365.25 * c);
    const double e = INT((b - d) / 30.6001);

    KalenderTeile k;
    k.tag = static_cast<int>(b - d - INT(30.6001 * e));
    // e is 14 or 15 only for January and February, whose year is c - 4715.
    k.monat = static_cast<int>(e < 14 ? e - 1 : e - 13);
    k.jahr = static_cast<int>(k.monat > 2 ? c - 4716 : c - 4715);

    // Time of day from the fraction, counted in seconds so that the pieces stay consistent.
    // Quotients that round up to a whole number are stepped back, so no piece becomes negative or overflows.
    const double s = std::min(f * 86400.0, std::nextafter(86400.0, 0.0));
    double h = INT(s / 3600.0);
    if (h * 3600.0 > s) h -= 1;
    const double rest = s - h * 3600.0;
    double m = INT(rest / 60.0);
    if (m * 60.0 > rest) m -= 1;
    k.stunde = static_cast<int>(h);
    k.minute = static_cast<int>(m);
    k.sekunde = rest - m * 60.0;
    return k;
}

int wochentag(const Kalenderdatum& datum) {
    // JD 2451544.5 (2000 January 1): INT(2451546.0) mod 7 = 6, Saturday.
    const double w = std::fmod(INT(datum.jd + 1.5), 7.0);
    // fmod keeps the sign of negative JDs, so 7 is added.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

Uhrzeit uhr(const Kalenderdatum& start, double t, int zeitZone) {
    Uhrzeit u;
    const double lokal = start.jd + t / 86400.0;
    u.lokal = ausJD(lokal, gregorianischeJD(lokal));
    // The zone counts hours ahead of universal time, so it is subtracted.
    const double welt = lokal - zeitZone / 24.0;
    u.welt = ausJD(welt, gregorianischeJD(welt));
    return u;
}

long systemVersatz(long long sekunden) {
    const std::time_t t = static_cast<std::time_t>(sekunden);
    std::tm lokal{};
    // tm_gmtoff is seconds east of UTC. A failed conversion gives offset 0.
    if (localtime_r(&t, &lokal) == nullptr) return 0;
    return lokal.tm_gmtoff;
}

Systemuhr systemuhrLesen() {
    const long long t = static_cast<long long>(std::time(nullptr));
    return {t, systemVersatz(t)};
}

int zoneAusVersatz(long versatzSekunden) {
    // Halves round up: +5.5 h gives 6, and -3.5 h gives floor(-3.0) = -3.
    const long stunden = static_cast<long>(std::floor(versatzSekunden / 3600.0 + 0.5));
    return static_cast<int>(std::clamp(stunden, -12L, 23L));
}

KalenderTeile lokaleTeile(const Systemuhr& uhr, int zone) {
    // Shifting the instant by the zone and then splitting it as UTC yields the wall-clock fields
    // of that zone.
    const std::time_t t = static_cast<std::time_t>(uhr.sekunden + zone * 3600LL);
    std::tm f{};
    // On failure, falls back to JD 2440587.5, the 1970 January 1 origin of the seconds count.
    if (gmtime_r(&t, &f) == nullptr) return jdZuKalender(ausJD(2440587.5, true));
    return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, static_cast<double>(f.tm_sec)};
}

Kalenderdatum lokalZeit(const Systemuhr& uhr, int zone) {
    const KalenderTeile f = lokaleTeile(uhr, zone);
    return ausKalender(f.jahr, f.monat, f.tag, f.stunde, f.minute, f.sekunde, true);
}

int startZone(const Systemuhr& uhr, bool zoneFest, int festeZone) {
    return zoneFest ? festeZone : zoneAusVersatz(uhr.versatz);
}

Kalenderdatum jetztIn(int zone) {
    return lokalZeit(systemuhrLesen(), zone);
}

}  // namespace umw
