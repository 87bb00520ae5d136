#pragma once

// Field readers of the fixed-column orbit files. Locale-independent: the program may run under a
// locale whose decimal separator is a comma, the files always use a point.

#include <cstddef>
#include <string>
#include <string_view>

namespace umw::bahnfeld {

// The part of a line from start with at most laenge characters (empty past the end).
std::string_view ausschnitt(std::string_view zeile, std::size_t start, std::size_t laenge = std::string_view::npos);

// Trailing blanks removed, then read as a decimal number (leading blanks, sign, digits, point,
// exponent). False for an empty field, a leftover character or a value that is not finite.
bool zahl(std::string_view feld, double& wert);

// Leading blanks, an optional sign and at least one digit, nothing after them.
bool ganzzahl(std::string_view feld, int& wert);

// Packed date of five characters, each 0-9 or A-Z (A = 10 ... V = 31): century digit pair
// value, year in century, month, day; e.g. K245A = 10 May 2024. Julian Date at 0h.
bool gepackteEpoche(std::string_view feld, double& jd);

// Perihelion passage "YYYY MM DD.dddd" in 16 characters: year 0-3, month 5-6, day with fraction
// 8-15 (blanks ignored). Julian Date of that Gregorian instant.
bool periheldatum(std::string_view feld, double& jd);

// Blanks and tabs removed at both ends.
std::string_view trimmen(std::string_view text);

// Number of characters of UTF-8 text (bytes that do not continue a sequence).
std::size_t zeichenAnzahl(std::string_view text);

// The text itself when it is valid UTF-8, otherwise read as Latin-1 and converted, so that names
// from old 8-bit files stay readable.
std::string alsUtf8(std::string_view text);

}  // namespace umw::bahnfeld
