/*
 * Computes places on Keplerian ellipses. ebene turns one element set into orbit constants,
 * ellipsenPunkt gives the anomalies and radius for an instant, and ortSetzen turns true anomaly
 * and radius into heliocentric coordinates. bewegung then hands these to geozentrischErgaenzen,
 * whose light-time loop calls the ellipse again at earlier instants. erdbahnBewegung follows the
 * same path with the Earth's mean motion and replaces longitude and latitude by right ascension
 * and declination.
 */
#include "astro/Bahnbewegung.h"

#include <cmath>
#include <utility>

#include "astro/BahnGeometrie.h"
#include "astro/Kepler.h"
#include "astro/Rahmen.h"
#include "astro/Winkel.h"

namespace umw {

namespace bahn {

Ebene ebene(const Bahnelemente& el) {
    // The obliquity of the elements' own equinox turns the reference plane of the elements into
    // the equator.
    const double eps = mittlereSchiefe(el.aequinoktium) * RAD_PRO_GRAD;
    const double O = el.knoten * RAD_PRO_GRAD, i = el.i * RAD_PRO_GRAD;
    const double cO = std::cos(O), sO = std::sin(O), ci = std::cos(i), si = std::sin(i);
    const double ce = std::cos(eps), se = std::sin(eps);
    // F,G,H and P,Q,R are the equatorial components of the node direction and of the direction 90
    // degrees further along the orbit; x = r(F cos u + P sin u) is rewritten as r·ga·sin(A+u),
    // since sin A = F/ga and cos A = P/ga.
    const double F = cO, G = sO * ce, H = sO * se;
    const double P = -sO * ci, Q = cO * ci * ce - si * se, R = cO * ci * se + si * ce;
    Ebene eb;
    eb.A = std::atan2(F, P);
    eb.B = std::atan2(G, Q);
    eb.C = std::atan2(H, R);
    eb.ga = std::sqrt(F * F + P * P);
    eb.gb = std::sqrt(G * G + Q * Q);
    eb.gc = std::sqrt(H * H + R * R);
    eb.omega = el.perihel * RAD_PRO_GRAD;
    eb.cosKnoten = cO;
    eb.sinKnoten = sO;
    eb.cosI = ci;
    eb.sinI = si;
    return eb;
}

void ortSetzen(const Ebene& eb, double v, double r, BahnErgebnis& e) {
    // u is the argument of latitude: perihelion argument plus true anomaly.
    const double u = eb.omega + v * RAD_PRO_GRAD;
    e.x = r * eb.ga * std::sin(eb.A + u);
    e.y = r * eb.gb * std::sin(eb.B + u);
    e.z = r * eb.gc * std::sin(eb.C + u);
    const double cu = std::cos(u), su = std::sin(u);
    e.xe = r * (eb.cosKnoten * cu - eb.sinKnoten * su * eb.cosI);
    e.ye = r * (eb.sinKnoten * cu + eb.cosKnoten * su * eb.cosI);
    e.ze = r * eb.sinI * su;
    e.laenge = reduziere360(std::atan2(e.ye, e.xe) * GRAD_PRO_RAD);
    // The clamp keeps rounding past ±1 out of asin; r = 0 gives latitude 0 instead of dividing by
    // zero.
    e.breite = r > 0 ? std::asin(std::fmax(-1.0, std::fmin(1.0, e.ze / r))) * GRAD_PRO_RAD : 0.0;
}

}  // namespace bahn

double lichtzeit(double abstandAE) {
    return LICHTZEIT_PRO_AE * abstandAE;
}

double bahnGeschwindigkeit(double r, double a) {
    return 42.1219 * std::sqrt(1.0 / r - 1.0 / (2.0 * a));
}

double ellipsenUmfang(double e, double a) {
    const double b = a * std::sqrt(1.0 - e * e);
    return PI * (3.0 * (a + b) - std::sqrt((a + 3.0 * b) * (3.0 * a + b)));
}

Bahnpunkt ellipsenPunkt(const Bahnelemente& el, double jd, double mittlereBewegung) {
    Bahnpunkt p;
    // Kepler's third law: for a = 4 AU the mean motion is the 1 AU value divided by 8, so M is in
    // degrees.
    const double n = mittlereBewegung / std::pow(el.a, 1.5);
    p.M = n * (jd - el.perihelZeit);
    p.E = keplerGleichung(p.M, el.e);
    // Half-angle relation between eccentric and true anomaly; the square root needs e < 1.
    p.v = 2.0 * std::atan(std::sqrt((1.0 + el.e) / (1.0 - el.e)) * std::tan(p.E * RAD_PRO_GRAD / 2.0)) * GRAD_PRO_RAD;
    p.r = el.a * (1.0 - el.e * std::cos(p.E * RAD_PRO_GRAD));
    return p;
}

namespace {

BahnErgebnis ort(const bahn::Ebene& eb, const Bahnelemente& el, double jd, double n) {
    BahnErgebnis e{};
    const Bahnpunkt p = ellipsenPunkt(el, jd, n);
    bahn::ortSetzen(eb, p.v, p.r, e);
    return e;
}

BahnErgebnis bewegung(const Bahnelemente& el, double jd, const Rechtwinklig& sonne, double n) {
    const bahn::Ebene eb = bahn::ebene(el);
    BahnErgebnis e = ort(eb, el, jd, n);
    bahn::geozentrischErgaenzen(
        eb, jd, sonne,
        [&](double t) {
            const Bahnpunkt p = ellipsenPunkt(el, t, n);
            return std::pair<double, double>(p.v, p.r);
        },
        e);
    return e;
}

}  // namespace

BahnErgebnis ellipsenOrt(const Bahnelemente& el, double jd) {
    return ort(bahn::ebene(el), el, jd, MITTLERE_BEWEGUNG_SONNE);
}

BahnErgebnis ellipsenBewegung(const Bahnelemente& el, double jd, const Rechtwinklig& sonne) {
    return bewegung(el, jd, sonne, MITTLERE_BEWEGUNG_SONNE);
}

BahnErgebnis ellipsenBewegung(const Bahnelemente& el, double jd) {
    return ellipsenBewegung(el, jd, sonneRechtwinklig(jd, el.aequinoktium));
}

BahnErgebnis erdbahnBewegung(const Bahnelemente& el, double jd) {
    BahnErgebnis e = bewegung(el, jd, sonneRechtwinklig(jd, el.aequinoktium), MITTLERE_BEWEGUNG_ERDE);
    const double r = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    // Right ascension in hours from the equatorial components replaces the reference-plane
    // longitude set by ortSetzen.
    e.laenge = reduziere24(std::atan2(e.y, e.x) * STUNDEN_PRO_RAD);
    e.breite = r > 0 ? std::asin(std::fmax(-1.0, std::fmin(1.0, e.z / r))) * GRAD_PRO_RAD : 0.0;
    e.astroLichtzeit = 0;
    return e;
}

}  // namespace umw
