#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::test {

// A document with its translator, translated the way "Compilieren" does it but without a run.
struct Skript {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue{doc};
    int autoStart = -1;

    // Empties the document, prepares the text, lets vorher add objects (as earlier commands
    // would) and translates the first batch.
    bool uebersetzen(const std::string& text, const std::function<void(CumlaufrechenwerkDoc&)>& vorher = {}) {
        doc.fuerUebersetzungLeeren();
        ue.UebersetzenVorbereiten(text);
        if (vorher) vorher(doc);
        return ue.Uebersetzen(autoStart);
    }
    // The next batch, as the tick asks for it after "WeiterNach".
    bool weiter() { return ue.Uebersetzen(autoStart); }

    // Messages of the error records of the last batch, in order.
    std::vector<std::string> meldungen() const {
        std::vector<std::string> m;
        for (const Ausgabezeile& z : ue.ausgabe())
            if (z.fehler) m.push_back(z.fehler->meldung);
        return m;
    }
    std::vector<std::string> zeilen() const {
        std::vector<std::string> z;
        for (const Ausgabezeile& a : ue.ausgabe()) z.push_back(a.text);
        return z;
    }
};

// A body as the body commands make it, for scripts that refer to one.
inline massekoerper& koerperAnlegen(CumlaufrechenwerkDoc& doc, const std::string& name, double masse, double vx,
                                    int bewegungsArt = BEWEGUNG_INTEGRIERT) {
    auto k = std::make_unique<massekoerper>(name, 1e11, 0, 0, vx, 0, 0, masse, 1e6);
    k->bewegungsArt = bewegungsArt;
    if (bewegungsArt == BEWEGUNG_INTEGRIERT) k->ephemeridenAnlegen();
    massekoerper& r = *k;
    if (!doc.koerperHinzufuegen(std::move(k))) throw std::bad_alloc();
    return r;
}

}  // namespace umw::test
