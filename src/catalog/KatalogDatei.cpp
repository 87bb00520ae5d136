/*
 * Turns a catalogue text into lines and fields. The line reader fetches each length-limited line
 * and passes it on as UTF-8, converting from ISO 8859-1 when needed. felderTeilen cuts a line at
 * tabs into views that point into that line, so the line must outlive the field list. beschnitten
 * trims a single field.
 */
#include "catalog/KatalogDatei.h"

#include "model/Kodierung.h"
#include "model/Zeilenlesen.h"

namespace umw {

bool KatalogZeilenLeser::naechste(std::string& zeile, bool& zuLang) {
    // The raw bytes land in the member roh_, so its buffer is reused from line to line. For valid
    // UTF-8 the swap hands the text over without a copy and leaves the caller's old buffer in
    // roh_.
    if (!begrenzteZeile(ein_, roh_, ZEILE_HOECHSTENS, zuLang, &position_)) return false;
    if (istGueltigesUtf8(roh_))
        zeile.swap(roh_);
    else
        zeile = latin1ZuUtf8(roh_);
    return true;
}

void felderTeilen(std::string_view zeile, std::vector<std::string_view>& felder) {
    felder.clear();
    std::size_t i = 0;
    const std::size_t n = zeile.size();
    // A leading tab is the only way to get an empty field: "\tA" gives {"", "A"}, while "A\t\tB"
    // gives {"A", "B"}.
    if (n > 0 && zeile[0] == '\t') {
        felder.emplace_back();
        i = 1;
    }
    while (i < n && static_cast<int>(felder.size()) < FELDER_HOECHSTENS) {
        while (i < n && zeile[i] == '\t') ++i;
        if (i >= n) break;
        std::size_t ende = zeile.find('\t', i);
        if (ende == std::string_view::npos) ende = n;
        felder.push_back(zeile.substr(i, ende - i));
        i = ende;
    }
}

std::string_view beschnitten(std::string_view s) {
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && leer(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace umw
