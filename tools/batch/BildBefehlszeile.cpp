/*
 * Checks the command line of "bild" and "film" before any simulation runs, and builds the file
 * names of film pictures. bildBefehlszeileLesen reads the arguments once into aufruf, then checks
 * how they combine: file, output format by bildFormat and, for film, spacing, picture count and
 * pattern. musterPruefen and musterDatei scan "%", digits and "d" the same way, so a pattern that
 * passes the check is filled in as checked. The first failure returns its German message.
 */
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "Befehlszeile.h"

namespace umw::batch {

namespace {

std::string zitiert(const std::string& s) {
    return "„" + s + "“";
}

std::string kleinbuchstaben(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Only plain digits count: a sign, space or empty text fails. More than nine digits could overflow
// int in std::stoi, so they get a value above GROESSTE_BILDSEITE that both callers' range checks
// reject.
bool ganzzahlLesen(const std::string& text, int& wert) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    if (text.size() > 9) {
        wert = GROESSTE_BILDSEITE + 1;  // too large either way
        return true;
    }
    wert = std::stoi(text);
    return true;
}

std::string groesseLesen(const std::string& text, BildAngaben& b) {
    // Splits at the first x or X: "1280x720" gives 1280 and 720, while "1280x" fails because an
    // empty side is no number.
    const auto x = text.find_first_of("xX");
    int w = 0, h = 0;
    if (x == std::string::npos || !ganzzahlLesen(text.substr(0, x), w) || !ganzzahlLesen(text.substr(x + 1), h))
        return "--groesse erwartet Breite x Höhe in Pixeln wie 1280x720, nicht " + zitiert(text) + ".";
    if (w < 1 || h < 1 || w > GROESSTE_BILDSEITE || h > GROESSTE_BILDSEITE)
        return "--groesse: Breite und Höhe müssen zwischen 1 und 16384 Pixeln liegen, nicht " + zitiert(text) + ".";
    b.breite = w;
    b.hoehe = h;
    return "";
}

}  // namespace

BildFormat bildFormat(const std::string& pfad) {
    // Only the last path part's extension counts: in "a.b/bild" the dot lies before the slash,
    // giving Unbekannt; case is ignored, so "Bild.PNG" is Png.
    const auto punkt = pfad.find_last_of('.');
    const auto schraeg = pfad.find_last_of('/');
    if (punkt == std::string::npos || (schraeg != std::string::npos && punkt < schraeg)) return BildFormat::Unbekannt;
    const std::string e = kleinbuchstaben(pfad.substr(punkt + 1));
    if (e == "png") return BildFormat::Png;
    if (e == "jpg" || e == "jpeg") return BildFormat::Jpeg;
    if (e == "mp4" || e == "mkv" || e == "webm" || e == "avi" || e == "mov") return BildFormat::Video;
    return BildFormat::Unbekannt;
}

// A conversion is "%", at most three digits, then "d": in "bild%05d.png" j stops three places
// after '%', so j - i is 3, while "%1000d" gives 5 and fails, as do "%s" and a trailing "%".
bool musterPruefen(const std::string& muster) {
    int umwandlungen = 0;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != '%') continue;
        if (i + 1 < muster.size() && muster[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < muster.size() && std::isdigit(static_cast<unsigned char>(muster[j]))) ++j;
        if (j >= muster.size() || muster[j] != 'd' || j - i > 4) return false;
        ++umwandlungen;
        i = j;
    }
    return umwandlungen == 1;
}

// Copies the pattern and fills each conversion with n: "100%%_%d.png" with n = 7 gives
// "100%_7.png".
std::string musterDatei(const std::string& muster, long long n) {
    std::string ergebnis;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != '%') {
            ergebnis += muster[i];
            continue;
        }
        if (i + 1 < muster.size() && muster[i + 1] == '%') {
            ergebnis += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < muster.size() && std::isdigit(static_cast<unsigned char>(muster[j]))) ++j;
        // as wide as the pattern asks: a fixed buffer would cut the number off
        const std::string format = muster.substr(i, j - i) + "lld";
        // "%05" plus "lld" becomes "%05lld", so n = 42 gives "00042". This first call only
        // measures; the string gets one extra byte for the terminator, which the resize drops.
        const int laenge = std::snprintf(nullptr, 0, format.c_str(), n);
        if (laenge > 0) {
            std::string zahl(static_cast<std::size_t>(laenge) + 1, '\0');
            std::snprintf(zahl.data(), zahl.size(), format.c_str(), n);
            zahl.resize(static_cast<std::size_t>(laenge));
            ergebnis += zahl;
        }
        i = j;
    }
    return ergebnis;
}

std::string bildBefehlszeileLesen(const std::vector<std::string>& argumente, Aufruf& aufruf) {
    const std::string& befehl = argumente[0];
    const bool film = befehl == "film";
    aufruf.befehl = film ? Befehl::Film : Befehl::Bild;
    bool bisGesetzt = false;
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        std::string text;
        // Moves i past the value so the loop does not read it again as an argument; a missing or
        // empty next argument is an error.
        auto wert = [&]() -> std::string {
            if (i + 1 >= argumente.size() || argumente[i + 1].empty()) return a + " erwartet einen Wert.";
            text = argumente[++i];
            return "";
        };
        // --alle is listed only for film; with bild it falls through to the unknown-option branch.
        if (a == "--ansicht" || a == "--groesse" || a == "--bis" || a == "--konfiguration" || a == "--ausgabe" ||
            (film && a == "--alle")) {
            if (auto f = wert(); !f.empty()) return f;
        }
        if (a == "--ansicht") {
            int n = 0;
            if (!ganzzahlLesen(text, n) || n < 1 || n > 4)
                return "--ansicht erwartet die Nummer einer Ansicht von 1 bis 4, nicht " + zitiert(text) + ".";
            aufruf.bild.ansicht = n;
        } else if (a == "--groesse") {
            if (auto f = groesseLesen(text, aufruf.bild); !f.empty()) return f;
        } else if (a == "--bis") {
            if (!zahlLesen(text, aufruf.bis))
                return "--bis erwartet eine Zeit in Sekunden, nicht " + zitiert(text) + ".";
            if (std::fabs(aufruf.bis) > GROESSTE_ZEIT) return "--bis darf höchstens 1e20 Sekunden betragen.";
            bisGesetzt = true;
        } else if (film && a == "--alle") {
            if (!zahlLesen(text, aufruf.bild.alle) || !(aufruf.bild.alle > 0))
                return "--alle erwartet eine Zeit in Sekunden größer als 0, nicht " + zitiert(text) + ".";
        } else if (a == "--zurueck") {
            aufruf.zurueck = true;
        } else if (a == "--konfiguration") {
            aufruf.konfiguration = text;
        } else if (a == "--ausgabe") {
            aufruf.bild.ausgabe = text;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return "Unbekannte Option " + zitiert(a) + " für " + befehl + ".";
        } else if (aufruf.datei.empty()) {
            aufruf.datei = a;
        } else {
            return "Nur eine Datei kann angegeben werden, " + zitiert(a) + " ist zu viel.";
        }
    }
    if (aufruf.datei.empty()) return befehl + " erwartet eine Skriptdatei (.umw) oder eine übersetzte Simulation (.umc).";
    // Applies only when --bis was given; the default of 0 passes with --zurueck.
    if (bisGesetzt && aufruf.zurueck && aufruf.bis > 0)
        return "Mit --zurueck läuft die Zeit rückwärts: --bis muss 0 oder negativ sein.";
    const std::string& aus = aufruf.bild.ausgabe;
    if (aus.empty()) return befehl + " erwartet --ausgabe mit dem Namen der Bilddatei.";
    const BildFormat format = bildFormat(aus);
    if (!film) {
        if (format != BildFormat::Png && format != BildFormat::Jpeg)
            return "Unbekanntes Bildformat für " + zitiert(aus) + ": --ausgabe muss auf .png, .jpg oder .jpeg enden.";
        return "";
    }
    if (!(aufruf.bild.alle > 0)) return "film erwartet --alle mit dem Abstand der Bilder in Sekunden.";
    if (!bisGesetzt) return "film erwartet --bis mit der Zeit des letzten Bildes in Sekunden.";
    // Counted from where the run goes: a --bis behind the start is one picture at 0.
    const double spanne = aufruf.zurueck ? std::min(aufruf.bis, 0.0) : std::max(aufruf.bis, 0.0);
    // The quotient is the number of steps after the picture at 0; 100000 or more is refused.
    if (std::fabs(spanne) / aufruf.bild.alle >= static_cast<double>(HOECHSTENS_FILMBILDER))
        return "Der Film hätte mehr als 100000 Bilder: --alle größer oder --bis kleiner wählen.";
    if (format == BildFormat::Video) return "";
    if (format != BildFormat::Png && format != BildFormat::Jpeg)
        return "Unbekanntes Format für " + zitiert(aus) +
               ": --ausgabe muss ein Bildmuster wie bild%05d.png (oder .jpg) oder ein Video (.mp4) sein.";
    if (!musterPruefen(aus))
        return "Das Bildmuster " + zitiert(aus) + " braucht genau eine Nummer wie %05d (ein %-Zeichen als %%).";
    // Every picture needs a name of its own that the file system takes.
    const auto letztes = static_cast<long long>(std::floor(std::fabs(spanne) / aufruf.bild.alle + 1e-9));
    const std::string erster = musterDatei(aus, 0), letzter = musterDatei(aus, letztes);
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const auto name = [](const std::string& p) { return p.substr(p.find_last_of('/') + 1); };
    // The last name is checked because its number is the widest of the film.
    if (name(letzter).size() > NAME_MAX || letzter.size() >= PATH_MAX)
        return "Die Bildnamen des Musters " + zitiert(aus) + " sind zu lang für das Dateisystem (höchstens " +
               std::to_string(NAME_MAX) + " Zeichen je Name).";
    if (letztes > 0 && erster == letzter)
        return "Das Bildmuster " + zitiert(aus) + " gibt jedem Bild denselben Namen.";
    return "";
}

}  // namespace umw::batch
