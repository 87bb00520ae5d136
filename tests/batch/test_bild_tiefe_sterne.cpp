// `bild` draws the deep stars when the configuration switches them on (1 degree around Polaris).
#include <QImage>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

int hellePunkte(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += qGray(b.pixel(x, y)) > 12;
    return n;
}

}  // namespace

TEST(BatchBild, TiefeSterneNachDerKonfiguration) {
    const fs::path dir = ordner();
    // The bundled configuration has them on; the same with the switch off.
    std::string an = lesen(fs::path(UMW_PROGRAMMORDNER) / "Umlaufrechenwerk.ini");
    ASSERT_TRUE(enthaelt(an, "TiefeSterne true\r\n"));
    // Without the date in the corner, whose text would outweigh the stars.
    for (std::size_t p = an.find("AnzeigeDatum true"); p != std::string::npos; p = an.find("AnzeigeDatum true", p))
        an.replace(p, 17, "AnzeigeDatum false");
    std::string aus = an;
    aus.replace(aus.find("TiefeSterne true"), 16, "TiefeSterne false");
    schreiben(dir / "an.ini", an);
    schreiben(dir / "aus.ini", aus);
    int punkte[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const fs::path bild = dir / (i == 0 ? "an.png" : "aus.png");
        const Ergebnis e = starten({"bild", skript("tiefe_sterne.umw"), "--groesse", "640x360", "--konfiguration",
                                    (dir / (i == 0 ? "an.ini" : "aus.ini")).string(), "--ausgabe", bild.string()});
        ASSERT_EQ(e.status, 0) << e.fehler;
        EXPECT_EQ(e.fehler, "");
        QImage b;
        ASSERT_TRUE(b.load(QString::fromStdString(bild.string())));
        punkte[i] = hellePunkte(b);
    }
    // Off: Polaris alone (a small disc of 32 pixels); on: also the four deep stars of the field
    // (one pixel each, 8.9 to 10.0 mag).
    EXPECT_LT(punkte[1], 40);
    EXPECT_GE(punkte[0], punkte[1] + 4);
}
