#pragma once

#include <string>

namespace umw {

class CumlaufrechenwerkDoc;

// The step dialog ("Zeitintervall eines Rechenschritts eingeben") without the dialog.

struct SchrittKnopf {
    const char* text;
    const char* wert;  // put into the edit
};
inline constexpr SchrittKnopf SCHRITT_KNOEPFE[] = {
    {"Sekunde", "1"},       {"Minute", "60"},   {"Stunde", "3600"},           {"Sonnentag", "86400"},
    {"Woche", "604800"},    {"365 Sonnentage", "31536000"}, {"Sterntag", "86164.099"},
};
inline constexpr double SCHRITT_MIN = 0.00001, SCHRITT_MAX = 100000000;

// The edit shows the magnitude of the step.
double schrittAnzeige(const CumlaufrechenwerkDoc& doc);
// Reads the edit (a number within SCHRITT_MIN..SCHRITT_MAX); returns the German message.
std::string schrittLesen(const std::string& text, double& wert);
// "OK": the magnitude keeps the direction of the running step.
void schrittAnwenden(CumlaufrechenwerkDoc& doc, double wert);

}  // namespace umw
