// The computer's clock as the start-up sky and "Jetzt" read it: the instant in universal time and
// the zone the system reports for that instant (TZ), summer time included.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "astro/Kalender.h"

namespace umw {
namespace {

// Sets TZ for the test and restores it afterwards.
class ZoneGesetzt {
public:
    explicit ZoneGesetzt(const char* tz) {
        if (const char* v = std::getenv("TZ")) alt_ = v, hatteAlt_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGesetzt() {
        if (hatteAlt_)
            setenv("TZ", alt_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string alt_;
    bool hatteAlt_ = false;
};

constexpr long long SOMMER = 1784116800;   // 2026-07-15 12:00:00 UT
constexpr long long WINTER = 1797163200;   // 2026-12-13 12:00:00 UT
constexpr long long NACHTS = 1797132600;   // 2026-12-13 03:30:00 UT

TEST(Systemuhr, ZoneDesSystemsMitSommerzeitUndLokaleUhrzeit) {
    struct Fall {
        const char* tz;
        long long sekunden;
        int zone;         // whole hours
        int tag, stunde;  // local calendar day (of the month) and hour
        int minute;
    };
    const Fall faelle[] = {
        {"Europe/Berlin", SOMMER, 2, 15, 14, 0},
        {"Europe/Berlin", WINTER, 1, 13, 13, 0},
        {"America/New_York", WINTER, -5, 13, 7, 0},
        {"America/New_York", SOMMER, -4, 15, 8, 0},
        // west of Greenwich the local date is the day before while it is early morning in UT
        {"America/New_York", NACHTS, -5, 12, 22, 30},
        {"UTC", WINTER, 0, 13, 12, 0},
        {"Asia/Tokyo", WINTER, 9, 13, 21, 0},
        // +5:30: whole hours only, rounded up
        {"Asia/Kolkata", WINTER, 6, 13, 18, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.tz) + " " + std::to_string(f.sekunden));
        const ZoneGesetzt tz(f.tz);
        const Systemuhr uhr{f.sekunden, systemVersatz(f.sekunden)};
        const int zone = startZone(uhr, false, 3);
        EXPECT_EQ(zone, f.zone);
        const KalenderTeile t = lokaleTeile(uhr, zone);
        EXPECT_EQ(t.tag, f.tag);
        EXPECT_EQ(t.stunde, f.stunde);
        EXPECT_EQ(t.minute, f.minute);
        // The instant is the clock's whatever the zone: local minus zone is universal time.
        EXPECT_NEAR(lokalZeit(uhr, zone).jd - zone / 24.0, 2440587.5 + f.sekunden / 86400.0, 1e-8);
    }
}

TEST(Systemuhr, FesteZoneGiltStattDerDesSystems) {
    const ZoneGesetzt tz("Europe/Berlin");
    const Systemuhr uhr{SOMMER, systemVersatz(SOMMER)};
    EXPECT_EQ(startZone(uhr, true, 0), 0);
    EXPECT_EQ(startZone(uhr, true, -7), -7);
    EXPECT_EQ(lokaleTeile(uhr, 0).stunde, 12);
}

TEST(Systemuhr, ZoneAusVersatzRundetUndBegrenzt) {
    EXPECT_EQ(zoneAusVersatz(0), 0);
    EXPECT_EQ(zoneAusVersatz(3600), 1);
    EXPECT_EQ(zoneAusVersatz(-18000), -5);
    EXPECT_EQ(zoneAusVersatz(-34200), -9);  // -9:30
    EXPECT_EQ(zoneAusVersatz(20700), 6);    // +5:45
    EXPECT_EQ(zoneAusVersatz(14 * 3600), 14);
    EXPECT_EQ(zoneAusVersatz(-13 * 3600), -12);
}

TEST(Systemuhr, SystemuhrLiestDieJetzigeZeit) {
    const Systemuhr u = systemuhrLesen();
    EXPECT_LE(std::llabs(u.sekunden - static_cast<long long>(std::time(nullptr))), 2);
    EXPECT_EQ(u.versatz, systemVersatz(u.sekunden));
}

}  // namespace
}  // namespace umw
