/*
 * Loads surface maps and makes tinted copies of them for the stereo passes. texturLaden reads any
 * format QImageReader knows, reports a failure as a German message naming the file, and returns
 * the picture as Format_RGB32. texturTonen converts its input to that format when needed and
 * writes a grey level scaled by the eye colour for each pixel.
 */
#include "render/TexturBild.h"

#include <QImageReader>

namespace umw {

namespace {

// The reader's reason in German: Qt's own texts are English.
const char* leseFehler(QImageReader::ImageReaderError fehler) {
    switch (fehler) {
        case QImageReader::FileNotFoundError:
            return "Datei oder Ordner nicht gefunden";
        case QImageReader::DeviceError:
            return "Ein-/Ausgabefehler";
        case QImageReader::UnsupportedFormatError:
            return "unbekanntes Bildformat";
        case QImageReader::InvalidDataError:
            return "ungültige Bilddaten";
        default:
            return "unbekannter Fehler";
    }
}

}  // namespace

QImage texturLaden(const std::string& pfad, std::string& fehler) {
    QImageReader leser(QString::fromStdString(pfad));
    QImage bild = leser.read();
    // A null image means the read failed; the reader's error code then gives the reason.
    if (bild.isNull()) {
        fehler = "Oberflächenkarte „" + pfad + "“ lässt sich nicht lesen (" + leseFehler(leser.error()) + ")";
        return {};
    }
    // Cleared on success so that a message from an earlier failed call does not remain.
    fehler.clear();
    return bild.convertToFormat(QImage::Format_RGB32);
}

QImage texturTonen(const QImage& quelle, const Augenfarbe& auge) {
    // Converted only when the input is in another format.
    const QImage bild = quelle.format() == QImage::Format_RGB32 ? quelle : quelle.convertToFormat(QImage::Format_RGB32);
    QImage aus(bild.size(), QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb* q = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        QRgb* z = reinterpret_cast<QRgb*>(aus.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // Grey level 0..255: the pixel (90, 120, 150) gives 120, which with the eye colour
            // (255, 0, 0) becomes (120, 0, 0).
            const int d = (qRed(q[x]) + qGreen(q[x]) + qBlue(q[x])) / 3;
            z[x] = qRgb(auge.rot * d / 255, auge.gruen * d / 255, auge.blau * d / 255);
        }
    }
    return aus;
}

}  // namespace umw
