#include "render/Leinwand.h"

namespace umw {

// The pixel pointer is taken before the painter starts, so neither detaches the image.
Leinwand::Leinwand(QImage& bild)
    : bild_(bild),
      pixel_(reinterpret_cast<QRgb*>(bild.bits())),
      zeile_(bild.bytesPerLine() / 4),
      breite_(bild.width()),
      hoehe_(bild.height()),
      maler_(&bild),
      metrik_(maler_.font()) {}

const QFontMetrics& Leinwand::metrik() {
    if (!metrikGueltig_) {
        metrik_ = maler_.fontMetrics();
        metrikGueltig_ = true;
    }
    return metrik_;
}

void Leinwand::text(int x, int y, const QString& t, Anker a) {
    if (t.isEmpty()) return;
    const QFontMetrics& m = metrik();
    int links = x;
    int grund = y + m.ascent();
    if (a != Anker::Links) links = x - m.horizontalAdvance(t) / 2;
    if (a == Anker::UntenMitte) grund = y - m.descent();
    // Far-off anchors (objects behind the camera) would only cost time.
    if (links > breite_ + 10 || grund < -40 || grund - m.ascent() > hoehe_ + 10 || links < -20000) return;
    maler_.drawText(links, grund, t);
}

}  // namespace umw
