/*
 * Paints the overlays on top of a view's picture through the Leinwand's painter: other cameras as
 * pyramids, the top-left marks with the progress bar, the camera's data, held-key texts and the
 * date. Each function reads only the Szene and the given camera and sets its own pen first; only
 * eckmarkenZeichnen saves and restores the painter, so the others leave their pen and brush
 * behind.
 */
#include "render/Ueberlagerungen.h"

#include "astro/Textformat.h"
#include "model/Konstanten.h"
#include "render/Statustexte.h"

namespace umw {

void datenMasse(Leinwand& l, int& w, int& h) {
    // That width serves as the column spacing of kameraDatenZeichnen.
    w = l.textBreite(QStringLiteral("12345678987654321"));
    h = l.textHoehe();
}

void andereKamerasZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal) {
    QPainter& p = l.maler();
    p.setPen(pal.kamera);
    p.setBrush(Qt::NoBrush);
    // Pyramid edges are a twentieth of this camera's distance from the origin, so the marks scale
    // with the view: a camera 2e11 m out draws edges 1e10 m long.
    const double L = betrag(kamera.position) / 20;
    auto bild = [&](const vektor& v) {
        const Bildpunkt b = kamera.projizieren(v);
        return QPoint(b.x, b.y);
    };
    for (const AndereKamera& a : s.andereKameras) {
        const Kamera& k = a.kamera;
        const vektor P = k.position;
        const QPoint mitte = bild(P);
        // The other camera as a small circle, with its number 10 pixels below.
        p.drawEllipse(mitte, 2, 2);
        l.text(mitte.x(), mitte.y() + 10, formatiert("%i", a.nummer));
        // A point L away along that camera's view direction at fh and fv times its horizontal and
        // vertical aperture; the fractions 0.5 and -0.5 give the corners of its picture.
        auto ecke = [&](double fh, double fv) {
            vektor d = k.richtungBeiBildwinkeln(fh * k.oeffnungH, fv * k.oeffnungV);
            laengeSetzen(d.x, d.y, d.z, L);
            return bild({P.x + d.x, P.y + d.y, P.z + d.z});
        };
        const QPoint d1 = ecke(0.5, 0.5), d2 = ecke(-0.5, 0.5), d3 = ecke(-0.5, -0.5), d4 = ecke(0.5, -0.5);
        for (const QPoint& d : {d1, d2, d3, d4}) p.drawLine(mitte, d);
        // d4 appears at both ends to close the frame.
        const QPoint rahmen[5] = {d4, d3, d2, d1, d4};
        p.drawPolyline(rahmen, 5);
        // The top edge of that camera's picture.
        p.drawLine(ecke(-0.45, -0.45), ecke(0.45, -0.45));
    }
}

void eckmarkenZeichnen(Leinwand& l, const Szene& s) {
    QPainter& p = l.maler();
    const AnsichtStand& a = s.ansicht;
    p.save();
    p.setPen(Qt::NoPen);
    const QColor gelb(255, 255, 0);
    // One row each, nothing above the top edge: the marks, the camera's objects, the progress.
    const int h = l.textHoehe();
    // With a text height of 16, mitte is 4 and the squares cover rows 4 to 11.
    const int mitte = (h - 8) / 2;  // the 8-pixel squares centred on the first row
    if (a.fokus) p.fillRect(QRect(0, mitte, 8, 8), QColor(255, 0, 0));
    // A yellow square at x 16 and the number of the view this one depends on at x 28.
    if (a.abhaengigVon != 0) {
        p.fillRect(QRect(16, mitte, 8, 8), gelb);
        p.setPen(gelb);
        l.text(28, 0, formatiert("%i", a.abhaengigVon));
    }
    if (a.rekorderAnzahl > 0) {
        // Red while recording, white otherwise.
        p.setPen(a.rekorderNimmtAuf ? QColor(255, 0, 0) : QColor(255, 255, 255));
        l.text(48, 0, formatiert("%i / %i", a.rekorderIndex, a.rekorderAnzahl));
    }
    p.setPen(QColor(70, 100, 255));
    if (!a.kameraRichtungsPlanet.empty()) l.text(25, h, "Richtung: " + a.kameraRichtungsPlanet);
    // Written at the same row as the direction planet, so the two share the second row.
    if (a.kameraVorn) l.text(25, h, QStringLiteral("KameraVorn"));
    if (!a.kameraPlanet.empty()) l.text(25, 2 * h, "Position:  " + a.kameraPlanet);
    // Only view 1 shows the progress bar; with 30 of 120 ephemerides done the dark fill is 25 of
    // its 100 pixels.
    if (a.nummer == 1 && s.ephemeridenGesamt > 0) {
        const double gesamt = static_cast<double>(s.ephemeridenGesamt);
        // The fourth row, 2 pixels lower, centred like the squares.
        const int y = 3 * h + 2 + mitte;
        p.setPen(QColor(0, 0, 255));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(25, y, 100, 8));
        p.setPen(Qt::NoPen);
        p.fillRect(QRect(25, y, static_cast<int>(100 * s.ephemeridenFertig / gesamt), 8), QColor(50, 50, 255));
        // Drawn after the first fill, so where both reach, the lighter shade shows.
        p.fillRect(QRect(25, y, static_cast<int>(100 * s.ephemeridenZweiter / gesamt), 8), QColor(90, 90, 255));
        p.setPen(QColor(50, 50, 255));
        l.text(132, 3 * h + 2, QStringLiteral("Berechne Ephemeride..."));
    }
    p.restore();
}

void datumZeichnen(Leinwand& l, const Szene& s) {
    // Nothing when the date display is off or the date text is empty.
    if (!s.ansicht.einstellungen.anzeigeDatum || s.datum.empty()) return;
    l.text(4, l.hoehe() - l.textHoehe() - 2, s.datum);
}

void kameraDatenZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera) {
    if (!s.ansicht.einstellungen.anzeigePlanetDaten) return;
    int w, h;
    datenMasse(l, w, h);
    const vektor& c = kamera.position;
    const vektor& alt = s.ansicht.vorigeKameraPosition;
    // Columns start at 250 pixels plus multiples of the 17-digit width; 0.3, 1.3 and 2.3 set x, y
    // and z one width apart.
    auto spalte = [&](double f) { return static_cast<int>(250 + f * w); };
    l.text(250, 10, QStringLiteral("Beobachter"));
    l.text(spalte(0.3), 10 + h, formatiert("x=%-.3LGm", static_cast<long double>(c.x)));
    l.text(spalte(1.3), 10 + h, formatiert("y=%-.3LGm", static_cast<long double>(c.y)));
    l.text(spalte(2.3), 10 + h, formatiert("z=%-.3LGm", static_cast<long double>(c.z)));
    // The difference between the camera's position and vorigeKameraPosition.
    l.text(spalte(0.3), 10 + 2 * h, formatiert("vx=%-.3LGm/s", static_cast<long double>(c.x - alt.x)));
    l.text(spalte(1.3), 10 + 2 * h, formatiert("vy=%-.3LGm/s", static_cast<long double>(c.y - alt.y)));
    l.text(spalte(2.3), 10 + 2 * h, formatiert("vz=%-.3LGm/s", static_cast<long double>(c.z - alt.z)));
    l.text(spalte(0.3), 4 * h,
           formatiert("Kamerawinkel horizontal=%-.3LG°", static_cast<long double>(kamera.oeffnungH * GRAD_PRO_RAD)));
}

void statusTexteZeichnen(Leinwand& l, const Szene& s) {
    // Every active status is anchored at the same bottom-centre point.
    for (int i = 0; i < STATUS_ANZAHL; ++i) {
        if (!s.ansicht.status[i]) continue;
        const std::string t = statusText(i, s.optionen, s.zeitSchritt, s.ansicht.einstellungen.beschleunigung);
        l.text(l.breite() / 2, l.hoehe(), t, Anker::UntenMitte);
    }
}

}  // namespace umw
