#pragma once

#include <QImage>

#include "render/Szene.h"
#include "render/Treffer.h"

namespace umw {

// Draws one frame of the scene (its camera's size is the picture's size). Normal frames use
// the view's colours; stereo frames draw both eyes in their colours and combine them by a
// bitwise OR, so red and green give yellow where both eyes drew.
// ziel: draw into this picture instead of a new one (a window's own pixels, so that they need
// not be copied once more); it must have the camera's size and Format_RGB32. Returns the new
// picture, or with ziel an empty one.
QImage szeneZeichnen(const Szene& s, BildAusgabe& aus, QImage* ziel = nullptr);

// Pixel by pixel a | b into a (both 32-bit images of one size).
void bitweiseOder(QImage& a, const QImage& b);

}  // namespace umw
