#include "render/Bild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/Gitter.h"
#include "render/Koerper.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Ueberlagerungen.h"
#include "view/Kameraplatzierung.h"

namespace umw {

namespace {

QImage leeresBild(const Kamera& k, QColor hintergrund) {
    QImage bild(std::max(1, k.breite), std::max(1, k.hoehe), QImage::Format_RGB32);
    bild.fill(hintergrund);
    return bild;
}

// Grids, the body pass, the camera data and the status texts.
void durchgang(QImage& bild, const Szene& s, const Kamera& kamera, const Palette& pal, int nummer,
               BildAusgabe& aus, HimmelOrte* himmelOrte = nullptr) {
    Leinwand l(bild);
    QPainter& p = l.maler();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(pal.schrift);
    l.schriftGeaendert();
    gitterZeichnen(l, s, kamera, pal);
    p.setPen(pal.umrandung);
    koerperDurchgang(l, s, kamera, pal, nummer, aus, himmelOrte);
    p.setPen(pal.beschriftung);
    kameraDatenZeichnen(l, s, kamera);
    statusTexteZeichnen(l, s);
}

}  // namespace

void bitweiseOder(QImage& a, const QImage& b) {
    // Black pixels of b (an eye's background without blue) change nothing: runs of four of them
    // are passed over without touching a, which spares most of the memory traffic.
    constexpr std::uint64_t SCHWARZ = 0xff000000ff000000u;
    const int h = std::min(a.height(), b.height()), w = std::min(a.width(), b.width());
    for (int y = 0; y < h; ++y) {
        auto* za = reinterpret_cast<QRgb*>(a.scanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            std::uint64_t p, q;
            std::memcpy(&p, zb + x, sizeof p);
            std::memcpy(&q, zb + x + 2, sizeof q);
            if (p == SCHWARZ && q == SCHWARZ) continue;
            for (int i = 0; i < 4; ++i) za[x + i] |= zb[x + i];
        }
        for (; x < w; ++x) za[x] |= zb[x];
    }
}

QImage szeneZeichnen(const Szene& s, BildAusgabe& aus) {
    aus.treffer.clear();
    aus.hatGepickt = false;
    aus.sammeln = true;
    if (!s.optionen.darstellung3D) {
        const Palette pal = normalePalette(s.ansicht.einstellungen.farben);
        QImage bild = leeresBild(s.kamera, pal.hintergrund);
        durchgang(bild, s, s.kamera, pal, 0, aus);
        return bild;
    }
    const DarstellungsOptionen& o = s.optionen;
    const int proMass = o.bildschirmPunkteProZoll * 105 * 10 / 254;  // pixels per 105 mm
    auto auge = [&](Auge seite) {
        Kamera k = s.kamera;
        augeSetzen(k, o, proMass, seite);
        return k;
    };
    const Palette links = augenPalette(o.links3D, o.farbe3D.blau);
    const Palette rechts = augenPalette(o.rechts3D, o.farbe3D.blau);
    QImage bild = leeresBild(s.kamera, links.hintergrund);
    QImage zweites = leeresBild(s.kamera, rechts.hintergrund);
    const Kamera linkeKamera = auge(Auge::Links), rechteKamera = auge(Auge::Rechts);
    HimmelOrte himmel;
    himmel.aufnehmen();
    durchgang(bild, s, linkeKamera, links, 1, aus, &himmel);
    aus.sammeln = false;
    // The right eye takes the sky's and the traces' points from the left one when the eyes'
    // distance moves even the nearest of them by less than a thousandth of a pixel (not so for a
    // base of light years, or traces passing the camera).
    const Kamera& k = s.kamera;
    const double proRadiant = std::max(std::fabs(k.breite / k.oeffnungH), std::fabs(k.hoehe / k.oeffnungV));
    const double grenze = std::fabs(o.basisAbstand) * proRadiant * 1000;
    himmel.wiedergebenMit(rechteKamera.xVersatz - linkeKamera.xVersatz, grenze < himmel.naechster,
                          grenze < himmel.naechsteSpur);
    durchgang(zweites, s, rechteKamera, rechts, 2, aus, &himmel);
    aus.sammeln = true;
    bitweiseOder(bild, zweites);
    return bild;
}

}  // namespace umw
