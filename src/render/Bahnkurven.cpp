/*
 * Builds orbit curves as chains of segments whose inner points and ends are positions sampled on
 * the orbit. Elliptic element orbits run one period from perihelion with steps sized by speed,
 * near-parabolic ones run ±8000 days in year blocks with speed-limited steps, and theory bodies
 * run one period from an instant in 40 equal steps. Every builder hands its raw segments to
 * pruefen, which drops curves with non-finite points, adds ecliptic feet, and fills the flat x/y/z
 * arrays and a bounding sphere. Two mutex-guarded caches share the results, and each is emptied
 * whole when it is full.
 */
#include "render/Bahnkurven.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "astro/Parabelnaehe.h"
#include "model/Konstanten.h"
#include "render/BahnZeichnen.h"
#include "sim/Bahnen.h"
#include "sim/TheorieStand.h"

namespace umw {

namespace {

constexpr double GM_BAHN = 1.32712e20;  // m^3/s^2, gives the period of the drawn orbits
// Upper bound on segments per curve: the ellipse and parabola loops stop adding segments once it
// is reached.
constexpr int HOECHSTENS_SEGMENTE = 20000;

vektor inMetern(const BahnErgebnis& e) {
    return {e.x * AE, e.y * AE, e.z * AE};
}

bool endlich(const vektor& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

double periodeTage(double aAE) {
    const double a = aAE * AE;
    // Kepler's third law, P = 2π·sqrt(a³/GM), converted to days. The period grows as a to the
    // power 1.5, so a = 4 AE gives eight times the period of a = 1 AE.
    return std::sqrt(a * a * a * 4 * PI * PI / GM_BAHN) / SEKUNDEN_PRO_TAG;
}

// One segment from t over dt days: inner points at thirds.
template <class Ort>
void segment(Bahnkurve& b, Ort ort, double t, double dt, bool markiert) {
    // Each segment's start is the previous end or b.start, so callers must pass consecutive t,
    // with each call starting where the last one ended.
    b.segmente.push_back({ort(t + dt / 3), ort(t + 2 * dt / 3), ort(t + dt), t + dt, markiert});
}

// A curve with a point that no method could compute is not drawn at all. The feet of the lines
// to the ecliptic are computed once with the curve, not in every frame.
Bahnkurve pruefen(Bahnkurve b) {
    bool ok = endlich(b.start);
    for (const auto& s : b.segmente) ok = ok && endlich(s.c1) && endlich(s.c2) && endlich(s.ende);
    // One bad point empties the whole curve. The early return below then leaves punkte, fuesse,
    // mitte and radius at their defaults, with radius 0.
    if (!ok) b.segmente.clear();
    for (auto& s : b.segmente)
        if (s.markiert) s.ekliptik = aufEkliptik(s.ende);
    if (b.segmente.empty()) return b;
    // Thousands of curves are kept: no room beyond their points.
    b.segmente.shrink_to_fit();
    // One start plus three points per segment: 40 segments give 121 entries in punkte and 40 each
    // in fuesse and markiert.
    b.punkte.platz(1 + 3 * b.segmente.size());
    b.fuesse.platz(b.segmente.size());
    b.markiert.reserve(b.segmente.size());
    b.punkte.dazu(b.start);
    for (const auto& s : b.segmente) {
        b.punkte.dazu(s.c1);
        b.punkte.dazu(s.c2);
        b.punkte.dazu(s.ende);
        b.fuesse.dazu(s.markiert ? s.ekliptik : s.ende);
        b.markiert.push_back(s.markiert);
    }
    vektor tief = b.start, hoch = b.start;
    auto umfassen = [&](const Bahnkurve::Punkte& p) {
        for (std::size_t i = 0; i < p.x.size(); ++i) {
            tief = {std::min(tief.x, p.x[i]), std::min(tief.y, p.y[i]), std::min(tief.z, p.z[i])};
            hoch = {std::max(hoch.x, p.x[i]), std::max(hoch.y, p.y[i]), std::max(hoch.z, p.z[i])};
        }
    };
    umfassen(b.punkte);
    umfassen(b.fuesse);
    // mitte is the centre of the axis-aligned box around all points and feet, not their mean;
    // radius is then the distance to the farthest of them.
    b.mitte = {(tief.x + hoch.x) / 2, (tief.y + hoch.y) / 2, (tief.z + hoch.z) / 2};
    double r2 = 0;
    auto messen = [&](const Bahnkurve::Punkte& p) {
        for (std::size_t i = 0; i < p.x.size(); ++i)
            r2 = std::max(r2, quadrat(p.x[i] - b.mitte.x) + quadrat(p.y[i] - b.mitte.y) + quadrat(p.z[i] - b.mitte.z));
    };
    messen(b.punkte);
    messen(b.fuesse);
    // A little more, so that rounding never leaves a point outside.
    b.radius = std::sqrt(r2) * (1 + 1e-9);
    return b;
}

}  // namespace

Bahnkurve ellipsenKurve(const KoerperStand& k) {
    Bahnkurve b;
    const Bahnelemente el = bahnelementeVon(k);
    // Only bound ellipses are drawn: a > 0 and 0 ≤ e < 1. NaN fails both tests, and the empty
    // curve is returned without going through pruefen.
    if (!(el.a > 0) || !(el.e >= 0 && el.e < 1)) return b;
    auto ort = [&](double t) { return inMetern(ellipsenOrt(el, t)); };
    const double T = el.perihelZeit, P = periodeTage(el.a);
    const double umfang = ellipsenUmfang(el.e, el.a) * AE;
    // More segments for more eccentric orbits: e = 0 gives 40, e = 0.5 gives 70, and e = 0.97
    // gives 98 after truncation.
    const int n = static_cast<int>(60 * el.e + 40);
    b.start = ort(T);
    double t = T;
    // A hair past T + P, so the clipped last step ends beyond the loop bound and the loop stops
    // despite rounding.
    const double ende = T + P + 1e-6;
    while (t < T + P && static_cast<int>(b.segmente.size()) < HOECHSTENS_SEGMENTE) {
        const vektor p = b.segmente.empty() ? b.start : b.segmente.back().ende;
        const double r = betrag(p) / AE;
        const double v = bahnGeschwindigkeit(r, el.a) * 1000;
        // The time to cover umfang/n at the speed of the segment's start point. This gives short
        // steps near perihelion and long ones near aphelion.
        double dt = umfang / n / v / SEKUNDEN_PRO_TAG;
        // A zero, negative or non-finite step ends the loop; the segments built so far are kept.
        if (!(dt > 0) || !std::isfinite(dt)) break;
        if (t + dt > T + P) dt = ende - t;
        segment(b, ort, t, dt, true);
        t += dt;
    }
    return pruefen(std::move(b));
}

Bahnkurve parabelKurve(const KoerperStand& k) {
    Bahnkurve b;
    const Bahnelemente el = bahnelementeVon(k);
    if (!(el.q > 0)) return b;
    auto ort = [&](double t) { return inMetern(fastParabolischerOrt(el, t)); };
    const double T = el.perihelZeit;
    constexpr double JAHR = 365.25;
    // Each piece sweeps at most about a tenth of the distance from the Sun.
    auto schritt = [&](const vektor& p) {
        const double r = betrag(p);
        // At e = 1 the second term vanishes and v is sqrt(2GM/r). q is given in AE, hence the AE
        // factor.
        const double v = std::sqrt(2 * GM_BAHN / r + GM_BAHN * std::fabs(el.e - 1) / (el.q * AE));
        return 0.1 * r / v / SEKUNDEN_PRO_TAG;
    };
    b.start = ort(T - 8000);
    // Blocks start every 365.25 days from T − 8000, and a new block starts only while more than
    // half a year remains. So 44 blocks run to about T + 8071.
    for (double jahr = T - 8000; jahr < T + 8000 - JAHR / 2; jahr += JAHR) {
        const double bis = jahr + JAHR;
        double t = jahr;
        while (t < bis && static_cast<int>(b.segmente.size()) < HOECHSTENS_SEGMENTE) {
            const vektor p = b.segmente.empty() ? b.start : b.segmente.back().ende;
            double dt = schritt(p);
            if (!(dt > 1e-4) || !std::isfinite(dt)) dt = 1e-4;
            // No sliver at the end of a year.
            if (t + 1.5 * dt >= bis) dt = bis - t;
            segment(b, ort, t, dt, t + dt >= bis);
            // Lands exactly on bis at a block boundary, so the next block starts without rounding
            // drift; only that segment is marked.
            t = t + dt >= bis ? bis : t + dt;
        }
    }
    return pruefen(std::move(b));
}

Bahnkurve theorieKurve(const KoerperStand& k, double jd) {
    Bahnkurve b;
    if (!istTheorieArt(k.art) || !(k.grosseHalbachse > 0)) return b;
    auto ort = [&](double t) { return theorieOrt(k.art, t); };
    // Forty equal steps of one period, starting at jd itself rather than at a perihelion.
    const double dt = periodeTage(k.grosseHalbachse) / 40;
    b.start = ort(jd);
    for (int i = 0; i < 40; ++i) segment(b, ort, jd + i * dt, dt, true);
    return pruefen(std::move(b));
}

namespace {

struct Schluessel {
    double werte[8];
    // Bytewise equality of the eight doubles, so 0.0 and -0.0 give different keys. SchluesselHash
    // reads the same 64 bytes, so equal keys hash alike.
    bool operator==(const Schluessel& o) const { return std::memcmp(werte, o.werte, sizeof werte) == 0; }
};

struct SchluesselHash {
    std::size_t operator()(const Schluessel& s) const {
        std::size_t h = 1469598103934665603ull;
        const auto* b = reinterpret_cast<const unsigned char*>(s.werte);
        for (std::size_t i = 0; i < sizeof s.werte; ++i) h = (h ^ b[i]) * 1099511628211ull;
        return h;
    }
};

constexpr std::size_t SPEICHER_GRENZE = 20000;

}  // namespace

std::shared_ptr<const Bahnkurve> theorieKurveBei(const KoerperStand& k, double jd) {
    struct Schluessel {
        int art;
        double a, jd;
        bool operator==(const Schluessel&) const = default;
    };
    static std::mutex mutex;
    static std::vector<std::pair<Schluessel, std::shared_ptr<const Bahnkurve>>> speicher;
    const Schluessel s{k.art, k.grosseHalbachse, jd};
    {
        std::lock_guard<std::mutex> g(mutex);
        for (const auto& [schluessel, kurve] : speicher)
            if (schluessel == s) return kurve;
    }
    // Built outside the lock. If two threads miss together, both build the curve and both entries
    // are appended; later lookups return the first.
    auto kurve = std::make_shared<const Bahnkurve>(theorieKurve(k, jd));
    std::lock_guard<std::mutex> g(mutex);
    // One instant's orbits for a few views; older instants are not drawn again.
    if (speicher.size() >= 64) speicher.clear();
    speicher.emplace_back(s, kurve);
    return kurve;
}

std::shared_ptr<const Bahnkurve> elementKurve(const KoerperStand& k) {
    static std::mutex mutex;
    static std::unordered_map<Schluessel, std::shared_ptr<const Bahnkurve>, SchluesselHash> speicher;
    // Orbits with eccentricities of 0.98 and above go to parabelKurve. The choice is also stored
    // as the key's eighth value.
    const bool ellipse = k.exzentrizitaet < 0.98;
    const Schluessel s{{k.grosseHalbachse, k.exzentrizitaet, k.inklination, k.perihel, k.knoten, k.perihelZeit,
                        k.perihelAbstand, ellipse ? 1.0 : 2.0}};
    {
        std::lock_guard<std::mutex> g(mutex);
        if (auto it = speicher.find(s); it != speicher.end()) return it->second;
    }
    auto kurve = std::make_shared<const Bahnkurve>(ellipse ? ellipsenKurve(k) : parabelKurve(k));
    std::lock_guard<std::mutex> g(mutex);
    // The whole cache is dropped when full. Curves already handed out stay alive through the
    // shared pointers their callers hold.
    if (speicher.size() >= SPEICHER_GRENZE) speicher.clear();
    speicher.emplace(s, kurve);
    return kurve;
}

}  // namespace umw
