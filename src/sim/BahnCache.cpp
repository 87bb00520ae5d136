#include "sim/BahnCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/DeltaT.h"
#include "model/Konstanten.h"
#include "sim/Bahnen.h"
#include "sim/TheorieStand.h"

namespace umw {

namespace {

constexpr double KEINE = std::numeric_limits<double>::quiet_NaN();

// Span control. The interpolation error grows like spanne^KNOTEN, so a few per cent of span
// decide between far below the tolerance and far above it. Below the tolerance the measured error
// is mostly the theories' rounding noise (centimetres at today's dates) and says nothing about
// the span: the span grows after every good fit until one fails plainly, which tells where the
// limit lies; then the spans keep a margin below it, and the limit is probed again now and then,
// as the orbit's speed changes.
constexpr double WACHSTUM = 1.25;        // next span after a good fit while no limit is known
constexpr double ABSTAND = 0.8;          // span as a part of the known limit (error x 1e-3)
constexpr double NACHPROBEN = 1.03;      // a good fit lets the known limit drift up
constexpr double DEUTLICH = 4;           // an error this many tolerances above is no noise
constexpr double KNAPP_VERFEHLT = 0.85;  // next try after an error that may be noise

// The fields an exact placement reads; a script batch may change them during a run.
bool gleicheBahn(const massekoerper& a, const massekoerper& b) {
    return a.art == b.art && a.bewegungsArt == b.bewegungsArt && a.grosseHalbachse == b.grosseHalbachse &&
           a.exzentrizitaet == b.exzentrizitaet && a.inklination == b.inklination && a.perihel == b.perihel &&
           a.knoten == b.knoten && a.perihelZeit == b.perihelZeit && a.perihelAbstand == b.perihelAbstand;
}

}  // namespace

struct BahnCache::Segment {
    double jdA = 0, jdB = -1;  // empty until the first fit
    bool exakt = false;        // placed exactly over its range
    double mitte = 0, halb = 1;  // jd
    double zMitte = 0;            // the cache's time variable at mitte
    std::array<double, KNOTEN> x{};
    std::array<double, KNOTEN> w{};
    std::vector<double> f;  // member i, coordinate c, node j at (i * 3 + c) * KNOTEN + j
    // The barycentric terms at one jd, shared by the members' queries.
    double gewichteJd = KEINE;
    int knotenTreffer = -1;  // jd falls on this node
    std::array<double, KNOTEN> t{};
    double summe = 1;
    // Every member's position at gewichteJd (x, y, z per member): one pass over the group when
    // its first member asks, the others copy.
    std::vector<double> orte;

    // z: the cache's time variable (zeit) of the query.
    double variable(double z) const { return (z - zMitte) / halb; }
    bool enthaelt(double jd) const { return jd >= jdA && jd <= jdB; }
    void leeren() {
        jdA = 0;
        jdB = -1;
        exakt = false;
        gewichteJd = KEINE;
    }
};

struct BahnCache::Eintrag {
    struct Mitglied {
        std::size_t slot = 0;
        std::unique_ptr<massekoerper> rechner;  // private body for exact evaluations, with the orbit
        double letzte = KEINE;                  // its previous query, answered by letzterOrt
        double letzterOrt[3] = {0, 0, 0};
    };
    int gruppe = 0;
    double toleranz = TOLERANZ_M;
    // Fitted relative to the first member of bezug (the moons to Jupiter): the evaluations give
    // relative positions, exaktOrt holds the sum.
    Eintrag* bezug = nullptr;
    std::vector<Mitglied> mitglieder;
    std::vector<massekoerper*> rechner;  // of the members, for the evaluation
    // The members may ask in any order within a step, so the segment before stays in use.
    Segment segment, vorige, versuch;
    double spanne = 2.0;   // days, for the next fit
    double grenze = std::numeric_limits<double>::infinity();  // span where fits start to fail
    int fehlschlaege = 0;  // fallbacks in a row; each doubles the exact stretch
    double letzte = KEINE; // the previous query of any member
    // The last exact evaluation, shared by the members' queries.
    double exaktJd = KEINE;
    std::vector<double> exaktOrt;

    void neuBeginnen() {
        segment.leeren();
        vorige.leeren();
        fehlschlaege = 0;
        grenze = std::numeric_limits<double>::infinity();
        exaktJd = KEINE;
        rechner.clear();
        for (Mitglied& m : mitglieder) rechner.push_back(m.rechner.get());
    }
};

namespace {
using GruppenFunktion = void (*)(std::span<massekoerper* const>, double);
using GruppenWahl = int (*)(const massekoerper&);

bool galileischerMond(const massekoerper& k) {
    return k.bewegungsArt == BEWEGUNG_THEORIE && k.art >= ART_IO && k.art <= ART_KALLISTO;
}
}  // namespace

BahnCache::BahnCache(double mindestSpanneTage, GruppenAuswertung exakt, BahnGruppe gruppe)
    : mindestSpanne_(mindestSpanneTage), auswertung_(std::move(exakt)), gruppe_(std::move(gruppe)) {
    const GruppenFunktion* a = auswertung_.target<GruppenFunktion>();
    const GruppenWahl* g = gruppe_.target<GruppenWahl>();
    jupiterBezug_ = a && *a == &standardGruppenAuswertung && g && *g == &standardGruppe;
    if (a && *a == &standardGruppenAuswertung) zeitachse_ = &dynamischeTageZahl;
}

double BahnCache::dynamischeTageZahl(double jd) {
    return dynamischeTage(jd).tage;
}

BahnCache::BahnCache(double mindestSpanneTage, BahnAuswertung exakt)
    : BahnCache(
          mindestSpanneTage,
          [f = std::move(exakt)](std::span<massekoerper* const> koerper, double jd) {
              for (massekoerper* k : koerper) f(*k, jd);
          },
          [](const massekoerper&) { return 0; }) {}

BahnCache::~BahnCache() = default;

namespace {
// Only the positions are read: a non-zero dt spares the two extra instants of the central
// difference that dt 0 would evaluate for the velocity.
constexpr double NUR_ORT = 1;
}  // namespace

void BahnCache::standardAuswertung(massekoerper& k, double jd) {
    if (k.bewegungsArt == BEWEGUNG_THEORIE)
        ausTheorie(k, jd, NUR_ORT);
    else if (k.bewegungsArt == BEWEGUNG_ELEMENTE)
        ausElementen(k, jd, NUR_ORT);
}

void BahnCache::standardGruppenAuswertung(std::span<massekoerper* const> koerper, double jd) {
    alleAusTheorie(koerper, jd, NUR_ORT);
    alleAusElementen(koerper, jd, NUR_ORT);
}

int BahnCache::standardGruppe(const massekoerper& k) {
    if (k.bewegungsArt != BEWEGUNG_THEORIE) return 0;
    // Groups of similar speed, so that no member is refitted much more often than alone. One
    // evaluation of the Galilean theory gives all four moons, the Moon's needs the Earth's, and
    // the series of the planets share their frequencies.
    enum { ALLEIN, GALILEISCHE_MONDE, SCHNELLE, LANGSAME };
    switch (k.art) {
        case ART_IO:
        case ART_EUROPA:
        case ART_GANYMED:
        case ART_KALLISTO:
            return GALILEISCHE_MONDE;
        case ART_MERKUR:
        case ART_ERDE:
        case ART_MOND:
            return SCHNELLE;
        case ART_SONNE:
        case ART_VENUS:
        case ART_MARS:
        case ART_JUPITER:
        case ART_SATURN:
        case ART_URANUS:
        case ART_NEPTUN:
        case ART_PLUTO:
            return LANGSAME;
        default:
            return ALLEIN;
    }
}

void BahnCache::entfernen(std::size_t slot) {
    Eintrag* e = plaetze_[slot].eintrag;
    plaetze_[slot] = Platz{};
    if (e == nullptr) return;
    std::erase_if(e->mitglieder, [slot](const Eintrag::Mitglied& m) { return m.slot == slot; });
    if (e->mitglieder.empty()) {
        std::erase_if(eintraege_, [e](const std::unique_ptr<Eintrag>& p) { return p.get() == e; });
        return;
    }
    for (std::size_t i = 0; i < e->mitglieder.size(); ++i) plaetze_[e->mitglieder[i].slot].mitglied = i;
    e->neuBeginnen();
}

BahnCache::Platz& BahnCache::eintrag(std::size_t slot, const massekoerper& k) {
    if (slot >= plaetze_.size()) plaetze_.resize(slot + 1);
    if (Platz& p = plaetze_[slot]; p.eintrag != nullptr) {
        if (gleicheBahn(*p.eintrag->mitglieder[p.mitglied].rechner, k)) return p;
        entfernen(slot);
    }
    const int g = gruppe_(k);
    Eintrag* e = nullptr;
    if (g != 0)
        for (auto& kandidat : eintraege_)
            if (kandidat->gruppe == g) e = kandidat.get();
    if (e == nullptr) {
        eintraege_.push_back(std::make_unique<Eintrag>());
        e = eintraege_.back().get();
        e->gruppe = g;
        e->spanne = std::max(2.0, 2 * mindestSpanne_);
        if (jupiterBezug_ && galileischerMond(k)) {
            e->bezug = &jupiter();
            e->toleranz = TOLERANZ_MONDE_M;
        }
    }
    Eintrag::Mitglied m;
    m.slot = slot;
    m.rechner = massekoerper::kopieFuerThread(k);
    e->mitglieder.push_back(std::move(m));
    e->neuBeginnen();
    plaetze_[slot] = Platz{e, e->mitglieder.size() - 1};
    return plaetze_[slot];
}

BahnCache::Eintrag& BahnCache::jupiter() {
    if (jupiter_ == nullptr) {
        auto e = std::make_unique<Eintrag>();
        e->gruppe = -1;  // no body's group
        e->toleranz = TOLERANZ_JUPITER_M;
        e->spanne = std::max(2.0, 2 * mindestSpanne_);
        Eintrag::Mitglied m;
        m.slot = static_cast<std::size_t>(-1);  // no slot: only the moons ask for it
        m.rechner = std::make_unique<massekoerper>("Jupiter", 0, 0, 0, 0, 0, 0, 1, 1);
        m.rechner->art = ART_JUPITER;
        m.rechner->bewegungsArt = BEWEGUNG_THEORIE;
        e->mitglieder.push_back(std::move(m));
        e->neuBeginnen();
        jupiter_ = e.get();
        eintraege_.push_back(std::move(e));
    }
    return *jupiter_;
}

void BahnCache::auswerten(Eintrag& e, double jd) {
    if (e.bezug != nullptr) {
        // The cache runs on universal time, the theory on dynamical time, as every placement.
        const std::array<vektor, 4> relativ = galileiRelativ(dynamischeTage(jd));
        for (massekoerper* k : e.rechner) {
            const vektor& r = relativ[static_cast<std::size_t>(k->art - ART_IO)];
            if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) continue;
            k->x = r.x;
            k->y = r.y;
            k->z = r.z;
        }
    } else {
        auswertung_(e.rechner, jd);
    }
    ++auswertungen_;
}

void BahnCache::exakt(Eintrag& e, double jd) {
    if (jd == e.exaktJd) return;
    auswerten(e, jd);
    e.exaktOrt.resize(3 * e.rechner.size());
    for (std::size_t i = 0; i < e.rechner.size(); ++i) {
        e.exaktOrt[3 * i] = e.rechner[i]->x;
        e.exaktOrt[3 * i + 1] = e.rechner[i]->y;
        e.exaktOrt[3 * i + 2] = e.rechner[i]->z;
    }
    if (e.bezug != nullptr) {
        // The sum the theory forms itself: the very same doubles as an exact placement.
        exakt(*e.bezug, jd);
        for (std::size_t i = 0; i < e.exaktOrt.size(); ++i) e.exaktOrt[i] = e.bezug->exaktOrt[i % 3] + e.exaktOrt[i];
    }
    e.exaktJd = jd;
}

// The group's pass and the barycentric terms run at every instant of a run: with AVX2 where the
// processor has it, chosen at run time. Without FMA the sums keep their order and rounding, so
// both variants give the same bits. Not under ThreadSanitizer (it instruments the resolver) and
// GCC only, as in the force kernel.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define UMW_AVX2_KLONE __attribute__((target_clones("avx2", "default")))
#else
#define UMW_AVX2_KLONE
#endif

namespace {

constexpr int N = BahnCache::KNOTEN;
static_assert(N % 4 == 0);

// Three coordinates, without the call to memcpy that std::copy becomes on this hot path.
void kopieren(const double* von, double* nach) {
    nach[0] = von[0];
    nach[1] = von[1];
    nach[2] = von[2];
}

// Sum of t_j f_j in four independent chains, which the compiler can pack into vector registers.
[[gnu::always_inline]] inline double skalarprodukt(const double* t, const double* f) {
    double a[4] = {0, 0, 0, 0};
    for (int j = 0; j < N; j += 4) {
        a[0] += t[j] * f[j];
        a[1] += t[j + 1] * f[j + 1];
        a[2] += t[j + 2] * f[j + 2];
        a[3] += t[j + 3] * f[j + 3];
    }
    return (a[0] + a[1]) + (a[2] + a[3]);
}

// Member i at the barycentric terms t (sum n); knoten >= 0: the query is that node.
void interpolieren(const std::vector<double>& f, std::size_t i, const double* t, double n, int knoten,
                   double p[3]) {
    const double* fi = f.data() + i * 3 * N;
    for (int c = 0; c < 3; ++c) p[c] = knoten >= 0 ? fi[c * N + knoten] : skalarprodukt(t, fi + c * N) / n;
}

// All rows of f (member i, coordinate c in row i * 3 + c) at the barycentric terms t (sum n).
UMW_AVX2_KLONE void alleInterpolieren(const double* f, std::size_t zeilen, const double* t, double n, int knoten,
                                      double* aus) {
    if (knoten >= 0) {
        for (std::size_t r = 0; r < zeilen; ++r) aus[r] = f[r * N + knoten];
        return;
    }
    for (std::size_t r = 0; r < zeilen; ++r) aus[r] = skalarprodukt(t, f + r * N) / n;
}

// Barycentric terms w_j / (x - x_j) at x and their sum; returns the node x equals, or -1.
UMW_AVX2_KLONE int terme(const std::array<double, N>& x, const std::array<double, N>& w, double xv, double* t, double& n) {
    // Local arrays: nothing aliases them, so the divisions go in pairs.
    double d[N], q[N];
    for (int j = 0; j < N; ++j) d[j] = xv - x[j];
    for (int j = 0; j < N; ++j)
        if (d[j] == 0) return j;
    for (int j = 0; j < N; ++j) q[j] = w[j] / d[j];
    double a[4] = {0, 0, 0, 0};
    for (int j = 0; j < N; j += 4) {
        a[0] += q[j];
        a[1] += q[j + 1];
        a[2] += q[j + 2];
        a[3] += q[j + 3];
    }
    n = (a[0] + a[1]) + (a[2] + a[3]);
    for (int j = 0; j < N; ++j) t[j] = q[j];
    return -1;
}

}  // namespace

bool BahnCache::fit(Eintrag& e, double jdA, double spanne, double& fehler) {
    Segment& s = e.versuch;
    const std::size_t m = e.rechner.size();
    s.leeren();
    s.jdA = jdA;
    s.jdB = jdA + spanne;
    s.halb = 0.5 * spanne;
    s.mitte = jdA + s.halb;
    s.zMitte = zeit(s.mitte);
    s.f.resize(m * KNOTEN * 3);
    for (int j = 0; j < KNOTEN; ++j) {
        const double jd = s.mitte + s.halb * std::cos(PI * (2 * j + 1) / (2.0 * KNOTEN));
        s.x[j] = s.variable(zeit(jd));
        auswerten(e, jd);
        for (std::size_t i = 0; i < m; ++i) {
            double* f = s.f.data() + i * 3 * KNOTEN + j;
            f[0] = e.rechner[i]->x;
            f[KNOTEN] = e.rechner[i]->y;
            f[2 * KNOTEN] = e.rechner[i]->z;
        }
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
    std::array<double, KNOTEN> t;
    for (int k = 0; k <= 4; ++k) {
        const double jd = std::min(s.jdB, s.mitte + s.halb * std::cos(PI * k / 4));
        double n = 1;
        const int knoten = terme(s.x, s.w, s.variable(zeit(jd)), t.data(), n);
        auswerten(e, jd);
        for (std::size_t i = 0; i < m; ++i) {
            double ist[3];
            interpolieren(s.f, i, t.data(), n, knoten, ist);
            const massekoerper& soll = *e.rechner[i];
            fehler = std::max(fehler, std::hypot(ist[0] - soll.x, ist[1] - soll.y, ist[2] - soll.z));
        }
    }
    if (!(fehler <= e.toleranz)) return false;  // also NaN
    std::swap(e.vorige, e.segment);
    std::swap(e.segment, e.versuch);
    return true;
}

void BahnCache::anpassen(Eintrag& e, double jd, bool rueckwaerts) {
    double spanne = std::min(e.spanne, MAX_SPANNE_TAGE);
    const int versuche = e.fehlschlaege > 0 ? 1 : 6;
    for (int versuch = 0; versuch < versuche && spanne >= mindestSpanne_; ++versuch) {
        double fehler = 0;
        if (fit(e, rueckwaerts ? jd - spanne : jd, spanne, fehler)) {
            e.fehlschlaege = 0;
            e.grenze *= NACHPROBEN;
            e.spanne = std::min({spanne * WACHSTUM, ABSTAND * e.grenze, MAX_SPANNE_TAGE});
            return;
        }
        if (std::isfinite(fehler) && fehler >= DEUTLICH * e.toleranz) {
            e.grenze = spanne * std::pow(e.toleranz / fehler, 1.0 / KNOTEN);
            spanne = std::min(ABSTAND * e.grenze, KNAPP_VERFEHLT * spanne);
        } else {
            spanne *= std::isfinite(fehler) ? KNAPP_VERFEHLT : 0.5;
        }
    }
    // No fit works here: place exactly for a stretch that doubles with every failure in a row,
    // so a body that cannot be fitted costs little more than exact placement.
    const double strecke = std::max(mindestSpanne_, 1e-6) * std::ldexp(1.0, std::min(e.fehlschlaege, 10));
    ++e.fehlschlaege;
    std::swap(e.vorige, e.segment);
    e.segment.leeren();
    e.segment.exakt = true;
    e.segment.jdA = rueckwaerts ? jd - strecke : jd;
    e.segment.jdB = rueckwaerts ? jd : jd + strecke;
    e.spanne = 2 * std::max(mindestSpanne_, 1e-6);
}

void BahnCache::position(std::size_t slot, const massekoerper& k, double jd, double p[3]) {
    const Platz platz = eintrag(slot, k);
    ort(*platz.eintrag, platz.mitglied, jd, p);
}

void BahnCache::ort(Eintrag& e, std::size_t mitglied, double jd, double p[3]) {
    Eintrag::Mitglied& m = e.mitglieder[mitglied];
    // The Runge-Kutta scheme asks twice for the middle of a step.
    if (jd == m.letzte) {
        kopieren(m.letzterOrt, p);
        return;
    }
    m.letzte = KEINE;
    Segment* s = e.segment.enthaelt(jd) ? &e.segment : e.vorige.enthaelt(jd) ? &e.vorige : nullptr;
    if (s == nullptr) {
        // Queries that leap across several spans (a fast display, a time jump) would pay a fit
        // for one position: place those exactly.
        const bool sprung = std::fabs(jd - e.letzte) * 8 > e.spanne || fitsFrei_ == 0;
        e.letzte = jd;
        if (sprung) {
            exakt(e, jd);
            kopieren(e.exaktOrt.data() + 3 * mitglied, p);
            return;
        }
        if (fitsFrei_ > 0) --fitsFrei_;
        anpassen(e, jd, e.segment.jdB >= e.segment.jdA && jd < e.segment.jdA);
        s = &e.segment;
    }
    e.letzte = jd;
    if (s->exakt) {
        exakt(e, jd);
        kopieren(e.exaktOrt.data() + 3 * mitglied, p);
    } else {
        if (jd != s->gewichteJd) {
            s->knotenTreffer = terme(s->x, s->w, s->variable(zeit(jd)), s->t.data(), s->summe);
            s->orte.resize(s->f.size() / KNOTEN);
            alleInterpolieren(s->f.data(), s->orte.size(), s->t.data(), s->summe, s->knotenTreffer, s->orte.data());
            s->gewichteJd = jd;
        }
        kopieren(s->orte.data() + 3 * mitglied, p);
        if (e.bezug != nullptr) {
            double b[3];
            ort(*e.bezug, 0, jd, b);
            for (int c = 0; c < 3; ++c) p[c] = b[c] + p[c];
        }
    }
    kopieren(p, m.letzterOrt);
    m.letzte = jd;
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
