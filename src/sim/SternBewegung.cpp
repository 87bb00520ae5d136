/*
 * Moves stars by proper motion. eigenbewegungSetzen stores the J2000 place and a velocity derived
 * from it, and sternBewegen computes the place for a date from those two.
 */
#include "sim/SternBewegung.h"

#include "astro/Eigenbewegung.h"
#include "model/Konstanten.h"

namespace umw {

void eigenbewegungSetzen(CStern& s, double pmRektaszension, double pmDeklination) {
    // The J2000 place is read before x, y, z are overwritten.
    const vektor p{s.x2000(), s.y2000(), s.z2000()};
    s.x = p.x;
    s.y = p.y;
    s.z = p.z;
    s.pmRektaszension = pmRektaszension;
    s.pmDeklination = pmDeklination;
    const vektor v = eigenbewegungsGeschwindigkeit(p, pmRektaszension, pmDeklination);
    s.ort2000[0] = p.x;
    s.ort2000[1] = p.y;
    s.ort2000[2] = p.z;
    s.bewegung[0] = v.x;
    s.bewegung[1] = v.y;
    s.bewegung[2] = v.z;
    s.ortJD = J2000;
}

void sternBewegen(CStern& s, double jd) {
    // ortJD remembers the last date, so a repeated call for the same jd does nothing.
    if (!s.hatEigenbewegung() || s.ortJD == jd) return;
    const vektor q = eigenbewegungsOrt({s.ort2000[0], s.ort2000[1], s.ort2000[2]},
                                       {s.bewegung[0], s.bewegung[1], s.bewegung[2]}, jd);
    s.x = q.x;
    s.y = q.y;
    s.z = q.z;
    s.ortJD = jd;
}

}  // namespace umw
