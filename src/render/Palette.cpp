/*
 * Builds the drawing objects for one pass from either the view's colour table or a single eye
 * colour. normalePalette gives each table entry its own cosmetic one-pixel pen or plain colour,
 * while augenPalette uses the eye colour for every pen and text and fills background and disc with
 * the given blue. Both fill the star levels from sternGrau and then derive the star pens, brushes
 * and pixel values in sternWerkzeuge, so those three arrays always match sternFarbe.
 */
#include "render/Palette.h"

#include <cmath>

namespace umw {

int sternGrau(int i) {
    // i / 3 is integer division, so the levels come in groups of three with one grey each: i =
    // 0..2 gives 255, i = 3..5 gives 255 - 0.632 * 220 = 115.9, truncated to 115, and i = 18, 19
    // gives 35; the grey falls toward 35 and never goes below it.
    return static_cast<int>(255 - (1 - std::exp(-static_cast<double>(i / 3))) * 220);
}

QColor alsQColor(Farbe f) {
    return QColor(f.rot, f.gruen, f.blau);
}

QFont beschriftungsSchrift() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);  // 9 pt at 96 dpi, independent of the screen the picture ends up on
    f.setStyleHint(QFont::SansSerif);
    return f;
}

namespace {
// As QPainter::setPen(QColor) and setBrush(QColor) would make them.
void sternWerkzeuge(Palette& p) {
    // Reads only sternFarbe, so it has to run after a palette has filled that array.
    for (int i = 0; i < STERN_STUFEN; ++i) {
        p.sternStift[i] = QPen(p.sternFarbe[i]);
        p.sternPinsel[i] = QBrush(p.sternFarbe[i]);
        // The raw value that single-pixel stars write straight into the image.
        p.sternPixel[i] = p.sternFarbe[i].rgb();
    }
}

QPen stift(QColor c) {
    QPen p(c);
    p.setWidth(1);
    // A cosmetic pen stays one pixel wide whatever transform the painter has.
    p.setCosmetic(true);
    return p;
}

// The boundary pen: dash-dot, one pixel.
QPen strichPunkt(QColor c) {
    QPen p = stift(c);
    p.setStyle(Qt::DashDotLine);
    return p;
}
}  // namespace

Palette normalePalette(const std::array<Farbe, FARBEN_ANZAHL>& farben) {
    // Each FarbIndex constant selects one entry of the view's colour table.
    auto f = [&](FarbIndex i) { return alsQColor(farben[i]); };
    Palette p;
    p.hintergrund = f(FARBE_HINTERGRUND);
    p.fuellung = f(FARBE_PLANET_FUELLUNG);
    p.umrandung = stift(f(FARBE_PLANET_UMRANDUNG));
    p.spur = stift(f(FARBE_SPUREN));
    p.aequatorGitter = stift(f(FARBE_AEQUATORIAL_GITTER));
    p.aequatorLinie = stift(f(FARBE_AEQUATORIAL_AEQUATOR));
    p.horizontGitter = stift(f(FARBE_HORIZONT_GITTER));
    p.horizontLinie = stift(f(FARBE_HORIZONT_AEQUATOR));
    p.ekliptikGitter = stift(f(FARBE_EKLIPTIK_GITTER));
    p.ekliptikLinie = stift(f(FARBE_EKLIPTIK_AEQUATOR));
    p.kamera = stift(f(FARBE_GEZEICHNETE_KAMERA));
    p.beschriftung = f(FARBE_BESCHRIFTUNG_PLANETEN);
    p.textAequator = f(FARBE_TEXT_AEQUATORIAL);
    p.textHorizont = f(FARBE_TEXT_HORIZONTAL);
    p.textEkliptik = f(FARBE_TEXT_EKLIPTIK);
    for (int i = 0; i < STERN_STUFEN; ++i) {
        const int g = sternGrau(i);
        p.sternFarbe[i] = QColor(g, g, g);
    }
    // Called only after the loop above, or the pens and brushes would hold default colours.
    sternWerkzeuge(p);
    p.sternbildLinie = stift(f(FARBE_STERNBILD_LINIEN));
    p.sternbildGrenze = strichPunkt(f(FARBE_STERNBILD_GRENZE));
    p.sternbildName = f(FARBE_STERNBILD_NAMEN);
    p.bahn = stift(f(FARBE_KLEINPLANETEN_BAHNEN));
    p.bahnEkliptik = stift(f(FARBE_KLEINPLANETEN_EKLIPTIK));
    p.bahnText = f(FARBE_KLEINPLANETEN_BESCHRIFTUNG);
    p.schrift = beschriftungsSchrift();
    return p;
}

Palette augenPalette(Farbe auge, int blau) {
    const QColor a = alsQColor(auge);
    const QPen s = stift(a);
    Palette p;
    // Disc and background share the blue, so in a stereo pass a body shows only by its outline.
    p.hintergrund = p.fuellung = QColor(0, 0, blau);
    p.umrandung = p.spur = s;
    p.aequatorGitter = p.aequatorLinie = p.horizontGitter = p.horizontLinie = s;
    p.ekliptikGitter = p.ekliptikLinie = p.kamera = s;
    p.beschriftung = p.textAequator = p.textHorizont = p.textEkliptik = a;
    for (int i = 0; i < STERN_STUFEN; ++i) {
        const int g = sternGrau(i);
        // The eye colour scaled by the level's grey in integers: with rot 200 and g 115, 200 * 115
        // / 255 = 90.
        p.sternFarbe[i] = QColor(auge.rot * g / 255, auge.gruen * g / 255, auge.blau * g / 255);
    }
    sternWerkzeuge(p);
    p.sternbildLinie = s;
    p.sternbildGrenze = strichPunkt(a);
    p.sternbildName = p.bahnText = a;
    p.bahn = p.bahnEkliptik = s;
    p.schrift = beschriftungsSchrift();
    return p;
}

}  // namespace umw
