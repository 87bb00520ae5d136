#pragma once

#include <optional>
#include <span>

#include "astro/Bahnbewegung.h"
#include "model/Konstanten.h"
#include "model/Listen.h"
#include "model/vektor.h"

namespace umw {

// The Earth (art 3) is placed at erdeImSimulationssystem(jd) of astro/Geozentrisch.h, the same
// position the geocentric output subtracts.
// Places a body of bewegungsArt 1 by its planetary or lunar theory for the universal Julian Date jd
// (the theory runs on dynamical time, jd + Delta T).
// Velocity = displacement / dt; with dt 0 the instantaneous velocity of the theory.
void ausTheorie(massekoerper& k, double jd, double dt);
// The same for bewegungsArt 0 by its orbital elements (art 16, 17, 19).
void ausElementen(massekoerper& k, double jd, double dt);
// Every body of the list with the matching bewegungsArt; each theory and the Earth's position
// are evaluated once per instant, not per body.
void alleAusTheorie(std::span<massekoerper* const> koerper, double jd, double dt);
void alleAusElementen(std::span<massekoerper* const> koerper, double jd, double dt);
inline void alleAusTheorie(const KoerperZeiger& koerper, double jd, double dt) {
    alleAusTheorie(std::span<massekoerper* const>(koerper), jd, dt);
}
inline void alleAusElementen(const KoerperZeiger& koerper, double jd, double dt) {
    alleAusElementen(std::span<massekoerper* const>(koerper), jd, dt);
}

// Where a body on a theory or element orbit is at the universal Julian Date jd, without moving it;
// none for other bodies (and orbits without a finite position).
std::optional<vektor> bahnOrtBei(const massekoerper& k, double jd);

// The orbital elements of a body, or of a frame's copy of one (any type with the same fields),
// referred to the equinox of J2000.
template <class Koerper>
Bahnelemente bahnelementeVon(const Koerper& k) {
    Bahnelemente el;
    el.a = k.grosseHalbachse;
    el.q = k.perihelAbstand;
    el.e = k.exzentrizitaet;
    el.i = k.inklination;
    el.perihel = k.perihel;
    el.knoten = k.knoten;
    el.aequinoktium = J2000;
    el.perihelZeit = k.perihelZeit;
    return el;
}

// Half the interval of the central difference that gives the velocity when dt is 0, seconds.
inline constexpr double GESCHWINDIGKEIT_HALBES_INTERVALL = 60.0;

}  // namespace umw
