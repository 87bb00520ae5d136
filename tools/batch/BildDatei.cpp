/*
 * Encodes a picture in memory and writes the bytes to disk as separate steps, so an encoding
 * failure gets its own message before any file is touched.
 */
#include "BildDatei.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <string_view>

#include "BildAngaben.h"
#include "files/Dateien.h"

namespace umw::batch {

// Every name other than .jpg/.jpeg is encoded as PNG; JPEG always uses quality 90 and ignores
// pngQualitaet. A null picture, a failed write or empty bytes all give false.
bool bildKodieren(const QImage& bild, const std::string& pfad, QByteArray& bytes, int pngQualitaet) {
    bytes.clear();
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::WriteOnly)) return false;
    const bool jpeg = bildFormat(pfad) == BildFormat::Jpeg;
    QImageWriter schreiber(&puffer, jpeg ? "JPEG" : "PNG");
    if (jpeg)
        schreiber.setQuality(90);
    else if (pngQualitaet >= 0)
        schreiber.setQuality(pngQualitaet);
    return !bild.isNull() && schreiber.write(bild) && !bytes.isEmpty();
}

std::string bildBytesSchreiben(const QByteArray& bytes, const std::string& pfad) {
    return dateiAtomarSchreiben(pfad, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string bildDateiSchreiben(const QImage& bild, const std::string& pfad, int pngQualitaet) {
    QByteArray bytes;
    if (!bildKodieren(bild, pfad, bytes, pngQualitaet))
        return "Bild „" + pfad + "“ ließ sich nicht kodieren (zu groß oder kein Arbeitsspeicher)";
    return bildBytesSchreiben(bytes, pfad);
}

}  // namespace umw::batch
