#include "sim/RechenThread.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <new>
#include <vector>

#include "astro/Kalender.h"
#include "astro/Zeittexte.h"
#include "sim/BahnCache.h"
#include "sim/Bahnen.h"
#include "sim/Gravitation.h"
#include "sim/Meldungen.h"
#include "sim/Raketen.h"
#include "sim/StufenKoerper.h"

namespace umw {

namespace {

struct Fakten {
    bool ephemeriden = false;
    bool rakete = false;      // some engine fires
    bool platzieren = false;  // some copy moves by theory or elements
};

// Which copies the thread places after every sub-step. Theory bodies always: they perturb (or,
// under the N-body law, attract). Element bodies act on an integrated body only under the
// N-body law or as a rocket's target or swing-by body; the rest would be placed for nothing,
// and thousands of minor planets would stall the run.
Fakten faktenBestimmen(const Laufblock& b, std::vector<char>& platzieren) {
    Fakten f;
    const KoerperZeiger& kopien = b.kopien;
    platzieren.assign(kopien.size(), 0);
    auto markieren = [&](const massekoerper* master) {
        if (master == nullptr || master->kopie == nullptr) return;
        const auto it = std::find(kopien.begin(), kopien.end(), master->kopie);
        if (it != kopien.end()) platzieren[static_cast<std::size_t>(it - kopien.begin())] = 1;
    };
    for (std::size_t i = 0; i < kopien.size(); ++i) {
        const massekoerper& c = *kopien[i];
        if (c.ephemeriden != nullptr) f.ephemeriden = true;
        if (c.istRakete && c.motorAn) f.rakete = true;
        if (c.bewegungsArt == BEWEGUNG_THEORIE || (c.bewegungsArt == BEWEGUNG_ELEMENTE && !b.heliozentrisch))
            platzieren[i] = 1;
        if (c.istRakete) {
            markieren(c.zielKoerper);
            markieren(c.swingByKoerper);
        }
    }
    for (std::size_t i = 0; i < kopien.size(); ++i) {
        const int art = kopien[i]->bewegungsArt;
        if (art != BEWEGUNG_THEORIE && art != BEWEGUNG_ELEMENTE) platzieren[i] = 0;
        if (platzieren[i]) f.platzieren = true;
    }
    return f;
}

// The copies whose states are recorded; only these must stay finite (placed ones always are).
KoerperZeiger aufgezeichnete(const KoerperZeiger& kopien) {
    KoerperZeiger z;
    for (massekoerper* c : kopien)
        if (c->ephemeriden != nullptr) z.push_back(c);
    return z;
}

// The first of them whose position or velocity is no longer finite, or none.
const massekoerper* nichtEndlich(const KoerperZeiger& aufgezeichnet) {
    for (const massekoerper* c : aufgezeichnet) {
        if (!std::isfinite(c->x) || !std::isfinite(c->y) || !std::isfinite(c->z) || !std::isfinite(c->vx) ||
            !std::isfinite(c->vy) || !std::isfinite(c->vz))
            return c;
    }
    return nullptr;
}

std::string ungueltigText(const massekoerper& k, const Kalenderdatum& lokal, double t) {
    char sekunden[64];
    std::snprintf(sekunden, sizeof sekunden, "%.15g", t);
    // A date or time beyond reach is left out rather than shown as "am kein Datum" or "inf s".
    std::string wann;
    if (std::isfinite(lokal.jd) && std::fabs(lokal.jd) < 1e11) wann = " am " + datumText(lokal, false);
    if (std::isfinite(t)) wann += wann.empty() ? " " + std::string(sekunden) + " s nach dem Start"
                                               : " (" + std::string(sekunden) + " s nach dem Start)";
    return std::string(MELDUNG_RECHNUNG_ABGEBROCHEN) + ": Ort oder Geschwindigkeit von „" + k.name + "“ sind" + wann +
           " nicht mehr endlich.";
}

void datumSetzen(const KoerperZeiger& kopien, const Kalenderdatum& welt, int zeitZone) {
    for (massekoerper* c : kopien) {
        c->datum = welt;
        c->zeitZone = zeitZone;
    }
}

void aufzeichnen(const KoerperZeiger& kopien) {
    for (const massekoerper* c : kopien) {
        if (c->ephemeriden == nullptr) continue;
        EphemeridenPunkt p;
        p.x = c->x;
        p.y = c->y;
        p.z = c->z;
        p.vx = c->vx;
        p.vy = c->vy;
        p.vz = c->vz;
        p.ax = c->ax;
        p.ay = c->ay;
        p.az = c->az;
        p.schubX = c->schubX;
        p.schubY = c->schubY;
        p.schubZ = c->schubZ;
        p.masse = c->masse;
        p.steuerModus = c->steuerModus;
        p.motorAn = c->motorAn;
        p.istRakete = c->istRakete;
        p.datum = c->datum;
        p.zeitZone = c->zeitZone;
        c->ephemeriden->push_back(p);
    }
}

}  // namespace

void RechenThread::starten() {
    if (thread_.joinable()) return;
    stop_.store(false);
    fertig_.store(0);
    gesamt_.store(block_.punkteJeLauf);
    speicherVoll_.store(false);
    abgebrochen_.store(false);
    ungueltig_.store(false);
    ungueltigText_.clear();
    thread_ = std::thread(&RechenThread::laufen, this);
}

void RechenThread::beenden() {
    if (!thread_.joinable()) return;
    stop_.store(true);
    // Passing through the lock orders the request before a wait the thread may be entering.
    { std::lock_guard<DokumentSperre> g(sperre_); }
    weckruf_.notify_all();
    thread_.join();
    stop_.store(false);
}

void RechenThread::laufen() {
    try {
        rechnen();
    } catch (const std::bad_alloc&) {
        speicherVoll_.store(true);
    } catch (const std::exception&) {
        abgebrochen_.store(true);
    }
    std::lock_guard<DokumentSperre> g(sperre_);
    block_.rechnetNoch = false;
    fortschrittRuf_.notify_all();
}

void RechenThread::rechnen() {
    std::unique_lock<DokumentSperre> sperre(sperre_);
    Laufblock b = block_;
    const KoerperZeiger& kopien = b.kopien;
    const double h = b.rechenschritt;
    auto welt = [&b](double t) { return uhr(b.startDatum, t, b.zeitZone).welt; };

    double t = 0;
    datumSetzen(kopien, welt(0), b.zeitZone);
    aufzeichnen(kopien);
    block_.aufgezeichnetBis = 0;

    const KoerperZeiger pruefen = aufgezeichnete(kopien);
    std::vector<char> platzieren;
    std::vector<char> warPlatziert;
    Fakten f = faktenBestimmen(b, platzieren);
    warPlatziert = platzieren;
    bool nachholen = false;  // some copy to place has not been placed yet
    // The perturbers stand where the last step's last stage placed them: nothing moved them since.
    bool stoererStehen = false;
    BahnCache cache(BahnCache::KNOTEN * h / SEKUNDEN_PRO_TAG);
    // The copies change only while the thread does not hold the lock: their orbits are compared
    // once after each time it took the lock again, not at every query.
    cache.bahnenPruefenNachAenderung();

    auto platziere = [&](std::size_t i, double jd, double dt) {
        massekoerper& c = *kopien[i];
        if constexpr (BAHN_CACHE_AKTIV) {
            cache.platzieren(i, c, jd, dt);
        } else if (c.bewegungsArt == BEWEGUNG_THEORIE) {
            ausTheorie(c, jd, dt);
        } else {
            ausElementen(c, jd, dt);
        }
    };

    StufenKoerper stufenKoerper;
    stufenKoerper.bestimmen(b, platzieren);
    double stufenAnteil = 0;  // of the last stage placement in this step; 0: none
    const StufenPlatzierung stufen = [&](double anteil) {
        if (stufenKoerper.indizes().empty()) return;
        if (stufenAnteil == 0) stufenKoerper.startMerken(kopien);
        stufenAnteil = anteil;
        const double jdStufe = welt(t + anteil * h).jd;
        // Forces read positions only, and schrittAbschliessen sets the velocity over the step.
        if constexpr (BAHN_CACHE_AKTIV) {
            cache.orteSetzen(stufenKoerper.indizes(), kopien, jdStufe);
        } else {
            for (std::size_t i : stufenKoerper.indizes()) platziere(i, jdStufe, anteil * h);
        }
    };
    // The copies placed after a step: all, or those the last stage has not left at its end.
    std::vector<std::size_t> nachSchritt, nachStufen;
    auto listenBilden = [&] {
        nachSchritt.clear();
        nachStufen.clear();
        for (std::size_t i = 0; i < kopien.size(); ++i) {
            if (!platzieren[i]) continue;
            nachSchritt.push_back(i);
            if (!stufenKoerper.enthaelt(i)) nachStufen.push_back(i);
        }
    };
    listenBilden();

    double jd = welt(0).jd;
    if (f.ephemeriden && h > 0) {
        for (int j = 1; j <= b.punkteJeLauf; ++j) {
            for (int k = 1; k <= b.rechenschritteJePunkt; ++k) {
                if (nachholen) {
                    nachholen = false;
                    stoererStehen = false;
                    // A body placed again after a pause starts the step where it belongs.
                    for (std::size_t i = 0; i < kopien.size(); ++i) {
                        if (platzieren[i] && !warPlatziert[i]) {
                            platziere(i, jd, 0);
                            warPlatziert[i] = 1;
                        }
                    }
                }
                if (f.rakete) raketenSchritt(kopien, h);
                stufenAnteil = 0;
                if (b.verfahren == 2)
                    rungeKuttaSchritt(kopien, b.stoerer, b.heliozentrisch, h, stufen, stoererStehen);
                else
                    schritt(kopien, b.stoerer, b.heliozentrisch, h);
                t += h;
                jd = welt(t).jd;
                // The last stage left them at t, the same instant as t + 1.0 * h.
                const bool amEnde = stufenAnteil == 1.0;
                stoererStehen = amEnde;
                if (stufenAnteil != 0) stufenKoerper.schrittAbschliessen(kopien, h, amEnde);
                if (f.platzieren) {
                    const std::vector<std::size_t>& liste = amEnde ? nachStufen : nachSchritt;
                    if constexpr (BAHN_CACHE_AKTIV) {
                        cache.allePlatzieren(liste, kopien, jd, h);
                    } else {
                        for (std::size_t i : liste) platziere(i, jd, h);
                    }
                }
                // A state that is no longer finite is never recorded: the run ends here and says why.
                if (const massekoerper* c = nichtEndlich(pruefen)) {
                    ungueltigText_ = ungueltigText(*c, uhr(b.startDatum, t, b.zeitZone).lokal, t);
                    ungueltig_.store(true);
                    return;
                }
                if (stop_.load()) break;
                if (t >= block_.rechenGrenze) {
                    block_.rechenZeit = t;
                    fortschrittRuf_.notify_all();
                    while (!(t < block_.rechenGrenze) && !stop_.load())
                        weckruf_.wait_for(sperre, std::chrono::milliseconds(100));
                    cache.bahnenPruefenNachAenderung();
                    stoererStehen = false;
                    if (stop_.load()) break;
                    // The batch translated meanwhile may have moved the start date ("StartDatum"):
                    // theory bodies and recorded dates follow the calendar the window shows.
                    const double jdVorher = jd;
                    b.startDatum = block_.startDatum;
                    b.zeitZone = block_.zeitZone;
                    jd = welt(t).jd;
                    // It may also have switched engines or targets.
                    f = faktenBestimmen(b, platzieren);
                    for (std::size_t i = 0; i < platzieren.size(); ++i)
                        if (!platzieren[i] || jd != jdVorher) warPlatziert[i] = 0;
                    nachholen = true;
                    stufenKoerper.bestimmen(b, platzieren);
                    listenBilden();
                }
            }
            datumSetzen(kopien, welt(t), b.zeitZone);
            aufzeichnen(kopien);
            block_.rechenZeit = t;
            block_.aufgezeichnetBis = t;
            if (t >= gewartetAuf_.load()) fortschrittRuf_.notify_all();
            fertig_.store(j);
            if (stop_.load()) break;
            sperre.unlock();
            // Let a waiting user-interface thread in before taking the lock again.
            while (sperre_.wartende() > 0 && !stop_.load()) std::this_thread::yield();
            sperre.lock();
            cache.bahnenPruefenNachAenderung();
            stoererStehen = false;
        }
    }
}

}  // namespace umw
