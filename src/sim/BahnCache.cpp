#include "sim/BahnCache.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/Konstanten.h"
#include "sim/Bahnen.h"

namespace umw {

struct BahnCache::Segment {
    double jdA = 0, jdB = -1;  // empty until the first fit
    double mitte = 0, halb = 1;
    std::array<double, KNOTEN> x{};
    std::array<double, KNOTEN> w{};
    std::array<std::array<double, 3>, KNOTEN> f{};

    double variable(double jd) const { return (jd - mitte) / halb; }

    void auswerten(double jd, double p[3]) const {
        const double xv = variable(jd);
        double z[3] = {0, 0, 0}, n = 0;
        for (int j = 0; j < KNOTEN; ++j) {
            const double d = xv - x[j];
            if (d == 0) {
                p[0] = f[j][0];
                p[1] = f[j][1];
                p[2] = f[j][2];
                return;
            }
            const double t = w[j] / d;
            z[0] += t * f[j][0];
            z[1] += t * f[j][1];
            z[2] += t * f[j][2];
            n += t;
        }
        p[0] = z[0] / n;
        p[1] = z[1] / n;
        p[2] = z[2] / n;
    }
};

struct BahnCache::Eintrag {
    std::unique_ptr<massekoerper> rechner;  // private body for exact evaluations, with k's orbit
    Segment segment;
    Segment versuch;
    bool exakt = false;            // segment range is placed exactly
    double spanne = 2.0;           // days, for the next fit
    int fehlschlaege = 0;          // fallbacks in a row; each doubles the exact stretch
    double letzte = std::nan("");  // the previous query
    double letzterOrt[3] = {0, 0, 0};
    bool letzterGueltig = false;  // letzterOrt answers a query at letzte
};

BahnCache::BahnCache(double mindestSpanneTage, BahnAuswertung exakt)
    : mindestSpanne_(mindestSpanneTage), auswertung_(std::move(exakt)) {}

BahnCache::~BahnCache() = default;

void BahnCache::standardAuswertung(massekoerper& k, double jd) {
    // Only the position is read: a non-zero dt spares the two extra instants of the central
    // difference that dt 0 would evaluate for the velocity.
    constexpr double NUR_ORT = 1;
    if (k.bewegungsArt == BEWEGUNG_THEORIE)
        ausTheorie(k, jd, NUR_ORT);
    else if (k.bewegungsArt == BEWEGUNG_ELEMENTE)
        ausElementen(k, jd, NUR_ORT);
}

namespace {

// Below this, a check point's error is the theories' own rounding noise (a few millimetres per
// coordinate at today's dates, somewhat amplified by the interpolation), not the span's: the
// span control must not chase it.
constexpr double RAUSCHEN_M = 0.01;

// The fields an exact placement reads; a script batch may change them during a run.
bool gleicheBahn(const massekoerper& a, const massekoerper& b) {
    return a.art == b.art && a.bewegungsArt == b.bewegungsArt && a.grosseHalbachse == b.grosseHalbachse &&
           a.exzentrizitaet == b.exzentrizitaet && a.inklination == b.inklination && a.perihel == b.perihel &&
           a.knoten == b.knoten && a.perihelZeit == b.perihelZeit && a.perihelAbstand == b.perihelAbstand;
}

}  // namespace

BahnCache::Eintrag& BahnCache::eintrag(std::size_t slot, const massekoerper& k) {
    if (slot >= eintraege_.size()) eintraege_.resize(slot + 1);
    auto& e = eintraege_[slot];
    if (e && !gleicheBahn(*e->rechner, k)) e.reset();
    if (!e) {
        e = std::make_unique<Eintrag>();
        e->rechner = massekoerper::kopieFuerThread(k);
        e->spanne = std::max(2.0, 2 * mindestSpanne_);
    }
    return *e;
}

void BahnCache::exakt(Eintrag& e, double jd, double p[3]) {
    auswertung_(*e.rechner, jd);
    ++auswertungen_;
    p[0] = e.rechner->x;
    p[1] = e.rechner->y;
    p[2] = e.rechner->z;
}

bool BahnCache::fit(Eintrag& e, double jdA, double spanne, double& fehler, double& rundung) {
    Segment& s = e.versuch;
    s.jdA = jdA;
    s.jdB = jdA + spanne;
    s.halb = 0.5 * spanne;
    s.mitte = jdA + s.halb;
    for (int j = 0; j < KNOTEN; ++j) {
        const double jd = s.mitte + s.halb * std::cos(PI * (2 * j + 1) / (2.0 * KNOTEN));
        s.x[j] = s.variable(jd);
        exakt(e, jd, s.f[j].data());
    }
    // Weights of the actual (rounded) nodes; a common factor cancels in the barycentric form.
    for (int j = 0; j < KNOTEN; ++j) {
        double prod = 1;
        for (int k = 0; k < KNOTEN; ++k)
            if (k != j) prod *= 2 * (s.x[j] - s.x[k]);
        s.w[j] = 1 / prod;
    }
    // Check points: the extrema of the node polynomial, both ends included.
    fehler = 0;
    rundung = 0;
    for (int k = 0; k <= 4; ++k) {
        const double jd = std::min(s.jdB, s.mitte + s.halb * std::cos(PI * k / 4));
        double soll[3], ist[3];
        exakt(e, jd, soll);
        s.auswerten(jd, ist);
        fehler = std::max(fehler, std::hypot(ist[0] - soll[0], ist[1] - soll[1], ist[2] - soll[2]));
        rundung = std::max(rundung, 16 * DBL_EPSILON * std::hypot(soll[0], soll[1], soll[2]));
    }
    if (!(fehler <= TOLERANZ_M)) return false;  // also NaN
    std::swap(e.segment, e.versuch);
    return true;
}

void BahnCache::anpassen(Eintrag& e, double jd, bool rueckwaerts) {
    double spanne = std::min(e.spanne, MAX_SPANNE_TAGE);
    const int versuche = e.fehlschlaege > 0 ? 1 : 6;
    for (int versuch = 0; versuch < versuche && spanne >= mindestSpanne_; ++versuch) {
        double fehler = 0, rundung = 0;
        if (fit(e, rueckwaerts ? jd - spanne : jd, spanne, fehler, rundung)) {
            e.exakt = false;
            e.fehlschlaege = 0;
            // The interpolation error grows like spanne^KNOTEN; what the rounding of the
            // positions contributes says nothing about the span.
            const double faktor =
                std::pow(ZIEL_M / std::max(fehler - std::max(rundung, RAUSCHEN_M), 1e-9), 1.0 / KNOTEN);
            e.spanne = std::min(spanne * std::clamp(faktor, 0.9, 2.0), MAX_SPANNE_TAGE);
            return;
        }
        const double faktor = std::isfinite(fehler) ? std::pow(ZIEL_M / fehler, 1.0 / KNOTEN) : 0.5;
        spanne *= std::clamp(faktor, 0.1, 0.7);
    }
    // No fit works here: place exactly for a stretch that doubles with every failure in a row,
    // so a body that cannot be fitted costs little more than exact placement.
    e.exakt = true;
    const double strecke = std::max(mindestSpanne_, 1e-6) * std::ldexp(1.0, std::min(e.fehlschlaege, 10));
    ++e.fehlschlaege;
    e.segment.jdA = rueckwaerts ? jd - strecke : jd;
    e.segment.jdB = rueckwaerts ? jd : jd + strecke;
    e.spanne = 2 * std::max(mindestSpanne_, 1e-6);
}

void BahnCache::position(std::size_t slot, const massekoerper& k, double jd, double p[3]) {
    Eintrag& e = eintrag(slot, k);
    // The Runge-Kutta scheme asks twice for the middle of a step.
    if (e.letzterGueltig && jd == e.letzte) {
        std::copy(e.letzterOrt, e.letzterOrt + 3, p);
        return;
    }
    const double letzte = e.letzte;
    e.letzte = jd;
    e.letzterGueltig = false;
    if (!(jd >= e.segment.jdA && jd <= e.segment.jdB)) {
        // Queries that leap across several spans (a fast display, a time jump) would pay a fit
        // for one position: place those exactly.
        if (std::fabs(jd - letzte) * 8 > e.spanne || fitsFrei_ == 0) {
            exakt(e, jd, p);
            return;
        }
        if (fitsFrei_ > 0) --fitsFrei_;
        anpassen(e, jd, e.segment.jdB >= e.segment.jdA && jd < e.segment.jdA);
    }
    if (e.exakt)
        exakt(e, jd, p);
    else
        e.segment.auswerten(jd, p);
    std::copy(p, p + 3, e.letzterOrt);
    e.letzterGueltig = true;
}

void BahnCache::platzieren(std::size_t slot, massekoerper& k, double jd, double dt) {
    double p[3];
    position(slot, k, jd, p);
    if (dt != 0) {
        k.vx = (p[0] - k.x) / dt;
        k.vy = (p[1] - k.y) / dt;
        k.vz = (p[2] - k.z) / dt;
    } else {
        k.vx = k.vy = k.vz = 0;
    }
    k.x = p[0];
    k.y = p[1];
    k.z = p[2];
}

}  // namespace umw
