/*
 * Draws a longitude/latitude grid as points on a sphere of radius KUGEL_RADIUS around the camera's
 * origin, so its lines behave as pure directions. konfigurieren sets the camera, steps, label
 * spacing and pens, and the two name setters set the label texts. zeichnen asks fenster for the
 * steps and the loop window, then walks each cell: it draws a parallel piece and a meridian piece
 * as cubic Bézier curves through projected points, plus their labels. In a stereo frame the first
 * eye records the points and the second replays them in exactly the same call order, so both eyes
 * must run the same loops.
 */
#include "render/Koordinatensystem.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "astro/Textformat.h"
#include "astro/Zeittexte.h"
#include "model/Konstanten.h"

namespace umw {

namespace {

// n divisions of 180 degrees, e.g. n=12 gives 15-degree steps; n=0 falls back to 1 degree.
double schritt(int n) {
    return n == 0 ? 1.0 : 180.0 / n;
}

// Grid values come from repeated addition, so comparisons need a tolerance.
bool gleich(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

}  // namespace

void Koordinatensystem::konfigurieren(const Kamera& kamera, int n, int m, int meridianBeschriftung,
                                      int parallelBeschriftung, bool beschriftet, QPen gitter, QPen bezug,
                                      QColor text, bool verfeinern, bool sexagesimal) {
    kamera_ = kamera;
    dLaenge_ = schritt(n);
    dBreite_ = schritt(m);
    // At least 1, because these values are divisors in fmod when labelling.
    meridianAbstand_ = std::max(1, meridianBeschriftung);
    parallelAbstand_ = std::max(1, parallelBeschriftung);
    beschriftet_ = beschriftet;
    gitter_ = gitter;
    bezug_ = bezug;
    text_ = text;
    verfeinern_ = verfeinern;
    sexagesimal_ = sexagesimal;
}

void Koordinatensystem::namenSetzen(bool rueckwaerts, const std::array<std::string, 6>& namen, int bezierStuecke) {
    rueckwaerts_ = rueckwaerts;
    namen_ = namen;
    stuecke_ = std::max(1, bezierStuecke);
}

void Koordinatensystem::koordinatenNamenSetzen(const std::string& laenge, const std::string& breite) {
    laengeName_ = laenge;
    breiteName_ = breite;
}

void Koordinatensystem::gitterPunkt(double laenge, double breite, double& X, double& Y) const {
    const double l = laenge * RAD_PRO_GRAD, b = breite * RAD_PRO_GRAD;
    // The latitude is measured from the x-y plane and the longitude from the x axis.
    const vektor p{KUGEL_RADIUS * std::cos(b) * std::cos(l), KUGEL_RADIUS * std::cos(b) * std::sin(l),
                   KUGEL_RADIUS * std::sin(b)};
    bildpunktGenau(kamera_, p, X, Y);
}

Bildpunkt Koordinatensystem::gitterBildpunkt(double laenge, double breite) const {
    const double l = laenge * RAD_PRO_GRAD, b = breite * RAD_PRO_GRAD;
    return kamera_.projizieren(
        {KUGEL_RADIUS * std::cos(b) * std::cos(l), KUGEL_RADIUS * std::cos(b) * std::sin(l), KUGEL_RADIUS * std::sin(b)});
}

Koordinatensystem::Fenster Koordinatensystem::fenster() const {
    Fenster f{dLaenge_, dBreite_, 0, 360, -90, 90};
    const vektor& v = kamera_.sicht;
    // Longitude of the view direction, brought into [0, 360).
    double lc = std::atan2(v.y, v.x) * GRAD_PRO_RAD;
    if (lc < 0) lc += 360;
    if (lc >= 360) lc -= 360;
    const double bc = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) * GRAD_PRO_RAD;
    const double ah = kamera_.oeffnungH * GRAD_PRO_RAD;
    // Without refinement, or at an aperture of 24 degrees or more, the whole sphere is walked at
    // the configured steps.
    if (!(verfeinern_ && ah < 24)) return f;

    // Halve the steps until neighbouring lines lie at most half the smaller side apart.
    const double m = std::min(kamera_.breite, kamera_.hoehe);
    auto abstand = [&](double l2, double b2) {
        double x1, y1, x2, y2;
        gitterPunkt(lc, bc, x1, y1);
        gitterPunkt(l2, b2, x2, y2);
        return std::hypot(x2 - x1, y2 - y1);
    };
    while (abstand(lc, bc + f.dBreite) > 0.5 * m && f.dBreite > 1e-13) f.dBreite /= 2;
    while (abstand(lc + f.dLaenge, bc) > 0.5 * m && f.dLaenge > 1e-13) f.dLaenge /= 2;

    // The longitude window is narrowed only for steps under 5 degrees, to three steps on either
    // side of the view cell. Example: lc=123.4 with a 2-degree step gives k=61 and the window 116
    // to 128.
    if (f.dLaenge < 5) {
        const double k = std::floor(lc / f.dLaenge);
        f.laengeVon = (k - 3) * f.dLaenge;
        f.laengeBis = (k + 3) * f.dLaenge;
    }
    // The latitude window is always narrowed here and is clamped to ±90.
    const double k = std::floor(bc / f.dBreite);
    f.breiteVon = std::max(-90.0, (k - 3) * f.dBreite);
    f.breiteBis = std::min(90.0, (k + 3) * f.dBreite);
    return f;
}

int Koordinatensystem::dezimalen() const {
    const double ah = kamera_.oeffnungH * GRAD_PRO_RAD;
    if (ah >= 16) return 0;
    // Example: 0.5 degrees gives log10(2)=0.3, truncated to 0, plus 1 = 1 decimal; 0.05 degrees
    // gives 2. Between 1 and 16 degrees the log is negative and truncates to 0, so the result is
    // 1.
    return static_cast<int>(std::log10(1 / ah)) + 1;
}

std::string Koordinatensystem::beschriftung(double laenge, double breite) const {
    double l = std::fmod(laenge, 360.0);
    if (l < 0) l += 360;
    // Reversed longitudes count the other way, e.g. 90 becomes 270, while 0 stays 0.
    if (rueckwaerts_ && !gleich(l, 0)) l = 360 - l;
    if (sexagesimal_)
        return laengeName_ + " " + stundenText(l, GENAUIGKEIT_OHNE_SEKUNDEN) + "\n" + breiteName_ + " " +
               gradText(breite, GENAUIGKEIT_OHNE_SEKUNDEN);
    const int d = std::clamp(dezimalen(), 0, 15);
    return laengeName_ + formatiert(" %-.*Lf°   ", d, static_cast<long double>(l)) + breiteName_ +
           formatiert(" %-.*f°   ", d, breite);
}

void Koordinatensystem::zeichnen(Leinwand& l, AugenOrte* orte) const {
    QPainter& p = l.maler();
    p.save();
    p.setPen(gitter_);
    p.setBrush(Qt::NoBrush);
    const Fenster f = fenster();
    const int k = stuecke_;
    // Seen from its origin, the grid differs between the stereo eyes by their pixel offset
    // alone: the second eye takes the first one's points.
    const bool nehmen = orte && orte->wiedergeben;
    // Recording happens only when orte is given and not replaying.
    AugenOrte* aufnehmen = orte && !orte->wiedergeben ? orte : nullptr;
    // Replay cursors into the recorded points, exact pairs and piece flags. They stay in step only
    // if pieces are requested in the recorded order.
    std::size_t gelesen = 0, genauGelesen = 0, wegeGelesen = 0;
    auto bildpunkt = [&](double lon, double lat) {
        if (nehmen) return orte->verschoben(orte->gitterPunkte[gelesen++]);
        const Bildpunkt b = gitterBildpunkt(lon, lat);
        if (aufnehmen) aufnehmen->gitterPunkte.push_back(b);
        return b;
    };
    auto aufBild = [&](const Bildpunkt& b) { return l.innen(b.x, b.y); };
    auto imStreifen = [&](const Bildpunkt& b) {
        // While recording, a piece is also kept if one end passes imStreifen and lies within the
        // picture's rows, so the other eye can draw pieces this eye skips.
        return aufnehmen && aufnehmen->imStreifen(b, l.breite()) && b.y >= 0 && b.y < l.hoehe();
    };
    // One piece of a grid line: k cubic segments through the 1 + 3k points ort(0) .. ort(3k).
    std::vector<QPointF> punkte(1 + 3 * k);
    // While recording, one flag is stored per piece, and the 3k+1 unshifted exact points are
    // stored only for kept pieces. Replay reads the flag and, when it is set, those points plus
    // this camera's xVersatz. The piece is drawn only if an end lies on this picture.
    auto weg = [&](const Bildpunkt& a, const Bildpunkt& b, auto ort) {
        const bool hier = aufBild(a) || aufBild(b);
        if (nehmen) {
            if (!orte->gitterWege[wegeGelesen++]) return;  // off both pictures
            for (QPointF& q : punkte) {
                q = QPointF(orte->gitterGenau[genauGelesen] + kamera_.xVersatz, orte->gitterGenau[genauGelesen + 1]);
                genauGelesen += 2;
            }
        } else {
            const bool dort = imStreifen(a) || imStreifen(b);
            if (aufnehmen) aufnehmen->gitterWege.push_back(hier || dort);
            if (!hier && !dort) return;
            for (int i = 0; i <= 3 * k; ++i) {
                const auto [lon, lat] = ort(i);
                double X, Y;
                gitterPunkt(lon, lat, X, Y);
                punkte[i] = QPointF(X + kamera_.xVersatz, Y);
                if (aufnehmen) aufnehmen->gitterGenau.insert(aufnehmen->gitterGenau.end(), {X, Y});
            }
        }
        if (!hier) return;
        QPainterPath w(punkte[0]);
        for (int c = 0; c < k; ++c) w.cubicTo(punkte[3 * c + 1], punkte[3 * c + 2], punkte[3 * c + 3]);
        p.drawPath(w);
    };
    auto schreiben = [&](const Bildpunkt& b, int dy, const std::string& t) {
        if (t.empty()) return;
        p.setPen(text_);
        l.text(b.x, b.y + dy, t, Anker::Mitte);
        p.setPen(gitter_);
    };

    // Point i of a piece in segments: the inner points lie at about a third and two thirds.
    auto anteil = [](int i) {
        if (i == 0) return 0.0;
        const int c = (i - 1) / 3 + 1;
        return (i - 1) % 3 == 0 ? c - 0.66 : (i - 1) % 3 == 1 ? c - 0.33 : static_cast<double>(c);
    };
    // Stopping half a step short of the upper bound guards against drift from repeated addition.
    for (double lon = f.laengeVon; lon < f.laengeBis - f.dLaenge / 2; lon += f.dLaenge) {
        for (double lat = f.breiteVon; lat < f.breiteBis - f.dBreite / 2; lat += f.dBreite) {
            const Bildpunkt P = bildpunkt(lon, lat);
            const Bildpunkt Q = bildpunkt(lon + f.dLaenge, lat);
            const bool aequator = gleich(lat, 0);
            // The parallel runs from Q back to P.
            if (aequator) p.setPen(bezug_);
            // As anteil rises from 0 to k, the longitude falls from lon+dLaenge to lon.
            weg(P, Q, [&](int i) { return std::pair{lon + f.dLaenge - f.dLaenge / k * anteil(i), lat}; });
            if (aequator) p.setPen(gitter_);
            if (beschriftet_ && lat > -90 + 1e-9) {
                const double ml = std::fmod(lon / f.dLaenge, meridianAbstand_);
                // Labels appear every meridianAbstand-th meridian and every parallelAbstand-th
                // parallel counted from -90. Example: a 15-degree step with spacing 2 labels
                // latitudes -60, -30, 0, 30 and 60. The 1e-10 keeps fmod from landing just below
                // the divisor.
                const double pl = std::fmod((lat + 90) / f.dBreite + 1e-10, parallelAbstand_);
                if (ml < 0.001 && pl < 0.001) {
                    const std::string t = beschriftung(lon, lat);
                    const auto zeilenende = t.find('\n');
                    p.setPen(text_);
                    if (zeilenende == std::string::npos) {
                        l.text(P.x, P.y, t, Anker::Mitte);
                    } else {
                        l.text(P.x, P.y, t.substr(0, zeilenende), Anker::Mitte);
                        // The second label line goes 15 px below the first.
                        l.text(P.x, P.y + 15, t.substr(zeilenende + 1), Anker::Mitte);
                    }
                    p.setPen(gitter_);
                }
            }
            const Bildpunkt R = bildpunkt(lon, lat + f.dBreite);
            weg(P, R, [&](int i) { return std::pair{lon, lat + f.dBreite / k * anteil(i)}; });
            if (!beschriftet_ || !(aufBild(P) || aufBild(R))) continue;
            if (gleich(lon, 0)) {
                // Only the top row passes this test, where R lies on the north pole.
                if (lat > 90 - 1.5 * f.dBreite) schreiben(R, 0, namen_[0]);
                if (gleich(lat, -90)) schreiben(P, 0, namen_[1]);
            }
            if (aequator) {
                // Longitude names go 20 px above their point on the equator.
                if (gleich(lon, 0)) schreiben(P, -20, namen_[4]);
                if (gleich(lon, 270)) schreiben(P, -20, namen_[3]);
                if (gleich(lon, 180)) schreiben(P, -20, namen_[5]);
                if (gleich(lon, 90)) schreiben(P, -20, namen_[2]);
            }
        }
    }
    p.restore();
}

}  // namespace umw
