/*
 * Holds the sites dialog's state: the Ortsliste read from and written to the file, plus the
 * selected name and its two coordinate texts. Each change to the table ends in auswaehlen, which
 * recomputes the selection, so gewaehlt_, laenge_ and breite_ either describe an existing entry or
 * are all empty. The free functions check a new place and convert or format coordinates.
 */
#include "files/OrtAuswahl.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/Zahlen.h"

namespace umw {

namespace {

// Lowercases each byte on its own with std::tolower. The result serves only as the primary sort
// key.
std::string faltung(const std::string& s) {
    std::string f = s;
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return f;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). A name "Ö" is two
// bytes but one character, so it fails the minimum of two.
std::size_t zeichen(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string OrtAuswahl::oeffnen(const std::string& pfad, const Beobachtungsort& vorgabe) {
    const std::string meldung = orteLesen(pfad, liste_);
    if (liste_.orte.empty()) liste_.orte.push_back(vorgabe);
    auswaehlen(vorgabe.name);
    return meldung;
}

std::vector<std::string> OrtAuswahl::namenSortiert() const {
    std::vector<std::string> n;
    for (const Beobachtungsort& o : liste_.orte) n.push_back(o.name);
    std::stable_sort(n.begin(), n.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = faltung(a), fb = faltung(b);
        // Names that are equal after folding fall back to the raw comparison, so "Bonn" sorts
        // before "bonn". Exact duplicates keep table order through stable_sort.
        return fa != fb ? fa < fb : a < b;
    });
    return n;
}

void OrtAuswahl::auswaehlen(const std::string& name) {
    const Beobachtungsort* treffer = nullptr;
    for (const Beobachtungsort& o : liste_.orte)
        if (o.name == name) treffer = &o;
    if (treffer == nullptr && !liste_.orte.empty()) {
        // The table is non-empty here, so front() has an element; the loop below again takes the
        // last entry of that name.
        const std::string erster = namenSortiert().front();
        for (const Beobachtungsort& o : liste_.orte)
            if (o.name == erster) treffer = &o;
    }
    if (treffer == nullptr) {
        gewaehlt_.clear();
        laenge_.clear();
        breite_.clear();
        return;
    }
    gewaehlt_ = treffer->name;
    laenge_ = treffer->laenge;
    breite_ = treffer->breite;
}

std::string OrtAuswahl::neuErlaubt() const {
    return liste_.orte.size() >= ORTE_HOECHSTENS ? MELDUNG_ORTE_VOLL : "";
}

std::string OrtAuswahl::hinzufuegen(const Beobachtungsort& ort) {
    if (std::string m = neuErlaubt(); !m.empty()) return m;
    for (const Beobachtungsort& o : liste_.orte)
        if (o.name == ort.name) return MELDUNG_ORT_VORHANDEN;
    liste_.orte.push_back(ort);
    auswaehlen(ort.name);
    return "";
}

void OrtAuswahl::loeschen() {
    if (gewaehlt_.empty()) return;
    const auto it = std::find_if(liste_.orte.begin(), liste_.orte.end(),
                                 [&](const Beobachtungsort& o) { return o.name == gewaehlt_; });
    if (it != liste_.orte.end()) liste_.orte.erase(it);
    // An empty name normally matches no entry, so this falls back to the first sorted name.
    auswaehlen("");
}

std::string OrtAuswahl::speichern(const std::string& pfad) const {
    return orteSchreiben(pfad, liste_);
}

std::string neuenOrtPruefen(const Beobachtungsort& ort) {
    if (zeichen(ort.name) < 2) return MELDUNG_ORT_KURZ;
    // ";" ends the name field of the file: such a name would split on reading
    if (ort.name.find(';') != std::string::npos) return MELDUNG_ORT_SEMIKOLON;
    std::string m;
    TextZuZahl(ort.laenge, true, -180, 180, m);
    if (!m.empty()) return "geografische Länge: " + m;
    TextZuZahl(ort.breite, true, -90, 90, m);
    if (!m.empty()) return "geografische Breite: " + m;
    return "";
}

std::string ortUmrechnen(const std::string& laenge, const std::string& breite, double& l, double& b) {
    std::string m;
    const double lw = TextZuZahl(laenge, true, -180, 180, m);
    if (!m.empty()) return "Länge:" + m;
    const double bw = TextZuZahl(breite, true, -90, 90, m);
    if (!m.empty()) return "Breite:" + m;
    // l and b are written only after both texts convert, so on a warning the caller's values stay
    // unchanged.
    l = lw;
    b = bw;
    return "";
}

std::string koordinatenText(double grad) {
    char t[64];
    std::snprintf(t, sizeof t, "%g", grad);
    return t;
}

}  // namespace umw
