#pragma once

#include "render/AugenOrte.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Szene.h"
#include "render/Treffer.h"

namespace umw {

// Constellation boundaries, lines and names, stars and deep-sky objects. With orte (stereo
// frames), the first eye keeps what it drew and the second takes it from there.
void himmelZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, BildAusgabe& aus,
                    AugenOrte* orte = nullptr);

// Star pen and brush index for magnitude m (the pen is darker for the lower half of a class).
struct SternStufe {
    int stift;
    int pinsel;
};
SternStufe sternStufe(double m);

// The picked-object record of a star or deep-sky object.
GepicktesObjekt gepicktAus(const CStern& s, TrefferArt art);

}  // namespace umw
