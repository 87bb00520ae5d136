#pragma once

#include <string>

#include "Ausfuehrung.h"
#include "Befehlszeile.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::batch {

// A document with its translator as the subcommands that run a simulation use it. Collects what
// decides the exit status over every batch of the script.
class Dokumentlauf {
public:
    Dokumentlauf(const std::string& programmOrdner, Ausgaben aus);
    Dokumentlauf(const Dokumentlauf&) = delete;
    Dokumentlauf& operator=(const Dokumentlauf&) = delete;

    // Translates the script (or opens the translated simulation) named in aufruf.datei, after
    // reading aufruf.konfiguration, and prepares the run. Every batch's lines go to the results.
    // ERFOLG, or the exit status to end with (its message already written).
    int laden(const Aufruf& aufruf);

    // Timer ticks as "Vorwärts" (zurueck: "Zurück") performs them until the shown time reaches
    // bis, a "Pause" stops the timer or a failed continuation stops the simulation. Refuses a run
    // of more than HOECHSTE_TICKS ticks; shows progress on a terminal. Afterwards every body is
    // placed for the instant reached. ERFOLG or the exit status to end with.
    int ticken(double bis, bool zurueck);

    // The exit status of a run that got this far: RECHNUNG_ABGEBROCHEN when the integration gave
    // up (message written), UEBERSETZUNG_FEHLGESCHLAGEN when any command was faulty, else ERFOLG.
    int status();

    CumlaufrechenwerkDoc& doc() { return doc_; }
    int fehlerhafteBefehle() const { return fehlerhaft_; }

private:
    CumlaufrechenwerkDoc doc_;
    SkriptUebersetzer ue_{doc_};
    Ausgaben aus_;
    int fehlerhaft_ = 0;  // over all batches
};

// A run of more ticks than this cannot end in reasonable time.
inline constexpr double HOECHSTE_TICKS = 1e8;

// The message for a run of `ticks` ticks of `schritt` seconds over `spanne` seconds, empty when
// it is allowed.
std::string tickGrenzeMeldung(double spanne, double schritt);

}  // namespace umw::batch
