/*
 * Measures catalogue reading: a synthetic tab-separated star catalogue is written to a temporary
 * file, its header is read once, columns are assigned from it, and then a fresh document is filled
 * by stepping the import until it stops running. The settings built from the header must exist
 * before the import starts. A second benchmark times only the header pass over the same kind of
 * file.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "catalog/KatalogImport.h"
#include "catalog/KatalogKopf.h"
#include "catalog/Spaltenwahl.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

// A star catalogue of n lines with parallaxes, written once.
std::string sternKatalog(int n) {
    // The process id in the file name keeps concurrent benchmark runs from writing the same
    // temporary file.
    const std::string pfad =
        (std::filesystem::temp_directory_path() / ("umw_bench_katalog_" + std::to_string(::getpid()) + ".txt"))
            .string();
    // Binary mode writes "\n" line ends unchanged on every platform.
    std::ofstream f(pfad, std::ios::binary);
    // Units line, types line, column names and the "--" separator precede the data; the five
    // columns match the line format below.
    f << "#column-units:deg\tdeg\tmag\t-\tarcsec\n#column-types:x\n_RAJ2000\t_DEJ2000\tVmag\tname\tpi\n--\n";
    // A fixed seed gives the same file content on every run.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> ra(0, 360), de(-90, 90), mag(-1, 12), plx(0.001, 0.8);
    char zeile[160];
    for (int i = 0; i < n; ++i) {
        std::snprintf(zeile, sizeof zeile, "%.6f\t%.6f\t%.2f\tHIP %d\t%.5f\n", ra(zufall), de(zufall), mag(zufall),
                      i + 1, plx(zufall));
        f << zeile;
    }
    return pfad;
}

// The whole import of 100,000 star lines into an empty document, as the batch tool runs it.
void BM_SterneEinlesen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string pfad = sternKatalog(n);
    const KatalogKopf kopf = katalogKopfLesen(pfad);
    KatalogEinstellungen e;
    // Column assignment and settings are derived once from the header, outside the timed loop, as
    // the import needs them before it starts.
    spaltenZuordnen(e.wahl, kopf);
    e.spaltenAnzahl = kopf.spaltenAnzahl();
    e.spaltenListe = kopf.spaltenListe;
    for (auto _ : state) {
        // Creating the document and the importer is excluded from the timing.
        state.PauseTiming();
        auto doc = std::make_unique<CumlaufrechenwerkDoc>();
        KatalogImport import;
        state.ResumeTiming();
        import.starten(*doc, pfad, e, kopf.kopfZeilen(), false);
        // The import is stepped ZEILEN_JE_TAKT lines at a time until its state is no longer
        // Laeuft.
        while (import.schritt(*doc, ZEILEN_JE_TAKT) == ImportStand::Laeuft) {
        }
        // A wrong column assignment would import fewer lines; the run is then reported as an error
        // instead of as a fast time.
        if (import.importiert() != n) state.SkipWithError("nicht jede Zeile eingelesen");
        // Freeing 100,000 stars is paused too, so only the import is timed.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(pfad);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SterneEinlesen)->Arg(100000)->Unit(benchmark::kMillisecond);

// The header pass that page 2 makes over the whole file.
void BM_KopfLesen(benchmark::State& state) {
    const std::string pfad = sternKatalog(100000);
    for (auto _ : state) benchmark::DoNotOptimize(katalogKopfLesen(pfad));
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_KopfLesen)->Unit(benchmark::kMillisecond);

}  // namespace
