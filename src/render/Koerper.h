#pragma once

#include "render/Himmel.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Szene.h"
#include "render/Treffer.h"

namespace umw {

// Sky objects, orbits, then traces and bodies from the farthest depth bin to the nearest,
// the other views' cameras and the corner marks. durchgang: 0 normal, 1 left, 2 right eye;
// orte: what the first eye of a stereo frame keeps and the second takes.
void koerperDurchgang(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, int durchgang,
                      BildAusgabe& aus, AugenOrte* orte = nullptr);

GepicktesObjekt gepicktAus(const KoerperStand& k);

}  // namespace umw
