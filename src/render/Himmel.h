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

// How much brighter every star looks in a field of feldGrad degrees (the larger full angle), mag:
// none at 20 degrees and wider, so the wide sky keeps its look; then rising with the logarithm of
// the field to 4.5 mag at 5 degrees and narrower, where the deep stars reach 10 mag. The same for
// every star, so a fainter star never looks brighter. Only while the deep stars are drawn.
double sternAufhellung(double feldGrad);

// The picked-object record of a star or deep-sky object.
GepicktesObjekt gepicktAus(const CStern& s, TrefferArt art);

}  // namespace umw
