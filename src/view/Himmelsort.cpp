/*
 * Turns a mouse position into a sky direction and a status-bar text. himmelsOrtUnterMaus searches
 * by projecting candidate directions through the view's camera, so it needs no inverse projection.
 * himmelsOrtText converts the result to right ascension and declination, using the observation
 * chain when it is active. When horizontRahmen can build a south, east and zenith frame, it also
 * adds azimuth and altitude.
 */
#include "view/Himmelsort.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "model/Konstanten.h"

namespace umw {

namespace {

constexpr double WEIT = 1e300;  // a direction projected as a point this far away

// Placing the point 1e300 along the direction makes the camera position negligible, so only the
// direction decides the pixel.
Bildpunkt projiziert(const Kamera& k, const vektor& d) {
    return k.projizieren(d.x * WEIT, d.y * WEIT, d.z * WEIT);
}

double abstand(Bildpunkt a, double x, double y) {
    return std::hypot(a.x - x, a.y - y);
}

// d turned by (a, b) about the axes a camera looking along d would have.
vektor gedreht(Kamera& sonde, const vektor& d, double a, double b) {
    sonde.sichtSetzen(d);
    sonde.drehen(a, b);
    return sonde.sicht;
}

// Degrees and minutes of an angle, with the sign kept also below one degree.
std::string gradMinuten(double winkel, const char* zeichen, const char* minuten) {
    const double betragWinkel = std::fabs(winkel);
    int grad = static_cast<int>(betragWinkel);
    int min = static_cast<int>((betragWinkel - grad) * 60);
    if (min >= 60) {
        min -= 60;
        ++grad;
    }
    char zahl[16];
    // The sign is written separately because grad comes from the magnitude: -0.5 gives grad 0 and
    // min 30, and so the text "  -0° 30'".
    std::snprintf(zahl, sizeof zahl, "%s%d", winkel < 0 ? "-" : "", grad);
    char text[48];
    std::snprintf(text, sizeof text, "%4s%s%3i%s", zahl, zeichen, min, minuten);
    return text;
}

}  // namespace

HimmelsOrt himmelsOrtUnterMaus(const Kamera& k, int mx, int my) {
    Kamera sonde = k;
    sonde.uebergangLaeuft = false;
    vektor d = k.sicht;
    std::array<double, 12> schritt;
    schritt.fill(0.01);
    HimmelsOrt ort;
    for (int iteration = 0; iteration < 50; ++iteration) {
        const Bildpunkt b = projiziert(k, d);
        const double l = abstand(b, mx, my);
        // Projections are whole pixels, so an exact hit can be reached; only that counts as found.
        if (l == 0) {
            ort.gefunden = true;
            break;
        }
        int beste = 0;
        double besterAbstand = 0;
        for (int j = 0; j < 12; ++j) {
            const double w = j * 30 * RAD_PRO_GRAD;
            const Bildpunkt bj = projiziert(k, gedreht(sonde, d, std::cos(w) * schritt[j], std::sin(w) * schritt[j]));
            const double zumZiel = abstand(bj, mx, my);
            // Each probe's step is rescaled so that its screen move tends toward 50 pixels: a
            // probe that moved 9 pixels gets 50 / 10 = 5 times its step.
            schritt[j] *= 50 / (1 + abstand(bj, b.x, b.y));
            if (j == 0 || zumZiel < besterAbstand) {
                besterAbstand = zumZiel;
                beste = j;
            }
        }
        const double w = beste * 30 * RAD_PRO_GRAD;
        // The chosen step scales with the remaining distance l, so each round covers roughly half
        // of it and the search slows near the point.
        const double s = schritt[beste] * l / 100;
        d = gedreht(sonde, d, std::cos(w) * s, std::sin(w) * s);
    }
    if (!ort.gefunden) return ort;
    ort.richtung = d;
    ort.laenge = std::atan2(d.y, d.x) * GRAD_PRO_RAD;
    ort.breite = std::atan2(d.z, std::hypot(d.x, d.y)) * GRAD_PRO_RAD;
    return ort;
}

bool horizontRahmen(const CumlaufrechenwerkView& v, vektor& sued, vektor& ost, vektor& zenit) {
    if (!v.horizontAktiv) return false;
    // The local vertical (on the Earth the ellipsoid's normal, not the line to the centre).
    vektor z = v.kette.aktiv ? v.kette.zenit : v.beobachterVersatz;
    if (betrag(z) == 0) return false;
    normieren(z);
    const vektor& p = v.pol;
    const double pz = -skalarprodukt(p, z);
    // South is the anti-pole minus its component along the zenith. At a pole these two are
    // parallel, the remainder vanishes and no frame exists.
    vektor s{-p.x - pz * z.x, -p.y - pz * z.y, -p.z - pz * z.z};
    if (betrag(s) == 0) return false;
    normieren(s);
    kreuzprodukt(z, s, ost);
    sued = s;
    zenit = z;
    return true;
}

std::string himmelsOrtText(const CumlaufrechenwerkView& v, int mx, int my) {
    HimmelsOrt o = himmelsOrtUnterMaus(v.kamera, mx, my);
    // Right ascension and declination of the geometric J2000 direction, as the catalogues give
    // them; azimuth and altitude as seen (apparent, refraction included).
    const vektor gesehen = o.richtung;
    if (o.gefunden && v.kette.aktiv) {
        vektor einheit = gesehen;
        normieren(einheit);
        const vektor d = v.kette.geometrisch(einheit);
        o.laenge = std::atan2(d.y, d.x) * GRAD_PRO_RAD;
        o.breite = std::atan2(d.z, std::hypot(d.x, d.y)) * GRAD_PRO_RAD;
    }
    // fmod keeps the sign, so a negative value is moved into 0 to 24 h: -30° gives -2 h, then 22
    // h.
    double stunden = std::fmod(o.laenge / 15, 24.0);
    if (stunden < 0) stunden += 24;
    int h = static_cast<int>(stunden);
    int m = static_cast<int>((stunden - h) * 60);
    if (m >= 60) {
        m -= 60;
        h = (h + 1) % 24;
    }
    char lg[32];
    std::snprintf(lg, sizeof lg, "Lg%4ih%3im", h, m);
    std::string text = std::string(lg) + "  Br" + gradMinuten(o.breite, "°", "'");
    vektor s, e, z;
    if (o.gefunden && horizontRahmen(v, s, e, z)) {
        const vektor& d = gesehen;
        const double ds = skalarprodukt(d, s);
        const double de = skalarprodukt(d, e);
        const double dz = skalarprodukt(d, z);
        // For example, due west (de = -1, ds = 0) gives 90°.
        double azimut = std::atan2(-de, ds) * GRAD_PRO_RAD;  // from south over west
        if (azimut < 0) azimut += 360;
        const double hoehe = std::atan2(dz, std::hypot(ds, de)) * GRAD_PRO_RAD;
        text += "  Az" + gradMinuten(azimut, "°", "'") + "  Hö" + gradMinuten(hoehe, "°", "'");
    }
    return text;
}

}  // namespace umw
