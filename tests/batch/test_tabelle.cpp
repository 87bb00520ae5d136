// "umlaufrechenwerk-batch tabelle": the listing at regular instants as one CSV table.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Result of one run: status stays -1 when the pipe cannot be opened or the tool did not end by
// exiting; aus holds standard output, fehler the text written to standard error.
struct Lauf {
    int status = -1;
    std::string aus, fehler;
};

// Quotes a word for a POSIX shell: the whole word goes in single quotes, and each single quote
// inside becomes '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s' and spaces or $
// reach the tool unchanged.
std::string anfuehrung(const std::string& s) {
    std::string a = "'";
    for (char c : s) a += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return a + "'";
}

// Runs the tool with the given locale; standard error goes to a file of its own.
Lauf tabelle(const std::vector<std::string>& argumente, const std::string& sprache = "C.UTF-8") {
    // One fixed file name in the test's temporary folder, so each run overwrites the last one's
    // error text; this relies on runs following one another.
    const std::string fehlerDatei = testing::TempDir() + "umw_tabelle_fehler.txt";
    // LC_ALL is set for the child command only; the locale decides the field separator and the
    // decimal mark, as the German test shows with ';' and ','.
    std::string befehl = "LC_ALL=" + sprache + " " + anfuehrung(UMW_BATCH) + " tabelle";
    for (const auto& a : argumente) befehl += " " + anfuehrung(a);
    befehl += " 2>" + anfuehrung(fehlerDatei);
    Lauf l;
    FILE* p = ::popen(befehl.c_str(), "r");
    if (p == nullptr) return l;
    char puffer[4096];
    size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) l.aus.append(puffer, n);
    // pclose is called only after standard output is read to its end; a tool ended by a signal
    // fails WIFEXITED and gives status -1.
    const int s = ::pclose(p);
    l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    // Standard error is read only after the process has ended, so the file is complete; if it
    // cannot be opened, fehler stays empty.
    FILE* f = std::fopen(fehlerDatei.c_str(), "r");
    if (f != nullptr) {
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) l.fehler.append(puffer, n);
        std::fclose(f);
    }
    return l;
}

// Splits the output into rows and cells without any quote handling; a leading UTF-8 byte order
// mark is cut off first and a trailing CR is dropped, so CRLF lines split alike. getline drops a
// trailing empty field: "a,b," gives two cells.
std::vector<std::vector<std::string>> zeilen(const std::string& csv, char trenner) {
    std::vector<std::vector<std::string>> z;
    std::istringstream s(csv.rfind("\xEF\xBB\xBF", 0) == 0 ? csv.substr(3) : csv);
    std::string zeile;
    while (std::getline(s, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        std::vector<std::string> zellen;
        std::istringstream t(zeile);
        std::string c;
        while (std::getline(t, c, trenner)) zellen.push_back(c);
        z.push_back(zellen);
    }
    return z;
}

const std::string KREISBAHN = std::string(UMW_SKRIPTE) + "/kreisbahn.umw";

// --alle 3600 --bis 10800 includes both ends, giving instants 0, 3600, 7200 and 10800: four
// instants for each of the two bodies.
TEST(Tabelle, EineZeileJeKoerperUndZeitpunkt) {
    const Lauf l = tabelle({KREISBAHN, "--alle", "3600", "--bis", "10800"});
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The byte order mark must stand at position 0, before the header.
    EXPECT_EQ(l.aus.rfind("\xEF\xBB\xBF", 0), 0u);
    const auto z = zeilen(l.aus, ',');
    ASSERT_EQ(z.size(), 1u + 4 * 2);  // header, 4 instants x 2 bodies
    EXPECT_EQ(z[0][0], "Zeit (s)");
    EXPECT_EQ(z[0][2], "Name");
    EXPECT_EQ(z[0][3], "X (m)");
    EXPECT_EQ(z[1][0], "0");
    EXPECT_EQ(z[1][1], "01.01.2000 12:00:00");
    EXPECT_EQ(z[8][0], "10800");
    EXPECT_EQ(z[8][2], "Welt");
    // Every row at its own instant: a run still going is not stopped by the next row's start.
    for (std::size_t i = 1; i < z.size(); ++i) EXPECT_EQ(z[i][0], std::to_string((i - 1) / 2 * 3600)) << i;
    // the planet moves on its circle: x shrinks, y grows at 29.8 km/s
    const double y = std::strtod(z[8][4].c_str(), nullptr);
    // y = v·t = 29789.0667 m/s × 10800 s ≈ 3.217e8 m; the tolerance of 10 km allows for the small
    // curve of the orbit over three hours.
    EXPECT_NEAR(y, 29789.0667 * 10800, 1e4);
}

TEST(Tabelle, DeutscheSpracheUndKoerperauswahl) {
    // --bis 3600 gives instants 0 and 3600, and --koerper keeps one body, so header plus two rows.
    const Lauf l = tabelle({KREISBAHN, "--alle", "3600", "--bis", "3600", "--koerper", "Welt"}, "de_DE.UTF-8");
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto z = zeilen(l.aus, ';');
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[1][2], "Welt");
    EXPECT_EQ(z[2][2], "Welt");
    // At time 0 x is the script's start value, written without decimals.
    EXPECT_EQ(z[1][3], "149597870691");
    EXPECT_NE(z[2][4].find(','), std::string::npos) << z[2][4];  // decimal comma
}

// Every faulty invocation must end with status 2, leave a message on standard error and write no
// table header on standard output.
TEST(Tabelle, FalscheAngabenGebenStatusZwei) {
    const std::vector<std::vector<std::string>> faelle = {
        {KREISBAHN, "--bis", "100"},
        {KREISBAHN, "--alle", "0", "--bis", "100"},
        {KREISBAHN, "--alle", "abc", "--bis", "100"},
        {KREISBAHN, "--zurueck", "--alle", "10", "--bis", "100"},
        {KREISBAHN, "--alle", "1e-9", "--bis", "1e6"},
        {KREISBAHN, "--alle", "10", "--bis", "100", "--koerper", "Mars"},
        {KREISBAHN, "--alle", "10", "--bis", "100", "--farbe"},
        {"/gibt/es/nicht.umw", "--alle", "10", "--bis", "100"},
        {"--alle", "10", "--bis", "100"},
    };
    for (const auto& f : faelle) {
        const Lauf l = tabelle(f);
        std::string a;
        for (const auto& x : f) a += x + " ";
        EXPECT_EQ(l.status, 2) << a;
        EXPECT_FALSE(l.fehler.empty()) << a;
        EXPECT_EQ(l.aus.find("Zeit (s)"), std::string::npos) << a;
    }
}

}  // namespace
