// Feeds arbitrary bytes as a minor-planet, comet and satellite file in both modes. Every record must
// hold finite elements within the loaders' limits, and every stop must come with a message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "script/Bahndateien.h"

namespace {

// Traps on a broken condition so that the fuzzer records the input as a crash.
void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

bool endlich(const umw::BahnDatensatz& d) {
    for (double w : {d.grosseHalbachse, d.perihelAbstand, d.exzentrizitaet, d.inklination, d.perihel, d.knoten,
                     d.perihelZeit, d.epoche, d.mittlereAnomalie, d.mittlereBewegung})
        if (!std::isfinite(w)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace umw;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    // "Erde" counts as an existing name, so no record may carry it.
    const NamensPruefung vergeben = [](const std::string& n) { return n == "Erde"; };
    for (BahnDateiArt art : {BahnDateiArt::kleinplaneten, BahnDateiArt::kometen, BahnDateiArt::satelliten}) {
        for (LeseModus modus : {LeseModus::tolerant, LeseModus::streng}) {
            const BahnDateiErgebnis r = bahnTextLesen(art, text, modus, vergeben);
            // Only the minor-planet reader has a bound on the number of records.
            if (art == BahnDateiArt::kleinplaneten) pruefen(r.datensaetze.size() <= KLEINPLANETEN_HOECHSTZEILEN);
            // In strict mode an abort and a non-empty message list must coincide; in either mode
            // an abort needs a message.
            if (modus == LeseModus::streng) pruefen(r.abgebrochen == !r.meldungen.empty());
            if (r.abgebrochen) pruefen(!r.meldungen.empty());
            std::unordered_set<std::string> namen;
            int letzteZeile = 0;
            for (const BahnDatensatz& d : r.datensaetze) {
                pruefen(endlich(d));
                // Names must be non-empty and unique within one result.
                pruefen(!d.name.empty() && d.name != "Erde" && namen.insert(d.name).second);
                // Records keep their source order: line numbers strictly increase.
                pruefen(d.zeile > letzteZeile);
                letzteZeile = d.zeile;
                if (art == BahnDateiArt::satelliten) {
                    pruefen(d.art == ART_ERDSATELLIT && d.exzentrizitaet <= 0.9999 && d.mittlereBewegung > 0);
                } else {
                    // Outside satellite files, eccentricity up to 0.98 must give an ellipse and
                    // anything up to 1.02 a parabola.
                    pruefen(d.exzentrizitaet <= 1.02);
                    pruefen(d.art == (d.exzentrizitaet <= 0.98 ? ART_ELLIPSE : ART_PARABEL));
                }
                // Every accepted record must convert into a body carrying the same name.
                const auto k = koerperAusDatensatz(d, 1, Kalenderdatum{2451545.0, true});
                pruefen(k->name == d.name);
            }
            for (const BahnMeldung& m : r.meldungen) pruefen(!m.text.empty() && m.zeile >= 0);
        }
    }
    return 0;
}
