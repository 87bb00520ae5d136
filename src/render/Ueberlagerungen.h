#pragma once

#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Szene.h"

namespace umw {

// The cameras of the other views that allow it, as pyramids seen through this camera.
void andereKamerasZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal);
// Focus, dependence, recorder and progress marks in the top-left corner; bound objects.
void eckmarkenZeichnen(Leinwand& l, const Szene& s);
// The camera's position, speed and aperture (with the planet data switched on).
void kameraDatenZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera);
// The values of held keys at the bottom centre.
void statusTexteZeichnen(Leinwand& l, const Szene& s);
// The shown date and time in the bottom-left corner (with "AnzeigeDatum").
void datumZeichnen(Leinwand& l, const Szene& s);

// Width and line height of the data rows: 17 digits of the label font.
void datenMasse(Leinwand& l, int& w, int& h);

}  // namespace umw
