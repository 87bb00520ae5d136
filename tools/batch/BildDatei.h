#pragma once

#include <QByteArray>
#include <string>

class QImage;

namespace umw::batch {

// The picture in the file format its name asks for (PNG, or JPEG for .jpg/.jpeg), in memory:
// encoding never touches the disk, so no error of the image library can pass unnoticed.
// False when the picture could not be encoded.
// pngQualitaet: -1 the library's default compression, else Qt's quality 0..100 (PNG only).
bool bildKodieren(const QImage& bild, const std::string& pfad, QByteArray& bytes, int pngQualitaet = -1);

// Writes encoded picture bytes through a temporary file and a rename (dateiAtomarSchreiben): a
// full disk or a device as target leaves the previous file as it was. German error text, empty
// on success. Safe to call from any thread.
std::string bildBytesSchreiben(const QByteArray& bytes, const std::string& pfad);

// Both steps.
std::string bildDateiSchreiben(const QImage& bild, const std::string& pfad, int pngQualitaet = -1);

}  // namespace umw::batch
