/*
 * Implements the "tabelle" subcommand. It parses the arguments, opens the simulation with
 * translation lines sent to the message stream so standard output carries only the CSV, and checks
 * the whole run up front. Then, for n = 0, 1, …, it ticks to n·alle in the run direction and
 * writes one CSV row per body and instant, prefixed by time and date. The header is written once,
 * from the first listing, after every requested body is confirmed to exist.
 */
#include "Tabelle.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>

#include "astro/Zeittexte.h"
#include "files/CsvExport.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

namespace umw::batch {

namespace {

constexpr double GROESSTE_ZEIT = 1e20;
constexpr double MEISTE_ZEITPUNKTE = 1e6;

// alle stays 0 only when --alle is missing, because every given value must be above 0.
struct TabellenAufruf {
    Aufruf lauf;  // datei, konfiguration, zurueck
    double alle = 0, bis = 0;
    bool bisGesetzt = false;
    std::set<std::string> koerper;  // empty: every body
};

// The whole text must parse, without a range error and to a finite value: "1e3" is accepted,
// "1e3s" and "1e999" are refused.
bool zahl(const std::string& text, double& wert) {
    if (text.empty()) return false;
    errno = 0;
    char* ende = nullptr;
    wert = std::strtod(text.c_str(), &ende);
    return errno == 0 && ende == text.c_str() + text.size() && std::isfinite(wert);
}

// arg excludes "tabelle". An option needing a value is checked before arg[++i], so the index stays
// in range. A repeated --alle or --bis overwrites the earlier value; repeated --koerper names
// merge in the set.
std::string lesen(const std::vector<std::string>& arg, TabellenAufruf& t) {
    for (std::size_t i = 0; i < arg.size(); ++i) {
        const std::string& a = arg[i];
        const bool mitWert = a == "--alle" || a == "--bis" || a == "--koerper" || a == "--konfiguration";
        if (mitWert && (i + 1 >= arg.size() || arg[i + 1].empty())) return a + " erwartet einen Wert.";
        if (a == "--alle") {
            if (!zahl(arg[++i], t.alle) || !(t.alle > 0) || t.alle > GROESSTE_ZEIT)
                return "--alle erwartet eine Zeit in Sekunden größer als 0, nicht „" + arg[i] + "“.";
        } else if (a == "--bis") {
            if (!zahl(arg[++i], t.bis) || std::fabs(t.bis) > GROESSTE_ZEIT)
                return "--bis erwartet eine Zeit in Sekunden (höchstens 1e20), nicht „" + arg[i] + "“.";
            t.bisGesetzt = true;
        } else if (a == "--koerper") {
            t.koerper.insert(arg[++i]);
        } else if (a == "--konfiguration") {
            t.lauf.konfiguration = arg[++i];
        } else if (a == "--zurueck") {
            t.lauf.zurueck = true;
        } else if (a.rfind("--", 0) == 0) {
            return "Unbekannte Angabe „" + a + "“.";
        } else if (t.lauf.datei.empty()) {
            t.lauf.datei = a;
        } else {
            return "Nur eine Datei angeben (schon „" + t.lauf.datei + "“).";
        }
    }
    if (t.lauf.datei.empty()) return "tabelle erwartet ein Skript oder eine übersetzte Simulation.";
    if (t.alle == 0) return "tabelle erwartet --alle SEKUNDEN.";
    if (!t.bisGesetzt) return "tabelle erwartet --bis SEKUNDEN.";
    // As for simulieren and film: --zurueck with a later --bis is refused; a --bis behind the start
    // (negative without --zurueck) stays at 0, a table of the start alone.
    if (t.lauf.zurueck && t.bis > 0) return "Mit --zurueck läuft die Zeit rückwärts: --bis muss 0 oder negativ sein.";
    t.bis = laufZiel(t.bis, t.lauf.zurueck);
    // Example: --bis 86400 with --alle 0.01 gives 8.64e6 instants and is refused.
    if (std::fabs(t.bis) / t.alle > MEISTE_ZEITPUNKTE) return "Mehr als 1000000 Zeitpunkte: --alle vergrößern.";
    return "";
}

// Splits at every tab and keeps empty cells: "a\t\tb" gives {"a","","b"}, and an empty line gives
// {""}. The result therefore always has a first cell.
std::vector<std::string> zellen(const std::string& zeile) {
    std::vector<std::string> z;
    std::string::size_type a = 0;
    while (true) {
        const auto t = zeile.find('\t', a);
        z.push_back(zeile.substr(a, t == std::string::npos ? std::string::npos : t - a));
        if (t == std::string::npos) return z;
        a = t + 1;
    }
}

// The listing at full precision: the column header and one line per body.
std::vector<std::string> liste(CumlaufrechenwerkDoc& doc) {
    // The precision setting is set to 0 only for this one listing and then restored.
    const int genauigkeit = doc.listenEinstellungen.genauigkeit;
    doc.listenEinstellungen.genauigkeit = 0;
    std::vector<std::string> z = dokumentKoordinatenListe(doc);
    doc.listenEinstellungen.genauigkeit = genauigkeit;
    std::size_t kopf = 0;
    while (kopf < z.size() && z[kopf].rfind("Name\t", 0) != 0) ++kopf;
    z.erase(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(std::min(kopf, z.size())));
    return z;
}

}  // namespace

int tabelleAusfuehren(const std::vector<std::string>& argumente, const std::string& programmOrdner, Ausgaben aus) {
    TabellenAufruf t;
    if (const std::string f = lesen(argumente, t); !f.empty()) {
        aus.meldung << "umlaufrechenwerk-batch tabelle: " << f << "\n„umlaufrechenwerk-batch --hilfe“ zeigt die Aufrufe.\n";
        return AUFRUF_ODER_DATEI;
    }
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    // translation lines go to the messages: standard output is the table alone
    const Ausgaben meldungen{aus.meldung, aus.meldung, aus.terminal};
    int fehlerhaft = 0;
    if (const int status = simulationOeffnen(t.lauf, programmOrdner, meldungen, doc, ue, nullptr, &fehlerhaft);
        status != ERFOLG)
        return status;

    // The whole table must be able to end, not only each row's stretch.
    const double richtung = t.lauf.zurueck ? -1.0 : 1.0;
    // The factor 1 + 1e-15 keeps an exact multiple from being lost to rounding, so a quotient of
    // 9.999999999999998 still counts 10 rows. The loop bound uses the same tolerance, so both
    // agree.
    const double zeilen = std::floor(std::fabs(t.bis) / t.alle * (1 + 1e-15));
    if (const int status = ganzenLaufPruefen(doc, richtung * zeilen * t.alle, t.lauf.zurueck, meldungen);
        status != ERFOLG)
        return status;

    const CsvStil stil = csvStilDerUmgebung();
    bool kopf = true;
    // n = 0 is the start itself, so --bis 0 gives one row per body.
    for (double n = 0; n * t.alle <= std::fabs(t.bis) * (1 + 1e-15); ++n) {
        // A document that is no longer translated is not ticked; its listing stays as it is.
        if (doc.uebersetzt) {
            if (const int status = ticken(doc, richtung * n * t.alle, t.lauf.zurueck, meldungen); status != ERFOLG)
                return status;
        }
        const std::vector<std::string> z = liste(doc);
        if (z.empty()) break;
        if (kopf) {
            for (const std::string& name : t.koerper) {
                bool da = false;
                // Row 0 of the listing is its header, and a body's name is the first cell of its
                // row.
                for (std::size_t i = 1; i < z.size() && !da; ++i) da = zellen(z[i]).front() == name;
                if (!da) {
                    aus.meldung << "umlaufrechenwerk-batch tabelle: Körper „" << name
                                << "“ gibt es in der Simulation nicht.\n";
                    return AUFRUF_ODER_DATEI;
                }
            }
            aus.ergebnis << "\xEF\xBB\xBF";
            std::vector<std::string> k{"Zeit (s)", "Datum"};
            // The header is "Zeit (s)", "Datum" and then the listing's own column names.
            for (const std::string& c : zellen(z.front())) k.push_back(c);
            aus.ergebnis << csvZeile(k, stil);
            kopf = false;
        }
        // Time and date are read after ticking, so they show the instant actually reached.
        const std::string zeit = zahlText(doc.laufzeit, true), datum = datumText(doc.lokalDatum, false);
        for (std::size_t i = 1; i < z.size(); ++i) {
            std::vector<std::string> zeile{zeit, datum};
            for (const std::string& c : zellen(z[i])) zeile.push_back(c);
            // Index 2 is the body name, the first listing cell after time and date.
            if (!t.koerper.empty() && t.koerper.count(zeile[2]) == 0) continue;
            aus.ergebnis << csvZeile(zeile, stil);
        }
        // the run ended early: after "WeiterNach" without a command, or the integration gave up
        if (!doc.uebersetzt || !doc.rechenFehler().empty()) break;
    }
    return endStatus(doc, fehlerhaft, aus);
}

}  // namespace umw::batch
