// Rocket engines, steering and the mission timeline ("WeiterNach").
#include <cmath>
#include <limits>
#include <mutex>

#include "model/Koordinaten.h"
#include "script/BefehleHilfen.h"
#include "script/BefehleMeldungen.h"
#include "script/Uebersetzung.h"
#include "script/parser/BefehlsTabelle.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

using namespace befehlshilfe;

namespace {

// Direction vectors shorter than this are refused before being scaled to length 1.
constexpr double RICHTUNG_MINDESTENS = 1e-10;
// Shared bounds for thrust and fuel in polar documents and for the thrust of the steering
// commands. Negative values pass the lower bound.
constexpr double SCHUB_UNTEN = -1e10, SCHUB_OBEN = 1e15;

// Applies a command's changes to the body and, while a run exists, the same to its running copy
// under the document's lock, so that the integration never sees half a command. Only the fields
// the command sets: the copy's fuel, mass and steering state run ahead of the shown master.
template <class Aendern>
void motorSchreiben(Uebersetzung& u, massekoerper& rakete, Aendern aendern) {
    // The master is changed first, without the lock.
    aendern(rakete);
    if (rakete.kopie == nullptr) return;
    // The lock is taken only when a running copy exists, and is held while the same change is
    // applied to it.
    std::lock_guard<DokumentSperre> g(u.doc.sperre());
    // The copy refers to the masters as well; the engine step reaches their copies itself.
    aendern(*rakete.kopie);
}

// Parameter n as a rocket: a body that "Rakete" has made one. nullptr after the message.
massekoerper* raketeSuchen(Uebersetzung& u, int n) {
    // The name read comes first, so a bad field is reported before the unknown-rocket and
    // not-a-rocket messages.
    massekoerper* k = koerperSuchen(u.doc, u.text(n));
    if (u.fehlerGesetzt()) return nullptr;
    if (k == nullptr) {
        u.fehler(koerpermeldung::UNBEKANNTE_RAKETE);
        return nullptr;
    }
    if (!k->istRakete) {
        u.fehler(koerpermeldung::KEINE_RAKETE);
        return nullptr;
    }
    return k;
}

massekoerper* koerperOderMeldung(Uebersetzung& u, int n, const char* meldung) {
    // Returns nullptr both after a read error and after reporting the given message for an unknown
    // name.
    massekoerper* k = koerperSuchen(u.doc, u.text(n));
    if (u.fehlerGesetzt()) return nullptr;
    if (k == nullptr) u.fehler(meldung);
    return k;
}

void raketenMotor(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::RaketenMotor)) return;
    const double v = geschwindigkeitLesen(u, 1, 1, 3e8);
    if (u.fehlerGesetzt()) return;
    // Stored on the document only. Each later Rakete command copies it into its rocket, and
    // rockets set before keep their value.
    u.doc.motorGasGeschwindigkeit = v;
}

struct RaketenWerte {
    vektor richtung;
    double schub, treibstoff;
};

// Parameters 2 on: the first pass checks the bounds, the second reads without them.
bool raketenWerteLesen(Uebersetzung& u, bool pruefen, RaketenWerte& w) {
    constexpr double frei = std::numeric_limits<double>::infinity();
    // With pruefen false the bounds are infinite, so the same parameters are read again without
    // range limits.
    auto zahl = [&](int n, double unten, double oben) {
        return pruefen ? u.zahl(n, unten, oben) : u.zahl(n, -frei, frei);
    };
    // Cartesian documents read direction x, y, z, thrust and fuel from parameters 2 to 6. Polar
    // ones read longitude, latitude, thrust and fuel from parameters 2 to 5 and build the
    // direction with radius 1.
    if (u.doc.karthesisch) {
        w.richtung.x = zahl(2, -1e10, 1e10);
        w.richtung.y = zahl(3, -1e10, 1e10);
        w.richtung.z = zahl(4, -1e10, 1e10);
        w.schub = zahl(5, 1e-10, 1e15);
        w.treibstoff = zahl(6, 1e-10, 1e15);
    } else {
        const double laenge = zahl(2, -360, 360);
        const double breite = zahl(3, -90, 90);
        kugelZuRechtwinklig(laenge, breite, 1.0, w.richtung.x, w.richtung.y, w.richtung.z);
        w.schub = zahl(4, SCHUB_UNTEN, SCHUB_OBEN);
        w.treibstoff = zahl(5, SCHUB_UNTEN, SCHUB_OBEN);
    }
    return !u.fehlerGesetzt();
}

void rakete(Uebersetzung& u) {
    const BefehlsEintrag& eintrag = befehlsEintrag(befehl::Rakete);
    const char* anzahlMeldung = u.doc.karthesisch ? eintrag.meldungKarthesisch : eintrag.meldungPolar;
    // A command shorter than 5 parameters gets the count message for the document's coordinate
    // mode before the name is looked up. anzahlPasst then checks the exact count.
    if (u.anzahl < 5) {
        u.fehler(anzahlMeldung);
        return;
    }
    massekoerper* k = koerperSuchen(u.doc, u.text(1));
    if (u.fehlerGesetzt()) return;
    if (k == nullptr) {
        u.fehler(koerpermeldung::UNBEKANNTER_PLANET);
        return;
    }
    if (!anzahlPasst(u, befehl::Rakete)) return;
    RaketenWerte w{};
    // Both passes read into the same values; the second runs only after the first passed.
    if (!raketenWerteLesen(u, true, w) || !raketenWerteLesen(u, false, w)) return;

    // A refused command leaves the engine as it was, also on the running copy.
    if (betrag(w.richtung) < RICHTUNG_MINDESTENS) {
        u.fehler(koerpermeldung::RICHTUNG_ZU_KLEIN);
        return;
    }
    // Compared with the master's mass, and an equal value counts as too much.
    if (w.treibstoff >= k->masse) {
        u.fehler(koerpermeldung::TREIBSTOFF_ZU_GROSS);
        return;
    }
    laengeSetzen(w.richtung.x, w.richtung.y, w.richtung.z, 1.0);
    const double gas = u.doc.motorGasGeschwindigkeit;
    motorSchreiben(u, *k, [&](massekoerper& r) {
        r.schubX = w.richtung.x;
        r.schubY = w.richtung.y;
        r.schubZ = w.richtung.z;
        r.schub = w.schub;
        r.treibstoff = w.treibstoff;
        // Setting istRakete is what later lets raketeSuchen accept the body. steuerModus 0
        // replaces the modes 1 or 4, 2 and 3 set by RaketeVorn, RaketeSteuerung and SwingBy.
        r.istRakete = true;
        r.motorAn = true;
        r.gasGeschwindigkeit = gas;
        r.steuerModus = 0;
    });
}

void raketeAus(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::RaketeAus)) return;
    massekoerper* k = raketeSuchen(u, 1);
    if (k == nullptr) return;
    motorSchreiben(u, *k, [](massekoerper& r) { r.motorAn = false; });
}

void raketeVorn(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::RaketeVorn)) return;
    u.text(1);
    // A negative thrust sets mode 4 with its absolute value: −5 gives schub 5 and mode 4, while 0
    // or more gives mode 1.
    const double schub = u.zahl(2, SCHUB_UNTEN, SCHUB_OBEN);
    if (u.fehlerGesetzt()) return;
    massekoerper* k = raketeSuchen(u, 1);
    if (k == nullptr) return;
    motorSchreiben(u, *k, [&](massekoerper& r) {
        r.motorAn = true;
        r.schub = std::fabs(schub);
        r.steuerModus = schub >= 0 ? 1 : 4;  // along or against the velocity
    });
}

void raketeSteuerung(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::RaketeSteuerung)) return;
    u.text(1);
    u.text(2);
    const double schub = u.zahl(3, SCHUB_UNTEN, SCHUB_OBEN);
    if (u.fehlerGesetzt()) return;
    // The target is looked up before the rocket, so an unknown target is reported first. Unlike
    // RaketeVorn, the thrust keeps its sign.
    massekoerper* ziel = koerperOderMeldung(u, 2, koerpermeldung::UNBEKANNTER_ZIELPLANET);
    if (ziel == nullptr) return;
    massekoerper* k = raketeSuchen(u, 1);
    if (k == nullptr) return;
    if (k == ziel) {
        u.fehler(koerpermeldung::RAKETE_IST_ZIEL);
        return;
    }
    motorSchreiben(u, *k, [&](massekoerper& r) {
        r.motorAn = true;
        r.zielKoerper = ziel;
        r.steuerModus = 2;
        r.schub = schub;
    });
}

void swingBy(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::SwingBy)) return;
    u.text(1);
    u.text(2);
    u.text(3);
    const double winkel = u.zahl(4, -360, 360);
    const double schub = u.zahl(5, SCHUB_UNTEN, SCHUB_OBEN);
    if (u.fehlerGesetzt()) return;
    massekoerper* ziel = koerperOderMeldung(u, 3, koerpermeldung::UNBEKANNTER_ZIELPLANET);
    if (ziel == nullptr) return;
    massekoerper* vorbei = koerperOderMeldung(u, 2, koerpermeldung::UNBEKANNTER_SWINGBYPLANET);
    if (vorbei == nullptr) return;
    massekoerper* k = raketeSuchen(u, 1);
    if (k == nullptr) return;
    // Any two of rocket, swing-by body and target being the same body is refused with one message.
    if (k == vorbei || k == ziel || vorbei == ziel) {
        u.fehler(koerpermeldung::KOERPER_IDENTISCH);
        return;
    }
    motorSchreiben(u, *k, [&](massekoerper& r) {
        r.motorAn = true;
        r.zielKoerper = ziel;
        r.swingByKoerper = vorbei;
        r.swingByWinkel = winkel;
        r.steuerModus = 3;
        r.schub = schub;
    });
}

void weiterNach(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::WeiterNach)) return;
    const double spanne = zeitLesen(u, 1, 0, 1e20);
    if (u.fehlerGesetzt()) return;
    // Spans add up from the start of the simulation.
    u.doc.weiterSumme += spanne;
    u.doc.weiterZeit = u.doc.weiterSumme;
    u.stop = true;
}

}  // namespace

// Returns false for a number outside the rocket group and true for each handled one, even when its
// command failed.
bool raketenBefehl(int nummer, Uebersetzung& u) {
    switch (nummer) {
        case befehl::RaketenMotor:
            raketenMotor(u);
            return true;
        case befehl::Rakete:
            rakete(u);
            return true;
        case befehl::RaketeAus:
            raketeAus(u);
            return true;
        case befehl::RaketeVorn:
            raketeVorn(u);
            return true;
        case befehl::RaketeSteuerung:
            raketeSteuerung(u);
            return true;
        case befehl::SwingBy:
            swingBy(u);
            return true;
        case befehl::WeiterNach:
            weiterNach(u);
            return true;
        default:
            return false;
    }
}

}  // namespace umw
