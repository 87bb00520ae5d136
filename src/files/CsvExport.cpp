/*
 * Turns tab-separated listing lines into CSV: each line is split at tabs, and a cell that reads
 * wholly as a number gets the style's decimal mark. A cell holding the separator, a quote or a
 * line break is quoted, and the text opens with a UTF-8 byte-order mark.
 */
#include "files/CsvExport.h"

#include <cstdlib>

#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

namespace umw {

namespace {

// strtod must consume the whole string. Requiring a digit rejects "inf" and "nan", and rejecting x
// or p rejects hexadecimal forms, so "1.5e3" passes while "1.5 " fails on the blank.
bool istZahl(const std::string& s) {
    if (s.empty() || s.find_first_of(" \t") != std::string::npos) return false;
    char* ende = nullptr;
    std::strtod(s.c_str(), &ende);
    return ende == s.c_str() + s.size() && s.find_first_of("0123456789") != std::string::npos &&
           s.find_first_of("xXpP") == std::string::npos;  // no hexadecimal forms
}

std::vector<std::string> zerlegen(const std::string& zeile, char trenner) {
    std::vector<std::string> teile;
    std::string::size_type a = 0;
    while (true) {
        const auto t = zeile.find(trenner, a);
        // Adjacent tabs give empty cells: "a\t\tb" yields "a", "", "b", and an empty line yields
        // one empty cell.
        teile.push_back(zeile.substr(a, t == std::string::npos ? std::string::npos : t - a));
        if (t == std::string::npos) return teile;
        a = t + 1;
    }
}

}  // namespace

CsvStil csvStilFuerLocale(const std::string& locale) {
    // rfind at position 0 is a prefix test, so "de_AT" is German and "C" is international.
    return locale.rfind("de", 0) == 0 ? CsvStil::Deutsch : CsvStil::International;
}

CsvStil csvStilDerUmgebung() {
    // The first variable that is set and non-empty decides, in this order.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert != nullptr && *wert != '\0') return csvStilFuerLocale(wert);
    }
    return CsvStil::International;
}

char csvTrenner(CsvStil stil) {
    return stil == CsvStil::Deutsch ? ';' : ',';
}

std::string csvZelle(const std::string& zelle, CsvStil stil) {
    std::string z = zelle;
    if (stil == CsvStil::Deutsch && istZahl(z))
        for (char& c : z)
            if (c == '.') c = ',';
    // In the international style "1,5" is no number, since strtod stops at the comma, so it is
    // quoted for holding ","; in the German style "1.5" becomes "1,5" and stays unquoted.
    if (z.find_first_of(std::string(1, csvTrenner(stil)) + "\"\r\n") == std::string::npos) return z;
    std::string q = "\"";
    for (char c : z) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string csvZeile(const std::vector<std::string>& zellen, CsvStil stil) {
    std::string z;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i > 0) z += csvTrenner(stil);
        z += csvZelle(zellen[i], stil);
    }
    return z + "\r\n";
}

std::string csvAusZeilen(const std::vector<std::string>& zeilen, CsvStil stil) {
    std::string csv = "\xEF\xBB\xBF";
    for (const std::string& z : zeilen) csv += csvZeile(zerlegen(z, '\t'), stil);
    return csv;
}

std::string koordinatenCsv(CumlaufrechenwerkDoc& doc, CsvStil stil) {
    const int genauigkeit = doc.listenEinstellungen.genauigkeit;
    // The precision is changed only for the listing call and restored before the CSV is built, so
    // the document's own setting stays as it was.
    doc.listenEinstellungen.genauigkeit = 0;
    const std::vector<std::string> zeilen = dokumentKoordinatenListe(doc);
    doc.listenEinstellungen.genauigkeit = genauigkeit;
    return csvAusZeilen(zeilen, stil);
}

}  // namespace umw
