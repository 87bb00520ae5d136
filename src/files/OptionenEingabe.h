#pragma once

#include <string>

#include "files/Zahlenfeld.h"
#include "sim/Koordinatenliste.h"

namespace umw {

class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
struct Konfiguration;

inline constexpr Zahlenfeld FELD_HELLIGKEIT_DARSTELLUNG{"Mindesthelligkeit zur Darstellung", false, true, -10, 25};
inline constexpr Zahlenfeld FELD_HELLIGKEIT_NAME{"Mindesthelligkeit zum Schreiben des Namens", false, true, -10, 25};
inline constexpr Zahlenfeld FELD_HELLIGKEIT_TIEFE{"Grenzhelligkeit der tiefen Sterne", false, true, -10, 25};
inline constexpr Zahlenfeld FELD_SANFTMODUS_DAUER{"Dauer Sanftmodus", true, true, 1, 5000};
inline constexpr Zahlenfeld FELD_TEXTUR_FEINHEIT{"Feinheit der Texturen", true, true, 10, 5000};
inline constexpr Zahlenfeld FELD_NACHTSEITE{"Helligkeit der Nachtseite", true, true, 0, 100};

// The options dialog ("Einstellungen") as a plain record: filled from the shared view values,
// the application options and one view; applied to that view or to all four.
struct OptionenEingabe {
    // orbits of minor planets and comets
    bool orbitAufEkliptik = true;
    bool anzeigeOrbitDatum = false;
    // stars and deep-sky objects, magnitudes -10 to 25
    double minimalSternHelligkeitDarstellung = 25;
    double minimalSternHelligkeitName = 25;
    bool tiefeSterne = false;
    double tiefeSterneHelligkeit = 10;
    // general
    bool simulationStaendigAnzeigen = false;
    bool debugModus = false;
    bool darstellung3D = false;
    bool sanftModeErlaubt = true;
    int sanftModeDauer = 100;  // 1 to 5000
    bool openGlErlaubt = true;
    int texturFeinheit = 100;  // 10 to 5000
    int nachtseitenHelligkeit = 34;  // 0 to 100 %
    bool mausradZoomUmgekehrt = false;
    bool alleAnsichten = true;  // "Gilt für alle Ansichten"
    bool aberration = true, refraktion = true;  // the document's: the sky seen in horizon mode
    // display of the view
    bool anzeigeSternBilder = true, anzeigeSternBildGrenzen = true, anzeigeSpuren = true, anzeigeEkKoor = false,
         anzeigeHimmelsKoor = true, anzeigeHoKoor = true, anzeigePlanetDaten = false, immerAutoBild = false,
         anzeigeNamen = true, kameraZeichnen = false, kameraZeichnenErlauben = true, anzeigeSpiegelVerkehrt = false,
         anzeigeKopfStehend = false, anzeigeDatum = false;
};

OptionenEingabe optionenAus(const AnsichtenVerwaltung& ansichten, const Konfiguration& k, bool alleAnsichten,
                            int ansicht);
// The ranges of the number fields; returns the German message, empty when valid.
std::string optionenPruefen(const OptionenEingabe& o);
// "OK": shared values and options; the view switches to every view (all four, shown or not) or
// to this one. A view set to the automatic view loses its camera bindings.
void optionenAnwenden(AnsichtenVerwaltung& ansichten, Konfiguration& k, int ansicht, const OptionenEingabe& o);

// The document's share of the dialog: aberration and refraction.
void optionenAusDokument(const CumlaufrechenwerkDoc& doc, OptionenEingabe& o);
void optionenInsDokument(CumlaufrechenwerkDoc& doc, const OptionenEingabe& o);

// The coordinate-display dialog: five choices of two, and the precision "einfach" or "voll".
struct KoordinatenEingabe {
    bool geozentrisch = true, ekliptik = false, aequinoktiumDatum = false, karthesisch = false, sexagesimal = true;
    bool voll = false;
};
KoordinatenEingabe koordinatenEingabeAus(const ListenEinstellungen& e);
// "voll" stores precision 0, "einfach" 1 (also where a script had set 2).
void koordinatenAnwenden(ListenEinstellungen& e, const KoordinatenEingabe& k);

}  // namespace umw
