// Whole runs of the command-line tool, as a batch job starts them (process start included).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programmOrdner() {
    return fs::canonical("/proc/self/exe").parent_path();
}

// Runs the tool with its output discarded; the exit status, or -1 when it could not start.
// cpuSekunden receives the child's user and system time (both of its threads), which the busy
// shared machine distorts less than the wall time.
int werkzeug(std::vector<std::string> argumente, double& cpuSekunden) {
    const std::string pfad = (programmOrdner() / "umlaufrechenwerk-batch").string();
    argumente.insert(argumente.begin(), pfad);
    std::vector<char*> argv;
    for (auto& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, pfad.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (rc != 0) return -1;
    int st = 0;
    rusage r{};
    wait4(pid, &st, 0, &r);
    cpuSekunden = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                  static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

void laufen(benchmark::State& state, const std::vector<std::string>& argumente) {
    double cpu = 0;
    for (auto _ : state) {
        double c = 0;
        if (const int s = werkzeug(argumente, c); s != 0) {
            state.SkipWithError(s < 0 ? "umlaufrechenwerk-batch lässt sich nicht starten"
                                      : ("Rückgabewert " + std::to_string(s)).c_str());
            break;
        }
        cpu += c;
    }
    state.counters["Werkzeug_CPU_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// The bundled example, one day of shown time (173 ticks of 500 s).
void BM_BeispielEinTag(benchmark::State& state) {
    laufen(state, {"simulieren", (programmOrdner() / "Beispiel.umw").string(), "--bis", "86400"});
}
BENCHMARK(BM_BeispielEinTag)->Unit(benchmark::kMillisecond);

// Fifteen theory bodies and one integrated body over a whole run of 5e8 s (5000 ticks of 1e5 s):
// the thread's 500000 steps plus the ticks that follow it.
void BM_SonnensystemGanzerLauf(benchmark::State& state) {
    laufen(state, {"simulieren", std::string(UMW_QUELLEN) + "/bench/skripte/sonnensystem_lauf.umw", "--bis", "5e8"});
}
BENCHMARK(BM_SonnensystemGanzerLauf)->Unit(benchmark::kSecond)->Iterations(1);

// The same run from a date of today, where the theories' rounding noise is larger.
void BM_SonnensystemGanzerLauf2026(benchmark::State& state) {
    laufen(state,
           {"simulieren", std::string(UMW_QUELLEN) + "/bench/skripte/sonnensystem_lauf_2026.umw", "--bis", "5e8"});
}
BENCHMARK(BM_SonnensystemGanzerLauf2026)->Unit(benchmark::kSecond)->Iterations(1);

// Both runs with the classical Runge-Kutta method: the perturbers placed at two instants per step.
void BM_SonnensystemGanzerLaufRK4(benchmark::State& state) {
    laufen(state, {"simulieren", std::string(UMW_QUELLEN) + "/bench/skripte/sonnensystem_lauf_rk4.umw", "--bis", "5e8"});
}
BENCHMARK(BM_SonnensystemGanzerLaufRK4)->Unit(benchmark::kSecond)->Iterations(1);

void BM_SonnensystemGanzerLauf2026RK4(benchmark::State& state) {
    laufen(state,
           {"simulieren", std::string(UMW_QUELLEN) + "/bench/skripte/sonnensystem_lauf_2026_rk4.umw", "--bis", "5e8"});
}
BENCHMARK(BM_SonnensystemGanzerLauf2026RK4)->Unit(benchmark::kSecond)->Iterations(1);

// Translation alone of the same script.
void BM_SonnensystemUebersetzen(benchmark::State& state) {
    laufen(state, {"uebersetzen", std::string(UMW_QUELLEN) + "/bench/skripte/sonnensystem_lauf.umw"});
}
BENCHMARK(BM_SonnensystemUebersetzen)->Unit(benchmark::kMillisecond);

}  // namespace
