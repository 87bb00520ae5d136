#pragma once

#include <string>
#include <vector>

namespace umw {

class CumlaufrechenwerkDoc;

// Tables for spreadsheets. One rule: with a German locale the cells are separated by ";" and
// numbers use "," as decimal mark (what a German spreadsheet reads on opening); otherwise ","
// and ".". The file is UTF-8 with a byte-order mark and CR LF line ends.
enum class CsvStil { Deutsch, International };

// The style for a locale name such as "de_DE.UTF-8" (LC_ALL / LC_NUMERIC / LANG).
CsvStil csvStilFuerLocale(const std::string& locale);
// The style of the running process's environment.
CsvStil csvStilDerUmgebung();

char csvTrenner(CsvStil stil);

// One cell: a number (the whole cell reads as one) gets the style's decimal mark; a cell holding
// the separator, a quote or a line break is quoted.
std::string csvZelle(const std::string& zelle, CsvStil stil);
std::string csvZeile(const std::vector<std::string>& zellen, CsvStil stil);
// Tab-separated lines (as the output window shows them) as one CSV file, with the BOM.
std::string csvAusZeilen(const std::vector<std::string>& zeilen, CsvStil stil);

// The coordinate listing of the document as shown, with numbers at full precision.
std::string koordinatenCsv(CumlaufrechenwerkDoc& doc, CsvStil stil);

}  // namespace umw
