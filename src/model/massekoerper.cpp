/*
 * Builds bodies, copies a body's state for use on another thread, gives a body its own ephemeris
 * list and sets its orbit size. kopieFuerThread copies field by field into a fresh object; the
 * copy takes the master's ephemeriden pointer but not ephemeridenBesitz, so it uses the list the
 * master owns and must not outlive it.
 */
#include "model/massekoerper.h"

#include <algorithm>

namespace umw {

massekoerper::massekoerper() = default;

massekoerper::massekoerper(std::string name_, double x_, double y_, double z_, double vx_, double vy_, double vz_,
                           double masse_, double radius_)
    : EphemeridenPunkt(std::move(name_), x_, y_, z_, masse_), radius(radius_) {
    // The velocity belongs to a base class, so it cannot go in the initializer list and is set in
    // the body.
    vx = vx_;
    vy = vy_;
    vz = vz_;
}

std::unique_ptr<massekoerper> massekoerper::kopieFuerThread(const massekoerper& k) {
    auto c = std::make_unique<massekoerper>();
    c->name = k.name;
    c->x = k.x;
    c->y = k.y;
    c->z = k.z;
    c->vx = k.vx;
    c->vy = k.vy;
    c->vz = k.vz;
    c->markiert = k.markiert;
    c->schubX = k.schubX;
    c->schubY = k.schubY;
    c->schubZ = k.schubZ;
    c->masse = k.masse;
    c->steuerModus = k.steuerModus;
    c->istRakete = k.istRakete;
    c->motorAn = k.motorAn;
    c->radius = k.radius;
    c->massenVerhaeltnis = k.massenVerhaeltnis;
    std::copy_n(k.kraft, 3, c->kraft);
    std::copy_n(k.stufenOrt, 3, c->stufenOrt);
    std::copy_n(k.stufenGeschw0, 3, c->stufenGeschw0);
    std::copy_n(k.stufenGeschw1, 3, c->stufenGeschw1);
    std::copy_n(k.stufenGeschw2, 3, c->stufenGeschw2);
    std::copy_n(k.stufenGeschw3, 3, c->stufenGeschw3);
    c->schub = k.schub;
    c->gasGeschwindigkeit = k.gasGeschwindigkeit;
    c->treibstoff = k.treibstoff;
    c->bahnSichtbar = k.bahnSichtbar;
    c->zielKoerper = k.zielKoerper;
    c->swingByKoerper = k.swingByKoerper;
    c->kameraAbstand = k.kameraAbstand;
    c->swingByWinkel = k.swingByWinkel;
    c->art = k.art;
    c->bewegungsArt = k.bewegungsArt;
    c->polRektaszension = k.polRektaszension;
    c->polDeklination = k.polDeklination;
    c->beobachterLaenge = k.beobachterLaenge;
    c->beobachterBreite = k.beobachterBreite;
    c->beobachterAzimut = k.beobachterAzimut;
    c->beobachterHoehe = k.beobachterHoehe;
    c->beobachterName = k.beobachterName;
    c->nullMeridian = k.nullMeridian;
    c->rotation = k.rotation;
    c->hatBeobachter = k.hatBeobachter;
    c->grosseHalbachse = k.grosseHalbachse;
    c->exzentrizitaet = k.exzentrizitaet;
    c->inklination = k.inklination;
    c->perihel = k.perihel;
    c->knoten = k.knoten;
    c->perihelZeit = k.perihelZeit;
    c->perihelAbstand = k.perihelAbstand;
    c->hatBahnelemente = k.hatBahnelemente;
    c->ephemeriden = k.ephemeriden;  // shared, owned by the master
    c->punktAbstand = k.punktAbstand;
    c->punktAnzahl = k.punktAnzahl;
    // The new object is given no kopie link of its own.
    c->kopie = nullptr;
    return c;
}

void massekoerper::ephemeridenAnlegen() {
    ephemeridenBesitz = std::make_unique<EphemeridenListe>();
    // ephemeriden then points at the list ephemeridenBesitz owns; a second call destroys the
    // earlier list, and copies made before still hold its pointer.
    ephemeriden = ephemeridenBesitz.get();
}

void massekoerper::bahnSetzen(double a, double e) {
    grosseHalbachse = a;
    exzentrizitaet = e;
    // Perihelion distance q = (1 - e) a, e.g. a = 1 AU, e = 0.2 gives 0.8 AU; it stays in step
    // only when a and e are set through this method.
    perihelAbstand = (1.0 - e) * a;
}

}  // namespace umw
