/*
 * Measures the reading of orbit files in three ways: the minor-planet file read from disk and
 * turned into bodies, the same load run as a script command inside a document, and parsing alone
 * from text already in memory. The files come from the data folder under UMW_QUELLEN. The first
 * two expect exactly 3000 bodies and mark the run as failed otherwise.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>

#include "model/Listen.h"
#include "script/Bahndateien.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

// Ends in a slash, so file names can be appended directly.
const std::string DATEN = std::string(UMW_QUELLEN) + "/data/";

// Reads the whole file as bytes; if it cannot be opened, nothing is inserted and the result is
// empty.
std::string dateiInhalt(const std::string& name) {
    std::ifstream f(DATEN + name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The 3000 bundled minor planets from disk, checked against the bodies of a solar system, and
// turned into bodies.
void BM_KleinplanetenLaden(benchmark::State& state) {
    const std::unordered_set<std::string> vorhanden{"Sonne", "Merkur",  "Venus",  "Erde",   "Mond",
                                                    "Mars",  "Jupiter", "Saturn", "Uranus", "Neptun"};
    // Answers whether a name is already in use; it is given to bahnDateiLesen for the check
    // against the solar system's bodies.
    const NamensPruefung vergeben = [&](const std::string& n) { return vorhanden.count(n) > 0; };
    for (auto _ : state) {
        auto r = bahnDateiLesen(BahnDateiArt::kleinplaneten, DATEN + "Kleinplaneten.txt", LeseModus::streng, vergeben);
        KoerperListe koerper;
        koerper.reserve(r.datensaetze.size());
        for (const auto& d : r.datensaetze)
            koerper.push_back(koerperAusDatensatz(d, 1, Kalenderdatum{2451545.0, true}));
        // The count check only marks the run as failed; the timing includes the reserve and the
        // conversion of every record, not just the reading.
        if (koerper.size() != 3000) state.SkipWithError("nicht 3000 Kleinplaneten");
        benchmark::DoNotOptimize(koerper.data());
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_KleinplanetenLaden)->Unit(benchmark::kMillisecond);

// The command as a script runs it: into a document that has the solar system already, with the
// redefinition check against its bodies, the lists and the placement at the start date.
void BM_KleinplanetenLadenBefehl(benchmark::State& state) {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    ue.programmOrdnerSetzen(DATEN);
    int autoStart = 0;
    for (auto _ : state) {
        // Emptying the document, translating the solar system and preparing the load command are
        // left out of the timing. The solar system must be in place first, so that the
        // redefinition check finds its bodies.
        state.PauseTiming();
        doc.fuerUebersetzungLeeren();
        ue.UebersetzenVorbereiten(
            "SonnenSystem,Sonne; SonnenSystem,Merkur; SonnenSystem,Venus; SonnenSystem,Erde; SonnenSystem,Mond;"
            "SonnenSystem,Mars; SonnenSystem,Jupiter; SonnenSystem,Saturn; SonnenSystem,Uranus;"
            "SonnenSystem,Neptun; SonnenSystem,Pluto;");
        ue.Uebersetzen(autoStart);
        ue.UebersetzenVorbereiten("KleinPlanetenLaden,Kleinplaneten.txt,streng;");
        state.ResumeTiming();
        ue.Uebersetzen(autoStart);
        // Fails if the load did not produce exactly 3000 element bodies, or if any error was
        // counted.
        if (doc.elementKoerper.size() != 3000 || ue.fehlerhaft() != 0) state.SkipWithError("nicht 3000 Kleinplaneten");
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_KleinplanetenLadenBefehl)->Unit(benchmark::kMillisecond);

// Parsing alone, from memory, for each kind of file.
void BM_BahnTextLesen(benchmark::State& state) {
    const auto art = static_cast<BahnDateiArt>(state.range(0));
    // Any kind other than kleinplaneten or kometen reads Satelliten.txt.
    const char* datei = art == BahnDateiArt::kleinplaneten ? "Kleinplaneten.txt"
                        : art == BahnDateiArt::kometen     ? "Kometen.txt"
                                                           : "Satelliten.txt";
    // Read once before the loop, so only the parsing is timed.
    const std::string text = dateiInhalt(datei);
    std::size_t n = 0;
    for (auto _ : state) {
        auto r = bahnTextLesen(art, text, LeseModus::streng);
        n = r.datensaetze.size();
        benchmark::DoNotOptimize(r.datensaetze.data());
    }
    // n is the record count of the last parse; an empty or missing file gives n = 0.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_BahnTextLesen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
