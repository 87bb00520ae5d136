// Opening a large faulty script in the window with automatic translation: the time from the
// "Öffnen" to the editor's first painted frame; until the whole text is in and translated
// (fertig), with the longest stretch the event loop stayed blocked meanwhile; from a key press
// to the frame that shows it; and the longest blocked stretch of the typing pause that follows
// (it translates and colours again). Times are the user-interface thread's CPU time except
// fertigWand and the blocked stretches without "Cpu", which are wall time (a 5 ms timer measures
// the stretches).
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Anwendung.h"
#include "app/CMainFrame.h"
#include "app/CRichEditViewInPane.h"

using namespace umw::app;

namespace {

double cpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Three faulty lines in four, each with another error (wrong count, wrong number, unknown
// word), comments of both kinds between; no body but the sun, so no run is started.
std::string fehlerhaftesSkript(std::size_t groesse) {
    std::string t = "// Erzeugtes fehlerhaftes Skript\nStartDatum,1,1,2024,0,0,0;\nZeitIntervall,600;\n"
                    "Planet,Sonne,0,0,0,0,0,0,2e30;\n";
    char zeile[96];
    for (int i = 0; t.size() < groesse; ++i) {
        switch (i % 4) {
            case 0: std::snprintf(zeile, sizeof zeile, "Planet,Koerper%d,1e11,0,0,0,30000,0,1000,7;\n", i); break;
            case 1: std::snprintf(zeile, sizeof zeile, "Planet,Fehler%d,1e11,0,x%d,0,30000,0,1000; // Zahl\n", i, i); break;
            case 2: std::snprintf(zeile, sizeof zeile, "/* Block */ Unbekannt%d,1,2;\n", i); break;
            default: std::snprintf(zeile, sizeof zeile, "Planet,Koerper%d,1e11,0,0,0,30000,0;\n", i); break;
        }
        t += zeile;
    }
    return t;
}

// Counts the paint events of the editor's viewport and notes the key presses it receives.
class Beobachter : public QObject {
public:
    int bilder = 0;
    int tasten = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++bilder;
        if (e->type() == QEvent::KeyPress) ++tasten;
        return false;
    }
};

// Runs the event loop until the condition holds or the wall-clock limit has passed.
template <typename F>
bool warten(F bedingung, int grenzeMs = 600000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > grenzeMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void BM_FehlerhaftesSkriptOeffnen(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.umw"));
    {
        std::ofstream aus(pfad.toStdString(), std::ios::binary);
        aus << fehlerhaftesSkript(static_cast<std::size_t>(state.range(0)) * 1000);
    }
    double taste = 0, blockiert = 0, blockiertCpu = 0, blockiertLaden = 0, blockiertLadenCpu = 0, fertig = 0,
           fertigWand = 0;
    for (auto _ : state) {
        CMainFrame::Optionen o;
        o.programmOrdner = ordner.path().toStdString();
        o.konfigurationSchreiben = false;
        o.rahmenZustandLaden = false;
        CMainFrame f(o);
        f.anwendung().konfiguration.simulationStaendigAnzeigen = true;
        f.resize(1200, 800);
        f.show();
        Beobachter b;
        f.editor().viewport()->installEventFilter(&b);
        f.editor().installEventFilter(&b);
        warten([&] { return b.bilder > 0; });
        f.editor().setFocus();
        QApplication::processEvents();

        const double t0 = cpuSekunden();
        const int vorher = b.bilder;
        int uebersetzungen = 0;
        QObject::connect(&f, &CMainFrame::uebersetzt, [&] { ++uebersetzungen; });
        f.dateiOeffnen(pfad);
        warten([&] { return b.bilder > vorher; });
        state.SetIterationTime(cpuSekunden() - t0);

        // Until the text is in and translated: the longest stretch the event loop was blocked.
        // The machine is shared: the stretch is measured in the thread's CPU time as well.
        QElapsedTimer uhr;
        qint64 laengste = 0;
        double cpuLetzter = 0, cpuLaengste = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            laengste = std::max(laengste, uhr.restart());
            const double c = cpuSekunden();
            cpuLaengste = std::max(cpuLaengste, c - cpuLetzter);
            cpuLetzter = c;
        });
        const auto stoppuhr = [&](auto bedingung) {
            laengste = 0;
            cpuLaengste = 0;
            uhr.start();
            cpuLetzter = cpuSekunden();
            tick.start(5);
            warten(bedingung);
            tick.stop();
            cpuLaengste = std::max(cpuLaengste, cpuSekunden() - cpuLetzter);
            return std::pair{static_cast<double>(std::max(laengste, uhr.elapsed())) / 1000.0, cpuLaengste};
        };
        QElapsedTimer gesamt;
        gesamt.start();
        const double t2 = cpuSekunden();
        const auto [wandLaden, cpuLaden] = stoppuhr([&] { return uebersetzungen > 0; });
        blockiertLaden = std::max(blockiertLaden, wandLaden);
        blockiertLadenCpu = std::max(blockiertLadenCpu, cpuLaden);
        fertig = std::max(fertig, cpuSekunden() - t2);
        fertigWand = std::max(fertigWand, static_cast<double>(gesamt.elapsed()) / 1000.0);

        // A key typed into the loaded text, to the frame that shows it.
        const double t1 = cpuSekunden();
        const int vorTaste = b.bilder;
        f.editor().moveCursor(QTextCursor::End);
        QApplication::postEvent(&f.editor(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q")));
        QApplication::postEvent(&f.editor(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q")));
        warten([&] { return b.tasten > 0 && b.bilder > vorTaste; });
        taste = std::max(taste, cpuSekunden() - t1);
        if (!f.editor().document()->isModified()) state.SkipWithError("Taste nicht angekommen");

        // The typing pause translates and colours again.
        gesamt.restart();
        const auto [wandTippen, cpuTippen] = stoppuhr([&] {
            return gesamt.elapsed() > 2 * EDIT_TIMER_MS && !f.editor().editTimerLaeuft() && uebersetzungen > 1;
        });
        blockiert = std::max(blockiert, wandTippen);
        blockiertCpu = std::max(blockiertCpu, cpuTippen);
        f.editor().document()->setModified(false);
    }
    state.counters["fertig_s"] = fertig;
    state.counters["fertigWand_s"] = fertigWand;
    state.counters["blockiertLaden_s"] = blockiertLaden;
    state.counters["blockiertLadenCpu_s"] = blockiertLadenCpu;
    state.counters["Taste_s"] = taste;
    state.counters["blockiertTippen_s"] = blockiert;
    state.counters["blockiertTippenCpu_s"] = blockiertCpu;
}
BENCHMARK(BM_FehlerhaftesSkriptOeffnen)
    ->Arg(250)->Arg(1000)->Arg(20000)->ArgNames({"kB"})
    ->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
