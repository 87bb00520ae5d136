/*
 * Test fixtures for file code. TempOrdner gives each test its own empty folder in the system temp
 * directory, named after suite, test and process id, and provides byte-exact read and write
 * helpers; SetUp creates the folder and TearDown deletes it. DateiGroessenGrenze lowers the
 * process's file-size limit for its lifetime so writes past it fail, and its destructor restores
 * both the old limit and the old SIGXFSZ handler.
 */
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

// A fresh folder per test, removed afterwards.
class TempOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id in the name keeps concurrent test programs from sharing a folder.
        ordner = std::filesystem::temp_directory_path() / (std::string("umw_") + info->test_suite_name() + "_" +
                                                           info->name() + "_" + std::to_string(::getpid()));
        // A leftover folder from an aborted earlier run is cleared first, so every test starts
        // empty.
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    std::string pfad(const std::string& name) const { return (ordner / name).string(); }

    static std::string lesen(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void schreiben(const std::string& p, const std::string& inhalt) {
        std::ofstream f(p, std::ios::binary);
        f << inhalt;
    }
    std::size_t dateienImOrdner() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(ordner), {}));
    }

    std::filesystem::path ordner;
};

// Makes every write beyond `grenze` bytes fail (EFBIG) while it lives: a disk that fills up half-way.
class DateiGroessenGrenze {
public:
    explicit DateiGroessenGrenze(rlim_t grenze) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        // With SIGXFSZ ignored, a write over the limit returns an error instead of ending the test
        // process.
        altesSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGroessenGrenze() {
        // Restoring the limit before the handler means no write can exceed the lowered limit while
        // the signal is no longer ignored.
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, altesSignal_);
    }

private:
    rlimit alt_{};
    void (*altesSignal_)(int) = nullptr;
};
