#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "astro/Kalender.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::test {

// A body as "Planet" creates it: integrated, with an empty state list.
inline massekoerper& planet(CumlaufrechenwerkDoc& doc, const std::string& name, double x, double vy, double masse) {
    auto k = std::make_unique<massekoerper>(name, x, 0, 0, 0, vy, 0, masse, 1000);
    k->ephemeridenAnlegen();
    massekoerper& r = *k;
    if (!doc.koerperHinzufuegen(std::move(k))) throw std::bad_alloc();
    return r;
}

// A body placed by a theory or by elements (bewegungsArt 1 or 0), without states.
inline massekoerper& platzierterKoerper(CumlaufrechenwerkDoc& doc, const std::string& name, int bewegungsArt) {
    auto k = std::make_unique<massekoerper>(name, 1e11, 0, 0, 0, 0, 0, 1e24, 1e6);
    k->bewegungsArt = bewegungsArt;
    k->art = bewegungsArt == BEWEGUNG_THEORIE ? ART_MARS : ART_ELLIPSE;
    massekoerper& r = *k;
    if (!doc.koerperHinzufuegen(std::move(k))) throw std::bad_alloc();
    return r;
}

// Small, quick run settings: punktAbstand 1000 s.
inline void kleinerLauf(CumlaufrechenwerkDoc& doc, int punkte = 50) {
    doc.startDatum = ausJD(2451545.0, true);
    doc.zeitZone = 1;
    doc.punkteJeLauf = punkte;
    doc.rechenschritt = 100;
    doc.rechenschritteJePunkt = 10;
    doc.datenBerechnen();
}

// Waits until the integration thread has finished its run (or the limit passed).
inline bool warteAufThread(CumlaufrechenwerkDoc& doc, double sekunden = 60) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunden);
    while (doc.rechnetNoch()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits until the thread has integrated at least t seconds.
inline bool warteBis(CumlaufrechenwerkDoc& doc, double t, double sekunden = 60) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunden);
    while (doc.rechnetNoch() && doc.rechenZeit() < t) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Stands in for the script translator.
class UebersetzerStub : public Uebersetzer {
public:
    bool gelingt = true;
    bool weiterGelingt = true;
    double naechsteWeiterZeit = KEINE_ZEIT;
    int aufrufe = 0;
    int weiterAufrufe = 0;
    bool sperreBeimWeiter = false;
    std::function<void(CumlaufrechenwerkDoc&)> inhalt;  // fills the document
    std::function<void(CumlaufrechenwerkDoc&)> weiterInhalt;  // what a continuation batch does

    bool uebersetzen(CumlaufrechenwerkDoc& doc) override {
        ++aufrufe;
        doc.fuerUebersetzungLeeren();
        doc.uebersetzungsVorgabenSetzen();
        if (!gelingt) {
            doc.fuerUebersetzungLeeren();
            return false;
        }
        if (inhalt) inhalt(doc);
        doc.uebersetzt = true;
        doc.laufVorbereiten();
        return true;
    }
    bool weiterUebersetzen(CumlaufrechenwerkDoc& doc) override {
        ++weiterAufrufe;
        sperreBeimWeiter = doc.sperre().gehaltenVonMir();
        if (!weiterGelingt) return false;
        if (weiterInhalt) weiterInhalt(doc);
        doc.weiterZeit = naechsteWeiterZeit;
        return true;
    }
};

}  // namespace umw::test
