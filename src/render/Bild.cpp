#include "render/Bild.h"

#include <algorithm>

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
               BildAusgabe& aus) {
    Leinwand l(bild);
    QPainter& p = l.maler();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(pal.schrift);
    l.schriftGeaendert();
    gitterZeichnen(l, s, kamera, pal);
    p.setPen(pal.umrandung);
    koerperDurchgang(l, s, kamera, pal, nummer, aus);
    p.setPen(pal.beschriftung);
    kameraDatenZeichnen(l, s, kamera);
    statusTexteZeichnen(l, s);
}

}  // namespace

void bitweiseOder(QImage& a, const QImage& b) {
    const int h = std::min(a.height(), b.height()), w = std::min(a.width(), b.width());
    for (int y = 0; y < h; ++y) {
        auto* za = reinterpret_cast<QRgb*>(a.scanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < w; ++x) za[x] |= zb[x];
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
    durchgang(bild, s, auge(Auge::Links), links, 1, aus);
    aus.sammeln = false;
    durchgang(zweites, s, auge(Auge::Rechts), rechts, 2, aus);
    aus.sammeln = true;
    bitweiseOder(bild, zweites);
    return bild;
}

}  // namespace umw
