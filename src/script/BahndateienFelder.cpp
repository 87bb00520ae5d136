/*
 * Small parsers for the fixed-column fields of orbit files. Each takes a string_view slice,
 * usually cut with ausschnitt, and returns false instead of throwing. Numbers go through
 * std::from_chars, so no locale is consulted. Dates become Julian Dates through kalenderZuJD, and
 * names are brought to UTF-8 before use.
 */
#include "script/BahndateienFelder.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "astro/Kalender.h"
#include "files/Dateien.h"

namespace umw::bahnfeld {

namespace {

bool leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Digit value of one packed character.
int gepacktWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // 'A' is 65, so 'A' gives 10 and 'Z' gives 35; lowercase letters and any other character give
    // -1.
    if (c >= 'A' && c <= 'Z') return c - 55;
    return -1;
}

}  // namespace

std::string_view ausschnitt(std::string_view zeile, std::size_t start, std::size_t laenge) {
    if (start >= zeile.size()) return {};
    return zeile.substr(start, laenge);
}

// Only trailing blanks are cut, while leading whitespace of any kind is skipped; text such as inf
// or nan may parse but is then refused by isfinite.
bool zahl(std::string_view feld, double& wert) {
    while (!feld.empty() && feld.back() == ' ') feld.remove_suffix(1);
    std::size_t i = 0;
    while (i < feld.size() && leerzeichen(feld[i])) ++i;
    // from_chars takes no plus sign; "+-1" must stay an error.
    if (i < feld.size() && feld[i] == '+') {
        ++i;
        if (i < feld.size() && (feld[i] == '+' || feld[i] == '-')) return false;
    }
    if (i >= feld.size()) return false;
    const char* ende = feld.data() + feld.size();
    double v = 0;
    const auto [p, ec] = std::from_chars(feld.data() + i, ende, v, std::chars_format::general);
    if (ec != std::errc() || p != ende || !std::isfinite(v)) return false;
    wert = v;
    return true;
}

// Unlike zahl, trailing blanks are not cut, so "12 " fails; a value outside the int range fails
// through from_chars.
bool ganzzahl(std::string_view feld, int& wert) {
    std::size_t i = 0;
    while (i < feld.size() && leerzeichen(feld[i])) ++i;
    if (i < feld.size() && feld[i] == '+') {
        ++i;
        if (i < feld.size() && feld[i] == '-') return false;
    }
    if (i >= feld.size()) return false;
    const char* ende = feld.data() + feld.size();
    int v = 0;
    const auto [p, ec] = std::from_chars(feld.data() + i, ende, v, 10);
    if (ec != std::errc() || p != ende) return false;
    wert = v;
    return true;
}

bool gepackteEpoche(std::string_view feld, double& jd) {
    while (!feld.empty() && feld.back() == ' ') feld.remove_suffix(1);
    if (feld.size() != 5) return false;
    int v[5];
    for (int k = 0; k < 5; ++k) {
        v[k] = gepacktWert(feld[k]);
        if (v[k] < 0) return false;
    }
    // Example K245A: the values 20, 2, 4, 5, 10 give year 2000+20+4 = 2024, month 5, day 10; only
    // the first character may exceed 9.
    const int jahr = 100 * v[0] + 10 * v[1] + v[2];
    const int monat = v[3];
    const int tag = v[4];
    if (v[1] > 9 || v[2] > 9 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return false;
    jd = kalenderZuJD(jahr, monat, tag, true);
    return true;
}

bool periheldatum(std::string_view feld, double& jd) {
    // Blanks anywhere in the day part are dropped before parsing, while year and month may only
    // have leading blanks.
    if (feld.size() != 16) return false;
    int jahr = 0, monat = 0;
    if (!ganzzahl(feld.substr(0, 4), jahr) || !ganzzahl(feld.substr(5, 2), monat)) return false;
    std::string tagText;
    for (char c : feld.substr(8, 8))
        if (c != ' ') tagText += c;
    double tag = 0;
    if (!zahl(tagText, tag)) return false;
    jd = kalenderZuJD(jahr, monat, tag, true);
    return std::isfinite(jd);
}

std::string_view trimmen(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::size_t zeichenAnzahl(std::string_view text) {
    // Example: "Ä" is the two bytes 0xC3 0x84; only 0xC3 is counted, since 0x84 matches 10xxxxxx.
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string alsUtf8(std::string_view text) {
    return istGueltigesUtf8(text) ? std::string(text) : latin1ZuUtf8(text);
}

}  // namespace umw::bahnfeld
