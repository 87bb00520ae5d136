// Runs the built tool in a scratch folder per test and collects its output.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace umw::batchtest {

struct Ergebnis {
    int status = -1;
    std::string aus;                  // standard output
    std::string fehler;               // standard error
    std::vector<std::string> zeilen;  // of the standard output
};

inline std::string lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void schreiben(const fs::path& p, const std::string& inhalt) {
    std::ofstream f(p, std::ios::binary);
    f << inhalt;
}

inline std::vector<std::string> zerlegen(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::stringstream s(text);
    std::string t;
    while (std::getline(s, t, trenner)) teile.push_back(t);
    return teile;
}

inline fs::path wurzel() {
    return fs::temp_directory_path() / ("umw_batch_" + std::to_string(::getpid()));
}

// A scratch folder per test, below one folder per process that goes at the end.
inline fs::path ordner() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path p = wurzel() / (std::string(info->test_suite_name()) + "_" + info->name());
    fs::create_directories(p);
    return p;
}

class Aufraeumen : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code f;
        fs::remove_all(wurzel(), f);
    }
};
inline const auto* const aufraeumen = ::testing::AddGlobalTestEnvironment(new Aufraeumen);

// Runs argv[0] with its standard output going to aus and its errors read back; status -1 when it
// did not end normally.
inline Ergebnis programmStarten(std::vector<std::string> alle, const std::string& aus) {
    const std::string fehler = (ordner() / "stderr").string();
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    Ergebnis e;
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (rc != 0) return e;
    int st = 0;
    waitpid(pid, &st, 0);
    e.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    e.fehler = lesen(fehler);
    return e;
}

inline Ergebnis starten(const std::vector<std::string>& argumente) {
    const std::string aus = (ordner() / "stdout").string();
    std::vector<std::string> alle{UMW_BATCH};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    Ergebnis e = programmStarten(std::move(alle), aus);
    e.aus = lesen(aus);
    e.zeilen = zerlegen(e.aus, '\n');
    return e;
}

inline std::string skript(const std::string& name) {
    return std::string(UMW_SKRIPTE) + "/" + name;
}

// The cells of the listing line of a body.
inline std::vector<std::string> koerperZellen(const Ergebnis& e, const std::string& name) {
    for (const auto& z : e.zeilen)
        if (z.rfind(name + "\t", 0) == 0) return zerlegen(z, '\t');
    return {};
}

inline std::vector<double> zahlen(const std::vector<std::string>& zellen) {
    std::vector<double> w;
    for (std::size_t i = 1; i < zellen.size(); ++i) w.push_back(std::stod(zellen[i]));
    return w;
}

inline bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

inline constexpr double AE = 149597870691.0;

// Ten thousand bodies recorded a hundred thousand times each: states that fit into no memory.
inline std::string zuGrosserLauf() {
    std::string text = "Ephemeride, 100000, 1, 1;\nSonnenSystem, Sonne;\n";
    for (int i = 0; i < 10000; ++i)
        text +=
            "Planet, K" + std::to_string(i) + ", " + std::to_string(1.5e11 + i * 1e8) + ", 0, 0, 0, 29789, 0, 1e10;\n";
    return text;
}

}  // namespace umw::batchtest
