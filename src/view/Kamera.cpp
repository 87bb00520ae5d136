#include "view/Kamera.h"

#include <cmath>

#include "model/Konstanten.h"

namespace umw {

namespace {

constexpr double PARALLEL = 1e-12;  // |a x b| / (|a| |b|) below this: no axis can be derived

vektor kreuz(const vektor& a, const vektor& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double punkt(const vektor& a, const vektor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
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
    const double c = punkt(a, b) / la / lb;
    if (c >= -1.0 && c <= 1.0) return std::acos(c);
    return 0.0;
}

// One visibility test: the ratio |c| / cz against tan(aperture / 2).
bool innerhalb(double tangente, double verhaeltnis) {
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
    ah = std::atan2(c.x, c.z);
    av = std::atan2(c.y, c.z);
}

Bildpunkt Kamera::projizieren(double x, double y, double z) const {
    double ah, av;
    punktWinkel(x, y, z, ah, av);
    const double bx = breite * (vorzeichenH * ah / oeffnungH + 0.5);
    const double by = hoehe * (vorzeichenV * av / oeffnungV + 0.5);
    if (std::fabs(bx) < 32700 && std::fabs(by) < 32700) {
        return {static_cast<int>(xVersatz + bx), static_cast<int>(by)};
    }
    return {BILD_AUSSERHALB, BILD_AUSSERHALB};
}

bool Kamera::projizierenFallsSichtbar(double x, double y, double z, Bildpunkt& b) const {
    const vektor c = kameraKoordinaten(x, y, z);
    // A point behind the camera gives negative ratios and passes; its angles put it off the picture.
    if (!innerhalb(tanHalbH, std::fabs(c.x) / c.z) || !innerhalb(tanHalbV, std::fabs(c.y) / c.z)) return false;
    const double bx = breite * (vorzeichenH * std::atan2(c.x, c.z) / oeffnungH + 0.5);
    const double by = hoehe * (vorzeichenV * std::atan2(c.y, c.z) / oeffnungV + 0.5);
    if (std::fabs(bx) < 32700 && std::fabs(by) < 32700) {
        b = {static_cast<int>(xVersatz + bx), static_cast<int>(by)};
    } else {
        b = {BILD_AUSSERHALB, BILD_AUSSERHALB};
    }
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
        if (punkt(s, t) > 0) return a;
        // Opposite directions: any great circle will do.
        achse = kreuz(a, std::fabs(a.x) < 0.9 ? vektor{1, 0, 0} : vektor{0, 1, 0});
    }
    const vektor zuT = einheit(kreuz(achse, a));
    return plus(mal(a, std::cos(w)), mal(zuT, std::sin(w)));
}

}  // namespace umw
