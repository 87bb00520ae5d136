#pragma once

#include "astro/ScheinbarerOrt.h"
#include "model/massekoerper.h"

namespace umw {

class AstroObject;
class CumlaufrechenwerkDoc;

// An observer on a body (horizon mode) sees everything where the light left it, turned by the
// observer's motion and raised by the air. The placement composes that chain once per view and
// frame; drawing, picking, a bound camera and the status bar all ask it, so an object is aimed
// at where it is drawn.

// The observer's velocity / c at the surface offset versatz of body b: the body's own velocity
// (from its theory or elements when it has them, else its state) plus the surface's rotation
// about the pole (unit vector).
vektor beobachterGeschwindigkeitDurchC(const massekoerper& b, const vektor& versatz, const vektor& pol, double jd);

// Composes the chain for an observer at ort on body b with the given zenith: aberration and
// refraction as the document's settings say.
Beobachtungskette beobachtungskette(const CumlaufrechenwerkDoc& doc, const massekoerper& b, const vektor& ort,
                                    const vektor& versatz, const vektor& pol, const vektor& zenit);

// Where the light that reaches the observer at jd left the object: a body on a theory or
// element orbit at jd minus the light-time (one iteration); everything else where it is.
vektor lichtzeitOrt(const AstroObject& o, const vektor& beobachter, double jd);

// The world point at which the chain's observer sees o at jd (same distance, apparent direction).
vektor gesehenerOrt(const Beobachtungskette& kette, const AstroObject& o, double jd);

}  // namespace umw
