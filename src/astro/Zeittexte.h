#pragma once

#include <string>

#include "model/Kalenderdatum.h"

// Text forms of dates, durations, angles and numbers as the windows and the listing show them (UTF-8).
namespace umw {

// Time zones 0..23: hours by which local time is ahead of universal time.
inline constexpr int ZEITZONEN = 24;
// "GMT", "MEZ", "MESZ", "GMT+0300" ... "GMT+2300"; empty for any other value.
std::string zeitZonenName(int zone);

// "dd.mm.yyyy hh:mm:ss", rounded to the nearest second; with a tab after the date when mitTab.
std::string datumText(const Kalenderdatum& datum, bool mitTab);
// "<n> Tag(e) \t hh:mm:ss" for a signed number of days.
std::string dauerText(double tage);

// Precision codes of the angle texts.
inline constexpr int GENAUIGKEIT_VOLL = 0;
inline constexpr int GENAUIGKEIT_EINFACH = 1;
inline constexpr int GENAUIGKEIT_OHNE_SEKUNDEN = 2;
// Degrees, arc minutes and seconds of an angle in degrees; any code other than 0 and 2 is simple.
std::string gradText(double grad, int genauigkeit);
// Hours, minutes and seconds of right ascension for an angle in degrees.
std::string stundenText(double grad, int genauigkeit);

// "%.20G" (voll) or "%.5G".
std::string zahlText(double wert, bool voll);

}  // namespace umw
