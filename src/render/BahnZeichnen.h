#pragma once

#include "render/AugenOrte.h"
#include "render/Leinwand.h"
#include "render/Palette.h"
#include "render/Szene.h"

namespace umw {

// The orbits of every visible body with elements whose orbit is switched on (or that is
// marked while this view picked it), with date labels and lines down to the ecliptic. orte:
// the first eye of a stereo frame keeps the orbits' pieces, the second takes those far enough off.
void bahnenZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, AugenOrte* orte = nullptr);

struct Bahnkurve;
// Whether all of a curve's points and feet lie surely beyond one edge of the strip
// [links, rechts) x [0, hoehe) of the camera's picture: then none of its pieces, lines to the
// ecliptic or date labels can show, and the curve need not be projected.
bool bahnJenseits(const Bahnkurve& b, const Kamera& k, int links, int rechts, int hoehe);

// Point on the J2000 ecliptic plane at the same distance and ecliptic longitude.
vektor aufEkliptik(const vektor& p);

}  // namespace umw
