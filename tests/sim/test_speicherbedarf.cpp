#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sim/Speicherbedarf.h"

namespace umw {
namespace {

TEST(Speicherbedarf, LaufWirdAufDenSpeicherGekuerzt) {
    struct Fall {
        int gewuenscht;
        std::size_t koerper, groesse, budget;
        int erwartet;
    };
    const Fall faelle[] = {
        {5000, 10, 100, 10 * 100 * 5001, 5000},      // exactly fits, with the state at t = 0
        {5000, 10, 100, 10 * 100 * 5001 - 1, 4999},  // one byte short: one state less
        {100000, 3000, 184, 1000000000, 1810},       // many bodies, one gigabyte
        {100000, 3000, 184, 1000, 1},                // nothing fits: still the first interval
        {5000, 0, 184, 0, 5000},                     // no body records states
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(punkteDieHineinpassen(f.gewuenscht, f.koerper, f.groesse, f.budget), f.erwartet)
            << f.koerper << " x " << f.gewuenscht;
    EXPECT_GT(speicherFuerZustaende(), 0u);
}

void schreiben(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Inside a container the group's limit, not the machine's memory, decides when the OOM killer
// strikes; the tightest limit on the way up to the root counts.
TEST(Speicherbedarf, GrenzeDerKontrollgruppe) {
    namespace fs = std::filesystem;
    const fs::path w = fs::temp_directory_path() / ("umw_cgroup_" + std::to_string(::getpid()));
    schreiben(w / "memory.max", "max\n");
    schreiben(w / "lauf/memory.max", "536870912\n");
    schreiben(w / "lauf/innen/memory.max", "max\n");
    schreiben(w / "memory/memory.limit_in_bytes", "9223372036854771712\n");
    schreiben(w / "memory/alt/memory.limit_in_bytes", "1073741824\n");
    schreiben(w / "memory/alt/kind/memory.limit_in_bytes", "2147483648\n");
    const std::string wurzel = w.string();
    EXPECT_EQ(cgroupSpeicherGrenze("0::/lauf/innen\n", wurzel), std::optional<std::size_t>(536870912));
    EXPECT_EQ(cgroupSpeicherGrenze("4:memory:/alt/kind\n0::/\n", wurzel), std::optional<std::size_t>(1073741824));
    EXPECT_EQ(cgroupSpeicherGrenze("0::/\n", wurzel), std::nullopt);
    EXPECT_EQ(cgroupSpeicherGrenze("4:cpu,memory:/\n", wurzel), std::optional<std::size_t>(9223372036854771712ull));
    EXPECT_EQ(cgroupSpeicherGrenze("kaputt\n0::/../../etc\n", wurzel), std::nullopt);
    fs::remove_all(w);
}

// An address-space limit is a memory limit too.
TEST(Speicherbedarf, AdressraumGrenze) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory needs the address space";
#endif
    // Below the machine's memory, so only the limit can explain a smaller budget.
    const auto physisch = static_cast<rlim_t>(::sysconf(_SC_PHYS_PAGES)) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlim_t grenze = physisch / 4;
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        rlimit r{};
        ::getrlimit(RLIMIT_AS, &r);
        if (r.rlim_cur != RLIM_INFINITY && r.rlim_cur < grenze) ::_exit(0);
        r.rlim_cur = grenze;
        if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(0);
        ::_exit(speicherFuerZustaende() <= grenze / 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace umw
