// Fixed sky decoration: stars, deep-sky objects, lines, texts and constellation-boundary arcs.
#include <array>
#include <cmath>
#include <memory>
#include <new>

#include "astro/Eigenbewegung.h"
#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"
#include "script/BefehleHilfen.h"
#include "script/BefehleKoerperIntern.h"
#include "script/BefehleMeldungen.h"
#include "script/parser/BefehlsTabelle.h"
#include "script/parser/Meldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/SternBewegung.h"

namespace umw::koerperbefehle {

using namespace befehlshilfe;

namespace {

constexpr double BOGEN_HOECHSTENS_GRAD = 10;  // span of one arc segment

// The index of the matching word is the type number handed to CHimmelsObjekt; for example, Galaxie
// is 2 and Allgemein is 5.
constexpr std::array<const char*, 6> HIMMELSOBJEKT_TYPEN = {"KugelSternhaufen",    "OffenerSternhaufen", "Galaxie",
                                                            "PlanetarischerNebel", "DiffuserNebel",      "Allgemein"};

// Creates the object and hands it to the document.
template <class T, class... Args>
void anlegen(Uebersetzung& u, bool (CumlaufrechenwerkDoc::*hinzufuegen)(std::unique_ptr<T>), Args&&... args) {
    // A false return from the document's add method and a failed allocation both end in the memory
    // message.
    try {
        if ((u.doc.*hinzufuegen)(std::make_unique<T>(std::forward<Args>(args)...))) return;
    } catch (const std::bad_alloc&) {
    }
    u.fehler(meldung::KEIN_ARBEITSSPEICHER);
}

// A point of the arc: B1875.0 right ascension (degrees) and declination, precessed to J2000.
void bogenPunkt(double raGrad, double dek, double r, double out[3]) {
    // praezession works in hours of right ascension, hence the division by 15 and the
    // multiplication back to degrees.
    const Aequatorial a = praezession(raGrad / 15.0, dek, JD_B1875, J2000);
    kugelZuRechtwinklig(a.rektaszension * 15.0, a.deklination, r, out[0], out[1], out[2]);
}

}  // namespace

std::vector<Bogen> bogenTeilen(const std::string& name, double ra1, double dek1, double ra2, double dek2, double r) {
    // The short way across 0h.
    if (std::fabs(ra1 - ra2) > 12) {
        if (ra1 > ra2)
            ra1 -= 24;
        else
            ra2 -= 24;
    }
    const double a1 = ra1 * 15, a2 = ra2 * 15;
    const double da = a2 - a1, dd = dek2 - dek1;
    // This is the number of segments needed so that none spans more than 10° in right-ascension
    // and declination degrees: 30° gives 3, and equal end points give 0 and an empty vector.
    const int n = static_cast<int>(std::ceil(std::sqrt(da * da + dd * dd) / BOGEN_HOECHSTENS_GRAD));
    std::vector<Bogen> segmente;
    segmente.reserve(n);
    for (int k = 1; k <= n; ++k) {
        const double f0 = static_cast<double>(k - 1) / n;
        // Each segment gets four points at 0, 1/3, 2/3 and 1 of its own share; the interpolation
        // is linear in B1875 coordinates, and each point is precessed on its own.
        const double anteil[4] = {f0, f0 + 1.0 / (3.0 * n), f0 + 2.0 / (3.0 * n), static_cast<double>(k) / n};
        double p[4][3];
        for (int j = 0; j < 4; ++j) bogenPunkt(a1 + da * anteil[j], dek1 + dd * anteil[j], r, p[j]);
        segmente.emplace_back(name, p[0], p[1], p[2], p[3]);
    }
    return segmente;
}

void stern(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::Stern)) return;
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    // The duplicate test runs before the position is read, so a repeated name is reported even
    // when later parameters are also bad.
    if (sternSuchen(u.doc, name) != nullptr) {
        u.fehler(koerpermeldung::DOPPELTER_STERN);
        return;
    }
    const vektor p = positionLesen(u, 2);
    const double helligkeit = u.zahl(5, -5, 20);
    // Proper motion in milliarcseconds per year, in right ascension (times cos delta) and declination
    // at the star's J2000 direction, in either coordinate mode.
    const double pmRa = u.anzahl == 7 ? u.zahl(6, -EIGENBEWEGUNG_HOECHSTENS, EIGENBEWEGUNG_HOECHSTENS) : 0;
    const double pmDe = u.anzahl == 7 ? u.zahl(7, -EIGENBEWEGUNG_HOECHSTENS, EIGENBEWEGUNG_HOECHSTENS) : 0;
    if (u.fehlerGesetzt()) return;
    try {
        auto s = std::make_unique<CStern>(name, p.x, p.y, p.z, helligkeit);
        if (pmRa != 0 || pmDe != 0) eigenbewegungSetzen(*s, pmRa, pmDe);
        if (u.doc.sternHinzufuegen(std::move(s))) return;
    } catch (const std::bad_alloc&) {
    }
    u.fehler(meldung::KEIN_ARBEITSSPEICHER);
}

void himmelsObjekt(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::HimmelsObjekt)) return;
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    if (himmelsObjektSuchen(u.doc, name) != nullptr) {
        u.fehler(koerpermeldung::DOPPELTES_HIMMELSOBJEKT);
        return;
    }
    const vektor p = positionLesen(u, 2);
    const double helligkeit = u.zahl(5, -5, 19);
    // The radius is read in the script's length unit, while the magnitude is unscaled.
    const double radius = laengeLesen(u, 6, 1e-5, 1e30);
    const std::string wort = u.text(7);
    if (u.fehlerGesetzt()) return;
    int typ = -1;
    // The word must match exactly and case-sensitively; an unknown word sets the type message and
    // nothing is created.
    for (int i = 0; i < static_cast<int>(HIMMELSOBJEKT_TYPEN.size()); ++i)
        if (wort == HIMMELSOBJEKT_TYPEN[i]) typ = i;
    if (typ < 0) {
        u.fehler(koerpermeldung::HIMMELSOBJEKT_TYP);
        return;
    }
    anlegen<CHimmelsObjekt>(u, &CumlaufrechenwerkDoc::himmelsObjektHinzufuegen, name, p.x, p.y, p.z, helligkeit, radius,
                            typ);
}

void linie(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::Linie)) return;
    const std::string name = u.text(1);
    // Lines and texts get no duplicate-name test, and both ends follow the current coordinate
    // mode.
    const vektor a = positionLesen(u, 2);
    const vektor b = positionLesen(u, 5);
    if (u.fehlerGesetzt()) return;
    anlegen<Linie>(u, &CumlaufrechenwerkDoc::linieHinzufuegen, name, a.x, a.y, a.z, b.x, b.y, b.z);
}

void text(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::Text)) return;
    const std::string inhalt = u.text(1);
    const vektor p = positionLesen(u, 2);
    if (u.fehlerGesetzt()) return;
    anlegen<AstroObject>(u, &CumlaufrechenwerkDoc::textHinzufuegen, inhalt, p.x, p.y, p.z);
}

void bogen(Uebersetzung& u) {
    if (!anzahlPasst(u, befehl::Bogen)) return;
    const std::string name = u.text(1);
    // Right ascension is in hours from 0 to 24 and declination in degrees, both of B1875.0.
    const double ra1 = u.zahl(2, 0, 24);
    const double dek1 = u.zahl(3, -90, 90);
    const double ra2 = u.zahl(4, 0, 24);
    const double dek2 = u.zahl(5, -90, 90);
    const double r = laengeLesen(u, 6, 1e-40, 1e40);
    if (u.fehlerGesetzt()) return;
    try {
        std::vector<Bogen> segmente = bogenTeilen(name, ra1, dek1, ra2, dek2, r);
        Objektanzahlen n;
        n.boegen = segmente.size();
        // Room is asked for all segments at once, so an arc is either added whole or refused as a
        // whole.
        if (u.doc.platzSchaffen(n)) {
            for (Bogen& b : segmente) (void)u.doc.bogenHinzufuegen(std::make_unique<Bogen>(std::move(b)));
            return;
        }
    } catch (const std::bad_alloc&) {
    }
    u.fehler(meldung::KEIN_ARBEITSSPEICHER);
}

}  // namespace umw::koerperbefehle
