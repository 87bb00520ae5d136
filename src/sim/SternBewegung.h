#pragma once

#include "model/CStern.h"

namespace umw {

// Gives a star whose x, y, z hold its J2000 place (or that moves already) a proper motion in
// milliarcseconds per year (mu_alpha * cos delta, mu_delta); 0, 0 puts it back at its J2000 place.
void eigenbewegungSetzen(CStern& s, double pmRektaszension, double pmDeklination);

// Puts a star with proper motion at its place for the Julian date jd; one without stays.
void sternBewegen(CStern& s, double jd);

}  // namespace umw
