/*
 * Finds the true anomaly and radius vector for orbits whose eccentricity is near 1, then turns
 * them into positions. fastParabolisch starts from the exact parabolic solution for s = tan(v/2)
 * and corrects it with a series in gamma = (1-e)/(1+e); it returns empty when that fails.
 * fastParabolischOderKepler then falls back to ellipsenPunkt, or to Newton's method on the
 * hyperbolic Kepler equation. The BahnErgebnis functions pass the time since perihelion through
 * anomalie and hand v and r to the bahn helpers, which give heliocentric and, with the Sun's
 * rectangular position, geocentric results.
 */
#include "astro/Parabelnaehe.h"

#include <cmath>
#include <utility>

#include "astro/BahnGeometrie.h"
#include "astro/Kepler.h"
#include "model/Konstanten.h"

namespace umw {

std::optional<Anomalie> fastParabolisch(double q, double e, double t) {
    constexpr double d = 1e-9;      // accuracy
    constexpr double d1 = 10000.0;  // divergence limit
    // At perihelion the answer is v = 0, r = q. It is returned before q and e are checked.
    if (t == 0) return Anomalie{0.0, q};
    // Written with ! so that a NaN q or e also gives empty.
    if (!(q > 0) || !(e > 0) || !std::isfinite(t)) return std::nullopt;

    const double Q = GAUSS_K * std::sqrt((1.0 + e) / q) / (2.0 * q);
    const double gamma = (1.0 - e) / (1.0 + e);
    const double Q2 = Q * t;
    // This starting value, taken from |Q t|, solves the parabolic cubic s^3/3 + s = Q t exactly.
    // For e == 1 the loop below is skipped and it stands as the result.
    double s = 2.0 / (3.0 * std::fabs(Q2));
    s = 2.0 / std::tan(2.0 * std::atan(std::cbrt(std::tan(std::atan(s) / 2.0))));
    // Before perihelion (t < 0), s and so v become negative.
    if (t < 0) s = -s;

    if (e != 1.0) {
        int l = 0;
        double s0;
        // Each outer round sums the series correction Q3 for the current s and then solves the
        // cubic again with Q3. It stops when s no longer moves by more than 1e-9.
        do {
            s0 = s;
            double z = 1.0;
            const double y = s * s;
            double g1 = -y * s;
            double Q3 = Q2 + 2.0 * gamma * s * y / 3.0;
            double f;
            // Terms grow by the factor -gamma s^2. More than 50 terms, a term above 1e4 or a
            // non-finite term means divergence, and the function returns empty.
            do {
                z += 1.0;
                g1 = -g1 * gamma * y;
                const double z1 = (z - (z + 1.0) * gamma) / (2.0 * z + 1.0);
                f = z1 * g1;
                Q3 += f;
                if (z > 50.0 || std::fabs(f) > d1 || !std::isfinite(f)) return std::nullopt;
            } while (std::fabs(f) > d);
            if (++l > 50) return std::nullopt;
            double s1;
            int schritte = 0;
            do {
                s1 = s;
                // Newton step for s^3/3 + s = Q3: s - (s^3/3 + s - Q3)/(s^2 + 1) simplifies to
                // this line.
                s = (2.0 * s * s * s / 3.0 + Q3) / (s * s + 1.0);
                if (++schritte > 1000 || !std::isfinite(s)) return std::nullopt;
            } while (std::fabs(s - s1) > d);
        } while (std::fabs(s - s0) > d);
    }
    // 2 atan(s) lies in (-180, 180). r follows from the conic equation; cos v does not change when
    // 360 is added afterwards.
    double v = 2.0 * std::atan(s) * GRAD_PRO_RAD;
    const double r = q * (1.0 + e) / (1.0 + e * std::cos(v * RAD_PRO_GRAD));
    if (v < 0) v += 360.0;
    return Anomalie{v, r};
}

Anomalie fastParabolischOderKepler(double q, double e, double t) {
    if (auto a = fastParabolisch(q, e, t)) return *a;
    if (e < 1.0) {
        Bahnelemente el;
        // The ellipse is rebuilt with its perihelion at time 0, so t is passed straight through as
        // time since perihelion.
        el.a = q / (1.0 - e);
        el.e = e;
        el.perihelZeit = 0;
        const Bahnpunkt p = ellipsenPunkt(el, t);
        return Anomalie{p.v < 0 ? p.v + 360.0 : p.v, p.r};
    }
    // Hyperbola: e sinh H - H = M, solved by Newton's method.
    const double a = q / (e - 1.0);
    // Mean anomaly in radians: the mean motion GAUSS_K / a^1.5 per day times t days.
    const double M = GAUSS_K / (a * std::sqrt(a)) * t;
    // The log approximates asinh(M/e) for large |M|, giving a starting value near the root on
    // either side of perihelion.
    double H = M >= 0 ? std::log(2.0 * M / e + 1.8) : -std::log(-2.0 * M / e + 1.8);
    for (int k = 0; k < 100; ++k) {
        const double dH = (e * std::sinh(H) - H - M) / (e * std::cosh(H) - 1.0);
        H -= dH;
        // The tolerance is relative once |H| > 1. The loop ends after 100 steps even without
        // convergence.
        if (std::fabs(dH) < 1e-14 * std::fmax(1.0, std::fabs(H))) break;
    }
    // Uses tan(v/2) = sqrt((e+1)/(e-1)) tanh(H/2), which keeps v inside the asymptotes.
    double v = 2.0 * std::atan(std::sqrt((e + 1.0) / (e - 1.0)) * std::tanh(H / 2.0)) * GRAD_PRO_RAD;
    const double r = q * (1.0 + e) / (1.0 + e * std::cos(v * RAD_PRO_GRAD));
    if (v < 0) v += 360.0;
    return Anomalie{v, r};
}

namespace {

// The time passed on is jd minus the perihelion time in days, so negative values mean before
// perihelion.
std::pair<double, double> anomalie(const Bahnelemente& el, double jd) {
    const Anomalie a = fastParabolischOderKepler(el.q, el.e, jd - el.perihelZeit);
    return {a.v, a.r};
}

}  // namespace

BahnErgebnis fastParabolischerOrt(const Bahnelemente& el, double jd) {
    BahnErgebnis e{};
    const auto [v, r] = anomalie(el, jd);
    bahn::ortSetzen(bahn::ebene(el), v, r, e);
    return e;
}

BahnErgebnis fastParabolischeBewegung(const Bahnelemente& el, double jd, const Rechtwinklig& sonne) {
    const bahn::Ebene eb = bahn::ebene(el);
    BahnErgebnis e{};
    const auto [v, r] = anomalie(el, jd);
    bahn::ortSetzen(eb, v, r, e);
    // The lambda lets the geocentric step re-evaluate the anomaly at instants other than jd.
    bahn::geozentrischErgaenzen(
        eb, jd, sonne, [&](double t) { return anomalie(el, t); }, e);
    return e;
}

BahnErgebnis fastParabolischeBewegung(const Bahnelemente& el, double jd) {
    // The Sun is taken in the equinox of the elements, so that it matches the orbit's frame.
    return fastParabolischeBewegung(el, jd, sonneRechtwinklig(jd, el.aequinoktium));
}

}  // namespace umw
