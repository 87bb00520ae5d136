#include "render/Leinwand.h"

#include <cmath>
#include <cstdlib>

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

// The usual error-term Bresenham, split by the faster-moving axis: that axis steps on every pixel
// (the error term never lets it rest), so the loop counts pixels and tests one condition per
// pixel. The pixels are those of the combined form. Inlined into the line calls: an orbit is
// thousands of pieces of a few pixels.
[[gnu::always_inline]] inline void Leinwand::bresenham(int xa, int ya, int xb, int yb, QRgb farbe, bool mitEnde) {
    const int dx = std::abs(xb - xa), dy = -std::abs(yb - ya);
    const qsizetype sx = xa < xb ? 1 : -1, sy = ya < yb ? zeile_ : -zeile_;
    QRgb* p = pixel_ + static_cast<qsizetype>(ya) * zeile_ + xa;
    int fehler = dx + dy;
    if (dx >= -dy) {
        for (int i = 0; i < dx; ++i) {
            *p = farbe;
            const int f2 = 2 * fehler;
            fehler += dy;
            p += sx;
            if (f2 <= dx) {
                fehler += dx;
                p += sy;
            }
        }
    } else {
        for (int i = 0; i < -dy; ++i) {
            *p = farbe;
            const int f2 = 2 * fehler;
            if (f2 >= dy) {
                fehler += dy;
                p += sx;
            }
            fehler += dx;
            p += sy;
        }
    }
    if (mitEnde) *p = farbe;
}

const QFontMetrics& Leinwand::metrik() {
    if (!metrikGueltig_) {
        metrik_ = maler_.fontMetrics();
        metrikGueltig_ = true;
    }
    return metrik_;
}

const QStaticText& Leinwand::gesetzt(const std::string& t) {
    struct Speicher {
        QFont schrift;
        std::unordered_map<std::string, QStaticText> texte;
    };
    thread_local Speicher speicher;
    if (speicher.schrift != maler_.font() || speicher.texte.size() > 50000) {
        speicher.texte.clear();
        speicher.schrift = maler_.font();
    }
    auto [it, neu] = speicher.texte.try_emplace(t);
    if (neu) {
        it->second.setText(QString::fromStdString(t));
        it->second.setTextFormat(Qt::PlainText);
        it->second.setPerformanceHint(QStaticText::AggressiveCaching);
        it->second.prepare(QTransform(), maler_.font());
    }
    return it->second;
}

void Leinwand::text(int x, int y, const std::string& t, Anker a) {
    if (t.empty()) return;
    // Far-off anchors (objects behind the camera) would only cost time.
    if (x < -4000 || x > breite_ + 4000 || y < -40 || y > hoehe_ + 40) return;
    const QStaticText& st = gesetzt(t);
    const QSizeF g = st.size();
    double links = x, oben = y;
    if (a != Anker::Links) links = x - g.width() / 2;
    if (a == Anker::UntenMitte) oben = y - g.height();
    if (links > breite_ || links + g.width() < 0 || oben > hoehe_ || oben + g.height() < 0) return;
    maler_.drawStaticText(QPointF(std::floor(links), oben), st);
}

namespace {

// lround without the library call, exact for the coordinates here (|v| < 2^31): cutting off
// the integer part leaves the rest exactly, and the rest rounds halves away from zero.
inline int rund(double v) {
    const int t = static_cast<int>(v);
    const double rest = v - t;
    return t + (rest >= 0.5) - (rest <= -0.5);
}

}  // namespace

void Leinwand::linie(int x0, int y0, int x1, int y1, QRgb farbe) {
    // Most pieces of a busy frame lie inside: no clipping, no rounding.
    if (innen(x0, y0) && innen(x1, y1)) {
        bresenham(x0, y0, x1, y1, farbe);
        return;
    }
    // Cohen-Sutherland against the picture, then Bresenham on the pixels.
    auto code = [&](int x, int y) {
        return (x < 0 ? 1 : 0) | (x >= breite_ ? 2 : 0) | (y < 0 ? 4 : 0) | (y >= hoehe_ ? 8 : 0);
    };
    double ax = x0, ay = y0, bx = x1, by = y1;
    int ca = code(x0, y0), cb = code(x1, y1);
    while (ca | cb) {
        if (ca & cb) return;
        const int c = ca ? ca : cb;
        double x = 0, y = 0;
        if (c & 8) {
            x = ax + (bx - ax) * (hoehe_ - 1 - ay) / (by - ay);
            y = hoehe_ - 1;
        } else if (c & 4) {
            x = ax + (bx - ax) * (0 - ay) / (by - ay);
            y = 0;
        } else if (c & 2) {
            y = ay + (by - ay) * (breite_ - 1 - ax) / (bx - ax);
            x = breite_ - 1;
        } else {
            y = ay + (by - ay) * (0 - ax) / (bx - ax);
            x = 0;
        }
        if (c == ca) {
            ax = x;
            ay = y;
            ca = code(rund(ax), rund(ay));
        } else {
            bx = x;
            by = y;
            cb = code(rund(bx), rund(by));
        }
    }
    const int xa = rund(ax), ya = rund(ay);
    const int xb = rund(bx), yb = rund(by);
    if (!innen(xa, ya) || !innen(xb, yb)) return;  // rounding at the very edge
    bresenham(xa, ya, xb, yb, farbe);
}

void Leinwand::linienZug(const Bildpunkt* p, std::size_t n, QRgb farbe, int dx) {
    // Each piece starts on the pixel the previous one ended on: a piece inside the picture leaves
    // its end pixel to the next one, or to the end of the run.
    bool offen = false;
    for (std::size_t i = 1; i < n; ++i) {
        const int x0 = p[i - 1].x + dx, y0 = p[i - 1].y, x1 = p[i].x + dx, y1 = p[i].y;
        if (innen(x0, y0) && innen(x1, y1)) {
            bresenham(x0, y0, x1, y1, farbe, false);
            offen = true;
        } else {
            if (offen) punkt(x0, y0, farbe);
            offen = false;
            linie(x0, y0, x1, y1, farbe);
        }
    }
    if (offen) punkt(p[n - 1].x + dx, p[n - 1].y, farbe);
}

}  // namespace umw
