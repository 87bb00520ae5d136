/*
 * Draws the toolbar and menu icons and the program icon with QPainter rather than loading image
 * files. Each icon is a function on a 24-unit grid, kept in a name-keyed map built on first use.
 * symbol looks a name up and paints that function at three pixel sizes, scaling the grid to each.
 * The program icon uses its own 64-unit grid and is painted at six sizes. A few helpers draw the
 * page, play triangle, bar and gridded globe shared by several icons, so changing one changes
 * every icon that calls it.
 */
#include "app/Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace umw::app {

namespace {

// Outline and accent colours shared across icons.
const QColor TINTE(40, 48, 64);
const QColor GRUEN(30, 140, 60);
const QColor ROT(200, 40, 40);
const QColor BLAU(40, 90, 200);
const QColor ORANGE(240, 150, 30);

// Shapes on a 24 x 24 grid.
using Zeichnung = std::function<void(QPainter&)>;

// A page whose top-right corner is cut off: the outline runs from (14, 2) diagonally to (19, 7),
// and the two lines below draw the fold's inner edges. Used by neu and beispiel.
void blatt(QPainter& p) {
    QPainterPath pfad;
    pfad.moveTo(5, 2);
    pfad.lineTo(14, 2);
    pfad.lineTo(19, 7);
    pfad.lineTo(19, 22);
    pfad.lineTo(5, 22);
    pfad.closeSubpath();
    p.setPen(QPen(TINTE, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
    p.drawLine(QPointF(14, 2), QPointF(14, 7));
    p.drawLine(QPointF(14, 7), QPointF(19, 7));
}

void dreieck(QPainter& p, double x, double richtung, const QColor& c) {
    // A play triangle pointing right (richtung 1) or left (-1) with its base at x.
    QPolygonF d;
    // The tip lies 10 units from the base along richtung, at mid-height 12; with x 18 and richtung
    // -1 the base is at 18 and the tip at 8.
    d << QPointF(x, 5) << QPointF(x + richtung * 10, 12) << QPointF(x, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(d);
}

// A bar 3 wide spanning y 5 to 19, the same height as the triangle, so both line up in the step
// icons.
void balken(QPainter& p, double x, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(x, 5, 3, 14));
}

// A circle of radius 9 around the grid centre with a straight line and a flattened ellipse through
// it; schraeg tilts both inner marks 23 degrees counterclockwise while the outer circle stays as
// it is.
void rasterKreis(QPainter& p, const QColor& c, bool schraeg) {
    p.setPen(QPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    // save and restore keep the translation and rotation from reaching later drawing.
    p.save();
    p.translate(12, 12);
    if (schraeg) p.rotate(-23);
    p.drawLine(QPointF(-9, 0), QPointF(9, 0));
    p.drawEllipse(QPointF(0, 0), 9, 3.5);
    p.restore();
}

// Built once on the first call and kept for the program's run; its keys are the only names symbol
// accepts.
const std::map<std::string, Zeichnung>& zeichnungen() {
    static const std::map<std::string, Zeichnung> z{
        {"neu", [](QPainter& p) { blatt(p); }},
        {"oeffnen",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(QColor(250, 210, 100));
             p.drawRect(QRectF(2, 7, 18, 13));
             p.setBrush(QColor(255, 230, 140));
             QPolygonF d;
             d << QPointF(5, 11) << QPointF(22, 11) << QPointF(19, 20) << QPointF(2, 20);
             p.drawPolygon(d);
         }},
        {"speichern",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(BLAU);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(7, 3, 10, 7));
             p.setBrush(QColor(220, 220, 220));
             p.drawRect(QRectF(6, 14, 12, 7));
         }},
        {"drucken",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(7, 3, 10, 7));
             p.setBrush(QColor(180, 180, 190));
             p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(7, 15, 10, 6));
         }},
        {"ausschneiden",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.6));
             p.drawLine(QPointF(7, 3), QPointF(15, 16));
             p.drawLine(QPointF(17, 3), QPointF(9, 16));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(7, 18), 3, 3);
             p.drawEllipse(QPointF(17, 18), 3, 3);
         }},
        {"kopieren",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 3, 11, 13));
             p.drawRect(QRectF(10, 8, 11, 13));
         }},
        {"einfuegen",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(QColor(200, 150, 90));
             p.drawRoundedRect(QRectF(3, 4, 14, 17), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(10, 9, 11, 13));
             p.setBrush(QColor(150, 150, 150));
             p.drawRect(QRectF(7, 2, 6, 4));
         }},
        {"info",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(BLAU);
             p.drawEllipse(QPointF(12, 12), 10, 10);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(12, 7), 1.7, 1.7);
             p.drawRect(QRectF(10.5, 10, 3, 8));
         }},
        {"hilfe",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(GRUEN);
             p.drawEllipse(QPointF(12, 12), 10, 10);
             p.setPen(Qt::white);
             // Font sizes are in grid units too, since the painter is already scaled; 15 units
             // become 30 pixels at size 48.
             QFont f(QStringLiteral("Arial"));
             f.setPixelSize(15);
             f.setBold(true);
             p.setFont(f);
             // Centred in the whole 24 x 24 cell, so the mark sits in the middle of the circle.
             p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
         }},
        {"beispiel",
         [](QPainter& p) {
             blatt(p);
             p.setPen(Qt::NoPen);
             p.setBrush(ORANGE);
             p.drawEllipse(QPointF(12, 14), 3.5, 3.5);
             p.setPen(QPen(BLAU, 1));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(12, 14), 6, 3);
         }},
        {"compilieren",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2, 3, 11, 15));
             // y takes 6, 9 and 12, giving three text lines on the page.
             for (int y = 6; y <= 14; y += 3) p.drawLine(QPointF(4, y), QPointF(11, y));
             p.setPen(QPen(GRUEN, 2.2));
             p.drawLine(QPointF(12, 15), QPointF(16, 20));
             p.drawLine(QPointF(16, 20), QPointF(22, 8));
         }},
        {"schritt_zurueck",
         [](QPainter& p) {
             balken(p, 4, TINTE);
             // The bar covers x 4 to 7 and the left-pointing triangle runs from 18 down to its tip
             // at 8, leaving a gap of one unit.
             dreieck(p, 18, -1, BLAU);
         }},
        {"zurueck", [](QPainter& p) { dreieck(p, 17, -1, BLAU); }},
        {"vorwaerts", [](QPainter& p) { dreieck(p, 7, 1, GRUEN); }},
        {"echtzeit",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.4));
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             p.drawLine(QPointF(12, 12), QPointF(12, 5));
             p.drawLine(QPointF(12, 12), QPointF(17, 14));
             // richtung 0.6 shortens the triangle to a base at 15 and a tip at 21, so it fits
             // beside the clock face.
             dreieck(p, 15, 0.6, GRUEN);
         }},
        {"schritt_vor",
         [](QPainter& p) {
             // Mirror of schritt_zurueck: the triangle runs from 6 to its tip at 16, and the bar
             // from 17 to 20.
             dreieck(p, 6, 1, GRUEN);
             balken(p, 17, TINTE);
         }},
        {"stop",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(ROT);
             p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
         }},
        {"ansicht_plus",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(Qt::black);
             p.drawRect(QRectF(2, 4, 14, 11));
             p.setPen(QPen(GRUEN, 2.4));
             p.drawLine(QPointF(18, 13), QPointF(18, 23));
             p.drawLine(QPointF(13, 18), QPointF(23, 18));
         }},
        {"ansicht_minus",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.2));
             p.setBrush(Qt::black);
             p.drawRect(QRectF(2, 4, 14, 11));
             p.setPen(QPen(ROT, 2.4));
             p.drawLine(QPointF(13, 18), QPointF(23, 18));
         }},
        {"drei_d",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 0, 0, 200));
             p.drawEllipse(QPointF(8, 12), 6, 6);
             p.setBrush(QColor(0, 200, 0, 200));
             p.drawEllipse(QPointF(16, 12), 6, 6);
         }},
        {"spur",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(TINTE);
             // Six dots rise from (3, 19) to (18, 8) toward the orange body at (20, 5).
             for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(3 + 3 * i, 19 - 2.2 * i), 1.1, 1.1);
             p.setBrush(ORANGE);
             p.drawEllipse(QPointF(20, 5), 3, 3);
         }},
        {"namen",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(ORANGE);
             p.drawEllipse(QPointF(6, 17), 4, 4);
             p.setPen(TINTE);
             QFont f(QStringLiteral("Arial"));
             f.setPixelSize(11);
             f.setBold(true);
             p.setFont(f);
             p.drawText(QRectF(9, 1, 15, 13), Qt::AlignCenter, QStringLiteral("Ab"));
         }},
        {"horizont_koor",
         [](QPainter& p) {
             p.setPen(QPen(QColor(110, 110, 110), 1.4));
             p.setBrush(Qt::NoBrush);
             // Arc angles are in sixteenths of a degree, so 180 * 16 is the upper half; the
             // rectangle reaches below the grid to y 32, which places the arcs' lower ends on the
             // line at y 19.
             p.drawArc(QRectF(3, 6, 18, 26), 0, 180 * 16);
             p.drawArc(QRectF(8, 6, 8, 26), 0, 180 * 16);
             p.setPen(QPen(GRUEN, 2));
             p.drawLine(QPointF(1, 19), QPointF(23, 19));
         }},
        {"aequ_koor", [](QPainter& p) { rasterKreis(p, BLAU, false); }},
        {"ekl_koor", [](QPainter& p) { rasterKreis(p, ROT, true); }},
        {"beste_position",
         [](QPainter& p) {
             p.setPen(QPen(TINTE, 1.4));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(3, 3, 18, 18));
             p.setPen(Qt::NoPen);
             p.setBrush(ORANGE);
             p.drawEllipse(QPointF(9, 10), 2.5, 2.5);
             p.drawEllipse(QPointF(15, 15), 2, 2);
             p.drawEllipse(QPointF(15, 8), 1.5, 1.5);
         }},
        {"parameter",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(ORANGE);
             p.drawEllipse(QPointF(5, 12), 3.5, 3.5);
             p.setPen(QPen(TINTE, 1.4));
             for (int y = 6; y <= 18; y += 4) p.drawLine(QPointF(11, y), QPointF(22, y));
         }},
        {"sternbilder",
         [](QPainter& p) {
             const QPointF s[] = {{3, 18}, {8, 10}, {14, 13}, {20, 5}, {18, 19}};
             p.setPen(QPen(GRUEN, 1.2));
             // The first four points form the chain; the extra line joins the third point to the
             // fifth as a branch.
             p.drawPolyline(s, 4);
             p.drawLine(s[2], s[4]);
             p.setPen(Qt::NoPen);
             p.setBrush(TINTE);
             for (const QPointF& q : s) p.drawEllipse(q, 1.8, 1.8);
         }},
        {"nachtmodus",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(240, 200, 60));
             p.drawEllipse(QPointF(12, 12), 9, 9);
             p.setBrush(QColor(30, 30, 30));
             // The dark circle overlaps the yellow one, offset up and to the right, leaving a
             // crescent.
             p.drawEllipse(QPointF(16, 9), 8, 8);
         }},
    };
    return z;
}

// Scales the 24-unit grid to the pixmap, e.g. by a factor of 2 at 48 pixels, on a transparent
// background so only the shape shows.
QPixmap malen(const Zeichnung& z, int groesse) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 24.0, groesse / 24.0);
    z(p);
    return bild;
}

}  // namespace

QIcon symbol(const char* name) {
    // Building the map key from a null pointer would be undefined, so null gives an empty icon,
    // like an unknown name.
    if (name == nullptr) return {};
    const auto& z = zeichnungen();
    const auto it = z.find(name);
    if (it == z.end()) return {};
    QIcon icon;
    // Three pixel sizes, each painted from the shape itself rather than scaled from one bitmap, so
    // QIcon can pick the nearest one for a requested size.
    for (int g : {16, 24, 48}) icon.addPixmap(malen(it->second, g));
    return icon;
}

QImage anwendungsBild(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The program icon uses a 64-unit grid; at 128 pixels the scale is 2.
    p.scale(groesse / 64.0, groesse / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 18, 40));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // From here the origin is the centre and the axes are tilted 20 degrees counterclockwise, so
    // orbit, sun and planet tilt together.
    p.translate(32, 32);
    p.rotate(-20);
    p.setPen(QPen(QColor(120, 160, 255), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 26, 11);
    QRadialGradient sonne(QPointF(-2, -2), 12);
    sonne.setColorAt(0, QColor(255, 250, 200));
    sonne.setColorAt(1, QColor(255, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(sonne);
    p.drawEllipse(QPointF(0, 0), 10, 10);
    p.setBrush(QColor(255, 150, 30));
    // The planet sits on the orbit ellipse: (21/26)^2 + (6.5/11)^2 comes to about 1.
    p.drawEllipse(QPointF(21, 6.5), 4.5, 4.5);
    return bild;
}

QIcon anwendungsSymbol() {
    QIcon icon;
    // Six sizes painted from the vector drawing, each a separate pixmap in one icon.
    for (int g : {16, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(anwendungsBild(g)));
    return icon;
}

}  // namespace umw::app
