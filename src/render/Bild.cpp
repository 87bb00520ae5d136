#include "render/Bild.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/Gitter.h"
#include "render/Koerper.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Ueberlagerungen.h"
#include "view/Kameraplatzierung.h"

namespace umw {

namespace {

// The frame's picture filled with the background: ziel itself, or a new one in eigenes. A copy
// of ziel would share its pixels and detach at the first write, so it is used by reference.
QImage& leeresBild(const Kamera& k, QColor hintergrund, QImage* ziel, QImage& eigenes) {
    if (ziel == nullptr) eigenes = QImage(std::max(1, k.breite), std::max(1, k.hoehe), QImage::Format_RGB32);
    QImage& bild = ziel != nullptr ? *ziel : eigenes;
    bild.fill(hintergrund);
    return bild;
}

// Grids, the body pass, the camera data and the status texts.
void durchgang(QImage& bild, const Szene& s, const Kamera& kamera, const Palette& pal, int nummer,
               BildAusgabe& aus, AugenOrte* orte = nullptr) {
    Leinwand l(bild);
    QPainter& p = l.maler();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(pal.schrift);
    l.schriftGeaendert();
    gitterZeichnen(l, s, kamera, pal, orte);
    p.setPen(pal.umrandung);
    koerperDurchgang(l, s, kamera, pal, nummer, aus, orte);
    p.setPen(pal.beschriftung);
    kameraDatenZeichnen(l, s, kamera);
    statusTexteZeichnen(l, s);
    datumZeichnen(l, s);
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

namespace {

// a |= b for eight pixels; false when they are all the background (then nothing is written).
inline bool achtOder(QRgb* a, QRgb* b, QRgb grund) {
#if defined(__SSE2__)
    const __m128i g = _mm_set1_epi32(static_cast<int>(grund));
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 4));
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi32(p, g), _mm_cmpeq_epi32(q, g))) == 0xffff) return false;
    auto* pa = reinterpret_cast<__m128i*>(a);
    _mm_storeu_si128(pa, _mm_or_si128(_mm_loadu_si128(pa), p));
    _mm_storeu_si128(pa + 1, _mm_or_si128(_mm_loadu_si128(pa + 1), q));
    return true;
#else
    bool grundAllein = true;
    for (int i = 0; i < 8; ++i) grundAllein = grundAllein && b[i] == grund;
    if (grundAllein) return false;
    for (int i = 0; i < 8; ++i) a[i] |= b[i];
    return true;
#endif
}

// The right eye's picture: kept from frame to frame, it only needs its drawn pixels put back
// to the background (which the OR step does), not a whole fill.
class ZweitesBild {
public:
    QImage& fuerGroesse(int breite, int hoehe, QRgb grund) {
        if (!sauber_ || bild_.width() != breite || bild_.height() != hoehe || grund_ != grund) {
            bild_ = QImage(breite, hoehe, QImage::Format_RGB32);
            bild_.fill(grund);
            grund_ = grund;
        }
        sauber_ = false;  // until the frame is through
        return bild_;
    }
    // a |= the picture; its pixels back to the background for the next frame.
    void hineinOdern(QImage& a) {
        const bool schwarz = (grund_ & 0xffffffu) == 0;
        const int h = std::min(a.height(), bild_.height()), w = std::min(a.width(), bild_.width());
        for (int y = 0; y < h; ++y) {
            auto* za = reinterpret_cast<QRgb*>(a.scanLine(y));
            auto* zb = reinterpret_cast<QRgb*>(bild_.scanLine(y));
            int x = 0;
            for (; x + 8 <= w; x += 8) {
                if (achtOder(za + x, zb + x, grund_)) {
                    std::fill(zb + x, zb + x + 8, grund_);
                } else if (!schwarz) {
                    for (int i = 0; i < 8; ++i) za[x + i] |= grund_;
                }
            }
            for (; x < w; ++x) {
                za[x] |= zb[x];
                zb[x] = grund_;
            }
        }
    }
    void fertig() {
        // Very large batch pictures are not kept.
        sauber_ = static_cast<qint64>(bild_.width()) * bild_.height() <= 4096 * 4096;
        if (!sauber_) bild_ = QImage();
    }

private:
    QImage bild_;
    QRgb grund_ = 0;
    bool sauber_ = false;
};

}  // namespace

QImage szeneZeichnen(const Szene& s, BildAusgabe& aus, QImage* ziel) {
    aus.treffer.clear();
    aus.tiefeTreffer.clear();
    aus.hatGepickt = false;
    aus.sammeln = true;
    if (!s.optionen.darstellung3D) {
        const Palette pal = normalePalette(s.ansicht.einstellungen.farben);
        QImage eigenes;
        QImage& bild = leeresBild(s.kamera, pal.hintergrund, ziel, eigenes);
        durchgang(bild, s, s.kamera, pal, 0, aus);
        return eigenes;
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
    QImage eigenes;
    QImage& bild = leeresBild(s.kamera, links.hintergrund, ziel, eigenes);
    thread_local ZweitesBild zweitesBild;
    QImage& zweites = zweitesBild.fuerGroesse(bild.width(), bild.height(), rechts.hintergrund.rgb());
    const Kamera linkeKamera = auge(Auge::Links), rechteKamera = auge(Auge::Rechts);
    thread_local AugenOrte orte;  // keeps its lists' room from frame to frame
    orte.aufnehmen(rechteKamera.xVersatz - linkeKamera.xVersatz);
    durchgang(bild, s, linkeKamera, links, 1, aus, &orte);
    aus.sammeln = false;
    // The right eye takes the left one's points of whatever the eyes' distance moves by less
    // than a thousandth of a pixel (not so for a base of light years, or orbits and traces
    // passing the camera).
    const Kamera& k = s.kamera;
    const double proRadiant = std::max(std::fabs(k.breite / k.oeffnungH), std::fabs(k.hoehe / k.oeffnungV));
    orte.wiedergebenAb(std::fabs(o.basisAbstand) * proRadiant * 1000);
    durchgang(zweites, s, rechteKamera, rechts, 2, aus, &orte);
    aus.sammeln = true;
    zweitesBild.hineinOdern(bild);
    zweitesBild.fertig();
    return eigenes;
}

}  // namespace umw
