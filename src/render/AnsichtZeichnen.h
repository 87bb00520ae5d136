#pragma once

#include <QImage>

#include "render/Treffer.h"

namespace umw {

class CumlaufrechenwerkDoc;
class AnsichtenVerwaltung;

// One frame of a view as the window and the batch tool show it.
struct Ansichtsbild {
    QImage bild;
    BildAusgabe ausgabe;         // where every object landed, and the picked object's data
    bool weiteresBild = false;   // the automatic view wants another frame in 100 ms
};

// Draws frame `nummer` (1-4) at breite x hoehe pixels: places the view's camera, copies what
// the frame needs under the document's lock, then paints without holding it. Call it on the
// thread that ticks and translates (the sky lists are read while painting). Also remembers
// the camera position for the next frame's speed display.
// Batch pictures leave out the progress bar of the integration thread, which depends on timing.
// ziel: draw into these pixels (breite x hoehe, Format_RGB32) instead of a new picture; the
// result's picture is then empty.
Ansichtsbild ansichtZeichnen(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int nummer, int breite,
                             int hoehe, bool fortschrittZeigen = true, QImage* ziel = nullptr);

}  // namespace umw
