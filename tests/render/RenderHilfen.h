#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/AstroObject.h"
#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/Linie.h"
#include "render/Bild.h"
#include "render/Szene.h"

namespace umw::test {

// A scene with its own sky lists; the camera at the origin looks along +z, 400 x 400, 1 rad.
struct TestSzene {
    Besitzliste<CStern> sterne;
    Besitzliste<CHimmelsObjekt> himmelsObjekte;
    Besitzliste<Linie> linien;
    Besitzliste<Bogen> boegen;
    Besitzliste<AstroObject> texte;
    Szene s;

    TestSzene() {
        s.kamera.position = {0, 0, 0};
        s.sterne = &sterne;
        s.himmelsObjekte = &himmelsObjekte;
        s.linien = &linien;
        s.boegen = &boegen;
        s.texte = &texte;
        // Nothing but what a test adds.
        s.ansicht.einstellungen.anzeigeHimmelsKoor = false;
        s.ansicht.einstellungen.anzeigeHoKoor = false;
        s.ansicht.einstellungen.anzeigeNamen = false;
    }

    KoerperStand& koerper(const std::string& name, vektor ort, double radius) {
        KoerperStand k;
        k.name = name;
        k.ort = ort;
        k.radius = radius;
        s.koerper.push_back(k);
        return s.koerper.back();
    }
    // A far body that keeps the scene from having exactly one body.
    void zweiterKoerper() { koerper("Fern", {0, 0, -1e20}, 1); }

    QImage zeichnen() {
        aus = BildAusgabe{};
        return szeneZeichnen(s, aus);
    }
    BildAusgabe aus;
};

inline QRgb farbe(const Farbe& f) {
    return qRgb(f.rot, f.gruen, f.blau);
}

inline QRgb pixel(const QImage& b, int x, int y) {
    return b.pixel(x, y) | 0xff000000u;
}

// Number of pixels of exactly this colour.
inline int zaehlen(const QImage& b, QRgb c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += pixel(b, x, y) == (c | 0xff000000u);
    return n;
}

// Pixels close to this colour (antialiased text, blended lines).
inline int zaehlenNahe(const QImage& b, QRgb c, int toleranz) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(c)) <= toleranz && std::abs(qGreen(p) - qGreen(c)) <= toleranz &&
                 std::abs(qBlue(p) - qBlue(c)) <= toleranz;
        }
    return n;
}

// Pixels other than the background inside a rectangle.
inline int nichtSchwarz(const QImage& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(b.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.width(), x1); ++x) n += pixel(b, x, y) != qRgb(0, 0, 0);
    return n;
}

}  // namespace umw::test
