// One frame 1280 x 720 of a sky of 100,000 imported stars: a catalogue of 100,000 star lines is
// imported and saved as ".umc", a script loads it with "DateiLaden" under the bundled
// configuration, and view 1 draws it as the window does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "catalog/KatalogImport.h"
#include "catalog/KatalogKopf.h"
#include "catalog/Spaltenwahl.h"
#include "files/Konfiguration.h"
#include "files/KonfigurationDokument.h"
#include "files/UmcDatei.h"
#include "render/AnsichtZeichnen.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;

namespace {

namespace fs = std::filesystem;

fs::path tempDatei(const std::string& name) {
    return fs::temp_directory_path() / ("umw_bench_" + std::to_string(::getpid()) + "_" + name);
}

// n star lines with parallaxes. Magnitudes as a catalogue of that size has them: the 9,000 stars
// of the naked-eye sky (three times as many per magnitude), the rest fainter, down to 12 mag.
std::string sternKatalog(int n) {
    const std::string pfad = tempDatei("sterne.txt").string();
    std::ofstream f(pfad, std::ios::binary);
    f << "#column-units:deg\tdeg\tmag\t-\tarcsec\n#column-types:x\n_RAJ2000\t_DEJ2000\tVmag\tname\tpi\n--\n";
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> gleich(0, 1), ra(0, 360), plx(0.001, 0.8);
    char zeile[160];
    for (int i = 0; i < n; ++i) {
        const double m = i < 9000 ? std::max(-1.5, 6.5 + std::log(1 - gleich(zufall)) / std::log(3.0))
                                  : 6.5 + 5.5 * gleich(zufall);
        const double de = std::asin(2 * gleich(zufall) - 1) * 180 / 3.14159265358979;
        std::snprintf(zeile, sizeof zeile, "%.6f\t%.6f\t%.2f\tHIP %d\t%.5f\n", ra(zufall), de, m, i + 1, plx(zufall));
        f << zeile;
    }
    return pfad;
}

// The catalogue imported and saved as the batch tool's "katalog" does.
std::string katalogAlsUmc(int n) {
    const std::string katalog = sternKatalog(n);
    const KatalogKopf kopf = katalogKopfLesen(katalog);
    KatalogEinstellungen e;
    spaltenZuordnen(e.wahl, kopf);
    e.spaltenAnzahl = kopf.spaltenAnzahl();
    e.spaltenListe = kopf.spaltenListe;
    CumlaufrechenwerkDoc doc;
    KatalogImport import;
    import.starten(doc, katalog, e, kopf.kopfZeilen(), false);
    while (import.schritt(doc, ZEILEN_JE_TAKT) == ImportStand::Laeuft) {
    }
    fs::remove(katalog);
    if (import.importiert() != n) return "";
    // "DateiLaden" takes its file from the program's folder.
    const std::string umc =
        (fs::path(UMW_PROGRAMMORDNER) / ("umw_bench_" + std::to_string(::getpid()) + "_sterne.umc")).string();
    if (!dokumentSpeichern(doc, umc).empty()) return "";
    return umc;
}

void BM_BildMitKatalogsternen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string umc = katalogAlsUmc(n);
    if (umc.empty()) {
        state.SkipWithError("Katalog lässt sich nicht einlesen oder speichern");
        return;
    }
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    Konfiguration k;
    const std::string programmOrdner = UMW_PROGRAMMORDNER;
    if (!konfigurationFuerDokumentLesen(programmOrdner + "/Umlaufrechenwerk.ini", k, ansichten, doc).empty()) {
        state.SkipWithError("mitgelieferte Konfiguration fehlt");
        return;
    }
    SkriptUebersetzer ue(doc);
    ue.programmOrdnerSetzen(programmOrdner);
    ue.ansichtenSetzen(ansichten);
    ue.textSetzen("DateiLaden, " + fs::path(umc).filename().string() + ";\n");
    int autoStart = 0;
    const bool uebersetzt = ue.neuUebersetzen(autoStart);
    fs::remove(umc);
    if (!uebersetzt || doc.sterne.size() != static_cast<std::size_t>(n)) {
        state.SkipWithError("DateiLaden hat nicht jeden Stern geladen");
        return;
    }
    Ansichtsbild b;
    for (auto _ : state) {
        b = ansichtZeichnen(doc, ansichten, 1, 1280, 720, false);
        benchmark::DoNotOptimize(b.bild.constBits());
    }
    state.counters["Treffer"] = static_cast<double>(b.ausgabe.treffer.size());
}
BENCHMARK(BM_BildMitKatalogsternen)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
