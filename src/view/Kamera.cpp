#include "view/Kamera.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "model/Konstanten.h"
#include "view/KameraFeld.h"

namespace umw {

namespace {

constexpr double PARALLEL = 1e-12;  // |a x b| / (|a| |b|) below this: no axis can be derived

vektor kreuz(const vektor& a, const vektor& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

vektor einheit(vektor v) {
    normieren(v);
    return v;
}

vektor mal(const vektor& v, double f) {
    return {v.x * f, v.y * f, v.z * f};
}

vektor plus(const vektor& a, const vektor& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// At f = 1 exactly the end, so a finished transition rests on its target.
double zwischen(double a, double b, double f) {
    return f >= 1 ? b : a + (b - a) * f;
}

vektor zwischen(const vektor& a, const vektor& b, double f) {
    return {zwischen(a.x, b.x, f), zwischen(a.y, b.y, f), zwischen(a.z, b.z, f)};
}

bool parallel(const vektor& a, const vektor& b) {
    const double la = betrag(a), lb = betrag(b);
    return la == 0 || lb == 0 || betrag(kreuz(a, b)) <= PARALLEL * la * lb;
}

// Angle between two directions in radians; pi when either is zero.
double winkelRad(const vektor& a, const vektor& b) {
    const double la = betrag(a), lb = betrag(b);
    if (la * lb == 0) return PI;
    const double c = skalarprodukt(a, b) / la / lb;
    if (c >= -1.0 && c <= 1.0) return std::acos(c);
    return 0.0;
}

// Both angles of a point in front of the camera at once: atan of the ratios (qx, qy), as a pair
// of lanes. A polynomial in x^2 (Chebyshev fit on [0, 1], relative error below 3e-9, so a point
// keeps its pixel even in a telescope view of a few thousandths of a radian), and
// atan(q) = +-pi/2 - atan(1/q) beyond 1. Several times faster than two calls of the library's
// atan2, and a frame projects tens of thousands of points.
using Paar = double __attribute__((vector_size(16)));
using PaarMaske = long long __attribute__((vector_size(16)));

// The lane helpers are always inlined, so the ABI of 32-byte vectors never meets a call (the
// warning about it comes at the end of the file, so it stays off to there).
#pragma GCC diagnostic ignored "-Wpsabi"

template <class V, class M>
[[gnu::always_inline]] inline V waehlen(M m, V ja, V nein) {
    return reinterpret_cast<V>((m & reinterpret_cast<M>(ja)) | (~m & reinterpret_cast<M>(nein)));
}

// Lane by lane, for pairs here and for longer vectors where the processor has them.
template <class V>
[[gnu::always_inline]] inline V atanLanes(V q) {
    constexpr double K[] = {0.9999999971605442,   -0.3333327629196898,  0.1999807528082414,   -0.14260016079705623,
                            0.10932341485896302,  -0.0834972492450106,  0.05708955518698531,  -0.03035186404340493,
                            0.010487648853086284, -0.0017011699732393027};
    const V eins = V{} + 1.0;
    const auto negativ = q < 0.0;
    const V betrag = waehlen(negativ, -q, q);
    const auto gross = betrag > eins;
    const V x = waehlen(gross, eins / q, q);
    // Estrin's scheme: short dependency chains instead of ten steps one after the other.
    const V t = x * x, t2 = t * t, t4 = t2 * t2;
    const V b0 = (K[0] + K[1] * t) + (K[2] + K[3] * t) * t2;
    const V b1 = (K[4] + K[5] * t) + (K[6] + K[7] * t) * t2;
    const V b2 = K[8] + K[9] * t;
    const V r = x * ((b0 + b1 * t4) + b2 * (t4 * t4));
    const V viertel = V{} + PI / 2;
    return waehlen(gross, waehlen(negativ, -viertel, viertel) - r, r);
}

[[gnu::always_inline]] inline Paar atanPaar(Paar q) {
    return atanLanes(q);
}

// atan2(cx, cz) and atan2(cy, cz) from the ratios q = c / cz: behind the camera half a turn on.
[[gnu::always_inline]] inline Paar winkelPaar(const vektor& c, double qx, double qy) {
    Paar w = atanPaar(Paar{qx, qy});
    const double halb = c.z < 0 ? PI : 0.0;
    w[0] += std::copysign(halb, c.x);
    w[1] += std::copysign(halb, c.y);
    return w;
}

// One visibility test: the ratio |c| / cz against tan(aperture / 2).
[[gnu::always_inline]] inline bool innerhalb(double tangente, double verhaeltnis) {
    if (tangente > verhaeltnis) return true;
    // Apertures beyond 180 degrees see the whole front half, the point straight ahead included.
    return tangente <= 0 && verhaeltnis >= 0;
}

}  // namespace

void Kamera::tangentenSetzen() {
    tanHalbH = std::tan(oeffnungH / 2);
    tanHalbV = std::tan(oeffnungV / 2);
}

void Kamera::positionSetzen(double x, double y, double z) {
    if (uebergangLaeuft) {
        zielPosition = {x, y, z};
        uebergangRechnen();
    } else {
        position = {x, y, z};
    }
}

void Kamera::sichtSetzen(double x, double y, double z) {
    vektor v{x, y, z};
    if (!(betrag(v) > 0) || !std::isfinite(betrag(v))) return;  // no direction: keep the old one
    normieren(v);
    if (!untenAbgeleitet_) unten = {0, 1, 0};
    vektor r;
    if (v.x == 0 && v.y == 0) {
        r = {1, 0, 0};
    } else {
        r = parallel(unten, v) ? kreuz({0, 0, 1}, v) : kreuz(unten, v);
    }
    rechts = einheit(r);
    unten = einheit(kreuz(v, rechts));
    sicht = v;
    untenAbgeleitet_ = true;
}

void Kamera::sichtSanftSetzen(double x, double y, double z, bool untenDrehen) {
    if (!uebergangLaeuft) {
        sichtSetzen(x, y, z);
        return;
    }
    vektor v{x, y, z};
    if (!(betrag(v) > 0) || !std::isfinite(betrag(v))) return;
    zielSicht = einheit(v);
    zielUnten = unten;
    uebergangDrehtUnten = untenDrehen;
    uebergangRechnen();
}

void Kamera::sichtUndUntenSanftSetzen(const vektor& v, const vektor& u) {
    if (!uebergangLaeuft) {
        sichtSetzen(v);
        untenSetzen(u);
        return;
    }
    if (!(betrag(v) > 0) || !std::isfinite(betrag(v))) return;
    zielSicht = einheit(v);
    zielUnten = einheit(u);
    uebergangDrehtUnten = true;
    uebergangRechnen();
}

void Kamera::untenSetzen(double x, double y, double z) {
    const vektor u{x, y, z};
    if (parallel(u, sicht) || !std::isfinite(betrag(u))) return;
    rechts = einheit(kreuz(u, sicht));
    unten = einheit(kreuz(sicht, rechts));
    untenAbgeleitet_ = true;
}

void Kamera::rechtsSetzen(double x, double y, double z) {
    const vektor r{x, y, z};
    if (parallel(r, sicht) || !std::isfinite(betrag(r))) return;
    unten = einheit(kreuz(sicht, r));
    rechts = einheit(kreuz(unten, sicht));
    untenAbgeleitet_ = true;
}

void Kamera::oeffnungSetzen(double h, double v) {
    if (h != 0) oeffnungH = h;
    if (v != 0) oeffnungV = v;
    tangentenSetzen();
}

void Kamera::oeffnungSanftSetzen(double h, double v) {
    if (!uebergangLaeuft) {
        oeffnungSetzen(h, v);
        return;
    }
    if (h != 0) zielOeffnungH = h;
    if (v != 0) zielOeffnungV = v;
    uebergangRechnen();
}

void Kamera::oeffnungSkalieren(double fh, double fv) {
    oeffnungH *= fh;
    oeffnungV *= fv;
    tangentenSetzen();
}

void Kamera::groesseSetzen(int w, int h) {
    breite = w;
    hoehe = h;
}

void Kamera::vorzeichenSetzen(bool gespiegelt, bool kopfstehend) {
    vorzeichenH = gespiegelt ? -1 : 1;
    vorzeichenV = kopfstehend ? -1 : 1;
}

void Kamera::verschieben(double dx, double dy, double dz) {
    position.x += dx;
    position.y += dy;
    position.z += dz;
}

void Kamera::drehen(double a, double b) {
    const double bv = vorzeichenV * b;
    const double cb = std::cos(bv), sb = std::sin(bv);
    const vektor u = plus(mal(unten, cb), mal(sicht, sb));
    const vektor s = plus(mal(unten, -sb), mal(sicht, cb));
    unten = u;
    sicht = s;
    const double ah = vorzeichenH * a;
    const double ca = std::cos(ah), sa = std::sin(ah);
    const vektor r = plus(mal(rechts, ca), mal(sicht, -sa));
    const vektor s2 = plus(mal(rechts, sa), mal(sicht, ca));
    rechts = r;
    sicht = s2;
}

void Kamera::rollen(double w) {
    const double c = std::cos(w), s = std::sin(w);
    const vektor r = plus(mal(rechts, c), mal(unten, s));
    const vektor u = plus(mal(rechts, -s), mal(unten, c));
    rechts = r;
    unten = u;
}

vektor Kamera::umkreisen(double a, double b) const {
    const double r = betrag(position);
    Kamera k;
    k.sichtSetzen(position);
    k.position = {0, 0, 0};
    k.rechtsSetzen(rechts);
    k.drehen(a, b);
    return mal(k.sicht, r);
}

vektor Kamera::richtungBeiBildwinkeln(double a, double b) const {
    return plus(plus(mal(rechts, std::tan(a)), mal(unten, std::tan(b))), sicht);
}

void Kamera::punktWinkel(double x, double y, double z, double& ah, double& av) const {
    const vektor c = kameraKoordinaten(x, y, z);
    const double kehr = 1 / c.z;
    const Paar w = winkelPaar(c, c.x * kehr, c.y * kehr);
    ah = w[0];
    av = w[1];
}

[[gnu::always_inline]] inline void Kamera::skalaPruefen() const {
    // Pixels per radian, kept for the last size, sign and aperture seen: the fields are public.
    if (skala_.breite != breite || skala_.hoehe != hoehe || skala_.vh != vorzeichenH || skala_.vv != vorzeichenV ||
        skala_.oh != oeffnungH || skala_.ov != oeffnungV) {
        skala_ = {breite, hoehe, vorzeichenH, vorzeichenV, oeffnungH, oeffnungV, breite * vorzeichenH / oeffnungH,
                  hoehe * vorzeichenV / oeffnungV};
    }
}

[[gnu::always_inline]] inline Bildpunkt Kamera::bildpunkt(double ah, double av) const {
    const double bx = skala_.fx * ah + 0.5 * breite;
    const double by = skala_.fy * av + 0.5 * hoehe;
    if (std::fabs(bx) < 32700 && std::fabs(by) < 32700) {
        // Rounded down, not toward zero, and the whole pixels of the offset added afterwards: a
        // point then moves by exactly the offset, so the second stereo eye can take the first
        // eye's points shifted.
        auto ganz = [](double v) {
            const int i = static_cast<int>(v);
            return i - (v < i);
        };
        return {ganz(bx) + xVersatz, ganz(by)};
    }
    return {BILD_AUSSERHALB, BILD_AUSSERHALB};
}

Bildpunkt Kamera::projizieren(double x, double y, double z) const {
    skalaPruefen();
    double ah, av;
    punktWinkel(x, y, z, ah, av);
    return bildpunkt(ah, av);
}

bool Kamera::projizierenFallsSichtbar(double x, double y, double z, Bildpunkt& b) const {
    skalaPruefen();
    const vektor c = kameraKoordinaten(x, y, z);
    const double kehr = 1 / c.z;
    const double qx = c.x * kehr, qy = c.y * kehr;
    // |c| / cz: a point behind the camera gives negative ratios and passes; its angles put it off
    // the picture.
    if (!innerhalb(tanHalbH, std::copysign(std::fabs(qx), c.z)) ||
        !innerhalb(tanHalbV, std::copysign(std::fabs(qy), c.z)))
        return false;
    const Paar w = winkelPaar(c, qx, qy);
    b = bildpunkt(w[0], w[1]);
    return true;
}

void Kamera::poseSichern() {
    gesichertePosition = position;
    gesichertRechts = rechts;
    gesichertUnten = unten;
    gesichertSicht = sicht;
}

void Kamera::poseWiederherstellen() {
    position = gesichertePosition;
    rechts = gesichertRechts;
    unten = gesichertUnten;
    sicht = gesichertSicht;
}

void Kamera::uebergangStarten(int schritte, bool erlaubt, bool sofortRichten) {
    richtungSofort = sofortRichten;
    if (!erlaubt) {
        uebergangLaeuft = false;
        schritteUebrig = schritteGesamt = -1;
        return;
    }
    schritteUebrig = schritteGesamt = schritte < 0 ? 0 : schritte;
    uebergangLaeuft = true;
    uebergangDrehtUnten = false;
    startPosition = zielPosition = position;
    startSicht = zielSicht = sicht;
    startUnten = zielUnten = unten;
    startOeffnungH = zielOeffnungH = oeffnungH;
    startOeffnungV = zielOeffnungV = oeffnungV;
}

bool Kamera::uebergangTakt() {
    if (schritteUebrig > 0) --schritteUebrig;
    if (uebergangLaeuft) uebergangRechnen();
    return schritteUebrig > 0;
}

void Kamera::uebergangBeenden() {
    uebergangLaeuft = false;
    uebergangDrehtUnten = false;
    schritteUebrig = schritteGesamt = -1;
    startPosition = zielPosition = startSicht = zielSicht = startUnten = zielUnten = {0, 0, 0};
    startOeffnungH = zielOeffnungH = startOeffnungV = zielOeffnungV = 0;
}

double Kamera::sanftAnteil(double t) {
    return 0.5 + std::atan(2 * t - 1) / (2 * std::atan(1.0));
}

void Kamera::uebergangRechnen() {
    // A transition of no steps is at its end from the start.
    const double f =
        schritteGesamt > 0 ? sanftAnteil(double(schritteGesamt - schritteUebrig) / schritteGesamt) : 1.0;
    position = zwischen(startPosition, zielPosition, f);
    sichtSetzen(drehenZu(startSicht, zielSicht, f));
    if (uebergangDrehtUnten) untenSetzen(zwischen(startUnten, zielUnten, f));
    oeffnungH = zwischen(startOeffnungH, zielOeffnungH, f);
    oeffnungV = zwischen(startOeffnungV, zielOeffnungV, f);
    tangentenSetzen();
}

vektor Kamera::drehenZu(const vektor& s, const vektor& t, double f) {
    if (std::fabs(s.x - t.x) < 1e-10 && std::fabs(s.y - t.y) < 1e-10 && std::fabs(s.z - t.z) < 1e-10) return s;
    if (betrag(t) == 0) return s;
    if (betrag(s) == 0) return t;
    const vektor a = einheit(s);
    const double w = f * winkelRad(s, t);
    vektor achse = kreuz(s, t);
    if (betrag(achse) <= PARALLEL * betrag(s) * betrag(t)) {
        if (skalarprodukt(s, t) > 0) return a;
        // Opposite directions: any great circle will do.
        achse = kreuz(a, std::fabs(a.x) < 0.9 ? vektor{1, 0, 0} : vektor{0, 1, 0});
    }
    const vektor zuT = einheit(kreuz(achse, a));
    return plus(mal(a, std::cos(w)), mal(zuT, std::sin(w)));
}

namespace {

struct Lanes2 {
    using V = double __attribute__((vector_size(16)));
    using M = long long __attribute__((vector_size(16)));
    using G = int __attribute__((vector_size(8)));
    static constexpr int N = 2;
};
struct Lanes4 {
    using V = double __attribute__((vector_size(32)));
    using M = long long __attribute__((vector_size(32)));
    using G = int __attribute__((vector_size(16)));
    static constexpr int N = 4;
};

// The same operations in the same order as projizieren, lane by lane, so every point keeps its
// pixel; points from i on in steps of L::N, the rest is left to the caller.
template <class L>
[[gnu::always_inline]] inline std::size_t feldLanes(const Kamera& k, std::size_t n, const double* x, const double* y,
                                                    const double* z, Bildpunkt* aus) {
    using V = typename L::V;
    using M = typename L::M;
    using G = typename L::G;
    const V null = V{};
    const V px = null + k.position.x, py = null + k.position.y, pz = null + k.position.z;
    const V rx = null + k.rechts.x, ry = null + k.rechts.y, rz = null + k.rechts.z;
    const V ux = null + k.unten.x, uy = null + k.unten.y, uz = null + k.unten.z;
    const V sx = null + k.sicht.x, sy = null + k.sicht.y, sz = null + k.sicht.z;
    const V fx = null + k.breite * k.vorzeichenH / k.oeffnungH, fy = null + k.hoehe * k.vorzeichenV / k.oeffnungV;
    const V mx = null + 0.5 * k.breite, my = null + 0.5 * k.hoehe;
    const V eins = null + 1.0, halb = null + PI, grenze = null + 32700.0;
    const M vorzeichen = M{} + std::numeric_limits<long long>::min();
    std::size_t i = 0;
    for (; i + L::N <= n; i += L::N) {
        V dx, dy, dz;
        std::memcpy(&dx, x + i, sizeof dx);
        std::memcpy(&dy, y + i, sizeof dy);
        std::memcpy(&dz, z + i, sizeof dz);
        dx -= px;
        dy -= py;
        dz -= pz;
        const V cx = rx * dx + ry * dy + rz * dz;
        const V cy = ux * dx + uy * dy + uz * dz;
        const V cz = sx * dx + sy * dy + sz * dz;
        const V kehr = eins / cz;
        // copysign(pi or 0, c) behind the camera
        const M h = reinterpret_cast<M>(waehlen(cz < null, halb, null));
        const V ah = atanLanes(cx * kehr) + reinterpret_cast<V>(h | (reinterpret_cast<M>(cx) & vorzeichen));
        const V av = atanLanes(cy * kehr) + reinterpret_cast<V>(h | (reinterpret_cast<M>(cy) & vorzeichen));
        const V bx = fx * ah + mx, by = fy * av + my;
        const M innen = (reinterpret_cast<V>(reinterpret_cast<M>(bx) & ~vorzeichen) < grenze) &
                        (reinterpret_cast<V>(reinterpret_cast<M>(by) & ~vorzeichen) < grenze);
        // floor inside the clamp: truncated, and one less where that went up.
        const V bxi = waehlen(innen, bx, null), byi = waehlen(innen, by, null);
        const G tx = __builtin_convertvector(bxi, G), ty = __builtin_convertvector(byi, G);
        const G gx = tx + __builtin_convertvector(bxi < __builtin_convertvector(tx, V), G) + k.xVersatz;
        const G gy = ty + __builtin_convertvector(byi < __builtin_convertvector(ty, V), G);
        for (int j = 0; j < L::N; ++j)
            aus[i + j] = innen[j] ? Bildpunkt{gx[j], gy[j]} : Bildpunkt{BILD_AUSSERHALB, BILD_AUSSERHALB};
    }
    return i;
}

__attribute__((target("avx2"))) std::size_t feldAvx2(const Kamera& k, std::size_t n, const double* x,
                                                     const double* y, const double* z, Bildpunkt* aus) {
    return feldLanes<Lanes4>(k, n, x, y, z, aus);
}

}  // namespace

void feldProjizieren(const Kamera& k, std::size_t n, const double* x, const double* y, const double* z,
                     Bildpunkt* aus) {
    // Four lanes where the processor has them (the operations and so the pixels are the same).
    static const bool vier = __builtin_cpu_supports("avx2");
    std::size_t i = vier ? feldAvx2(k, n, x, y, z, aus) : 0;
    i += feldLanes<Lanes2>(k, n - i, x + i, y + i, z + i, aus + i);
    for (; i < n; ++i) aus[i] = k.projizieren(x[i], y[i], z[i]);
}

}  // namespace umw
