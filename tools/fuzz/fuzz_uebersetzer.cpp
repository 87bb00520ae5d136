// Feeds arbitrary bytes as a script through preprocessing and a full translation into a fresh document,
// batch after batch as the timer would ask for them. The output must stay consistent with the error records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Konstanten.h"
#include "script/Uebersetzer.h"
#include "script/parser/Meldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

void bereichPruefen(int anfang, int ende, int laenge) {
    pruefen(0 <= anfang && anfang <= ende && ende <= laenge);
}

const std::string ZUSAMMENFASSUNG = "===============";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace umw;
    const std::string text(reinterpret_cast<const char*>(daten), groesse);

    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    // Loader commands must not find anything of the machine's.
    ue.programmOrdnerSetzen("/nonexistent-umw-fuzz");
    doc.fuerUebersetzungLeeren();
    ue.UebersetzenVorbereiten(text);
    const int laenge = static_cast<int>(ue.zeilen().text().size());

    for (int batch = 0; batch <= laenge + 1; ++batch) {
        int autoStart = -1;
        const bool ok = ue.Uebersetzen(autoStart);
        pruefen(autoStart >= 0 && autoStart <= 2);
        const auto& ausgabe = ue.ausgabe();
        pruefen(!ausgabe.empty() && !ausgabe.back().fehler && ausgabe.back().text.rfind(ZUSAMMENFASSUNG, 0) == 0);
        const auto gezaehlt = std::count_if(ausgabe.begin(), ausgabe.end(),
                                            [](const Ausgabezeile& z) { return z.fehler && !z.fehler->hinweis; });
        const auto gelistet =
            std::count_if(ausgabe.begin(), ausgabe.end(), [](const Ausgabezeile& z) { return z.fehler.has_value(); });
        pruefen(gelistet <= meldung::FEHLERZEILEN_HOECHSTENS);
        pruefen(gelistet < meldung::FEHLERZEILEN_HOECHSTENS ? static_cast<int>(gezaehlt) == ue.fehlerhaft()
                                                            : static_cast<int>(gezaehlt) <= ue.fehlerhaft());
        pruefen(ue.ohneFehler() >= 0);
        bool keinText = false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(gelistet); ++i) {
            const CError& f = *ausgabe[i].fehler;
            pruefen(!f.meldung.empty());
            bereichPruefen(f.parameterAnfang, f.parameterEnde, laenge);
            bereichPruefen(f.befehlAnfang, f.befehlEnde, laenge);
            pruefen(ausgabe[i].text.rfind("Zeile ", 0) == 0);
            keinText = keinText || f.meldung == "Kein Simulationstext vorhanden";
        }
        pruefen(ok != keinText);
        if (!ok || !ue.weitereBatches()) break;
        // As the timer does: the next batch comes once the shown time has passed the resume time.
        if (doc.weiterZeit < KEINE_ZEIT) doc.laufzeit = doc.weiterZeit + 1;
        doc.weiterZeit = KEINE_ZEIT;
    }
    return 0;
}
