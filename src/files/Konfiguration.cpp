#include "files/Konfiguration.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>
#include <string_view>

#include "files/Dateien.h"
#include "files/KonfigurationSchluessel.h"
#include "model/Zahlen.h"

namespace umw {

namespace {

constexpr const char* ZAHL_UNGUELTIG = "Parameter kann nicht in eine Zahl umgewandelt werden";

// Stores v in the target of a numeric key; the bounds guarantee that it fits.
void zahlSetzen(const KonfigZiel& ziel, double v) {
    if (auto p = std::get_if<double*>(&ziel)) {
        **p = v;
    } else if (auto p = std::get_if<int*>(&ziel)) {
        **p = static_cast<int>(v);
    } else if (auto p = std::get_if<std::uint8_t*>(&ziel)) {
        **p = static_cast<std::uint8_t>(v);
    }
}

// Integral part as the file stores integers; a few keys round up from .9 on.
double ganzzahlAnteil(const KonfigSchluessel& s, double v) {
    return std::trunc(s.zehntelZugabe ? v + 0.1 : v);
}

// Converts and stores one recognised line. Returns the message of a faulty value.
std::string zeileAnwenden(const KonfigSchluessel& s, const std::string& wert, Konfiguration& k,
                          AnsichtenVerwaltung& ansichten, int& ansichtNr) {
    std::string meldung;
    if (s.typ == KonfigTyp::AnsichtKopf) {
        // The first view digit anywhere in the value counts ("Ansicht 12]" selects view 1).
        const auto pos = wert.find_first_of("1234");
        if (pos == std::string::npos) return MELDUNG_ANSICHTSNUMMER;
        ansichtNr = wert[pos] - '0';
        return {};
    }

    KonfigZiel ziel;
    if (s.zugriff) ziel = s.zugriff(k, ansichten.werte, ansichten.ansicht(ansichtNr)->einstellungen, s.index);
    const bool speichern = s.regel == Speicherregel::AuchMitMeldung;

    switch (s.typ) {
        case KonfigTyp::Bool: {
            bool b = false;
            if (wert == "true") {
                b = true;
            } else if (wert != "false") {
                meldung = MELDUNG_NUR_TRUE_FALSE;
            }
            if (auto p = std::get_if<bool*>(&ziel); p && (meldung.empty() || speichern)) **p = b;
            break;
        }
        case KonfigTyp::Ganz:
        case KonfigTyp::Reell: {
            double v = TextZuZahl(wert, false, s.unten, s.oben, meldung);
            // NaN or infinity slip past a bounds check; the integer targets could not hold them.
            if (meldung.empty() && !std::isfinite(v)) meldung = ZAHL_UNGUELTIG;
            if (!meldung.empty()) v = 0;
            if (s.typ == KonfigTyp::Ganz) v = ganzzahlAnteil(s, v);
            if (meldung.empty() || speichern) zahlSetzen(ziel, v);
            break;
        }
        case KonfigTyp::Text:
            if (auto p = std::get_if<std::string*>(&ziel)) **p = wert;
            break;
        case KonfigTyp::AnsichtKopf:
            break;
    }
    return meldung;
}

void zahlAnhaengen(std::string& out, double v, bool festkomma) {
    char puffer[400];
    // to_chars writes as printf does in the "C" locale, whatever locale the program runs in.
    auto r = festkomma ? std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 6)
                       : std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, 6);
    out.append(puffer, r.ec == std::errc() ? r.ptr : puffer);
}

void ganzAnhaengen(std::string& out, long v) {
    char puffer[24];
    auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
    out.append(puffer, r.ptr);
}

// A line break inside a text value would end the line and start a forged one.
std::string einzeilig(std::string t) {
    for (char& c : t) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return t;
}

// The values written for one section; the accessors hand out mutable pointers, so they work on copies.
struct Schreibstand {
    Konfiguration k;
    AnsichtsWerte w;
    AnsichtEinstellungen a;
};

void zeileSchreiben(std::string& out, const KonfigSchluessel& s, Schreibstand& st) {
    out += s.name;
    out += ' ';
    const KonfigZiel ziel = s.zugriff ? s.zugriff(st.k, st.w, st.a, s.index) : KonfigZiel{};
    if (auto p = std::get_if<bool*>(&ziel)) {
        out += **p ? "true" : "false";
    } else if (auto p = std::get_if<int*>(&ziel)) {
        ganzAnhaengen(out, **p);
    } else if (auto p = std::get_if<std::uint8_t*>(&ziel)) {
        ganzAnhaengen(out, **p);
    } else if (auto p = std::get_if<double*>(&ziel)) {
        zahlAnhaengen(out, s.festkomma ? std::fabs(**p) : **p, s.festkomma);
    } else if (auto p = std::get_if<std::string*>(&ziel)) {
        out += einzeilig(**p);
    } else {
        zahlAnhaengen(out, 0.5, false);  // reserved keys carry no meaning
    }
    out += "\r\n";
}

void bereichSchreiben(std::string& out, KonfigBereich bereich, Schreibstand& st) {
    for (const KonfigSchluessel& s : konfigSchluessel()) {
        if (s.bereich == bereich) zeileSchreiben(out, s, st);
    }
}

// Splits "key value" and applies it; lines without a blank or with unknown keys are skipped.
std::string zeileVerarbeiten(std::string_view zeile, Konfiguration& k, AnsichtenVerwaltung& ansichten, int& ansichtNr) {
    const std::size_t blank = zeile.find(' ');
    if (blank == std::string_view::npos) return {};  // no blank: empty key, never recognised
    const std::string schluessel(zeile.substr(0, blank));
    const KonfigSchluessel* s = konfigSchluesselSuchen(schluessel);
    if (!s) return {};
    const std::string meldung = zeileAnwenden(*s, std::string(zeile.substr(blank + 1)), k, ansichten, ansichtNr);
    if (!meldung.empty()) return MELDUNG_KONFIG_FEHLER + schluessel + ": " + meldung;
    return {};
}

}  // namespace

std::string konfigurationAusText(const std::string& bytes, Konfiguration& k, AnsichtenVerwaltung& ansichten) {
    const std::string text = textDekodieren(bytes);
    int ansichtNr = 1;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string_view zeile(text.data() + anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) continue;
        const std::string meldung = zeileVerarbeiten(zeile, k, ansichten, ansichtNr);
        if (!meldung.empty()) return meldung;
    }
    return {};
}

std::string konfigurationZeileAnwenden(const std::string& zeile, int ansicht, Konfiguration& k,
                                       AnsichtenVerwaltung& ansichten) {
    if (!ansichten.ansicht(ansicht)) return MELDUNG_ANSICHTSNUMMER;
    int ansichtNr = ansicht;
    return zeileVerarbeiten(zeile, k, ansichten, ansichtNr);
}

std::string konfigurationLesen(const std::string& pfad, Konfiguration& k, AnsichtenVerwaltung& ansichten) {
    std::string bytes;
    if (std::string m = dateiZuGross(pfad, KONFIGURATION_HOECHSTENS); !m.empty()) return m;
    if (!dateiLesen(pfad, bytes, KONFIGURATION_HOECHSTENS).empty()) return MELDUNG_KONFIG_OEFFNEN;
    // Read as 8-bit text its keys would simply not be found.
    if (istUtf16(bytes)) return utf16Meldung(pfad);
    return konfigurationAusText(bytes, k, ansichten);
}

std::string konfigurationAlsText(const Konfiguration& k, const AnsichtenVerwaltung& ansichten) {
    Schreibstand st{k, ansichten.werte, ansichten.ansicht(1)->einstellungen};
    std::string out;
    out += "[Konfigurationsdatei Umlaufrechenwerk.exe]\r\n\r\n";
    out += "[Applikationsweite Einstellungen]\r\n\r\n";
    bereichSchreiben(out, KonfigBereich::Applikation, st);
    out += "\r\n[Dokumentweite Einstellungen]\r\n\r\n";
    bereichSchreiben(out, KonfigBereich::Dokument, st);
    for (int nr = 1; nr <= ANSICHTEN_ANZAHL; ++nr) {
        char kopf[48];
        std::snprintf(kopf, sizeof kopf, "\r\n[Einstellungen Ansicht %i]\r\n\r\n", nr);
        out += kopf;
        st.a = ansichten.ansicht(nr)->einstellungen;
        bereichSchreiben(out, KonfigBereich::Ansicht, st);
    }
    return textKodieren(out);
}

std::string konfigurationSchreiben(const std::string& pfad, const Konfiguration& k,
                                   const AnsichtenVerwaltung& ansichten) {
    std::string text;
    try {
        text = konfigurationAlsText(k, ansichten);
    } catch (const std::bad_alloc&) {
        return std::string(MELDUNG_KONFIG_SCHREIBEN) + ": " + systemFehlerText(ENOMEM);
    }
    if (const std::string m = dateiAtomarSchreiben(pfad, text); !m.empty())
        return std::string(MELDUNG_KONFIG_SCHREIBEN) + ": " + schreibGrund(m);
    return {};
}

}  // namespace umw
