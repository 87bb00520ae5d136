// The bundled scripts through the batch tool, as a user starts them: every example and the
// start-up sky translate without an error line, and the examples run a few steps.

#include <QImage>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int status = -1;
    std::string ausgabe;  // standard output and error together
};

std::string inAnfuehrung(const std::string& s) {
    std::string a = "'";
    for (char c : s) a += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return a + "'";
}

Lauf batch(const std::vector<std::string>& argumente) {
    std::string befehl = inAnfuehrung(UMW_BATCH);
    for (const auto& a : argumente) befehl += " " + inAnfuehrung(a);
    Lauf l;
    FILE* p = ::popen((befehl + " 2>&1").c_str(), "r");
    if (p == nullptr) return l;
    char puffer[4096];
    size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) l.ausgabe.append(puffer, n);
    const int s = ::pclose(p);
    l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return l;
}

// The examples as the program's folder holds them.
std::vector<fs::path> beispiele() {
    std::vector<fs::path> b;
    for (const auto& e : fs::directory_iterator(fs::path(UMW_PROGRAMMORDNER) / "Beispiele"))
        if (e.path().extension() == ".umw") b.push_back(e.path());
    std::sort(b.begin(), b.end());
    return b;
}

// The summary line of a translation must count no faulty command.
void ohneFehler(const Lauf& l, const std::string& was) {
    EXPECT_EQ(l.status, 0) << was << "\n" << l.ausgabe;
    EXPECT_NE(l.ausgabe.find(" Befehl(e) ohne Fehler, 0 fehlerhafte(r) Befehl(e)."), std::string::npos)
        << was << "\n" << l.ausgabe;
    EXPECT_EQ(l.ausgabe.find("Zeile "), std::string::npos) << was << "\n" << l.ausgabe;
}

TEST(MitgelieferteSkripte, PlanetariumUebersetztOhneFehlerzeile) {
    ohneFehler(batch({"uebersetzen", std::string(UMW_PROGRAMMORDNER) + "/Planetarium.umw"}), "Planetarium.umw");
}

TEST(MitgelieferteSkripte, BeispieleUebersetzenUndLaufen) {
    const auto liste = beispiele();
    EXPECT_GE(liste.size(), 5u);
    for (const fs::path& p : liste) {
        SCOPED_TRACE(p.filename().string());
        ohneFehler(batch({"uebersetzen", p.string()}), p.filename().string());
        // ten minutes of shown time, across the first "WeiterNach" of the rocket example
        const Lauf l = batch({"simulieren", p.string(), "--bis", "600"});
        EXPECT_EQ(l.status, 0) << l.ausgabe;
        EXPECT_NE(l.ausgabe.find("Name\t"), std::string::npos) << l.ausgabe;
    }
}

// The start-up sky at a fixed winter evening over Berlin, as view 1 shows it: many stars in the
// upper part of the picture (above the horizon, looking south at 20 degrees altitude).
TEST(MitgelieferteSkripte, PlanetariumZeigtSterneUeberDemHorizont) {
    const fs::path dir = fs::temp_directory_path() / ("umw_planetarium_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ifstream ein(std::string(UMW_PROGRAMMORDNER) + "/Planetarium.umw", std::ios::binary);
    std::ostringstream text;
    text << "StartDatum, 15, 1, 2024, 22, 0, 0;\r\n" << ein.rdbuf();
    std::ofstream(dir / "Himmel.umw", std::ios::binary) << text.str();
    const std::string bild = (dir / "himmel.png").string();
    const Lauf l = batch({"bild", (dir / "Himmel.umw").string(), "--groesse", "640x480", "--ausgabe", bild});
    ASSERT_EQ(l.status, 0) << l.ausgabe;
    QImage b;
    ASSERT_TRUE(b.load(QString::fromStdString(bild)));
    const QRgb hintergrund = b.pixel(0, 0);
    int oben = 0;
    for (int y = 0; y < b.height() * 2 / 5; ++y)
        for (int x = 0; x < b.width(); ++x) oben += b.pixel(x, y) != hintergrund;
    EXPECT_GT(oben, 300);
    fs::remove_all(dir);
}

}  // namespace
