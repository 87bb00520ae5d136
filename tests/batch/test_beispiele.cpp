// The bundled scripts through the batch tool, as a user starts them: every example and the
// start-up sky translate without an error line, and the examples run a few steps.

#include <QImage>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// The cells of a body's line in the listing; empty when it has none.
std::vector<double> listenZeile(const std::string& ausgabe, const std::string& name) {
    std::istringstream s(ausgabe);
    std::string zeile;
    while (std::getline(s, zeile)) {
        if (zeile.rfind(name + "\t", 0) != 0) continue;
        std::vector<double> w;
        std::istringstream z(zeile.substr(name.size() + 1));
        std::string zelle;
        while (std::getline(z, zelle, '\t')) w.push_back(std::strtod(zelle.c_str(), nullptr));
        return w;
    }
    return {};
}

// The Mars example is a real transfer: the probe leaves the Earth, is far from both planets
// half way, and passes Mars within a few million km at the arrival date of its comments.
TEST(MitgelieferteSkripte, RaketeZumMarsErreichtDenMars) {
    const std::string skript = std::string(UMW_PROGRAMMORDNER) + "/Beispiele/RaketeZumMars.umw";
    struct Punkt {
        const char* wann;
        double sekunden;
        double marsHoechstens, marsMindestens, erdeMindestens;  // m
    };
    constexpr double MIO_KM = 1e9;
    const Punkt punkte[] = {
        {"Start", 0, 1e12, 0, 0},
        {"nach 100 Tagen", 100 * 86400.0, 1e12, 10 * MIO_KM, 10 * MIO_KM},
        {"18.02.2021 12:00, Ankunft", 203 * 86400.0, 3 * MIO_KM, 3400e3, 100 * MIO_KM},
    };
    for (const Punkt& p : punkte) {
        SCOPED_TRACE(p.wann);
        const Lauf l = batch({"simulieren", skript, "--bis", std::to_string(p.sekunden)});
        ASSERT_EQ(l.status, 0) << l.ausgabe;
        // heliocentric rectangular coordinates, as the example's "Koordinaten" asks
        const auto sonde = listenZeile(l.ausgabe, "Sonde"), mars = listenZeile(l.ausgabe, "Mars"),
                   erde = listenZeile(l.ausgabe, "Erde");
        ASSERT_GE(sonde.size(), 3u) << l.ausgabe;
        ASSERT_GE(mars.size(), 3u) << l.ausgabe;
        ASSERT_GE(erde.size(), 3u) << l.ausgabe;
        auto abstand = [&sonde](const std::vector<double>& k) {
            return std::hypot(sonde[0] - k[0], sonde[1] - k[1], sonde[2] - k[2]);
        };
        EXPECT_LT(abstand(mars), p.marsHoechstens);
        EXPECT_GT(abstand(mars), p.marsMindestens);
        EXPECT_GT(abstand(erde), p.erdeMindestens);
        if (p.sekunden == 0) {
            // in low orbit, 300 km above the ground
            EXPECT_NEAR(abstand(erde), 6678e3, 1e3);
        }
    }
}

}  // namespace
