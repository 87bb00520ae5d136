// Bodies on Keplerian elements: minor planets, comets and Earth satellites.
#include <cmath>
#include <memory>
#include <new>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "script/BefehleHilfen.h"
#include "script/BefehleKoerperIntern.h"
#include "script/BefehleMeldungen.h"
#include "script/parser/BefehlsTabelle.h"
#include "script/parser/Meldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::koerperbefehle {

using namespace befehlshilfe;

namespace {

constexpr double GM_ERDE = 3.986005e14;  // m^3/s^2, of the two-line element sets
constexpr double GRENZE_PARABEL = 0.98;  // larger eccentricities take the near-parabolic method

// aOderQ is the semi-major axis for KleinPlanet and the perihelion distance for Komet; angles are
// in degrees and perihelZeit is a Julian Date, all unscaled.
struct Elemente {
    double aOderQ;  // semi-major axis (minor planet) or perihelion distance (comet), AU
    double e, i, omega, knoten, perihelZeit, masse;
};

// Parameters 1 to 8 of "KleinPlanet" and "Komet"; none is scaled by a unit.
bool elementeLesen(Uebersetzung& u, std::string& name, Elemente& el) {
    // All eight parameters are read before the error check, and the name is tested against
    // existing bodies only when all of them were valid.
    name = u.text(1);
    el.aOderQ = u.zahl(2, 0, 1e30);
    // The upper bound of 1.02 lets a slightly hyperbolic orbit through.
    el.e = u.zahl(3, 0, 1.02);
    el.i = u.zahl(4, 0, 180);
    el.omega = u.zahl(5, -360, 360);
    el.knoten = u.zahl(6, -360, 360);
    el.perihelZeit = u.zahl(7, 0, 3000000);
    el.masse = u.zahl(8, 0, 1e30);
    if (u.fehlerGesetzt()) return false;
    if (koerperSuchen(u.doc, u.text(1)) != nullptr) {
        u.fehler(koerpermeldung::NEUDEFINITION);
        return false;
    }
    return true;
}

// Creates the body on elements at the origin; `setzen` fills its orbit.
template <class Setzen>
void elementKoerperAnlegen(Uebersetzung& u, const std::string& name, double masse, double radius, Setzen setzen) {
    // The body starts at the origin at rest and is placed only after the document accepted it; a
    // refusal and a failed allocation both report the memory message.
    try {
        auto k = std::make_unique<massekoerper>(name, 0, 0, 0, 0, 0, 0, masse, radius);
        k->bewegungsArt = BEWEGUNG_ELEMENTE;
        setzen(*k);
        if (u.doc.koerperHinzufuegen(std::move(k))) {
            bahnKoerperPlatzieren(u.doc, false);
            return;
        }
    } catch (const std::bad_alloc&) {
    }
    u.fehler(meldung::KEIN_ARBEITSSPEICHER);
}

void winkelSetzen(massekoerper& k, const Elemente& el) {
    k.inklination = el.i;
    k.perihel = el.omega;
    k.knoten = el.knoten;
    k.perihelZeit = el.perihelZeit;
    k.hatBahnelemente = true;
    // Example: e = 0.98 stays elliptic, while e = 0.99 takes the near-parabolic method.
    k.art = el.e <= GRENZE_PARABEL ? ART_ELLIPSE : ART_PARABEL;
}

}  // namespace

void kleinPlanet(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::KleinPlanet)) return;
    std::string name;
    Elemente el{};
    if (!elementeLesen(u, name, el)) return;
    // The radius comes from the mass at density 5600 kg/m^3; a mass of 0 gives log(0) = -inf and
    // so a radius of 0.
    elementKoerperAnlegen(u, name, el.masse, radiusAusMasse(el.masse), [&](massekoerper& k) {
        k.bahnSetzen(el.aOderQ, el.e);
        winkelSetzen(k, el);
    });
}

void komet(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::Komet)) return;
    std::string name;
    Elemente el{};
    if (!elementeLesen(u, name, el)) return;
    elementKoerperAnlegen(u, name, el.masse, radiusAusMasse(el.masse), [&](massekoerper& k) {
        k.exzentrizitaet = el.e;
        k.perihelAbstand = el.aOderQ;
        // A parabola has no semi-major axis; a hyperbola a negative one.
        k.grosseHalbachse = el.e != 1 ? el.aOderQ / (1 - el.e) : 0;
        winkelSetzen(k, el);
    });
}

void erdSatellit(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::ErdSatellit)) return;
    u.text(1);
    const int jahr = u.ganzzahl(2, 0, 4000);
    const int monat = u.ganzzahl(3, 1, 12);
    const double tag = u.zahl(4, 0, 31);
    const double i = u.zahl(5, 0, 180);
    const double knoten = u.zahl(6, -360, 360);
    const double e = u.zahl(7, 0, 0.9999);
    const double omega = u.zahl(8, -360, 360);
    const double mittlereAnomalie = u.zahl(9, -360, 360);
    const double umlaeufeProTag = u.zahl(10, 0, 500);
    // The radius is used as written, without the length unit factor, and the satellite gets mass
    // 0.
    const double radius = u.zahl(11, 0, 5000000);
    if (u.fehlerGesetzt()) return;
    const std::string name = u.text(1);
    if (koerperSuchen(u.doc, name) != nullptr) {
        u.fehler(koerpermeldung::NEUDEFINITION);
        return;
    }
    // Angular motion in rad/s and Kepler's third law about the Earth.
    const double w0 = 2 * PI / (SEKUNDEN_PRO_TAG / umlaeufeProTag);
    const double a = std::cbrt(GM_ERDE / (w0 * w0)) / AE;
    const double epoche = kalenderZuJD(jahr, monat, tag, true);
    elementKoerperAnlegen(u, name, 0, radius, [&](massekoerper& k) {
        k.bahnSetzen(a, e);
        k.inklination = i;
        k.perihel = omega;
        k.knoten = knoten;
        // The denominator is the mean motion in degrees per day. At 15 revolutions per day (5400°
        // per day), a mean anomaly of 90° puts the perigee passage 1/60 day before the epoch.
        k.perihelZeit = epoche - mittlereAnomalie / (w0 * GRAD_PRO_RAD * SEKUNDEN_PRO_TAG);
        // Unlike winkelSetzen, this leaves hatBahnelemente false and sets the kind to
        // ART_ERDSATELLIT.
        k.hatBahnelemente = false;
        k.art = ART_ERDSATELLIT;
    });
}

}  // namespace umw::koerperbefehle
