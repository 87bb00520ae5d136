/*
 * Computes the places of Jupiter's four large satellites from a periodic-series theory whose
 * argument rates and terms are read once from two tables into a static Theorie. laden builds one
 * longitude, latitude and radius series per satellite. lageBerechnen evaluates them at a time
 * argument, giving rectangular places on Jupiter's equator plus a pole point. drehung and
 * zurEkliptik turn those places to the ecliptic, and ansehen projects them onto the direction that
 * jupiterSehen finds by light-time iteration. galileischeMonde runs this chain for the Earth and,
 * when the Earth view is requested, again from the Sun to set the shadow and eclipse flags.
 */
#include "astro/GalileischeMonde.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "astro/Bahnbewegung.h"
#include "astro/GalileiReihe.h"
#include "astro/MittlereElemente.h"
#include "astro/Planeten.h"
#include "astro/SinCos.h"
#include "astro/Sonne.h"
#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

// Angle slots: the 17 arguments of the theory, then the satellite's own L and Sigma.
enum Argument { L1, L2, L3, L4, PI1, PI2, PI3, PI4, OM1, OM2, OM3, OM4, PSI, GROSSPI, G, GSTRICH, PHI, WINKEL };
// Slots 17 and 18 hold the current satellite's true longitude and longitude sum. lageBerechnen
// writes them for each satellite after that satellite's longitude sum and before its latitude and
// radius sums.
constexpr int EIGENES_L = WINKEL, EIGENES_SIGMA = WINKEL + 1, SLOTS = WINKEL + 2;
// The order must match the enum followed by the two extra slots. Each name is both a row name in
// the arguments table and a multiplier column in the terms table.
const char* const SPALTEN[SLOTS] = {"l1",  "l2",  "l3",  "l4", "pi1", "pi2", "pi3", "pi4", "om1",  "om2",
                                    "om3", "om4", "psi", "PI", "G",   "Gp",  "PHI", "L",   "SIGMA"};

// Mean distances in Jupiter radii. lageBerechnen multiplies them by one plus the summed radius
// series.
constexpr double MITTLERER_ABSTAND[4] = {5.90569, 9.39657, 14.98832, 26.36273};
// Per-satellite divisors of the light-time correction that ansehen adds to the apparent X.
constexpr double K_LICHTZEIT[4] = {17295, 21819, 27558, 36548};

// The angles are linear, start + rate * t. Each satellite has three term series whose angles are
// combinations of the 19 slots.
struct Theorie {
    double start[WINKEL], rate[WINKEL];  // degrees, degrees per day
    GalileiReihe laenge[4], breite[4], radius[4];
};

// Throws std::invalid_argument on a missing argument row, a satellite number outside 1..4, an
// unknown quantity, or too many angles or terms.
Theorie laden() {
    Theorie th{};
    const Tabelle& arg = astroTabelle("galilean_44_arguments");
    const int sName = pflichtSpalte(arg, "name"), sC0 = pflichtSpalte(arg, "c0_deg"),
              sRate = pflichtSpalte(arg, "rate_deg_per_day");
    for (int w = 0; w < WINKEL; ++w) {
        int z = 0;
        while (z < arg.zeilen && std::string(arg.text(z, sName)) != SPALTEN[w]) ++z;
        if (z == arg.zeilen) throw std::invalid_argument(std::string("Argument fehlt: ") + SPALTEN[w]);
        th.start[w] = arg.wert(z, sC0);
        th.rate[w] = arg.wert(z, sRate);
    }

    const Tabelle& t = astroTabelle("galilean_44_terms");
    const int sSat = pflichtSpalte(t, "sat"), sGroesse = pflichtSpalte(t, "quantity"), sKoef = pflichtSpalte(t, "coef"),
              sFunk = pflichtSpalte(t, "func"), sKonst = pflichtSpalte(t, "const_deg");
    int sp[SLOTS];
    // Every one of the 19 multiplier columns must exist, even if it is zero in all rows.
    for (int s = 0; s < SLOTS; ++s) sp[s] = pflichtSpalte(t, SPALTEN[s]);
    for (int z = 0; z < t.zeilen; ++z) {
        // Satellites are numbered 1..4 in the table and 0..3 here. The cast truncates, so 2.0
        // becomes index 1.
        const int sat = static_cast<int>(t.wert(z, sSat)) - 1;
        if (sat < 0 || sat > 3) throw std::invalid_argument("Satellitennummer ausserhalb 1..4");
        const double koeffizient = t.wert(z, sKoef);
        // Any func value other than "cos" is taken as a sine term.
        const bool kosinus = std::string(t.text(z, sFunk)) == "cos";
        // Stored in radians, because the series are summed over radian angles.
        const double konstante = t.wert(z, sKonst) * RAD_PRO_GRAD;
        int slot[SLOTS], anzahl = 0;
        double faktor[SLOTS];
        // Only nonzero multipliers are kept. A row with l1 = 1 and l2 = -2 gives slot {0, 1},
        // faktor {1, -2} and anzahl 2.
        for (int s = 0; s < SLOTS; ++s) {
            const double f = t.wert(z, sp[s]);
            if (f == 0) continue;
            slot[anzahl] = s;
            faktor[anzahl] = f;
            ++anzahl;
        }
        // Checked before appending. The local arrays can hold all 19 slots, but a series term
        // holds at most MAX_WINKEL.
        if (anzahl > GalileiReihe::MAX_WINKEL) throw std::invalid_argument("Galilei-Term mit zu vielen Winkeln");
        const std::string g = t.text(z, sGroesse);
        GalileiReihe* reihe = g == "lon"   ? &th.laenge[sat]
                              : g == "lat" ? &th.breite[sat]
                              : g == "rad" ? &th.radius[sat]
                                           : nullptr;
        if (reihe == nullptr) throw std::invalid_argument("unbekannte Groesse " + g);
        // anhaengen returns false once the series has no room left.
        if (!reihe->anhaengen(koeffizient, kosinus, konstante, slot, faktor, anzahl))
            throw std::invalid_argument("zu viele Galilei-Terme");
    }
    return th;
}

const Theorie& theorie() {
    // Loaded on first use. If laden throws, the static initialisation did not complete and the
    // next call tries again.
    static const Theorie th = laden();
    return th;
}

// The satellites' places on Jupiter's equator for the theory's time argument t (days).
struct Lage {
    double l[4], L[4], B[4], r[4];  // degrees (L without P), Jupiter radii
    double X[5], Y[5], Z[5];        // the fifth: Jupiter's north pole
    double psi, P;                  // degrees, psi including P
};

// t is days from the theory's epoch, already reduced by any light time. jd only drives the slow
// angle P.
Lage lageBerechnen(double t, double jd) {
    const Theorie& th = theorie();
    double grad[WINKEL];
    // Degrees without reduction to 0..360. Large t gives large angles, which the sine evaluation
    // accepts.
    for (int w = 0; w < WINKEL; ++w) grad[w] = th.start[w] + th.rate[w] * t;
    // Principal inequality of Jupiter.
    grad[G] += 0.33033 * std::sin((163.679 + 0.0010512 * t) * RAD_PRO_GRAD) +
               0.03439 * std::sin((34.486 - 0.0161731 * t) * RAD_PRO_GRAD);
    double w[SLOTS];
    for (int k = 0; k < WINKEL; ++k) w[k] = grad[k] * RAD_PRO_GRAD;

    Lage lage;
    // T0 is Julian centuries from the fixed JD 2433282.423. P grows quadratically in T0.
    const double T0 = (jd - 2433282.423) / 36525.0;
    lage.P = 1.3966626 * T0 + 0.0003088 * T0 * T0;
    // psi includes P, so L + P - psi at the angle for u equals L minus the unadjusted psi
    // argument.
    lage.psi = grad[PSI] + lage.P;
    double winkel[8];
    // The longitude sum comes first, since the own L and sigma slots used by latitude and radius
    // terms depend on it.
    for (int k = 0; k < 4; ++k) {
        const double sigma = th.laenge[k].summe(w);
        lage.l[k] = grad[L1 + k];
        lage.L[k] = grad[L1 + k] + sigma;
        w[EIGENES_L] = lage.L[k] * RAD_PRO_GRAD;
        w[EIGENES_SIGMA] = sigma * RAD_PRO_GRAD;
        const double tanB = th.breite[k].summe(w);
        // The latitude series yields tan B, so B follows from atan and stays within -90..90
        // degrees.
        lage.B[k] = std::atan(tanB) * GRAD_PRO_RAD;
        const double rel = th.radius[k].summe(w);
        // With rel = 0.001, Io gets r = 5.90569 * 1.001 = 5.91159569 Jupiter radii.
        lage.r[k] = MITTLERER_ABSTAND[k] * (1.0 + rel);
        // Longitudes go into entries 0..3 and latitudes into 4..7, so a single call to
        // schnellSinCosFeld serves all eight angles.
        winkel[k] = (lage.L[k] + lage.P - lage.psi) * RAD_PRO_GRAD;
        winkel[4 + k] = lage.B[k] * RAD_PRO_GRAD;
    }
    // The longitudes u and latitudes b of all four in one array pass.
    double sinus[8], kosinus[8];
    schnellSinCosFeld(winkel, 8, sinus, kosinus);
    for (int k = 0; k < 4; ++k) {
        const double su = sinus[k], cu = kosinus[k], sb = sinus[4 + k], cb = kosinus[4 + k];
        lage.X[k] = lage.r[k] * cu * cb;
        lage.Y[k] = lage.r[k] * su * cb;
        lage.Z[k] = lage.r[k] * sb;
    }
    // The unit vector along Jupiter's axis rides through the same rotations. ansehen uses it to
    // align the apparent Y with the projected pole.
    lage.X[4] = 0;
    lage.Y[4] = 0;
    lage.Z[4] = 1;
    return lage;
}

// Sines and cosines of the four rotation angles, computed once and reused for all five points.
struct Drehung {
    double cI, sI, cPhi, sPhi, ci, si, cO, sO;
};

Drehung drehung(double I, double psi, double i, double knoten) {
    // The second rotation is by psi minus the orbit's node, and the fourth by the node itself.
    const double winkel[4] = {I * RAD_PRO_GRAD, (psi - knoten) * RAD_PRO_GRAD, i * RAD_PRO_GRAD, knoten * RAD_PRO_GRAD};
    double s[4], c[4];
    schnellSinCosFeld(winkel, 4, s, c);
    return Drehung{c[0], s[0], c[1], s[1], c[2], s[2], c[3], s[3]};
}

// Four rotations in fixed order: about X by I, about Z by psi - knoten, about X by i, about Z by
// knoten. Each keeps one coordinate unchanged. They do not commute, so the order cannot change.
void zurEkliptik(const Drehung& d, double X, double Y, double Z, double& A4, double& B4, double& C4) {
    const double A1 = X, B1 = Y * d.cI - Z * d.sI, C1 = Y * d.sI + Z * d.cI;
    const double A2 = A1 * d.cPhi - B1 * d.sPhi, B2 = A1 * d.sPhi + B1 * d.cPhi, C2 = C1;
    const double A3 = A2, B3 = B2 * d.ci - C2 * d.si, C3 = B2 * d.si + C2 * d.ci;
    A4 = A3 * d.cO - B3 * d.sO;
    B4 = A3 * d.sO + B3 * d.cO;
    C4 = C3;
}

// View of the five points from a direction (lambda0, beta0 in degrees, distance delta AU):
// rotations 5 and 6, then the true and apparent X, Y, Z.
struct Ansicht {
    double X[4], Y[4], Z[4], sX[4], sY[4], sZ[4];
};

// After the ecliptic rotations, rotation 5 by lambda0 and rotation 6 by beta0 make B6 the
// component along the line of sight toward Jupiter. A positive Z therefore means farther away than
// Jupiter.
Ansicht ansehen(const Lage& lage, const Drehung& d, double lambda0, double beta0, double delta) {
    double sl, cl, sb, cb;
    schnellSinCos(lambda0 * RAD_PRO_GRAD, sl, cl);
    schnellSinCos(beta0 * RAD_PRO_GRAD, sb, cb);
    double A6[5], B6[5], C6[5];
    for (int k = 0; k < 5; ++k) {
        double A4, B4, C4;
        zurEkliptik(d, lage.X[k], lage.Y[k], lage.Z[k], A4, B4, C4);
        const double A5 = A4 * sl - B4 * cl, B5 = A4 * cl + B4 * sl, C5 = C4;
        A6[k] = A5;
        B6[k] = C5 * sb + B5 * cb;
        C6[k] = C5 * cb - B5 * sb;
    }
    // With D = atan2(A6, C6) of the pole, the rotated pole gets X = (A6*C6 - C6*A6)/h = 0 and Y =
    // h > 0. The pole projects onto +Y.
    const double D = std::atan2(A6[4], C6[4]);
    const double cD = std::cos(D), sD = std::sin(D);
    Ansicht a;
    for (int k = 0; k < 4; ++k) {
        a.X[k] = A6[k] * cD - C6[k] * sD;
        a.Y[k] = A6[k] * sD + C6[k] * cD;
        a.Z[k] = B6[k];
        const double q = a.X[k] / lage.r[k];
        // fmax keeps the root real when rounding makes |q| slightly exceed 1.
        double x = a.X[k] + std::fabs(a.Z[k]) / K_LICHTZEIT[k] * std::sqrt(std::fmax(0.0, 1.0 - q * q));
        // Z = 0 gives W = 1. Satellites beyond Jupiter (Z > 0) get W < 1 and appear closer to the
        // centre.
        const double W = delta / (delta + a.Z[k] / 2095.0);
        a.sX[k] = x * W;
        a.sY[k] = a.Y[k] * W;
        a.sZ[k] = a.Z[k];
    }
    return a;
}

// y is stretched before the unit-circle test, so the disc is an ellipse narrower in Y. The point
// (0.95, 0) lies inside (0.9025 < 1), while (0, 0.95) gives 1.036 and lies outside.
bool vorDerScheibe(double x, double y) {
    const double y1 = 1.071374 * y;
    return x * x + y1 * y1 < 1.0;
}

// Jupiter seen from a point at (R, O, beta) of the Sun's coordinates (R = 0: from the Sun),
// with the light-time iteration; returns tau and sets lambda0, beta0, delta.
double jupiterSehen(double jd, double R, double O, double beta, double& lambda0, double& beta0, double& delta) {
    // The observer sits opposite the Sun's coordinates, so Jupiter's heliocentric vector plus the
    // Sun's vector gives Jupiter as seen from the observer.
    const double cO = std::cos(O * RAD_PRO_GRAD), sO = std::sin(O * RAD_PRO_GRAD);
    const double sBeta = std::sin(beta * RAD_PRO_GRAD);
    // Starts from a guess of 5 AU and re-evaluates Jupiter at jd - tau until tau changes by at
    // most 2e-6 days.
    delta = 5.0;
    double tau = LICHTZEIT_PRO_AE * delta;
    double x = 0, y = 0, z = 0;
    // At most 20 passes. If tau has not settled by then, the last position and tau are returned
    // anyway.
    for (int pass = 0; pass < 20; ++pass) {
        const Kugel j = planetOrt(Planet::Jupiter, jd - tau);
        double sl, cl, sb, cb;
        schnellSinCos(j.laenge * RAD_PRO_GRAD, sl, cl);
        schnellSinCos(j.breite * RAD_PRO_GRAD, sb, cb);
        x = j.radius * cb * cl + R * cO;
        y = j.radius * cb * sl + R * sO;
        z = j.radius * sb + R * sBeta;
        delta = std::sqrt(x * x + y * y + z * z);
        const double neu = LICHTZEIT_PRO_AE * delta;
        // Tested before tau is overwritten, so the returned tau belongs to the final distance.
        const bool fertig = std::fabs(neu - tau) <= 2e-6;
        tau = neu;
        if (fertig) break;
    }
    // atan2 gives -180..180. galileischeMonde reduces lambda0 afterwards.
    lambda0 = std::atan2(y, x) * GRAD_PRO_RAD;
    beta0 = std::atan(z / std::sqrt(x * x + y * y)) * GRAD_PRO_RAD;
    return tau;
}

}  // namespace

void jupiterAequatorZurEkliptik(double X, double Y, double Z, double I, double psi, double i, double knoten, double& x,
                                double& y, double& z) {
    zurEkliptik(drehung(I, psi, i, knoten), X, Y, Z, x, y, z);
}

GalileiErgebnis galileischeMonde(double jd, GalileiOptionen optionen) {
    return galileischeMonde(TDTage::ausJD(jd), optionen);
}

GalileiErgebnis galileischeMonde(TDTage zeit, GalileiOptionen optionen) {
    // The theory's own epoch, JD 2443000.5, as days from J2000 (exact).
    constexpr double EPOCHE = J2000 - 2443000.5;
    const double jd = zeit.jd();  // for the slow parts
    GalileiErgebnis e{};
    // Without either option, Jupiter's direction is never computed, and lambda0, beta0, delta and
    // tau stay zero from e{}.
    const bool sehen = optionen.lichtzeit || optionen.erdansicht;
    if (sehen) {
        const Kugel sonne = sonneGeometrisch(jd);
        e.tau = jupiterSehen(jd, sonne.radius, sonne.laenge, sonne.breite, e.lambda0, e.beta0, e.delta);
        e.lambda0 = reduziere360(e.lambda0);
    }
    // Without light time the satellites are evaluated at jd itself, though tau is still reported
    // if the Earth view computed it.
    const double tLicht = optionen.lichtzeit ? e.tau : 0.0;
    // zeit.tage + EPOCHE counts days from the theory epoch. With tage = 0 (J2000, JD 2451545.0)
    // and no light time, t = 8544.5.
    const Lage lage = lageBerechnen(zeit.tage + EPOCHE - tLicht, jd);

    // Julian centuries from JD 2415020.5, used only for the inclination I.
    const double T = (jd - 2415020.5) / 36525.0;
    e.I = 3.120262 + 0.0006 * T;
    // With nurOrte the longitudes and psi stay unreduced. Sines and cosines are the same either
    // way.
    const auto grad = [&optionen](double w) { return optionen.nurOrte ? w : reduziere360(w); };
    e.psi = grad(lage.psi);
    const MittlereElemente jupiter = mittlereElementeDatum(Planet::Jupiter, jd);
    e.i = jupiter.i;
    e.knoten = jupiter.knoten;
    // The unreduced lage.psi is passed on; the rotation only uses its sine and cosine.
    const Drehung d = drehung(e.I, lage.psi, e.i, e.knoten);

    for (int k = 0; k < 4; ++k) {
        GalileiMond& m = e.mond[k];
        m.mittlereLaenge = grad(lage.l[k]);
        m.wahreLaenge = grad(lage.L[k]);
        m.tropischeLaenge = grad(lage.L[k] + lage.P);
        m.breite = lage.B[k];
        m.radius = lage.r[k];
        m.aequatorX = lage.X[k];
        m.aequatorY = lage.Y[k];
        m.aequatorZ = lage.Z[k];
        // Ecliptic coordinates in Jupiter radii, then scaled to metres by the result's radius.
        zurEkliptik(d, lage.X[k], lage.Y[k], lage.Z[k], m.ekliptikX, m.ekliptikY, m.ekliptikZ);
        m.x = JUPITERRADIUS_ERGEBNIS * m.ekliptikX;
        m.y = JUPITERRADIUS_ERGEBNIS * m.ekliptikY;
        m.z = JUPITERRADIUS_ERGEBNIS * m.ekliptikZ;
    }
    // Without the Earth view, X..scheinbarZ and the four flags keep their zero and false values
    // from e{}.
    if (!optionen.erdansicht) return e;

    const Ansicht erde = ansehen(lage, d, e.lambda0, e.beta0, e.delta);
    // Shadows: the same seen from the Sun, with Jupiter's light time from the Sun.
    double lS, bS, dS;
    // R = 0 places the observer at the Sun, giving Jupiter's heliocentric direction and the light
    // time from the Sun.
    const double tauS = jupiterSehen(jd, 0, 0, 0, lS, bS, dS);
    const Lage lageS = lageBerechnen(zeit.tage + EPOCHE - tauS, jd);
    // A fresh rotation is needed, since lageS.psi belongs to the Sun's light-time instant.
    const Ansicht sonne = ansehen(lageS, drehung(e.I, lageS.psi, e.i, e.knoten), lS, bS, dS);
    for (int k = 0; k < 4; ++k) {
        GalileiMond& m = e.mond[k];
        m.X = erde.X[k];
        m.Y = erde.Y[k];
        m.Z = erde.Z[k];
        m.scheinbarX = erde.sX[k];
        m.scheinbarY = erde.sY[k];
        m.scheinbarZ = erde.sZ[k];
        // In front of the disc (Z < 0) is a transit and behind it is an occultation. Seen from the
        // Sun, in front means the shadow falls on the disc, and behind means the satellite is
        // eclipsed.
        const bool vorErde = vorDerScheibe(erde.sX[k], erde.sY[k]);
        m.durchgang = vorErde && erde.sZ[k] < 0;
        m.bedeckung = vorErde && erde.sZ[k] > 0;
        const bool vorSonne = vorDerScheibe(sonne.sX[k], sonne.sY[k]);
        m.schattenDurchgang = vorSonne && sonne.sZ[k] < 0;
        m.verfinsterung = vorSonne && sonne.sZ[k] > 0;
    }
    return e;
}

}  // namespace umw
