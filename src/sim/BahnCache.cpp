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
constexpr double SPRUNG = 2;             // an error this many times the last good one is no noise
// Noise: a miss that a span this much shorter repeats; the tolerance rises to this many times the
// miss, at most to RAUSCHEN_HOECHSTENS_M (beyond it a body has a jump, not noise).
constexpr double RAUSCH_PROBE = 0.75;
constexpr double RAUSCHEN_ZUGABE = 2;
constexpr double RAUSCHEN_HOECHSTENS_M = 1.0;
// The part of the tolerance a row's dropped tail may sum to; the check points see the rest.
constexpr double REST_ANTEIL = 0.3;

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
    // Chebyshev coefficients. A row (member i, coordinate c: row i * 3 + c) ends where its tail no
    // longer matters (the Sun's at once, a slow planet's early). The rows stand in blocks of four
    // that one vector evaluates straight into the table, rows 4b .. 4b + 3 in block b: order k of
    // lane l at 4 * (b's start) + 4 * k + l, so a block needs no sum across lanes. A block runs as far
    // as its longest row (a member's three rows are alike).
    std::vector<double> c;
    std::vector<int> ordnung;  // per block, a multiple of 4
    int hoechste = 0;          // the largest order

    // z: the cache's time variable (zeit) of the query.
    double variable(double z) const { return (z - zMitte) / halb; }
    bool enthaelt(double jd) const { return jd >= jdA && jd <= jdB; }
    void leeren() {
        jdA = 0;
        jdB = -1;
        exakt = false;
    }
};

struct BahnCache::Eintrag {
    struct Mitglied {
        std::size_t slot = 0;
        std::unique_ptr<massekoerper> rechner;  // private body for exact evaluations, with the orbit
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
    double guterFehler = 0;  // of the last accepted fit
    int fehlschlaege = 0;  // fallbacks in a row; each doubles the exact stretch
    double letzte = KEINE; // the previous query of any member
    // Every member's position at tafelJd (x, y, z per member): the first member that asks at an
    // instant fills it for all; the Runge-Kutta stages ask twice for the middle of a step.
    double tafelJd = KEINE;
    std::vector<double> tafel;
    // The last exact evaluation, shared by the members' queries.
    double exaktJd = KEINE;
    std::vector<double> exaktOrt;
    std::vector<double> knotenWerte, zeilen, pruefWerte;  // scratch of the fits
    // The exact positions at the ends of the last accepted fit (x, y, z per member): the next span
    // starts where it ended and checks that instant without evaluating it again.
    double endenJd[2] = {KEINE, KEINE};
    std::vector<double> endenOrte[2], versuchOrte[3];
    std::array<double, KNOTEN * KNOTEN> matrix;

    void neuBeginnen() {
        segment.leeren();
        vorige.leeren();
        fehlschlaege = 0;
        grenze = std::numeric_limits<double>::infinity();
        exaktJd = KEINE;
        tafelJd = KEINE;
        endenJd[0] = endenJd[1] = KEINE;
        guterFehler = 0;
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
        if (nurNachAenderung_ && p.geprueft == aenderung_) return p;
        if (gleicheBahn(*p.eintrag->mitglieder[p.mitglied].rechner, k)) {
            p.geprueft = aenderung_;
            return p;
        }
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
    plaetze_[slot] = Platz{e, e->mitglieder.size() - 1, aenderung_};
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

// The blocks and the Chebyshev values run at every instant of a run: with AVX2 and FMA where the
// processor has them, chosen at run time (the fused sums round once per term, as in the force
// kernel). Not under ThreadSanitizer (it instruments the resolver) and GCC only, as there.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define UMW_AVX2_KLONE __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define UMW_AVX2_KLONE
#endif

namespace {

constexpr int N = BahnCache::KNOTEN;
static_assert(N == 32);  // tschebyschow's fixed loops

// Three coordinates, without the call to memcpy that std::copy becomes on this hot path.
void kopieren(const double* von, double* nach) {
    nach[0] = von[0];
    nach[1] = von[1];
    nach[2] = von[2];
}

// cos(k theta_j) at the Chebyshev points theta_j = pi (2j + 1) / 2N: values to coefficients.
const std::array<std::array<double, N>, N>& kosinusTafel() {
    static const auto tafel = [] {
        std::array<std::array<double, N>, N> t{};
        for (int k = 0; k < N; ++k)
            for (int j = 0; j < N; ++j) t[k][j] = std::cos(k * PI * (2 * j + 1) / (2.0 * N));
        return t;
    }();
    return tafel;
}

// Four doubles in one register (two halves without AVX). The helpers are always inlined, so the
// note on passing such vectors between functions built with and without AVX does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double Vier __attribute__((vector_size(32)));
typedef long long VierIndex __attribute__((vector_size(32)));

// Elements 1 .. 4 of the eight in a, b.
[[gnu::always_inline]] inline Vier verschoben(Vier a, Vier b) {
    return __builtin_shuffle(a, b, VierIndex{1, 2, 3, 4});
}
[[gnu::always_inline]] inline Vier umgekehrt(Vier a) {
    return __builtin_shuffle(a, VierIndex{3, 2, 1, 0});
}
[[gnu::always_inline]] inline Vier alle(double x) {
    return Vier{x, x, x, x};
}

// T_0(x) .. T_{n-1}(x), n a multiple of 4 and at least 4. By T_{m+i} = 2 T_m T_i - T_{m-i} from
// T_4, T_8 and T_16, which squaring reaches in a few steps, the rest are independent of each other
// and go four at a time: the plain recurrence would be one chain of 32 dependent steps. The values
// stay in registers (the windows T_{m-i} are shifts of them), so no load waits on a store.
[[gnu::always_inline]] inline void tschebyschow(double x, int n, double* t) {
    const auto ablegen = [t](int b, Vier v) { __builtin_memcpy(t + 4 * b, &v, sizeof(Vier)); };
    const double t2 = 2 * x * x - 1;
    const Vier v0 = Vier{1, x, t2, 2 * x * t2 - x};
    ablegen(0, v0);
    if (n <= 4) return;
    const double t4 = 2 * t2 * t2 - 1;
    const Vier v1 = alle(2 * t4) * v0 - umgekehrt(verschoben(v0, alle(t4)));
    ablegen(1, v1);
    if (n <= 8) return;
    const double t8 = 2 * t4 * t4 - 1;
    const Vier z8 = alle(2 * t8);
    const Vier v2 = z8 * v0 - umgekehrt(verschoben(v1, alle(t8)));
    const Vier v3 = z8 * v1 - umgekehrt(verschoben(v0, v1));
    ablegen(2, v2);
    ablegen(3, v3);
    if (n <= 16) return;
    const double t16 = 2 * t8 * t8 - 1;
    const Vier z16 = alle(2 * t16);
    ablegen(4, z16 * v0 - umgekehrt(verschoben(v3, alle(t16))));
    ablegen(5, z16 * v1 - umgekehrt(verschoben(v2, v3)));
    ablegen(6, z16 * v2 - umgekehrt(verschoben(v1, v2)));
    ablegen(7, z16 * v3 - umgekehrt(verschoben(v0, v1)));
}

// All blocks of four rows (see Segment) at the Chebyshev values t, block b into aus[4b .. 4b + 3].
// Four chains per block (the orders are multiples of 4) so that no addition waits on the last.
[[gnu::always_inline]] inline void bloeckeSummieren(const double* c, const int* ordnung, std::size_t bloecke,
                                                    const double* t, double* aus) {
    for (std::size_t b = 0; b < bloecke; ++b) {
        Vier s0 = alle(0), s1 = alle(0), s2 = alle(0), s3 = alle(0);
        const int n = ordnung[b];
        for (int k = 0; k < n; k += 4, c += 16) {
            Vier c0, c1, c2, c3;
            __builtin_memcpy(&c0, c, sizeof(Vier));
            __builtin_memcpy(&c1, c + 4, sizeof(Vier));
            __builtin_memcpy(&c2, c + 8, sizeof(Vier));
            __builtin_memcpy(&c3, c + 12, sizeof(Vier));
            s0 += alle(t[k]) * c0;
            s1 += alle(t[k + 1]) * c1;
            s2 += alle(t[k + 2]) * c2;
            s3 += alle(t[k + 3]) * c3;
        }
        const Vier summe = (s0 + s1) + (s2 + s3);
        __builtin_memcpy(aus + 4 * b, &summe, sizeof(Vier));
    }
}

// The blocks at the variable x (hoechste: the largest order among them), the Chebyshev values and
// the sums in one function, so that the first blocks' terms run while the highest values are
// still being squared out.
UMW_AVX2_KLONE void bloeckeAuswerten(double x, int hoechste, const double* c, const int* ordnung, std::size_t bloecke,
                                     double* aus) {
    double t[N];
    tschebyschow(x, hoechste, t);
    bloeckeSummieren(c, ordnung, bloecke, t, aus);
}

// Sum of t_k c_k over n terms (a multiple of 4) in four independent chains, which the compiler
// packs into vector registers.
[[gnu::always_inline]] inline double skalarprodukt(const double* t, const double* c, int n) {
    double a[4] = {0, 0, 0, 0};
    for (int k = 0; k < n; k += 4) {
        a[0] += t[k] * c[k];
        a[1] += t[k + 1] * c[k + 1];
        a[2] += t[k + 2] * c[k + 2];
        a[3] += t[k + 3] * c[k + 3];
    }
    return (a[0] + a[1]) + (a[2] + a[3]);
}

// Barycentric weights of the nodes x (a common factor cancels).
void gewichte(const std::array<double, N>& x, std::array<double, N>& w) {
    for (int j = 0; j < N; ++j) {
        double prod = 1;
        for (int k = 0; k < N; ++k)
            if (k != j) prod *= 2 * (x[j] - x[k]);
        w[j] = 1 / prod;
    }
}

// The matrix that takes the values at the nodes x to those of the polynomial through them at the
// exact Chebyshev points (barycentric form). Row i, column j at i * N + j.
void punktMatrix(const std::array<double, N>& x, std::array<double, N * N>& b) {
    std::array<double, N> w;
    gewichte(x, w);
    const auto& cosinus = kosinusTafel();
    for (int i = 0; i < N; ++i) {
        double* zeile = b.data() + i * N;
        double nenner = 0;
        int treffer = -1;
        for (int j = 0; j < N; ++j) {
            const double d = cosinus[1][i] - x[j];
            if (d == 0) treffer = j;
            zeile[j] = d == 0 ? 0 : w[j] / d;
            nenner += zeile[j];
        }
        for (int j = 0; j < N; ++j) zeile[j] = treffer >= 0 ? (j == treffer ? 1.0 : 0.0) : zeile[j] / nenner;
    }
}

// The Chebyshev coefficients c of one row of node values f, by way of the exact points.
UMW_AVX2_KLONE void koeffizienten(const double* b, const double* f, double* c) {
    const auto& cosinus = kosinusTafel();
    double g[N];
    for (int i = 0; i < N; ++i) g[i] = skalarprodukt(b + i * N, f, N);
    for (int k = 0; k < N; ++k) c[k] = (k == 0 ? 1.0 : 2.0) / N * skalarprodukt(cosinus[k].data(), g, N);
}

}  // namespace

bool BahnCache::fit(Eintrag& e, double jdA, double spanne, double& fehler) {
    Segment& s = e.versuch;
    const std::size_t m = e.rechner.size();
    const std::size_t zeilen = 3 * m;
    s.leeren();
    s.jdA = jdA;
    s.jdB = jdA + spanne;
    s.halb = 0.5 * spanne;
    s.mitte = jdA + s.halb;
    s.zMitte = zeit(s.mitte);
    // The node instants are rounded jd, so the nodes lie a little off the Chebyshev points: the
    // polynomial through the actual nodes gives the values at the exact points, and those the
    // coefficients.
    std::array<double, N> x;
    std::vector<double>& f = e.knotenWerte;  // row r, node j at r * N + j
    f.resize(zeilen * N);
    for (int j = 0; j < N; ++j) {
        const double jd = s.mitte + s.halb * std::cos(PI * (2 * j + 1) / (2.0 * N));
        x[j] = s.variable(zeit(jd));
        auswerten(e, jd);
        for (std::size_t i = 0; i < m; ++i) {
            f[(3 * i) * N + j] = e.rechner[i]->x;
            f[(3 * i + 1) * N + j] = e.rechner[i]->y;
            f[(3 * i + 2) * N + j] = e.rechner[i]->z;
        }
    }
    std::array<double, N * N>& matrix = e.matrix;
    punktMatrix(x, matrix);
    std::vector<double>& zk = e.zeilen;  // row r, order k at r * N + k
    zk.resize(zeilen * N);
    std::vector<int> laenge(zeilen);
    // What a row may drop at its end, summed over the dropped terms. The theories' rounding noise
    // sets a floor of millimetres under every coefficient; a row kept down to it costs terms at
    // every query and follows only the noise.
    const double rest = REST_ANTEIL * e.toleranz;
    for (std::size_t r = 0; r < zeilen; ++r) {
        double* c = zk.data() + r * N;
        koeffizienten(matrix.data(), f.data() + r * N, c);
        int n = N;
        double weg = 0;
        while (n > 4) {
            const double block = std::fabs(c[n - 1]) + std::fabs(c[n - 2]) + std::fabs(c[n - 3]) + std::fabs(c[n - 4]);
            if (!(weg + block <= rest)) break;
            weg += block;
            n -= 4;
        }
        laenge[r] = n;
    }
    const std::size_t bloecke = (zeilen + 3) / 4;
    s.ordnung.assign(bloecke, 4);
    s.c.clear();
    for (std::size_t b = 0; b < bloecke; ++b) {
        int n = 4;
        for (std::size_t r = 4 * b; r < std::min(4 * b + 4, zeilen); ++r) n = std::max(n, laenge[r]);
        s.ordnung[b] = n;
        const std::size_t start = s.c.size();
        s.c.resize(start + 4 * static_cast<std::size_t>(n), 0.0);
        for (std::size_t r = 4 * b; r < std::min(4 * b + 4, zeilen); ++r)
            for (int k = 0; k < laenge[r]; ++k) s.c[start + 4 * static_cast<std::size_t>(k) + (r - 4 * b)] = zk[r * N + k];
    }
    s.hoechste = s.ordnung.empty() ? 4 : *std::max_element(s.ordnung.begin(), s.ordnung.end());
    // Check points against exact positions: extrema of the node polynomial, where the error of the
    // interpolation is largest: both ends (an end the last fit checked is taken from it, as the
    // spans join there) and the middle.
    fehler = 0;
    std::vector<double>& ist = e.pruefWerte;
    ist.resize(4 * bloecke);
    for (int punkt = 0; punkt < 3 && fehler <= e.toleranz; ++punkt) {
        const double jd = punkt == 0 ? s.jdA : punkt == 1 ? s.jdB : s.mitte;
        std::vector<double>& soll = e.versuchOrte[punkt];
        if (jd == e.endenJd[0] || jd == e.endenJd[1]) {
            soll = e.endenOrte[jd == e.endenJd[0] ? 0 : 1];
        } else {
            auswerten(e, jd);
            soll.resize(zeilen);
            for (std::size_t i = 0; i < m; ++i) {
                soll[3 * i] = e.rechner[i]->x;
                soll[3 * i + 1] = e.rechner[i]->y;
                soll[3 * i + 2] = e.rechner[i]->z;
            }
        }
        bloeckeAuswerten(s.variable(zeit(jd)), s.hoechste, s.c.data(), s.ordnung.data(), bloecke, ist.data());
        for (std::size_t i = 0; i < m; ++i)
            fehler = std::max(fehler, std::hypot(ist[3 * i] - soll[3 * i], ist[3 * i + 1] - soll[3 * i + 1],
                                                 ist[3 * i + 2] - soll[3 * i + 2]));
    }
    if (!(fehler <= e.toleranz)) return false;  // also NaN
    for (int ende = 0; ende < 2; ++ende) {
        e.endenJd[ende] = ende == 0 ? s.jdA : s.jdB;
        std::swap(e.endenOrte[ende], e.versuchOrte[ende]);
    }
    std::swap(e.vorige, e.segment);
    std::swap(e.segment, e.versuch);
    return true;
}

void BahnCache::anpassen(Eintrag& e, double jd, bool rueckwaerts) {
    double spanne = std::min(e.spanne, MAX_SPANNE_TAGE);
    const int versuche = e.fehlschlaege > 0 ? 1 : 6;
    double ersteSpanne = 0, ersterFehler = 0;  // the first miss of this call
    for (int versuch = 0; versuch < versuche && spanne >= mindestSpanne_; ++versuch) {
        double fehler = 0;
        // Joined to the span before where it reaches jd, so that their common end is checked once.
        double start = rueckwaerts ? jd - spanne : jd;
        if (e.segment.jdB >= e.segment.jdA && !e.segment.exakt) {
            if (!rueckwaerts && jd >= e.segment.jdB && jd - e.segment.jdB <= spanne) start = e.segment.jdB;
            if (rueckwaerts && jd <= e.segment.jdA && e.segment.jdA - jd <= spanne) start = e.segment.jdA - spanne;
        }
        if (fit(e, start, spanne, fehler)) {
            e.guterFehler = fehler;
            e.fehlschlaege = 0;
            e.grenze *= NACHPROBEN;
            e.spanne = std::min({spanne * WACHSTUM, ABSTAND * e.grenze, MAX_SPANNE_TAGE});
            return;
        }
        if (std::isfinite(fehler) && fehler <= RAUSCHEN_HOECHSTENS_M) {
            if (ersteSpanne == 0) {
                ersteSpanne = spanne;
                ersterFehler = fehler;
            } else if (spanne <= RAUSCH_PROBE * ersteSpanne && fehler > 0.5 * ersterFehler) {
                // A much shorter span missed by as much: that is the theories' rounding noise, which
                // grows with the distance from J2000 (centimetres for Io a century away), not the
                // span. No polynomial comes closer to the exact positions than their noise: the
                // tolerance follows it, within bounds, and the same span is tried again.
                e.toleranz = std::min(RAUSCHEN_HOECHSTENS_M, RAUSCHEN_ZUGABE * std::max(fehler, ersterFehler));
                ersteSpanne = 0;
                continue;
            }
        }
        if (std::isfinite(fehler) && fehler >= DEUTLICH * e.toleranz) {
            e.grenze = spanne * std::pow(e.toleranz / fehler, 1.0 / KNOTEN);
            spanne = std::min(ABSTAND * e.grenze, KNAPP_VERFEHLT * spanne);
        } else if (std::isfinite(fehler)) {
            // Missed narrowly. An error that jumped from the last good fit's is the limit itself:
            // no span beyond this one for now, else the next good fit grows straight back into it
            // (the limit drifts up again). Noise does not jump so; it shrinks nothing.
            if (fehler > SPRUNG * e.guterFehler) e.grenze = std::min(e.grenze, spanne);
            spanne *= KNAPP_VERFEHLT;
        } else {
            spanne *= 0.5;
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

const double* BahnCache::tafelOrt(const Platz& p, double jd) {
    Eintrag& e = *p.eintrag;
    if (jd != e.tafelJd) fuellen(e, jd);
    return e.tafel.data() + 3 * p.mitglied;
}

void BahnCache::position(std::size_t slot, const massekoerper& k, double jd, double p[3]) {
    kopieren(tafelOrt(platz(slot, k), jd), p);
}

void BahnCache::orteSetzen(std::span<const std::size_t> slots, std::span<massekoerper* const> kopien, double jd) {
    for (const std::size_t i : slots) {
        massekoerper& k = *kopien[i];
        const double* p = tafelOrt(platz(i, k), jd);
        k.x = p[0];
        k.y = p[1];
        k.z = p[2];
    }
}

void BahnCache::allePlatzieren(std::span<const std::size_t> slots, std::span<massekoerper* const> kopien, double jd,
                               double dt) {
    for (const std::size_t i : slots) platzieren(i, *kopien[i], jd, dt);
}

void BahnCache::fuellen(Eintrag& e, double jd) {
    const std::size_t zeilen = 3 * e.mitglieder.size();
    e.tafel.resize((zeilen + 3) / 4 * 4);  // whole blocks
    e.tafelJd = KEINE;
    Segment* s = e.segment.enthaelt(jd) ? &e.segment : e.vorige.enthaelt(jd) ? &e.vorige : nullptr;
    // Queries that leap across several spans (a fast display, a time jump) would pay a fit for one
    // position: those are placed exactly.
    const bool sprung = s == nullptr && (std::fabs(jd - e.letzte) * 8 > e.spanne || fitsFrei_ == 0);
    if (s == nullptr && !sprung) {
        if (fitsFrei_ > 0) --fitsFrei_;
        anpassen(e, jd, e.segment.jdB >= e.segment.jdA && jd < e.segment.jdA);
        s = &e.segment;
    }
    e.letzte = jd;
    if (sprung || s->exakt) {
        exakt(e, jd);
        std::copy(e.exaktOrt.begin(), e.exaktOrt.end(), e.tafel.begin());
    } else {
        bloeckeAuswerten(s->variable(zeit(jd)), s->hoechste, s->c.data(), s->ordnung.data(), s->ordnung.size(),
                         e.tafel.data());
        if (e.bezug != nullptr) {
            Eintrag& b = *e.bezug;
            if (jd != b.tafelJd) fuellen(b, jd);
            for (std::size_t r = 0; r < zeilen; r += 3)
                for (std::size_t c = 0; c < 3; ++c) e.tafel[r + c] = b.tafel[c] + e.tafel[r + c];
        }
    }
    e.tafelJd = jd;
}

void BahnCache::platzieren(std::size_t slot, massekoerper& k, double jd, double dt) {
    double p[3];
    position(slot, k, jd, p);
    if (dt != 0) {
        const double kehrwert = 1 / dt;
        k.vx = (p[0] - k.x) * kehrwert;
        k.vy = (p[1] - k.y) * kehrwert;
        k.vz = (p[2] - k.z) * kehrwert;
    } else {
        k.vx = k.vy = k.vz = 0;
    }
    k.x = p[0];
    k.y = p[1];
    k.z = p[2];
}

}  // namespace umw
