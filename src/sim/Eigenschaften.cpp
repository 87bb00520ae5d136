/*
 * Builds the property rows for one picked object. The coordinate and velocity rows reuse the
 * listing's header and cell texts, so the pane and the coordinate list agree in value, unit and
 * format. Further rows depend on the object's dynamic type. A star returns after its own rows, and
 * the deep-sky rows are reached only inside that branch. A mass body adds mass, diameter, orbital
 * elements and pole. Any other object keeps just the coordinate rows.
 */
#include "sim/Eigenschaften.h"

#include "astro/Zeittexte.h"
#include "model/CHimmelsObjekt.h"
#include "model/massekoerper.h"
#include "sim/Listenzellen.h"

namespace umw {

namespace {

const char* typWort(int typ) {
    static const char* const woerter[] = {"KugelSternhaufen",    "OffenerSternhaufen", "Galaxie",
                                          "PlanetarischerNebel", "DiffuserNebel",      "Allgemein"};
    // Type numbers outside 0..5 fall back to the general word, so the array is never indexed out
    // of range.
    return typ >= 0 && typ < 6 ? woerter[typ] : "Allgemein";
}

}  // namespace

std::vector<Eigenschaft> eigenschaften(const AstroObject& o, const ListenEinstellungen& e, const ListenEinheiten& u,
                                       double weltJD, const vektor& erdOrt) {
    // Only genauigkeit 0 asks zahlText for its full form; every plain number below follows this
    // one flag.
    const bool voll = e.genauigkeit == 0;
    const auto kopf = listenKopf(e, u);
    // Cells are indexed as in listenKopf: 0 is the name, 1..3 the position and 4..6 the velocity.
    // This is why the loops below read i + 1 and i + 4.
    const auto zelle = listenZellen(e, u, o, weltJD, erdOrt);
    std::vector<Eigenschaft> p;
    p.push_back({"", "Koordinaten",
                 std::string(e.geozentrisch ? "geozentrisch, " : "heliozentrisch, ") +
                     (e.ekliptikal ? "ekliptikal, " : "äquatorial, "),
                 "Mittelpunkt und Bezugsebene der verwendeten Koordinaten"});
    p.push_back({"", "Äquinoktium", e.datumsAequinoktium ? "Äquinoktium des Datums " : "Äquinoktium Jahr 2000",
                 "Äquinoktium der verwendeten Koordinaten"});
    p.push_back({"", kopf[0], o.name, "Name des Objekts"});
    const char* ort[] = {"X-Koordinate (m)", "Y-Koordinate (m)", "Z-Koordinate (m)"};
    const char* geschw[] = {"Geschwindigkeit X-Richtung (m/s)", "Geschwindigkeit Y-Richtung (m/s)",
                            "Geschwindigkeit Z-Richtung (m/s)"};
    for (int i = 0; i < 3; ++i) p.push_back({"XYZ-Koordinaten", kopf[i + 1], zelle[i + 1], ort[i]});
    for (int i = 0; i < 3; ++i) p.push_back({"Geschwindigkeit", kopf[i + 4], zelle[i + 4], geschw[i]});

    // A star returns inside this branch, so the mass-body rows below never appear for it.
    if (const auto* s = dynamic_cast<const CStern*>(&o)) {
        p.push_back({"", "Helligkeit:", zahlText(s->helligkeit, voll), "Helligkeit des Sterns"});
        // Proper-motion rows appear only when the star has proper motion.
        if (s->hatEigenbewegung()) {
            const char* g = "Eigenbewegung";
            p.push_back({g, "pmRA (mas/Jahr)", zahlText(s->pmRektaszension, voll),
                         "Eigenbewegung in Rektaszension mal cos(Deklination), Millibogensekunden pro Jahr; "
                         "die Koordinaten oben gelten für das angezeigte Datum"});
            p.push_back({g, "pmDE (mas/Jahr)", zahlText(s->pmDeklination, voll),
                         "Eigenbewegung in Deklination, Millibogensekunden pro Jahr"});
        }
        // The diameter is twice the radius, converted into the listing's length unit. For example,
        // radius 5 with laenge 2 shows 5.
        if (const auto* h = dynamic_cast<const CHimmelsObjekt*>(&o)) {
            p.push_back({"", "Typ:", typWort(h->typ), "Typ des Himmelsobjekts"});
            p.push_back({"", "Durchmesser (" + u.laengeName + "):", zahlText(2 * h->radius / u.laenge, voll),
                         "Durchmesser des Himmelsobjekts"});
        }
        return p;
    }
    // An object that is neither star nor body keeps only the coordinate rows.
    const auto* k = dynamic_cast<const massekoerper*>(&o);
    if (k == nullptr) return p;
    p.push_back({"Masse und Radius", "Masse (kg)", zahlText(k->masse, voll), "Masse des Himmelskörpers (kg)"});
    // Unlike the coordinates, the body diameter is always in km. For example, radius 6371000 gives
    // 2 * 6371000 / 1000 = 12742.
    p.push_back({"Masse und Radius", "Durchmesser (km)", zahlText(2 * k->radius / 1000, voll),
                 "Durchmesser des Himmelskörpers (km)"});
    // Only bewegungsArt 0 shows the stored orbital elements. Every other motion kind goes straight
    // to the pole rows.
    if (k->bewegungsArt == 0) {
        const char* g = "Bahnparameter";
        p.push_back({g, "a (AE)", zahlText(k->grosseHalbachse, voll), "Große Halbachse (AE)"});
        p.push_back({g, "e", zahlText(k->exzentrizitaet, voll), "Nummerische Exzentrizität"});
        p.push_back({g, "i (°)", zahlText(k->inklination, voll), "Bahnneigung gegen Ekliptik (°)"});
        // ω is the argument of the perihelion, not its longitude
        p.push_back({g, "w (°)", zahlText(k->perihel, voll), "Argument des Perihels (°)"});
        p.push_back({g, "Omega (°)", zahlText(k->knoten, voll), "Länge des aufsteigenden Knotens (°)"});
        // The perihelion time is shown as the raw Julian Date number, not as calendar text.
        p.push_back({g, "T (Jul. Dat. UTC)", zahlText(k->perihelZeit, voll), "Julianisches Datum UTC"});
        p.push_back({g, "q (AE)", zahlText(k->perihelAbstand, voll), "Periheldistanz (AE)"});
    }
    // The pole rows are added for every mass body, whatever its motion kind.
    const char* pol = "Position des Nordpol";
    p.push_back({pol, "Rektaszension (°)", zahlText(k->polRektaszension, voll),
                 "Rektaszension J2000 vom Nordpol der Rotationsachse in °"});
    p.push_back({pol, "Deklination (°)", zahlText(k->polDeklination, voll),
                 "Deklination J2000 vom Nordpol der Rotationsachse in °"});
    return p;
}

}  // namespace umw
