#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <unordered_map>
#include <string>

#include "view/Kamera.h"

namespace umw {

// Where text is anchored at (x, y): its top edge lies at y.
enum class Anker { Links, Mitte, UntenMitte };

// One pass's target: the painter, plus direct access to the pixels for the many single-pixel
// objects (stars, trace points), which QPainter would draw a hundred times slower.
class Leinwand {
public:
    explicit Leinwand(QImage& bild);

    QPainter& maler() { return maler_; }
    QImage& bild() { return bild_; }
    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    bool innen(int x, int y) const { return x >= 0 && y >= 0 && x < breite_ && y < hoehe_; }

    // One pixel, as a line from (x, y) to (x + 1, y) draws it.
    void punkt(int x, int y, QRgb farbe) {
        if (innen(x, y)) pixel_[static_cast<qsizetype>(y) * zeile_ + x] = farbe;
    }
    void text(int x, int y, const std::string& t, Anker a = Anker::Links);
    void text(int x, int y, const QString& t, Anker a = Anker::Links) { text(x, y, t.toStdString(), a); }
    // A 1-pixel line in one colour, clipped to the picture.
    void linie(int x0, int y0, int x1, int y1, QRgb farbe);
    // The lines from each of the n points to the next, as linie draws them, every x moved by dx:
    // one call for a whole orbit of short pieces.
    void linienZug(const Bildpunkt* p, std::size_t n, QRgb farbe, int dx = 0);
    // Width and height of a text in the current font.
    int textBreite(const QString& t) { return metrik().horizontalAdvance(t); }
    int textHoehe() { return metrik().height(); }
    void schriftGeaendert() { metrikGueltig_ = false; }

private:
    // Both ends inside the picture; the end pixel only mitEnde.
    void bresenham(int xa, int ya, int xb, int yb, QRgb farbe, bool mitEnde = true);
    const QFontMetrics& metrik();
    // Labels repeat from frame to frame: their shaped form is kept (per thread, per font).
    const QStaticText& gesetzt(const std::string& t);

    QImage& bild_;
    QRgb* pixel_;
    qsizetype zeile_;
    int breite_, hoehe_;
    QPainter maler_;
    QFontMetrics metrik_;
    bool metrikGueltig_ = false;
};

}  // namespace umw
