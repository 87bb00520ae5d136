/*
 * Turns the frame's copy of a picked object into a fresh object of the matching class and lists
 * its properties in the document's listing settings at the shown date, adding the deep-sky rows
 * when the pick carries them.
 */
#include "app/EigenschaftenDaten.h"

#include <memory>

#include "astro/DeltaT.h"
#include "astro/Geozentrisch.h"
#include "files/TiefSternDaten.h"
#include "model/CHimmelsObjekt.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

namespace {

// Each hit kind gets its own class so that eigenschaften finds that class's fields; any other kind
// becomes a plain AstroObject with only name and place.
std::unique_ptr<AstroObject> objektAus(const GepicktesObjekt& g) {
    std::unique_ptr<AstroObject> o;
    switch (g.art) {
        case TrefferArt::Koerper: {
            auto k = std::make_unique<massekoerper>(g.name, g.x, g.y, g.z, g.vx, g.vy, g.vz, g.masse, g.radius);
            k->bewegungsArt = g.bewegungsArt;
            k->grosseHalbachse = g.grosseHalbachse;
            k->exzentrizitaet = g.exzentrizitaet;
            k->inklination = g.inklination;
            k->perihel = g.perihel;
            k->knoten = g.knoten;
            k->perihelZeit = g.perihelZeit;
            k->perihelAbstand = g.perihelAbstand;
            k->polRektaszension = g.polRektaszension;
            k->polDeklination = g.polDeklination;
            o = std::move(k);
            break;
        }
        case TrefferArt::Stern: {
            // The place at the shown date; the proper motion only to be listed.
            auto s = std::make_unique<CStern>(g.name, g.x, g.y, g.z, g.helligkeit);
            s->pmRektaszension = g.pmRektaszension;
            s->pmDeklination = g.pmDeklination;
            o = std::move(s);
            break;
        }
        case TrefferArt::HimmelsObjekt:
            o = std::make_unique<CHimmelsObjekt>(g.name, g.x, g.y, g.z, g.helligkeit, g.radius, g.typ);
            break;
        default: o = std::make_unique<AstroObject>(g.name, g.x, g.y, g.z); break;
    }
    // Set for every kind after the switch, including stars and plain objects whose constructors
    // take no velocity.
    o->vx = g.vx;
    o->vy = g.vy;
    o->vz = g.vz;
    return o;
}

// The rows every object of its class has.
std::vector<Eigenschaft> objektEigenschaften(const GepicktesObjekt& g, CumlaufrechenwerkDoc& doc, bool vollGenau) {
    doc.datenBerechnen();
    // A copy, so the full-precision request never changes the document's own setting; 0 stands for
    // full precision, as gepickteEigenschaften also assumes.
    ListenEinstellungen e = doc.listenEinstellungen;
    if (vollGenau) e.genauigkeit = 0;
    ListenEinheiten u;
    u.laenge = doc.laengenEinheit;
    u.geschwindigkeit = doc.geschwEinheit;
    u.laengeName = doc.laengenEinheitName;
    u.geschwindigkeitName = doc.geschwEinheitName;
    const double jd = doc.weltDatum.jd;
    // The heliocentric values need no Earth; its series are not cheap.
    const vektor erdOrt = e.geozentrisch ? erdeImSimulationssystem(dynamischeTage(jd)) : vektor(0, 0, 0);
    // The temporary object lives until the end of this statement, long enough for eigenschaften to
    // read it.
    return eigenschaften(*objektAus(g), e, u, jd, erdOrt);
}

}  // namespace

std::vector<Eigenschaft> gepickteEigenschaften(const GepicktesObjekt& g, CumlaufrechenwerkDoc& doc, bool vollGenau) {
    std::vector<Eigenschaft> p = objektEigenschaften(g, doc, vollGenau);
    if (g.tief) {
        // Deep-sky rows are at full precision when asked for or when the document's precision is
        // already 0.
        const bool voll = vollGenau || doc.listenEinstellungen.genauigkeit == 0;
        const auto mehr = tiefSternEigenschaften(*g.tief, doc.weltDatum.jd, voll);
        p.insert(p.end(), mehr.begin(), mehr.end());
    }
    return p;
}

}  // namespace umw::app
