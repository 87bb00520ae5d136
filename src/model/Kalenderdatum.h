#pragma once

namespace umw {

// The instant type of the whole system: a Julian Date and whether its calendar form is Gregorian.
// The calendar operations live in astro/Kalender.h.
struct Kalenderdatum {
    double jd = 0.0;
    bool gregorianisch = false;
};

}  // namespace umw
