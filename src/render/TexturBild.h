#pragma once

#include <QImage>
#include <string>

namespace umw {

// An eye colour of the stereo display, components 0-255.
struct Augenfarbe {
    int rot = 255, gruen = 255, blau = 255;
    bool operator==(const Augenfarbe&) const = default;
};

// Loads a surface map as four bytes per pixel (blue, green, red, unused; QImage::Format_RGB32).
// Returns a null image and a German message naming the file when it cannot be read.
QImage texturLaden(const std::string& pfad, std::string& fehler);

// The stereo copy: every pixel becomes the grey level (R + G + B) / 3 times the eye colour / 255,
// all in integer arithmetic.
QImage texturTonen(const QImage& bild, const Augenfarbe& auge);

}  // namespace umw
