#include "model/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/Textzeilen.h"
#include "model/ZahlMeldungen.h"

namespace umw {

namespace {

bool istLeer(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r');
}
bool istZiffer(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The decimal part of the reader: optional sign, digits, optional point and digits, optional exponent, after
// leading blanks. No "inf", "nan" or hexadecimal forms: they would slip through every bound check. On success
// pos moves behind the number; otherwise pos stays where it was.
bool dezimalLesen(std::u32string_view s, size_t& pos, double& wert) {
    const size_t n = s.size();
    size_t i = pos;
    while (i < n && istLeer(s[i])) ++i;
    std::string ascii;
    if (i < n && (s[i] == U'+' || s[i] == U'-')) {
        if (s[i] == U'-') ascii.push_back('-');
        ++i;
    }
    const size_t ziffernAnfang = ascii.size();
    int ganz = 0;
    int bruch = 0;
    while (i < n && istZiffer(s[i])) ascii.push_back(static_cast<char>(s[i++])), ++ganz;
    if (i < n && s[i] == U'.') {
        size_t j = i + 1;
        while (j < n && istZiffer(s[j])) ++j, ++bruch;
        if (ganz + bruch > 0) {
            ascii.push_back('.');
            for (size_t k = i + 1; k < j; ++k) ascii.push_back(static_cast<char>(s[k]));
            i = j;
        }
    }
    if (ganz + bruch == 0) return false;
    long long exponent = 0;
    if (i < n && (s[i] == U'e' || s[i] == U'E')) {
        size_t j = i + 1;
        bool expNegativ = false;
        if (j < n && (s[j] == U'+' || s[j] == U'-')) expNegativ = s[j++] == U'-';
        if (j < n && istZiffer(s[j])) {
            ascii.push_back('e');
            if (expNegativ) ascii.push_back('-');
            for (; j < n && istZiffer(s[j]); ++j) {
                ascii.push_back(static_cast<char>(s[j]));
                if (exponent < 1000000000LL) exponent = exponent * 10 + (s[j] - U'0');
            }
            if (expNegativ) exponent = -exponent;
            i = j;
        }
    }
    double d = 0;
    const auto [ende, fehler] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), d);
    (void)ende;
    if (fehler == std::errc::result_out_of_range) {
        // Too large or too small for a double: infinity or zero with the sign, as strtod gives.
        long long fuehrend = LLONG_MIN;  // decimal exponent of the first non-zero digit
        int k = 0;
        for (size_t p = ziffernAnfang; p < ascii.size() && ascii[p] != 'e'; ++p) {
            if (ascii[p] == '.') continue;
            if (ascii[p] != '0') {
                fuehrend = (ganz - 1 - k) + exponent;
                break;
            }
            ++k;
        }
        d = fuehrend > 0 ? HUGE_VAL : 0.0;
        if (ascii[0] == '-') d = -d;
    }
    wert = d;
    pos = i;
    return true;
}

// Middle and low part of a sexagesimal number: a number followed directly by one of two marks.
bool teilLesen(std::u32string_view s, size_t& pos, double& wert, char32_t mark1, char32_t mark2) {
    if (!dezimalLesen(s, pos, wert)) return false;
    if (pos >= s.size() || (s[pos] != mark1 && s[pos] != mark2)) return false;
    ++pos;
    return true;
}

std::string grenzeMeldung(const char* format, double grenze) {
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, format, static_cast<long double>(grenze));
    return puffer;
}

bool anDerGrenze(double wert, double grenze) {
    constexpr double ULPS = 4 * std::numeric_limits<double>::epsilon();
    return std::isfinite(grenze) && std::isfinite(wert) &&
           std::fabs(wert - grenze) <= ULPS * std::max(std::fabs(wert), std::fabs(grenze));
}

}  // namespace

std::string untereGrenzeMeldung(double unten) {
    return grenzeMeldung(meldung::UNTERE_GRENZE_FORMAT, unten);
}
std::string obereGrenzeMeldung(double oben) {
    return grenzeMeldung(meldung::OBERE_GRENZE_FORMAT, oben);
}

double zahlLesen(std::u32string_view s, bool sexagesimalErlaubt, double unten, double oben, std::string& meldung) {
    meldung.clear();
    size_t pos = 0;
    double d = 0;
    const bool gelesen = dezimalLesen(s, pos, d);
    double wert = gelesen ? d : 0.0;
    if (pos < s.size()) {
        if (!sexagesimalErlaubt || (gelesen && s[pos] != U'°' && s[pos] != U'h')) {
            meldung = meldung::KEINE_ZAHL;
            return 0;
        }
        const bool stunden = s[pos] != U'°';
        ++pos;
        double m = 0;
        double sek = 0;
        if (!teilLesen(s, pos, m, U'm', U'\'') || !teilLesen(s, pos, sek, U's', U'"')) {
            meldung = meldung::SEXAGESIMAL_FALSCH;
            return 0;
        }
        if ((d != 0 && (m < 0 || sek < 0)) || (d == 0 && sek < 0)) {
            meldung = meldung::VORZEICHEN_FALSCH;
            return 0;
        }
        if (d != std::trunc(d) || m != std::trunc(m)) {
            meldung = meldung::NICHT_GANZZAHLIG;
            return 0;
        }
        if (std::fabs(m) > 60 || std::fabs(sek) > 60 || std::fabs(d) > (stunden ? 24 : 360)) {
            meldung = meldung::WERTEBEREICH;
            return 0;
        }
        wert = std::fabs(d) + std::fabs(m) / 60 + std::fabs(sek) / 3600;
        if (stunden) wert *= 15;
        // The sign bit, not "< 0": "-0° 30' 0s" is a negative angle.
        if (std::signbit(d) || std::signbit(m) || std::signbit(sek)) wert = -wert;
    }
    // A bound divided by a unit factor may miss the value written for it by an ulp or two: such
    // a value is the bound itself.
    if (wert < unten) {
        if (!anDerGrenze(wert, unten)) {
            meldung = untereGrenzeMeldung(unten);
            return 0;
        }
        wert = unten;
    }
    if (wert > oben) {
        if (!anDerGrenze(wert, oben)) {
            meldung = obereGrenzeMeldung(oben);
            return 0;
        }
        wert = oben;
    }
    return wert;
}

double TextZuZahl(const std::string& text, bool sexagesimalErlaubt, double unten, double oben, std::string& meldung) {
    return zahlLesen(utf8ZuText(text), sexagesimalErlaubt, unten, oben, meldung);
}

int TextZuGanzzahl(const std::string& text, int unten, int oben, std::string& meldung) {
    meldung.clear();
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && istLeer(static_cast<unsigned char>(text[i]))) ++i;
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long long wert = 0;
    const size_t ziffernAnfang = i;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (wert <= LLONG_MAX / 100) wert = wert * 10 + (text[i] - '0');  // saturates far outside int
    }
    if (i == ziffernAnfang) i = 0;  // nothing read
    if (i != n) {
        meldung = meldung::KEINE_ZAHL;
        return 0;
    }
    if (negativ) wert = -wert;
    char puffer[160];
    if (wert < unten) {
        std::snprintf(puffer, sizeof puffer, meldung::UNTERE_GRENZE_GANZ_FORMAT, unten);
        meldung = puffer;
        return 0;
    }
    if (wert > oben) {
        std::snprintf(puffer, sizeof puffer, meldung::OBERE_GRENZE_GANZ_FORMAT, oben);
        meldung = puffer;
        return 0;
    }
    return static_cast<int>(wert);
}

}  // namespace umw
