#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <array>

#include "view/AnsichtEinstellungen.h"

namespace umw {

inline constexpr int STERN_STUFEN = 20;

// Grey level of star brush and pen i (0..19): bright stars white, faint ones dark grey.
int sternGrau(int i);

// The drawing objects of one pass: the view's colour table, or one eye's colour in stereo.
struct Palette {
    QColor hintergrund, fuellung;
    QPen umrandung, spur;
    QPen aequatorGitter, aequatorLinie, horizontGitter, horizontLinie, ekliptikGitter, ekliptikLinie;
    QPen kamera;
    QColor beschriftung;
    QColor textAequator, textHorizont, textEkliptik;
    std::array<QColor, STERN_STUFEN> sternFarbe;  // brush and pen i share the colour
    // The same as pens and brushes made once: stars switch between them thousands of times.
    std::array<QPen, STERN_STUFEN> sternStift;
    std::array<QBrush, STERN_STUFEN> sternPinsel;
    std::array<QRgb, STERN_STUFEN> sternPixel;
    QPen sternbildLinie, sternbildGrenze;
    QColor sternbildName;
    QPen bahn, bahnEkliptik;
    QColor bahnText;
    QFont schrift;
};

// Pass 0: the colours of the view's table.
Palette normalePalette(const std::array<Farbe, FARBEN_ANZAHL>& farben);
// One eye: every pen and text in the eye colour, stars in that colour scaled by their grey,
// background and disc fill the stereo blue.
Palette augenPalette(Farbe auge, int blau);

QColor alsQColor(Farbe f);

// "Arial", 9 points at the 96 dpi of the drawn images.
QFont beschriftungsSchrift();

}  // namespace umw
