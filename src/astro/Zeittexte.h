#pragma once

#include <string>

#include "model/Kalenderdatum.h"

// Text forms of dates, durations, angles and numbers as the windows and the listing show them (UTF-8).
namespace umw {

// Time zones -12..23: hours by which local time is ahead of universal time. 0 to 23 are the
// zones of old files; -12 to -1 are the zones west of Greenwich (a computer in New York is at -5,
// where 19 would show the right instant but the next day's date).
inline constexpr int ZEITZONE_MIN = -12;
inline constexpr int ZEITZONEN = 24;  // one past the largest zone
// "GMT", "MEZ", "MESZ", "GMT+0300" ... "GMT+2300", "GMT-0100" ... "GMT-1200"; empty for any other value.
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
