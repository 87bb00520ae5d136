#include "files/Beobachtungsorte.h"

#include "files/Dateien.h"
#include "model/Kodierung.h"

namespace umw {

namespace {

// Blanks and byte-order marks (U+FEFF) around a field: a mark at the start of the file is
// dropped when it is read, so one kept in a name would not come back the same.
std::string trimmen(std::string_view s) {
    constexpr std::string_view MARKE = "\xEF\xBB\xBF";
    bool weiter = true;
    while (weiter) {
        weiter = false;
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1), weiter = true;
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1), weiter = true;
        if (s.substr(0, MARKE.size()) == MARKE) s.remove_prefix(MARKE.size()), weiter = true;
        if (s.size() >= MARKE.size() && s.substr(s.size() - MARKE.size()) == MARKE)
            s.remove_suffix(MARKE.size()), weiter = true;
    }
    return std::string(s);
}

// Name, longitude and latitude are the texts before the first, second and third ";".
Beobachtungsort zeileZerlegen(std::string_view zeile) {
    std::string* felder[3];
    Beobachtungsort o;
    felder[0] = &o.name;
    felder[1] = &o.laenge;
    felder[2] = &o.breite;
    for (std::string* f : felder) {
        const auto p = zeile.find(';');
        *f = trimmen(zeile.substr(0, p));
        if (p == std::string_view::npos) break;
        zeile.remove_prefix(p + 1);
    }
    return o;
}

}  // namespace

Ortsliste orteAusText(std::string_view bytes) {
    const std::string text = textDekodieren(bytes);
    Ortsliste liste;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto lf = rest.find('\n');
        std::string_view zeile = rest.substr(0, lf);
        rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (liste.orte.size() < ORTE_HOECHSTENS)
            liste.orte.push_back(zeileZerlegen(zeile));
        else
            liste.rest.emplace_back(zeile);
    }
    return liste;
}

std::string orteAlsText(const Ortsliste& liste) {
    std::string text;
    for (const Beobachtungsort& o : liste.orte) text += o.name + ";  " + o.laenge + ";  " + o.breite + ";\r\n";
    for (const std::string& z : liste.rest) text += z + "\r\n";
    return textKodieren(text);
}

std::string orteLesen(const std::string& pfad, Ortsliste& liste) {
    std::string bytes;
    if (std::string m = dateiZuGross(pfad, ORTE_DATEI_HOECHSTENS); !m.empty()) return m;
    if (!dateiLesen(pfad, bytes, ORTE_DATEI_HOECHSTENS).empty()) return MELDUNG_ORTE_LESEN;
    // Read as 8-bit text it would be written back mangled.
    if (istUtf16(bytes)) return utf16Meldung(pfad);
    liste = orteAusText(bytes);
    return "";
}

std::string orteSchreiben(const std::string& pfad, const Ortsliste& liste) {
    const std::string m = dateiAtomarSchreiben(pfad, orteAlsText(liste));
    return m.empty() ? "" : std::string(MELDUNG_ORTE_SCHREIBEN) + ": " + schreibGrund(m);
}

}  // namespace umw
