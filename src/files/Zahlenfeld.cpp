/*
 * Parses and formats the number fields of settings dialogs. feldLesen trims, converts and
 * range-checks a field's text and answers with a message built from the field's name and bounds.
 * feldText writes a value back in the form the field shows.
 */
#include "files/Zahlenfeld.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace umw {

namespace {

// A bound as a user would type it: no exponent, no trailing zeros.
std::string grenzText(double w) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.10f", w);
    std::string s = puffer;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A negative value that rounds to zero, such as -0.0, prints as -0.0000000000 and would
    // otherwise show as -0.
    return s == "-0" ? "0" : s;
}

std::string meldung(const Zahlenfeld& f) {
    std::string m = std::string("„") + f.name + "“: Bitte geben Sie eine " + (f.ganz ? "ganze Zahl" : "Zahl");
    if (f.begrenzt) m += " zwischen " + grenzText(f.unten) + " und " + grenzText(f.oben);
    return m + " ein.";
}

}  // namespace

std::string feldLesen(const std::string& text, const Zahlenfeld& feld, double& wert) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return meldung(feld);
    std::string t = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
    // std::from_chars takes no leading plus sign, so "+5" is read as "5".
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    double w = 0;
    const char* ende = t.data() + t.size();
    if (feld.ganz) {
        long long g = 0;
        const auto r = std::from_chars(t.data(), ende, g);
        // The whole text must be consumed, so "12.0" or "12a" fail; values beyond long long fail
        // as out of range.
        if (r.ec != std::errc{} || r.ptr != ende) return meldung(feld);
        w = static_cast<double>(g);
    } else {
        // The German decimal comma as well as the point.
        if (const auto komma = t.find(','); komma != std::string::npos && t.find('.') == std::string::npos)
            t[komma] = '.';
        ende = t.data() + t.size();
        const auto r = std::from_chars(t.data(), ende, w);
        // from_chars accepts "inf" and "nan", which isfinite turns away.
        if (r.ec != std::errc{} || r.ptr != ende || !std::isfinite(w)) return meldung(feld);
    }
    if (feld.begrenzt && !(w >= feld.unten && w <= feld.oben)) return meldung(feld);
    wert = w;
    return "";
}

std::string feldText(double wert, bool ganz) {
    char puffer[64];
    if (ganz)
        std::snprintf(puffer, sizeof puffer, "%.0f", wert);
    else
        std::snprintf(puffer, sizeof puffer, "%.15g", wert);
    return puffer;
}

}  // namespace umw
