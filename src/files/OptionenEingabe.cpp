/*
 * Moves the options dialog's values between a plain record and the program state. optionenAus
 * fills the record from the views' shared values, the configuration and one view, and
 * optionenAusDokument adds the document's two switches. optionenPruefen checks the number fields;
 * optionenAnwenden and optionenInsDokument then copy the values back without range checks, so
 * checking has to come first. koordinatenEingabeAus and koordinatenAnwenden map the coordinate
 * dialog's record to and from ListenEinstellungen in the same way.
 */
#include "files/OptionenEingabe.h"

#include "files/Konfiguration.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {

OptionenEingabe optionenAus(const AnsichtenVerwaltung& ansichten, const Konfiguration& k, bool alleAnsichten,
                            int ansicht) {
    const AnsichtsWerte& w = ansichten.werte;
    // aberration and refraktion keep their defaults here; optionenAusDokument has to be called to
    // fill them.
    OptionenEingabe o;
    o.orbitAufEkliptik = w.orbitAufEkliptik;
    o.anzeigeOrbitDatum = w.anzeigeOrbitDatum;
    o.minimalSternHelligkeitDarstellung = w.minimalSternHelligkeitDarstellung;
    o.minimalSternHelligkeitName = w.minimalSternHelligkeitName;
    o.tiefeSterne = w.tiefeSterne;
    o.tiefeSterneHelligkeit = w.tiefeSterneHelligkeit;
    o.simulationStaendigAnzeigen = k.simulationStaendigAnzeigen;
    o.debugModus = k.debugModus;
    o.darstellung3D = w.darstellung3D;
    o.sanftModeErlaubt = w.sanftModeErlaubt;
    o.sanftModeDauer = w.sanftModeDauer;
    o.openGlErlaubt = w.openGlErlaubt;
    o.texturFeinheit = w.texturFeinheit;
    o.nachtseitenHelligkeit = k.nachtseitenHelligkeit;
    o.mausradZoomUmgekehrt = w.mausradZoomUmgekehrt;
    // The flag is not read from any stored setting, so the dialog starts from the caller's value.
    o.alleAnsichten = alleAnsichten;
    // When no view answers to this number, the display switches keep the record's defaults, e.g.
    // anzeigeSternBilder true and anzeigeEkKoor false.
    if (const CumlaufrechenwerkView* v = ansichten.ansicht(ansicht)) {
        const AnsichtEinstellungen& e = v->einstellungen;
        o.anzeigeSternBilder = e.anzeigeSternBilder;
        o.anzeigeSternBildGrenzen = e.anzeigeSternBildGrenzen;
        o.anzeigeSpuren = e.anzeigeSpuren;
        o.anzeigeEkKoor = e.anzeigeEkKoor;
        o.anzeigeHimmelsKoor = e.anzeigeHimmelsKoor;
        o.anzeigeHoKoor = e.anzeigeHoKoor;
        o.anzeigePlanetDaten = e.anzeigePlanetDaten;
        o.immerAutoBild = e.immerAutoBild;
        o.anzeigeNamen = e.anzeigeNamen;
        o.kameraZeichnen = e.kameraZeichnen;
        o.kameraZeichnenErlauben = e.kameraZeichnenErlauben;
        o.anzeigeSpiegelVerkehrt = e.anzeigeSpiegelVerkehrt;
        o.anzeigeKopfStehend = e.anzeigeKopfStehend;
        o.anzeigeDatum = e.anzeigeDatum;
    }
    return o;
}

void optionenAusDokument(const CumlaufrechenwerkDoc& doc, OptionenEingabe& o) {
    o.aberration = doc.aberration;
    o.refraktion = doc.refraktion;
}

void optionenInsDokument(CumlaufrechenwerkDoc& doc, const OptionenEingabe& o) {
    doc.aberration = o.aberration;
    doc.refraktion = o.refraktion;
}

std::string optionenPruefen(const OptionenEingabe& o) {
    // The in-range test is negated so that a NaN, which fails every comparison, counts as outside.
    // Bounds are inclusive: a magnitude of 25 passes, 25.5 fails.
    auto ausserhalb = [](double w, const Zahlenfeld& f) { return !(w >= f.unten && w <= f.oben); };
    // The three magnitude fields share one message, and only the first failing check is reported.
    // Int fields such as sanftModeDauer are compared as double.
    if (ausserhalb(o.minimalSternHelligkeitDarstellung, FELD_HELLIGKEIT_DARSTELLUNG) ||
        ausserhalb(o.minimalSternHelligkeitName, FELD_HELLIGKEIT_NAME) ||
        ausserhalb(o.tiefeSterneHelligkeit, FELD_HELLIGKEIT_TIEFE))
        return "Die Mindesthelligkeit muss zwischen -10 und 25 liegen.";
    if (ausserhalb(o.sanftModeDauer, FELD_SANFTMODUS_DAUER))
        return "Die Dauer des Sanftmodus muss zwischen 1 und 5000 liegen.";
    if (ausserhalb(o.texturFeinheit, FELD_TEXTUR_FEINHEIT))
        return "Die Feinheit der Texturen muss zwischen 10 und 5000 liegen.";
    if (ausserhalb(o.nachtseitenHelligkeit, FELD_NACHTSEITE))
        return "Die Helligkeit der Nachtseite muss zwischen 0 und 100 liegen.";
    return "";
}

void optionenAnwenden(AnsichtenVerwaltung& ansichten, Konfiguration& k, int ansicht, const OptionenEingabe& o) {
    AnsichtsWerte& w = ansichten.werte;
    w.orbitAufEkliptik = o.orbitAufEkliptik;
    w.anzeigeOrbitDatum = o.anzeigeOrbitDatum;
    w.minimalSternHelligkeitDarstellung = o.minimalSternHelligkeitDarstellung;
    w.minimalSternHelligkeitName = o.minimalSternHelligkeitName;
    w.tiefeSterne = o.tiefeSterne;
    w.tiefeSterneHelligkeit = o.tiefeSterneHelligkeit;
    k.simulationStaendigAnzeigen = o.simulationStaendigAnzeigen;
    k.debugModus = o.debugModus;
    w.darstellung3D = o.darstellung3D;
    w.sanftModeErlaubt = o.sanftModeErlaubt;
    w.sanftModeDauer = o.sanftModeDauer;
    w.openGlErlaubt = o.openGlErlaubt;
    w.texturFeinheit = o.texturFeinheit;
    k.nachtseitenHelligkeit = o.nachtseitenHelligkeit;
    w.mausradZoomUmgekehrt = o.mausradZoomUmgekehrt;
    // alleAnsichten is not stored anywhere; together with the view number it only decides which
    // views fuerAnsichten hands to the lambda.
    ansichten.fuerAnsichten(ansicht, o.alleAnsichten, [&o](CumlaufrechenwerkView& v) {
        AnsichtEinstellungen& e = v.einstellungen;
        e.anzeigeSternBilder = o.anzeigeSternBilder;
        e.anzeigeSternBildGrenzen = o.anzeigeSternBildGrenzen;
        e.anzeigeSpuren = o.anzeigeSpuren;
        e.anzeigeEkKoor = o.anzeigeEkKoor;
        e.anzeigeHimmelsKoor = o.anzeigeHimmelsKoor;
        e.anzeigeHoKoor = o.anzeigeHoKoor;
        e.anzeigePlanetDaten = o.anzeigePlanetDaten;
        e.immerAutoBild = o.immerAutoBild;
        e.anzeigeNamen = o.anzeigeNamen;
        e.kameraZeichnen = o.kameraZeichnen;
        e.kameraZeichnenErlauben = o.kameraZeichnenErlauben;
        e.anzeigeSpiegelVerkehrt = o.anzeigeSpiegelVerkehrt;
        e.anzeigeKopfStehend = o.anzeigeKopfStehend;
        e.anzeigeDatum = o.anzeigeDatum;
        // The view's camera object, direction object and kameraVorn are reset only when
        // immerAutoBild is set; turning it off leaves them as they are.
        if (o.immerAutoBild) {
            v.kameraObjekt.clear();
            v.richtungsObjekt.clear();
            v.kameraVorn = false;
        }
    });
}

KoordinatenEingabe koordinatenEingabeAus(const ListenEinstellungen& e) {
    // The braced values follow KoordinatenEingabe's member order: geozentrisch, ekliptik,
    // aequinoktiumDatum, karthesisch, sexagesimal, voll. voll is true only for precision 0, so a
    // stored 1 or 2 both show as einfach.
    return {e.geozentrisch, e.ekliptikal, e.datumsAequinoktium, e.karthesisch, e.sexagesimal, e.genauigkeit == 0};
}

void koordinatenAnwenden(ListenEinstellungen& e, const KoordinatenEingabe& k) {
    e.geozentrisch = k.geozentrisch;
    e.ekliptikal = k.ekliptik;
    e.datumsAequinoktium = k.aequinoktiumDatum;
    e.karthesisch = k.karthesisch;
    e.sexagesimal = k.sexagesimal;
    // Precision collapses to two values: a stored 2, shown as einfach, is written back as 1.
    e.genauigkeit = k.voll ? 0 : 1;
}

}  // namespace umw
