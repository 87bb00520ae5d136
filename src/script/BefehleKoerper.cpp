/*
 * Creates and adjusts bodies from script commands: free bodies from position, velocity and mass,
 * solar-system bodies from a table with mean J2000 orbits, and the pole rotation or surface
 * observers of an existing body. koerperBefehl routes each command number of the group to its
 * handler. Each handler reads its parameters through Uebersetzung and stops once an error is set.
 * The creating handlers refuse a name that is already taken, then build a massekoerper and hand
 * its ownership to the document. A bad_alloc or a refused insertion ends in the out-of-memory
 * message.
 */
#include <cmath>
#include <memory>
#include <new>

#include "astro/MittlereElemente.h"
#include "model/Konstanten.h"
#include "script/BefehleHilfen.h"
#include "script/BefehleKoerperIntern.h"
#include "script/BefehleMeldungen.h"
#include "script/SonnenSystemTabelle.h"
#include "script/parser/BefehlsTabelle.h"
#include "script/parser/Meldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

using namespace befehlshilfe;
using namespace koerperbefehle;

namespace {

// Mercury's mean motion in degrees per day, for its time of perihelion.
constexpr double MERKUR_BEWEGUNG = 4.09237706363039;
// Pluto gets only this semi-major axis, with no other elements; mittlereBahnSetzen marks its orbit
// as present with this value alone.
constexpr double PLUTO_HALBACHSE = 39.482;  // AU

// Where the Earth's surface observers stand until the script moves them.
constexpr double ERDBEOBACHTER_LAENGE = 15, ERDBEOBACHTER_BREITE = 53;
// Degrees. They are written into all five observer slots of the Earth, so slots 1 to 4 start equal
// to slot 0.
constexpr double ERDBEOBACHTER_AZIMUT = 0, ERDBEOBACHTER_HOEHE = 30;

void planet(Uebersetzung& u) {
    // Parameters: 1 name, 2 to 4 position, 5 to 7 velocity or a second position, 8 mass.
    if (!anzahlPasst(u, befehl::Planet)) return;
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    if (koerperSuchen(u.doc, name) != nullptr) {
        u.fehler(koerpermeldung::NEUDEFINITION);
        return;
    }
    const vektor p = positionLesen(u, 2);
    vektor v{0, 0, 0};
    // A non-zero kontext.pos1Pos2 makes parameters 5 onward a second position taken dt later, and
    // the velocity becomes the difference quotient. For example, p = (0,0,0), p2 = (10,0,0) and dt
    // = 2 give v = (5,0,0).
    if (u.kontext.pos1Pos2 != 0) {
        const vektor p2 = positionLesen(u, 5);
        const double dt = u.kontext.pos1Pos2;
        v = vektor((p2.x - p.x) / dt, (p2.y - p.y) / dt, (p2.z - p.z) / dt);
    } else {
        v = geschwindigkeitsVektorLesen(u, 5);
    }
    const double masse = u.zahl(8, 1e-5, 1e40);
    // One check covers all reads from position to mass.
    if (u.fehlerGesetzt()) return;

    vektor ort = p;
    if (const massekoerper* r = u.kontext.relativKoerper) {
        // The relative body as it stands now; later moves of it do not carry the new body along.
        ort = vektor(ort.x + r->x, ort.y + r->y, ort.z + r->z);
        v = vektor(v.x + r->vx, v.y + r->vy, v.z + r->vz);
    }
    // The limit applies to the absolute velocity after the relative body's velocity is added, so a
    // small relative velocity can still be refused.
    if (betrag(v) > LICHTGESCHWINDIGKEIT) {
        u.fehler(koerpermeldung::UEBER_LICHTGESCHWINDIGKEIT);
        return;
    }
    try {
        // The radius is derived from the mass. The body is set up as a free, integrated body
        // before it is handed over.
        auto k = std::make_unique<massekoerper>(name, ort.x, ort.y, ort.z, v.x, v.y, v.z, masse, radiusAusMasse(masse));
        k->ephemeridenAnlegen();
        k->art = ART_FREI;
        k->bewegungsArt = BEWEGUNG_INTEGRIERT;
        // koerperHinzufuegen takes ownership. A false result falls through to the same
        // out-of-memory message as bad_alloc.
        if (u.doc.koerperHinzufuegen(std::move(k))) return;
    } catch (const std::bad_alloc&) {
    }
    u.fehler(meldung::KEIN_ARBEITSSPEICHER);
}

// Mean elements at J2000 give the orbit the views draw; the position itself comes from the theory.
void mittlereBahnSetzen(massekoerper& k) {
    // Maps the body kind to the planet of the mean-element theory. Any kind other than the eight
    // planets and Pluto leaves the orbit and hatBahnelemente as they were.
    Planet p;
    switch (k.art) {
        case ART_MERKUR:
            p = Planet::Merkur;
            break;
        case ART_VENUS:
            p = Planet::Venus;
            break;
        case ART_ERDE:
            p = Planet::Erde;
            break;
        case ART_MARS:
            p = Planet::Mars;
            break;
        case ART_JUPITER:
            p = Planet::Jupiter;
            break;
        case ART_SATURN:
            p = Planet::Saturn;
            break;
        case ART_URANUS:
            p = Planet::Uranus;
            break;
        case ART_NEPTUN:
            p = Planet::Neptun;
            break;
        case ART_PLUTO:
            k.grosseHalbachse = PLUTO_HALBACHSE;
            k.hatBahnelemente = true;
            return;
        default:
            return;
    }
    const MittlereElemente m = mittlereElementeJ2000(p, J2000);
    k.bahnSetzen(m.a, m.e);
    k.inklination = m.i;
    k.perihel = m.perihel;  // the longitude of perihelion, not the argument
    k.knoten = m.knoten;
    k.perihelZeit = J2000;
    // Only Mercury's perihelion time moves back from J2000, by (laenge − perihel − knoten) divided
    // by MERKUR_BEWEGUNG days. The other planets keep J2000.
    if (k.art == ART_MERKUR) k.perihelZeit = J2000 - (m.laenge - m.perihel - m.knoten) / MERKUR_BEWEGUNG;
    k.hatBahnelemente = true;
}

void sonnenSystem(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::SonnenSystem)) return;
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    // The name must match a table entry and must not be taken by an existing body. Position and
    // velocity start at zero and are set by bahnKoerperPlatzieren after insertion.
    const SonnenSystemEintrag* e = sonnenSystemEintrag(name);
    if (e == nullptr) {
        u.fehler(koerpermeldung::SONNENSYSTEM_NAME);
        return;
    }
    if (koerperSuchen(u.doc, name) != nullptr) {
        u.fehler(koerpermeldung::NEUDEFINITION);
        return;
    }
    try {
        auto k = std::make_unique<massekoerper>(e->name, 0, 0, 0, 0, 0, 0, e->masse, e->radius);
        k->massenVerhaeltnis = e->massenVerhaeltnis;
        k->nullMeridian = e->nullMeridian;
        k->rotation = e->rotation;
        k->polRektaszension = e->polRektaszension;
        k->polDeklination = e->polDeklination;
        // The image itself is loaded by the renderer, which finds it by this number.
        k->hatTextur = true;
        k->texturNummer = e->textur;
        k->art = e->art;
        k->bewegungsArt = BEWEGUNG_THEORIE;
        // Only the Earth gets observers, and its five slots start at the same place and pose.
        if (e->art == ART_ERDE) {
            k->hatBeobachter = true;
            for (int i = 0; i < 5; ++i) {
                k->beobachterLaenge[i] = ERDBEOBACHTER_LAENGE;
                k->beobachterBreite[i] = ERDBEOBACHTER_BREITE;
                k->beobachterAzimut[i] = ERDBEOBACHTER_AZIMUT;
                k->beobachterHoehe[i] = ERDBEOBACHTER_HOEHE;
            }
        }
        mittlereBahnSetzen(*k);
        if (u.doc.koerperHinzufuegen(std::move(k))) {
            // The true flag marks that a theory body was added, as dateiLaden passes it when
            // theory bodies grew.
            bahnKoerperPlatzieren(u.doc, true);
            return;
        }
    } catch (const std::bad_alloc&) {
    }
    u.fehler(meldung::KEIN_ARBEITSSPEICHER);
}

void planetRotation(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::PlanetRotation)) return;
    // This read serves the error check; the value is fetched again after the numbers.
    u.text(1);
    const double ra = u.zahl(2, 0, 360);
    const double dek = u.zahl(3, -90, 90);
    const double meridian = u.zahl(4, 0, 360);
    const double rotation = u.zahl(5, -1e6, 1e6);
    if (u.fehlerGesetzt()) return;
    massekoerper* k = koerperSuchen(u.doc, u.text(1));  // fetched again: the message marks the name
    if (k == nullptr) {
        u.fehler(koerpermeldung::UNBEKANNTER_PLANET);
        return;
    }
    k->polRektaszension = ra;
    k->polDeklination = dek;
    k->nullMeridian = meridian;
    k->rotation = rotation;
}

// Parameters: name, then longitude 0..360, latitude −90..90, azimuth 0..360 and height −20..90 in
// degrees, observer name, slot 1..4.
void planetBeobachter(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::PlanetBeobachter)) return;
    u.text(1);
    const double laenge = u.zahl(2, 0, 360);
    const double breite = u.zahl(3, -90, 90);
    const double azimut = u.zahl(4, 0, 360);
    const double hoehe = u.zahl(5, -20, 90);
    const std::string beobachter = u.text(6);
    // The bound 1..4 keeps the script to the slots beyond 0 among the five that sonnenSystem
    // fills.
    const int platz = u.ganzzahl(7, 1, 4);
    if (u.fehlerGesetzt()) return;
    massekoerper* k = koerperSuchen(u.doc, u.text(1));  // fetched again: the message marks the name
    if (k == nullptr) {
        u.fehler(koerpermeldung::UNBEKANNTER_PLANET);
        return;
    }
    // Slot 0 is the body's own default observer; the script reaches 1 to 4.
    k->beobachterLaenge[platz] = laenge;
    k->beobachterBreite[platz] = breite;
    k->beobachterAzimut[platz] = azimut;
    k->beobachterHoehe[platz] = hoehe;
    k->beobachterName[platz] = beobachter;
}

}  // namespace

// Returns false for a number outside the body group and true for each handled one, even when its
// command failed.
bool koerperBefehl(int nummer, Uebersetzung& u) {
    switch (nummer) {
        case befehl::Planet:
            planet(u);
            return true;
        case befehl::SonnenSystem:
            sonnenSystem(u);
            return true;
        case befehl::PlanetRotation:
            planetRotation(u);
            return true;
        case befehl::PlanetBeobachter:
            planetBeobachter(u);
            return true;
        case befehl::KleinPlanet:
            kleinPlanet(u);
            return true;
        case befehl::Komet:
            komet(u);
            return true;
        case befehl::ErdSatellit:
            erdSatellit(u);
            return true;
        case befehl::Stern:
            stern(u);
            return true;
        case befehl::HimmelsObjekt:
            himmelsObjekt(u);
            return true;
        case befehl::Linie:
            linie(u);
            return true;
        case befehl::Text:
            text(u);
            return true;
        case befehl::Bogen:
            bogen(u);
            return true;
        default:
            return false;
    }
}

}  // namespace umw
