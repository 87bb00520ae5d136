// umlaufrechenwerk-batch: translates and runs simulation scripts without a window.

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "Ausfuehrung.h"
#include "Befehlszeile.h"
#include "Katalog.h"
#include "Tabelle.h"
#include "Dateiausgabe.h"
#include "files/Dateien.h"
#include "sim/Meldungen.h"

namespace {

// The program's folder is the folder of the executable, as for the window program.
std::string programmOrdner(const char* argv0) {
    std::error_code fehler;
    const auto exe = std::filesystem::canonical("/proc/self/exe", fehler);
    if (!fehler) return exe.parent_path().string();
    const auto p = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", fehler);
    if (!fehler && p.has_parent_path()) return p.parent_path().string();
    return std::filesystem::current_path(fehler).string();
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Standard output through a buffer that keeps the reason of a failed write (a full disk).
    umw::batch::Dateiausgabe ausgabe(STDOUT_FILENO);
    std::ostream ergebnis(&ausgabe);
    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    const umw::batch::Ausgaben aus{ergebnis, std::cerr, terminal};
    int status = 0;
    // One place for every subcommand: memory that runs out ends the call with the German message.
    try {
        if (!argumente.empty() && argumente.front() == "katalog") {
            status = umw::batch::katalogAusfuehren(argumente, aus);
        } else if (!argumente.empty() && argumente.front() == umw::batch::TABELLE) {
            // a subcommand with arguments of its own
            status = umw::batch::tabelleAusfuehren({argumente.begin() + 1, argumente.end()},
                                                   programmOrdner(argc > 0 ? argv[0] : nullptr), aus);
        } else {
            umw::batch::Aufruf aufruf;
            const std::string fehler = umw::batch::befehlszeileLesen(argumente, aufruf);
            if (!fehler.empty()) {
                std::cerr << "umlaufrechenwerk-batch: " << fehler
                          << "\n„umlaufrechenwerk-batch --hilfe“ zeigt die Aufrufe.\n";
                return umw::batch::AUFRUF_ODER_DATEI;
            }
            status = umw::batch::ausfuehren(aufruf, programmOrdner(argc > 0 ? argv[0] : nullptr), aus);
        }
    } catch (const std::bad_alloc&) {
        ergebnis.flush();
        std::cerr << umw::MELDUNG_KEIN_SPEICHER << '\n';
        status = umw::batch::RECHNUNG_ABGEBROCHEN;
    }
    // A full disk or a closed pipe must not pass for success.
    ergebnis.flush();
    if (!ergebnis || ausgabe.fehler() != 0) {
        const int fehler = ausgabe.fehler();
        std::cerr << "umlaufrechenwerk-batch: Die Ausgabe ließ sich nicht schreiben"
                  << (fehler != 0 ? ": " + umw::systemFehlerText(fehler) : std::string()) << ".\n";
        return umw::batch::AUFRUF_ODER_DATEI;
    }
    return status;
}
