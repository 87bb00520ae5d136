#pragma once

// Messages of the catalogue import, in one place.
namespace umw::katalogmeldung {

inline constexpr const char* NICHT_LESBAR = "Sternkatalog lässt sich nicht öffnen oder lesen";
inline constexpr const char* NICHT_ERKANNT = "Format der Sternkatalog - Textdatei nicht erkannt";
inline constexpr const char* DOPPELTE_EINHEITEN = "doppelte Spalteneinheiten (#column-units:) in Zeile ";
inline constexpr const char* IMPORT_NICHT_LESBAR = "Sternkatalog - Datei lässt sich nicht öffnen oder lesen";
// A header without a single data line makes no simulation.
inline constexpr const char* KEINE_DATENZEILE = "Der Katalog hat keine Datenzeile";
inline constexpr const char* DATUM_NICHT_ERKANNT = "Wird nicht erkannt";
inline constexpr const char* KEIN_ARBEITSSPEICHER = "Kein freier Arbeitsspeicher";

// A data line must have one field per named column: runs of tabs collapse, so a missing or empty
// cell would otherwise move every later value into the wrong parameter.
inline constexpr const char* SPALTENZAHL_FORMAT = ": %d Spalten, die Kopfzeile nennt %d";
inline constexpr const char* LEERES_FELD = "leeres Feld";
inline constexpr const char* ZEILE_ZU_LANG = ": Zeile zu lang (höchstens 1048576 Zeichen)";
inline constexpr const char* NULLZEICHEN = ": Zeile enthält ein Nullzeichen";
inline constexpr const char* ZU_WENIG_SPALTEN_FORMAT =
    "Der Katalog hat %d Spalten, für die gewählten Parameter werden %d gebraucht";
inline constexpr const char* EINHEIT_UNGUELTIG = "Die Einheit der Parallaxe muss eine Zahl größer als 0 sein";

}  // namespace umw::katalogmeldung
