#pragma once

#include "model/Kalenderdatum.h"
#include "model/Konstanten.h"
#include "model/Listen.h"

namespace umw {

// What the user-interface thread hands to the integration thread for one run. Written by the
// user-interface thread under the document's lock; the thread takes a private copy at its start
// and afterwards reads only rechenGrenze (and, when released from it, startDatum and zeitZone,
// which the batch translated meanwhile may have changed) and writes only rechenZeit,
// aufgezeichnetBis and rechnetNoch (under the lock).
struct Laufblock {
    KoerperZeiger kopien;   // the copy list, in body-list order
    KoerperZeiger stoerer;  // copies of the theory-list bodies: perturbers of the heliocentric law
    double rechenschritt = 1000;
    int verfahren = 1;  // 1 Euler, 2 Runge-Kutta
    int rechenschritteJePunkt = 100;
    int punkteJeLauf = 5000;
    double rechenZeit = 0;  // s integrated so far
    // s of the last recorded state. Behind rechenZeit while the thread waits at rechenGrenze
    // inside an interval: the states up to rechenZeit come only after the next batch.
    double aufgezeichnetBis = 0;
    Kalenderdatum startDatum{};
    bool heliozentrisch = false;
    int zeitZone = 1;
    double rechenGrenze = KEINE_ZEIT;  // the thread waits here for the next script batch
    bool rechnetNoch = false;
};

}  // namespace umw
