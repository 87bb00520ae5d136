#pragma once

#include <string>
#include <string_view>

namespace umw {

// Reads a decimal number, or with sexagesimalErlaubt also "12h 30m 0s" / "52° 30' 0\"" (returned in degrees),
// and checks it against unten..oben inclusive. On failure returns 0 and meldung holds the German message; on
// success meldung is empty. The text is not trimmed: leading blanks are skipped, trailing ones are refused.
// An empty text reads as 0.
double TextZuZahl(const std::string& text, bool sexagesimalErlaubt, double unten, double oben, std::string& meldung);

// Reads a decimal integer (leading blanks, optional sign, digits; nothing else) within unten..oben.
int TextZuGanzzahl(const std::string& text, int unten, int oben, std::string& meldung);

// The same reader on code points, used by the parser for one trimmed field.
double zahlLesen(std::u32string_view text, bool sexagesimalErlaubt, double unten, double oben, std::string& meldung);

// The bound messages with the bound filled in as C's "%G" prints it (1E+40, 1157.41).
std::string untereGrenzeMeldung(double unten);
std::string obereGrenzeMeldung(double oben);

}  // namespace umw
