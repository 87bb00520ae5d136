/*
 * Helpers shared by the command translators. They check a command's parameter count and read
 * parameters written in the script's units, returning SI values. They build position and velocity
 * vectors in the current coordinate mode and look objects up by name through the document. Unit
 * factors come from the translation context, and the coordinate mode comes from the document at
 * the moment of reading.
 */
#include "script/BefehleHilfen.h"

#include <cmath>
#include <limits>
#include <new>

#include "astro/Kalender.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"
#include "script/parser/BefehlsTabelle.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::befehlshilfe {

bool anzahlPasst(Uebersetzung& u, int nummer) {
    const char* meldung = anzahlFalsch(nummer, u.anzahl, u.doc.karthesisch);
    if (meldung == nullptr) return true;
    u.fehler(meldung);
    return false;
}

// Example: an upper bound of 1e10 m with a factor of 1000 becomes 1e7 as written; with a factor of
// 0 the infinity takes the sign of the bound.
double skalierteGrenze(double grenze, double faktor) {
    if (faktor == 0) return std::copysign(std::numeric_limits<double>::infinity(), grenze);
    return grenze / faktor;
}

namespace {

// Example: a written 5 with factor 1000 is checked against the scaled bounds and returned as 5000.
double skaliertLesen(Uebersetzung& u, int n, double unten, double oben, double faktor) {
    return u.zahl(n, skalierteGrenze(unten, faktor), skalierteGrenze(oben, faktor)) * faktor;
}

// Longitude, latitude and a scaled magnitude into a rectangular vector.
vektor polarLesen(Uebersetzung& u, int n, double faktor) {
    // Longitude and latitude are in degrees and not scaled; only the distance or speed uses the
    // factor.
    const double laenge = u.zahl(n, -360, 360);
    const double breite = u.zahl(n + 1, -90, 90);
    const double r = skaliertLesen(u, n + 2, -GROESSTER_BETRAG, GROESSTER_BETRAG, faktor);
    vektor v{0, 0, 0};
    kugelZuRechtwinklig(laenge, breite, r, v.x, v.y, v.z);
    return v;
}

vektor karthesischLesen(Uebersetzung& u, int n, double faktor) {
    vektor v{0, 0, 0};
    v.x = skaliertLesen(u, n, -GROESSTER_BETRAG, GROESSTER_BETRAG, faktor);
    v.y = skaliertLesen(u, n + 1, -GROESSTER_BETRAG, GROESSTER_BETRAG, faktor);
    v.z = skaliertLesen(u, n + 2, -GROESSTER_BETRAG, GROESSTER_BETRAG, faktor);
    return v;
}

}  // namespace

double laengeLesen(Uebersetzung& u, int n, double unten, double oben) {
    return skaliertLesen(u, n, unten, oben, u.kontext.laengenFaktor);
}

double geschwindigkeitLesen(Uebersetzung& u, int n, double unten, double oben) {
    return skaliertLesen(u, n, unten, oben, u.kontext.geschwFaktor);
}

double zeitLesen(Uebersetzung& u, int n, double unten, double oben) {
    return skaliertLesen(u, n, unten, oben, u.kontext.zeitFaktor);
}

vektor positionLesen(Uebersetzung& u, int n) {
    return u.doc.karthesisch ? karthesischLesen(u, n, u.kontext.laengenFaktor)
                             : polarLesen(u, n, u.kontext.laengenFaktor);
}

vektor geschwindigkeitsVektorLesen(Uebersetzung& u, int n) {
    return u.doc.karthesisch ? karthesischLesen(u, n, u.kontext.geschwFaktor)
                             : polarLesen(u, n, u.kontext.geschwFaktor);
}

massekoerper* koerperSuchen(CumlaufrechenwerkDoc& doc, const std::string& name) {
    return doc.koerperNamens(name);
}

CStern* sternSuchen(CumlaufrechenwerkDoc& doc, const std::string& name) {
    return doc.sternNamens(name);
}

CHimmelsObjekt* himmelsObjektSuchen(CumlaufrechenwerkDoc& doc, const std::string& name) {
    return doc.himmelsObjektNamens(name);
}

// exp(log(x)/3) is the cube root of 3m/(4π·5600); a mass of about 23457 kg gives 1 m.
double radiusAusMasse(double masse) {
    return std::exp(std::log(0.75 * masse / PI / 5600.0) / 3.0);
}

Kalenderdatum jetztWelt(const CumlaufrechenwerkDoc& doc) {
    return uhr(doc.startDatum, doc.laufzeit, doc.zeitZone).welt;
}

void bahnKoerperPlatzieren(CumlaufrechenwerkDoc& doc, bool theorie) {
    // This is the universal-time Julian Date, so the time zone is already removed before the
    // bodies are placed.
    const double jd = jetztWelt(doc).jd;
    if (theorie) alleAusTheorie(doc.theorieKoerper, jd, 0);
    alleAusElementen(doc.elementKoerper, jd, 0);
    doc.heliozentrisch = true;
}

}  // namespace umw::befehlshilfe
