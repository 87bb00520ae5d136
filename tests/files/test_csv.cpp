// Tables for spreadsheets: the coordinate listing as CSV, read back by a CSV reader.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/CsvExport.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {
namespace {

// A plain CSV reader (RFC 4180 quoting) as a spreadsheet uses it.
std::vector<std::vector<std::string>> csvLesen(std::string text, char trenner) {
    // A file from koordinatenCsv begins with the UTF-8 byte-order mark (checked below). Dropping
    // it keeps those three bytes out of the first cell.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Starts with one open row. A separator or CR LF moves the pending cell into the last row, and
    // CR LF also opens the next row.
    std::vector<std::vector<std::string>> zeilen(1);
    std::string zelle;
    bool inAnfuehrung = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inAnfuehrung) {
            // Inside quotes, a doubled quote stands for one quote character, so the second one is
            // skipped. The cell """Zitat""" reads back as "Zitat" with its quotes, and a separator
            // inside quotes stays in the cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                zelle += '"';
                ++i;
            } else if (c == '"') {
                inAnfuehrung = false;
            } else {
                zelle += c;
            }
        } else if (c == '"') {
            // The quote itself is not stored. It only switches quoting on, even in the middle of a
            // cell.
            inAnfuehrung = true;
        } else if (c == trenner) {
            zeilen.back().push_back(zelle);
            zelle.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            zeilen.back().push_back(zelle);
            zelle.clear();
            zeilen.emplace_back();
            ++i;
        } else {
            zelle += c;
        }
    }
    // A text ending in CR LF leaves an empty row opened after it. Removing it gives exactly the
    // written rows, and an empty text gives no rows at all.
    if (zeilen.back().empty()) zeilen.pop_back();
    return zeilen;
}

// Turns the German decimal comma into a dot before parsing, so "-0,5" becomes "-0.5" and then
// -0.5. Any other comma is changed too.
double deutscheZahl(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::strtod(s.c_str(), nullptr);
}

// Locales beginning with "de" give the German style; "C.UTF-8" and "en_US" give the international
// one.
TEST(Csv, StilNachLocale) {
    EXPECT_EQ(csvStilFuerLocale("de_DE.UTF-8"), CsvStil::Deutsch);
    EXPECT_EQ(csvStilFuerLocale("de_AT"), CsvStil::Deutsch);
    EXPECT_EQ(csvStilFuerLocale("C.UTF-8"), CsvStil::International);
    EXPECT_EQ(csvStilFuerLocale("en_US"), CsvStil::International);
}

TEST(Csv, ZellenNachStil) {
    struct Fall {
        const char* zelle;
        const char* deutsch;
        const char* international;
    };
    // Only cells that are plain numbers get the decimal comma in German style; text, and a number
    // inside text such as "5.2s", keep their dot. A cell is quoted when it holds its style's
    // separator ("Merkur; Venus" in German, "a,b" internationally) or a quote, whose quotes are
    // then doubled.
    const Fall faelle[] = {
        {"1.25e+11", "1,25e+11", "1.25e+11"},
        {"-0.5", "-0,5", "-0.5"},
        {"Stern A", "Stern A", "Stern A"},
        {"Jul. Datum UTC:", "Jul. Datum UTC:", "Jul. Datum UTC:"},  // text keeps its dot
        {"Merkur; Venus", "\"Merkur; Venus\"", "Merkur; Venus"},
        {"a,b", "a,b", "\"a,b\""},
        {"\"Zitat\"", "\"\"\"Zitat\"\"\"", "\"\"\"Zitat\"\"\""},
        {"  12h 30m 5.2s", "  12h 30m 5.2s", "  12h 30m 5.2s"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(csvZelle(f.zelle, CsvStil::Deutsch), f.deutsch) << f.zelle;
        EXPECT_EQ(csvZelle(f.zelle, CsvStil::International), f.international) << f.zelle;
    }
}

// The listing of a body at full precision, through a CSV reader, gives the body's values.
TEST(Csv, KoordinatenlisteHinUndZurueck) {
    // The name holds the German separator, so in that style the reader has to undo the quoting
    // before the row can be found by its first cell.
    CumlaufrechenwerkDoc doc;
    doc.koerper.push_back(std::make_unique<massekoerper>("Sonde; 1", 1.2345678901234567e11, -2.5e-3, 3.0, 29780.123456789,
                                                          -1.5, 0.0, 1234.5, 1.0));
    doc.gezeichneteKoerper.push_back(doc.koerper.back().get());
    doc.listenEinstellungen.geozentrisch = false;
    doc.listenEinstellungen.karthesisch = true;
    doc.listenEinstellungen.genauigkeit = 1;  // shown simple; the table is full anyway
    for (const CsvStil stil : {CsvStil::Deutsch, CsvStil::International}) {
        const std::string csv = koordinatenCsv(doc, stil);
        EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
        EXPECT_EQ(doc.listenEinstellungen.genauigkeit, 1);
        // Each style is read back with its own separator from csvTrenner.
        const auto zeilen = csvLesen(csv, csvTrenner(stil));
        const std::vector<std::string>* sonde = nullptr;
        for (const auto& z : zeilen)
            if (!z.empty() && z[0] == "Sonde; 1") sonde = &z;
        ASSERT_NE(sonde, nullptr) << csv;
        // The name plus seven coordinates.
        ASSERT_GE(sonde->size(), 8u);
        // The first seven numeric constructor arguments of the body, in the order the row lists
        // them after the name.
        const double erwartet[] = {1.2345678901234567e11, -2.5e-3, 3.0, 29780.123456789, -1.5, 0.0, 1234.5};
        for (int i = 0; i < 7; ++i) {
            const std::string& zelle = (*sonde)[i + 1];
            // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a value such as
            // 1.2345678901234567e11 must be written with all its digits.
            const double wert = stil == CsvStil::Deutsch ? deutscheZahl(zelle) : std::strtod(zelle.c_str(), nullptr);
            EXPECT_DOUBLE_EQ(wert, erwartet[i]) << zelle;
            if (stil == CsvStil::Deutsch) {
                // No German cell may hold a dot, so neither a decimal point nor any other dot got
                // into a number.
                EXPECT_EQ(zelle.find('.'), std::string::npos) << zelle;
            }
        }
    }
}

}  // namespace
}  // namespace umw
