#pragma once

#include "model/ZahlMeldungen.h"

// Every message of the scanner, the parameter readers and the translator, in one place so that other
// readers of user text (configuration, catalogues, dialogs) report the same words.
namespace umw::meldung {

// Scanner and command fetch
inline constexpr const char* SEMIKOLON_FEHLT = "Semikolon fehlt";
inline constexpr const char* KEIN_BEFEHL_GEFUNDEN = "kein Befehl gefunden";
inline constexpr const char* KEIN_GUELTIGER_BEFEHL = "kein gültiger Befehl";
// A command must fit the work buffer (50,000 characters including its terminator).
inline constexpr const char* BEFEHL_ZU_LANG = "Befehl zu lang (höchstens 49999 Zeichen erlaubt)";

// Parameter fetch
inline constexpr const char* PARAMETER_NR_KLEINER_1 = "ParsGetParameter - Nr<1";  // fault of the caller
inline constexpr const char* ZU_WENIG_PARAMETER = "zu wenig Parameter";
inline constexpr const char* LEERER_PARAMETER = "leerer Parameter nicht erlaubt";

// Translator
inline constexpr const char* KEIN_SIMULATIONSTEXT = "Kein Simulationstext vorhanden";
inline constexpr const char* KEIN_ARBEITSSPEICHER = "kein freier Arbeitsspeicher";
// Error line: ZEILE + index + ZEILE_TRENNER + line text + FEHLER_ABSTAND + message
inline constexpr const char* ZEILE = "Zeile ";
inline constexpr const char* ZEILE_TRENNER = ":   ";
inline constexpr const char* FEHLER_ABSTAND = "           ";  // eleven blanks
// A listed line shows at most this many characters, then ZEILE_GEKUERZT: one huge line would
// otherwise be repeated in every error line.
inline constexpr int ZEILE_HOECHSTENS = 200;
inline constexpr const char* ZEILE_GEKUERZT = "…";
// Error records kept and listed per batch; the rest only count. Then one line
// WEITERE_FEHLER_ANFANG + number + WEITERE_FEHLER_ENDE.
inline constexpr int FEHLERZEILEN_HOECHSTENS = 10000;
inline constexpr const char* WEITERE_FEHLER_ANFANG = "… und ";
inline constexpr const char* WEITERE_FEHLER_ENDE = " weitere Fehler";
// Summary: ZUSAMMENFASSUNG_ANFANG + good + ZUSAMMENFASSUNG_MITTE + faulty + ZUSAMMENFASSUNG_ENDE
inline constexpr const char* ZUSAMMENFASSUNG_ANFANG = "===============";
inline constexpr const char* ZUSAMMENFASSUNG_MITTE = " Befehl(e) ohne Fehler, ";
inline constexpr const char* ZUSAMMENFASSUNG_ENDE = " fehlerhafte(r) Befehl(e).=================";

}  // namespace umw::meldung
