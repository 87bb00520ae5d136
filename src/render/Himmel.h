#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Szene.h"
#include "render/Treffer.h"

namespace umw {

// The picture points of the sky objects through the first eye of a stereo frame. The sky lies
// so far off that the second eye sees it moved by nothing but the eyes' pixel offset, so it
// takes these points instead of projecting every object again.
struct HimmelOrte {
    std::vector<Bildpunkt> punkte;  // in the order the sky pass projects; off-field: BILD_AUSSERHALB
    double naechster = 0;           // m, the nearest sky object's distance from the first eye
    bool wiedergeben = false;       // false: project and record; true: take the recorded points
    int versatz = 0;                // pixels added to x when taking them
    std::size_t gelesen = 0;
    // The same for the trace points (with their distances), which are often as far off.
    std::vector<Bildpunkt> spurPunkte;
    std::vector<double> spurAbstaende;
    double naechsteSpur = 0;
    bool spurenWiedergeben = false;

    void aufnehmen() {
        punkte.clear();
        spurPunkte.clear();
        spurAbstaende.clear();
        naechster = naechsteSpur = std::numeric_limits<double>::infinity();
        wiedergeben = spurenWiedergeben = false;
    }
    void wiedergebenMit(int xVersatz, bool himmel, bool spuren) {
        wiedergeben = himmel;
        spurenWiedergeben = spuren;
        versatz = xVersatz;
        gelesen = 0;
    }
};

// Constellation boundaries, lines and names, stars and deep-sky objects. With orte, the points
// are recorded or taken from there.
void himmelZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, BildAusgabe& aus,
                    HimmelOrte* orte = nullptr);

// Star pen and brush index for magnitude m (the pen is darker for the lower half of a class).
struct SternStufe {
    int stift;
    int pinsel;
};
SternStufe sternStufe(double m);

// The picked-object record of a star or deep-sky object.
GepicktesObjekt gepicktAus(const CStern& s, TrefferArt art);

}  // namespace umw
