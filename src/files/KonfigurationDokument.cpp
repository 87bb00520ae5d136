/*
 * Copies the run and list-display settings between the document and a Konfiguration, field by
 * field in both directions, and wraps the file reader so that a configuration file lands in the
 * document. The time zone alone is not a plain copy: a fixed zone travels through zeitZoneVorgabe.
 * Copying into the document ends by recomputing its data.
 */
#include "files/KonfigurationDokument.h"

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

void konfigurationAusDokument(const CumlaufrechenwerkDoc& doc, Konfiguration& k) {
    k.schrittweite = doc.schrittweite;
    k.spurIntervall = doc.spurIntervall;
    k.karthesisch = doc.karthesisch;
    k.motorGasGeschwindigkeit = doc.motorGasGeschwindigkeit;
    k.zeitEinheit = doc.zeitEinheit;
    k.laengenEinheit = doc.laengenEinheit;
    k.geschwEinheit = doc.geschwEinheit;
    k.zeitEinheitName = doc.zeitEinheitName;
    k.laengenEinheitName = doc.laengenEinheitName;
    k.geschwEinheitName = doc.geschwEinheitName;
    k.verfahren = doc.verfahren;
    k.standpunktLaenge = doc.standPunktLaenge;
    k.standpunktBreite = doc.standPunktBreite;
    // A fixed zone stays what the options fixed, whatever zone a script set since.
    k.zeitZone = doc.zeitZoneFest ? doc.zeitZoneVorgabe : doc.zeitZone;
    k.zeitZoneFest = doc.zeitZoneFest;
    k.nachtseitenHelligkeit = doc.nachtseitenHelligkeit;
    k.punkteJeLauf = doc.punkteJeLauf;
    k.rechenschritteJePunkt = doc.rechenschritteJePunkt;
    k.rechenschritt = doc.rechenschritt;
    k.aberration = doc.aberration;
    k.refraktion = doc.refraktion;

    // The document keeps these display flags together in listenEinstellungen; k holds them as
    // separate fields.
    k.anzeigeGeoZentrisch = doc.listenEinstellungen.geozentrisch;
    k.anzeigeEkliptik = doc.listenEinstellungen.ekliptikal;
    k.anzeigeEquinDat = doc.listenEinstellungen.datumsAequinoktium;
    k.anzeigeKarthesisch = doc.listenEinstellungen.karthesisch;
    k.sexagesimalAnzeige = doc.listenEinstellungen.sexagesimal;
    k.anzeigeGenau = doc.listenEinstellungen.genauigkeit;
}

void konfigurationInsDokument(const Konfiguration& k, CumlaufrechenwerkDoc& doc) {
    doc.schrittweite = k.schrittweite;
    doc.spurIntervall = k.spurIntervall;
    doc.karthesisch = k.karthesisch;
    doc.motorGasGeschwindigkeit = k.motorGasGeschwindigkeit;
    doc.zeitEinheit = k.zeitEinheit;
    doc.laengenEinheit = k.laengenEinheit;
    doc.geschwEinheit = k.geschwEinheit;
    doc.zeitEinheitName = k.zeitEinheitName;
    doc.laengenEinheitName = k.laengenEinheitName;
    doc.geschwEinheitName = k.geschwEinheitName;
    doc.verfahren = k.verfahren;
    doc.standPunktLaenge = k.standpunktLaenge;
    doc.standPunktBreite = k.standpunktBreite;
    doc.zeitZone = k.zeitZone;
    doc.zeitZoneFest = k.zeitZoneFest;
    doc.nachtseitenHelligkeit = k.nachtseitenHelligkeit;
    // The preset follows the zone only when the zone is fixed; with a free zone
    // doc.zeitZoneVorgabe keeps its earlier value.
    if (k.zeitZoneFest) doc.zeitZoneVorgabe = k.zeitZone;
    doc.punkteJeLauf = k.punkteJeLauf;
    doc.rechenschritteJePunkt = k.rechenschritteJePunkt;
    doc.rechenschritt = k.rechenschritt;
    doc.aberration = k.aberration;
    doc.refraktion = k.refraktion;

    doc.listenEinstellungen.geozentrisch = k.anzeigeGeoZentrisch;
    doc.listenEinstellungen.ekliptikal = k.anzeigeEkliptik;
    doc.listenEinstellungen.datumsAequinoktium = k.anzeigeEquinDat;
    doc.listenEinstellungen.karthesisch = k.anzeigeKarthesisch;
    doc.listenEinstellungen.sexagesimal = k.sexagesimalAnzeige;
    doc.listenEinstellungen.genauigkeit = k.anzeigeGenau;
    // The zone enters the shown dates.
    doc.datenBerechnen();
}

// Copies back even when reading fails, so the document always ends in step with k. Example: a
// fixed zone with zeitZoneVorgabe 1 and a script-set zeitZone 2 gives k.zeitZone 1. A file without
// ZeitZone leaves that value, and the document's zeitZone becomes 1 again. datenBerechnen runs on
// every call.
std::string konfigurationFuerDokumentLesen(const std::string& pfad, Konfiguration& k, AnsichtenVerwaltung& ansichten,
                                           CumlaufrechenwerkDoc& doc) {
    konfigurationAusDokument(doc, k);
    std::string fehler = konfigurationLesen(pfad, k, ansichten);
    konfigurationInsDokument(k, doc);
    return fehler;
}

}  // namespace umw
