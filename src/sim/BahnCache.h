#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "model/massekoerper.h"

namespace umw {

// The integration thread places every theory body after every sub-step. Evaluating the theories
// that often dominates a run, so the thread places them from a polynomial fitted to a few exact
// positions instead. Switch it off here to fall back to exact placement.
inline constexpr bool BAHN_CACHE_AKTIV = true;

// Sets the body's position for the universal Julian Date jd (its velocity does not matter).
using BahnAuswertung = std::function<void(massekoerper&, double jd)>;
// The same for the bodies of one group (see BahnGruppe) together, so shared work is done once.
using GruppenAuswertung = std::function<void(std::span<massekoerper* const>, double jd)>;
// Bodies with the same non-zero number share one evaluation and so one fit; 0: a body alone.
using BahnGruppe = std::function<int(const massekoerper&)>;

// Interpolates the positions of bodies on theory or element orbits. Each entry (a body, or a group
// of bodies one evaluation computes together) has one segment [jdA, jdB] (reaching forwards or,
// when the queries run backwards, backwards): KNOTEN exact positions at Chebyshev points and the
// Chebyshev series of the polynomial through them, each row cut where its tail stops mattering
// (a query then costs no division, and slow bodies few terms). Its variable is the time the evaluation
// really runs on, from the very double jd that an exact placement gets, so neither the rounding of
// jd nor the bends of Delta T between its yearly values add an error: with the standard
// evaluation dynamical time (days since J2000), otherwise jd itself. Every fit is checked against
// exact positions at both ends and the middle (extrema of the node polynomial, where the error is
// largest; the next span joins at the end and shares that evaluation); a fit that misses
// TOLERANZ_M is refitted over a shorter span. Where no span works (a body with a jump), the entry
// falls back to exact placement for a while; so do queries that leap across spans. An entry whose
// orbit fields change starts afresh.
// Used by one thread only.
class BahnCache {
public:
    static constexpr int KNOTEN = 32;
    static constexpr double TOLERANZ_M = 0.03;  // largest accepted error at a check point
    // The Galilean moons relative to Jupiter, and Jupiter's fit they add: together TOLERANZ_M.
    static constexpr double TOLERANZ_MONDE_M = 0.02, TOLERANZ_JUPITER_M = 0.01;
    static constexpr double MAX_SPANNE_TAGE = 100.0;

    // mindestSpanneTage: below this span a fit costs more than exact placement (KNOTEN sub-steps).
    explicit BahnCache(double mindestSpanneTage, GruppenAuswertung exakt = standardGruppenAuswertung,
                       BahnGruppe gruppe = standardGruppe);
    // One body at a time, no groups.
    BahnCache(double mindestSpanneTage, BahnAuswertung exakt);
    ~BahnCache();
    BahnCache(const BahnCache&) = delete;
    BahnCache& operator=(const BahnCache&) = delete;

    // Position of body k (identified by slot, stable for the cache's life) at jd.
    void position(std::size_t slot, const massekoerper& k, double jd, double p[3]);
    // Moves k to its position at jd; velocity = displacement / dt, zero when dt is 0.
    void platzieren(std::size_t slot, massekoerper& k, double jd, double dt);
    // Moves the copies kopien[i] of every slot i in slots to their positions at jd and leaves their
    // velocities alone (the Runge-Kutta stages: the step's end gives the velocity over the whole
    // step); allePlatzieren as platzieren, one instant for all.
    void orteSetzen(std::span<const std::size_t> slots, std::span<massekoerper* const> kopien, double jd);
    void allePlatzieren(std::span<const std::size_t> slots, std::span<massekoerper* const> kopien, double jd,
                       double dt);

    // The bodies' orbit fields are compared with the fitted ones at every query, as a script batch
    // may change them. A caller that knows when they can change (the integration thread: only
    // while it does not hold the document's lock) switches that to once after each call here.
    void bahnenPruefenNachAenderung() {
        nurNachAenderung_ = true;
        ++aenderung_;
    }

    // Exact evaluations so far (one per evaluation of a group, however many bodies it has).
    long exakteAuswertungen() const { return auswertungen_; }

    // At most n new fits until the next call (negative: no limit); beyond them queries are
    // placed exactly. Keeps a display tick from fitting thousands of bodies at once.
    void fitsErlauben(int n) { fitsFrei_ = n; }

    // Theory for bewegungsArt 1, elements for 0.
    static void standardAuswertung(massekoerper& k, double jd);
    // The same for several bodies, each theory evaluated once for all of them.
    static void standardGruppenAuswertung(std::span<massekoerper* const> koerper, double jd);
    // Theory bodies fitted together: one evaluation gives all four Galilean moons, the Moon's
    // needs the Earth's, and the planets of similar speed share their series' frequencies.
    static int standardGruppe(const massekoerper& k);

private:
    struct Segment;
    struct Eintrag;
    struct Platz {
        Eintrag* eintrag = nullptr;
        std::size_t mitglied = 0;
        long geprueft = -1;  // aenderung_ when the orbit was last compared
    };

    static double dynamischeTageZahl(double jd);
    static double unveraendert(double jd) { return jd; }
    // The interpolation variable of jd; the bodies of one instant ask one after another.
    double zeit(double jd) {
        if (jd != zeitJd_) {
            zeitJd_ = jd;
            zeitWert_ = zeitachse_(jd);
        }
        return zeitWert_;
    }

    // The slot's place, its orbit compared where due.
    Platz& platz(std::size_t slot, const massekoerper& k) {
        if (slot < plaetze_.size()) {
            Platz& p = plaetze_[slot];
            if (p.eintrag != nullptr && nurNachAenderung_ && p.geprueft == aenderung_) return p;
        }
        return eintrag(slot, k);
    }
    Platz& eintrag(std::size_t slot, const massekoerper& k);
    // The member's row of positions at jd.
    const double* tafelOrt(const Platz& p, double jd);
    Eintrag& jupiter();
    // Every member's position at jd into e's table.
    void fuellen(Eintrag& e, double jd);
    void entfernen(std::size_t slot);
    void auswerten(Eintrag& e, double jd);
    void exakt(Eintrag& e, double jd);
    void anpassen(Eintrag& e, double jd, bool rueckwaerts);
    bool fit(Eintrag& e, double jdA, double spanne, double& fehler);

    double mindestSpanne_;
    GruppenAuswertung auswertung_;
    BahnGruppe gruppe_;
    std::vector<std::unique_ptr<Eintrag>> eintraege_;
    std::vector<Platz> plaetze_;  // by slot
    // With the standard evaluation the Galilean moons are fitted relative to Jupiter, whose own
    // fit (a private entry) they add: their evaluations then need no planetary series.
    bool jupiterBezug_ = false;
    Eintrag* jupiter_ = nullptr;
    double (*zeitachse_)(double) = &unveraendert;
    double zeitJd_ = std::numeric_limits<double>::quiet_NaN(), zeitWert_ = 0;
    long auswertungen_ = 0;
    bool nurNachAenderung_ = false;
    long aenderung_ = 0;
    int fitsFrei_ = -1;
};

}  // namespace umw
