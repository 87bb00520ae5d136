/*
 * Implements the "katalog" subcommand. katalogAusfuehren parses the arguments into a
 * KatalogAufruf. katalog() then checks the kind, the parallax option and the output target, reads
 * the catalogue header, assigns columns automatically, applies the --spalte overrides, and
 * validates the result. Only then does it run KatalogImport step by step, passing each step's line
 * errors to the message stream as they arrive. The read, imported and faulty counts always go to
 * the result stream, but the document is saved only when the import was not aborted and read at
 * least one line.
 */
#include "Katalog.h"

#include <filesystem>
#include <new>
#include <ostream>
#include <system_error>

#include "catalog/KatalogImport.h"
#include "catalog/KatalogKopf.h"
#include "catalog/KatalogMeldungen.h"
#include "catalog/Spaltenwahl.h"
#include "files/Dateien.h"
#include "files/UmcDatei.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Meldungen.h"

namespace umw::batch {

namespace {

// Exit status for faulty lines or a catalogue without a data line, the "1" of the help text.
constexpr int EINIGE_FEHLERHAFT = 1;

// Raw option texts: art and parallaxe are only checked later in katalog(). spalten keeps the given
// order, so a later pair for the same parameter overwrites an earlier one in spalteSetzen.
struct KatalogAufruf {
    std::string datei;
    std::string umc;
    std::string art;
    std::string parallaxe;
    std::vector<std::pair<std::string, std::string>> spalten;  // parameter, column
    bool ersterFehler = false;
};

std::string zitiert(const std::string& s) {
    return "„" + s + "“";
}

// Starts at index 1 because argumente[0] is "katalog", and returns the first error found. The wert
// lambda consumes the following argument by advancing i; a missing or empty following argument
// gives "<option> erwartet einen Wert.". The required file, --art and --umc are checked only after
// the loop, in that order.
std::string aufrufLesen(const std::vector<std::string>& argumente, KatalogAufruf& a) {
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string& s = argumente[i];
        auto wert = [&](std::string& ziel) -> std::string {
            if (i + 1 >= argumente.size() || argumente[i + 1].empty()) return s + " erwartet einen Wert.";
            ziel = argumente[++i];
            return "";
        };
        std::string f;
        if (s == "--art") {
            f = wert(a.art);
        } else if (s == "--parallaxe") {
            f = wert(a.parallaxe);
        } else if (s == "--umc") {
            f = wert(a.umc);
        } else if (s == "--erster-fehler") {
            a.ersterFehler = true;
        } else if (s == "--spalte") {
            std::string paar;
            f = wert(paar);
            // The pair is split at its first '=': "RA=3" is accepted, "a=b=c" gives parameter "a"
            // and column "b=c". "=3", "RA=" and "RA" are refused, so neither part is ever empty.
            const auto gleich = paar.find('=');
            if (f.empty() && (gleich == std::string::npos || gleich == 0 || gleich + 1 == paar.size()))
                f = "--spalte erwartet PARAMETER=SPALTE, nicht " + zitiert(paar) + ".";
            if (f.empty()) a.spalten.emplace_back(paar.substr(0, gleich), paar.substr(gleich + 1));
        } else if (s.size() > 1 && s[0] == '-' && s[1] == '-') {
            f = "Unbekannte Option " + zitiert(s) + " für katalog.";
        } else if (a.datei.empty()) {
            a.datei = s;
        } else {
            f = "Nur eine Datei kann angegeben werden, " + zitiert(s) + " ist zu viel.";
        }
        if (!f.empty()) return f;
    }
    if (a.datei.empty()) return "katalog erwartet eine Katalogdatei.";
    if (a.art.empty()) return "katalog erwartet --art sterne|kleinplaneten|kometen|himmelsobjekte.";
    if (a.umc.empty()) return "katalog erwartet --umc AUSGABE.umc.";
    return "";
}

// The name at position i maps to enumerator value i, so NAMEN must list the kinds in the order of
// KatalogArt.
bool artLesen(const std::string& text, KatalogArt& art) {
    static const char* NAMEN[KATALOG_ARTEN] = {"sterne", "kleinplaneten", "kometen", "himmelsobjekte"};
    for (int i = 0; i < KATALOG_ARTEN; ++i) {
        if (text == NAMEN[i]) {
            art = static_cast<KatalogArt>(i);
            return true;
        }
    }
    return false;
}

// The parallax option and its unit in arcseconds.
std::string parallaxeLesen(const KatalogAufruf& a, KatalogEinstellungen& e) {
    // By default parallax is read whenever the kind has a parallax parameter, in arcseconds (unit
    // 1.0). "millibogensekunden" scales by 0.001, and "keine" turns it off.
    const bool moeglich = parallaxeParameter(e.wahl.art) >= 0;
    e.wahl.mitParallaxe = moeglich;
    e.parallaxeEinheit = 1.0;
    if (a.parallaxe.empty()) return "";
    if (!moeglich) return "--parallaxe gilt nur für sterne und himmelsobjekte.";
    if (a.parallaxe == "keine")
        e.wahl.mitParallaxe = false;
    else if (a.parallaxe == "millibogensekunden")
        e.parallaxeEinheit = 0.001;
    else if (a.parallaxe != "bogensekunden")
        return "--parallaxe erwartet bogensekunden, millibogensekunden oder keine, nicht " + zitiert(a.parallaxe) +
               ".";
    return "";
}

// PARAMETER is a header name or a short label of the kind; SPALTE a column name or a number from 1.
std::string spalteSetzen(const std::string& parameter, const std::string& spalte, const KatalogKopf& kopf,
                         Spaltenwahl& w) {
    // The parameter is the first table entry whose kopfName or kurz matches, and it must be active
    // in the selection. The column is matched by header name first, so a column named "3" wins
    // over column number 3.
    const auto tabelle = katalogParameter(w.art);
    int p = -1;
    for (int i = 0; i < static_cast<int>(tabelle.size()) && p < 0; ++i)
        if (parameter == tabelle[i].kopfName || parameter == tabelle[i].kurz) p = i;
    if (p < 0 || !w.aktiv(p))
        return "Unbekannter Parameter " + zitiert(parameter) + " für diese Katalogart.";
    int s = -1;
    for (int j = 0; j < kopf.spaltenAnzahl() && s < 0; ++j)
        if (kopf.spalten[j].name == spalte) s = j;
    // The number form is used only for all-digit text under six characters, which keeps stoi
    // within int; spalte is never empty here because aufrufLesen refuses "P=". Example: "3" with
    // five columns gives index 2, while "0" or "9" is refused.
    if (s < 0 && spalte.find_first_not_of("0123456789") == std::string::npos && spalte.size() < 6) {
        const int n = std::stoi(spalte);
        if (n >= 1 && n <= kopf.spaltenAnzahl()) s = n - 1;
    }
    if (s < 0) return "Der Katalog hat keine Spalte " + zitiert(spalte) + ".";
    w.spalte[p] = s;
    return "";
}

// With the error_code overload a missing file gives false, so an output file that does not exist
// yet never counts as the catalogue itself.
bool dieselbeDatei(const std::string& a, const std::string& b) {
    std::error_code f;
    return std::filesystem::equivalent(a, b, f) && !f;
}

// Every check that needs no import (kind, parallax, target, header, column assignment) runs first.
// Each failure reports through fehler and returns AUFRUF_ODER_DATEI.
int katalog(const KatalogAufruf& a, Ausgaben aus) {
    auto fehler = [&aus](const std::string& text) {
        aus.meldung << text << '\n';
        return AUFRUF_ODER_DATEI;
    };
    KatalogEinstellungen e;
    if (!artLesen(a.art, e.wahl.art))
        return fehler("--art erwartet sterne, kleinplaneten, kometen oder himmelsobjekte, nicht " + zitiert(a.art) +
                      ".");
    if (const std::string f = parallaxeLesen(a, e); !f.empty()) return fehler(f);
    if (dieselbeDatei(a.datei, a.umc))
        return fehler("Die übersetzte Simulation kann nicht in den Katalog " + zitiert(a.datei) +
                      " selbst geschrieben werden.");
    // A target that cannot take the file is refused before a long import, not after it.
    if (const std::string f = ausgabeZielPruefen(a.umc); !f.empty()) return fehler(f);
    const KatalogKopf kopf = katalogKopfLesen(a.datei);
    if (!kopf.fehler.empty()) return fehler("Katalog " + zitiert(a.datei) + ": " + kopf.fehler);
    // As the wizard: the proper motion when the catalogue names both of its columns.
    e.wahl.mitEigenbewegung = eigenbewegungImKopf(e.wahl.art, kopf);
    spaltenZuordnen(e.wahl, kopf);
    // Columns given by hand win; the parameters they free keep their automatic choice.
    for (const auto& [parameter, spalte] : a.spalten)
        if (const std::string f = spalteSetzen(parameter, spalte, kopf, e.wahl); !f.empty()) return fehler(f);
    // Validated after the manual overrides, so the final assignment is the one checked.
    if (const std::string f = zuordnungPruefen(e.wahl, kopf); !f.empty()) return fehler(f);
    e.spaltenAnzahl = kopf.spaltenAnzahl();
    e.spaltenListe = kopf.spaltenListe;

    CumlaufrechenwerkDoc doc;
    KatalogImport import;
    // Any error from starting the import ends the call before any step runs.
    if (const std::string f = import.starten(doc, a.datei, e, kopf.kopfZeilen(), a.ersterFehler); !f.empty())
        return fehler(f);
    ImportStand stand = ImportStand::Laeuft;
    // Steps repeat until the state leaves Laeuft. Errors are collected after every step, so faulty
    // lines appear on the message stream while the import is still running.
    while (stand == ImportStand::Laeuft) {
        stand = import.schritt(doc, 10000);
        for (const std::string& f : import.fehlerAbholen()) aus.meldung << f << '\n';
    }
    // Written in every outcome below, including an aborted or empty import.
    aus.ergebnis << "gelesen: " << import.gelesen() << "\nimportiert: " << import.importiert()
                 << "\nfehlerhaft: " << import.fehlerhaft() << '\n';
    // An abort saves nothing. It returns 1 when faulty lines were counted (for instance with
    // --erster-fehler), otherwise 2.
    if (stand == ImportStand::Abgebrochen) {
        aus.meldung << "Einlesen abgebrochen; die übersetzte Simulation wurde nicht gespeichert.\n";
        return import.fehlerhaft() > 0 ? EINIGE_FEHLERHAFT : AUFRUF_ODER_DATEI;
    }
    // Zero lines read yields 1 and nothing is saved, even though no line was faulty.
    if (import.gelesen() == 0) {
        aus.meldung << "Katalog " << zitiert(a.datei) << ": " << katalogmeldung::KEINE_DATENZEILE
                    << "; die übersetzte Simulation wurde nicht gespeichert.\n";
        return EINIGE_FEHLERHAFT;
    }
    // A failed save is a file error (2); otherwise 1 if any line was faulty, else 0.
    if (const std::string f = dokumentSpeichern(doc, a.umc); !f.empty()) return fehler(f);
    return import.fehlerhaft() > 0 ? EINIGE_FEHLERHAFT : ERFOLG;
}

}  // namespace

int katalogAusfuehren(const std::vector<std::string>& argumente, Ausgaben aus) {
    KatalogAufruf a;
    // Parse errors get the program prefix and the hint to --hilfe, with exit 2.
    if (const std::string f = aufrufLesen(argumente, a); !f.empty()) {
        aus.meldung << "umlaufrechenwerk-batch: " << f << "\n„umlaufrechenwerk-batch --hilfe“ zeigt die Aufrufe.\n";
        return AUFRUF_ODER_DATEI;
    }
    // memory that runs out is caught where every subcommand's is (main)
    return katalog(a, aus);
}

// Exit 3 in this text is set in main, which catches running out of memory for every subcommand.
std::string katalogHilfeText() {
    return "\n"
           "  umlaufrechenwerk-batch katalog KATALOG.txt --art sterne|kleinplaneten|kometen|himmelsobjekte\n"
           "                         [--parallaxe bogensekunden|millibogensekunden|keine]\n"
           "                         [--spalte PARAMETER=SPALTE ...] [--erster-fehler] --umc AUSGABE.umc\n"
           "\n"
           "katalog       liest einen Katalog (Textdatei mit „#column-units:“-Kopf) wie „Katalog einlesen...“\n"
           "              und speichert die übersetzte Simulation, die Skripte mit „DateiLaden“ laden.\n"
           "              Spalten werden nach ihrem Namen zugeordnet; --spalte setzt eine von Hand\n"
           "              (PARAMETER wie _RAJ2000 oder Name, SPALTE als Name oder Nummer ab 1).\n"
           "              Nennt ein Sternkatalog die Spalten pmRA und pmDE, wird die Eigenbewegung\n"
           "              (mas/Jahr, pmRA schon mal cos DE) mitgelesen.\n"
           "              Ausgabe: gelesene, importierte und fehlerhafte Zeilen; jede fehlerhafte Zeile\n"
           "              mit ihrer Nummer auf der Fehlerausgabe. --erster-fehler bricht bei der ersten\n"
           "              fehlerhaften Zeile ab und speichert nichts.\n"
           "              Rückgabewert: 0 alle Zeilen eingelesen, 1 fehlerhafte Zeilen oder keine\n"
           "              Datenzeile (dann wird nichts gespeichert), 2 Aufruf- oder Dateifehler,\n"
           "              3 kein freier Arbeitsspeicher.\n";
}

}  // namespace umw::batch
