#pragma once

#include <string>

namespace umw {

// A number field of a settings dialog: an integer or a floating-point value, with an inclusive
// range or none. Reading and showing live here so the checks are the same in every dialog.
struct Zahlenfeld {
    const char* name;  // the field as the message names it
    bool ganz = false;
    bool begrenzt = true;
    double unten = 0, oben = 0;
};

// Reads the text of a field (blanks around it are ignored; "," or "." as decimal mark). Returns the
// German message when it is not a number of the field's kind or lies outside the range; wert is
// then left alone. Empty when valid.
std::string feldLesen(const std::string& text, const Zahlenfeld& feld, double& wert);

// The value as a field shows it: integers plainly, other numbers with up to 15 significant digits.
std::string feldText(double wert, bool ganz = false);

}  // namespace umw
