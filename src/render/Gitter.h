#pragma once

#include "render/AugenOrte.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Szene.h"

namespace umw {

// The equatorial, horizontal (only while horizon mode is active) and ecliptic grids as the
// view's switches ask for them. orte: kept by the first eye of a stereo frame, taken by the second.
void gitterZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, AugenOrte* orte = nullptr);

}  // namespace umw
