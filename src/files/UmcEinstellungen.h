#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Kalenderdatum.h"
#include "sim/Koordinatenliste.h"

namespace umw {

class CumlaufrechenwerkDoc;
class UmcLeser;
class UmcSchreiber;

// What a translated simulation keeps besides its objects: the clock, the units, the run settings
// and how the listing shows coordinates. Written as a block after the last record of the object
// lists, behind a marker, so that readers of the form without it stop before it.
struct UmcEinstellungen {
    Kalenderdatum startDatum{};  // local time
    int zeitZone = 1;
    double laufzeit = 0;  // s after startDatum: the instant the objects were saved at
    double zeitEinheit = 1, laengenEinheit = 1, geschwEinheit = 1;
    std::string zeitEinheitName, laengenEinheitName, geschwEinheitName;
    int verfahren = 1;
    int punkteJeLauf = 5000;
    double rechenschritt = 1000;
    int rechenschritteJePunkt = 100;
    double schrittweite = 1;
    int spurIntervall = 100;
    ListenEinstellungen liste;
    bool aberration = true, refraktion = true;  // a block of their own; older files lack it
    // Per body in file order: the perturbers' mass ratios, which their bodies' records lack.
    std::vector<double> massenVerhaeltnisse;
    // Per body in file order: the surface map's number, KEINE_TEXTUR for none. Behind a marker of
    // its own after the mass ratios, which readers of the block without it leave unread.
    std::vector<int> texturen;
    // "NachtseitenHelligkeit" in percent, behind a marker of its own after the textures.
    int nachtseitenHelligkeit = 34;
};

inline constexpr int KEINE_TEXTUR = -1;
inline constexpr std::string_view UMC_TEXTUREN_MARKE = "Umlaufrechenwerk-Texturen 1";
inline constexpr std::string_view UMC_DARSTELLUNG_MARKE = "Umlaufrechenwerk-Darstellung 1";

inline constexpr std::string_view UMC_EINSTELLUNGEN_MARKE = "Umlaufrechenwerk-Einstellungen 1";
inline constexpr std::string_view UMC_BEOBACHTUNG_MARKE = "Umlaufrechenwerk-Beobachtung 1";

UmcEinstellungen einstellungenVon(const CumlaufrechenwerkDoc& doc);
void einstellungenSchreiben(UmcSchreiber& s, const UmcEinstellungen& e);
// After the last record: the block when the marker follows, none when the file ends there or holds
// something else. Throws UmcFormatFehler when the block is cut short or holds an impossible value.
std::optional<UmcEinstellungen> einstellungenLesen(UmcLeser& l);

// Gives the document the file's clock and settings. The run starts where the objects stand: the
// start date becomes the saved instant (start date plus elapsed time), the elapsed time 0.
void einstellungenAnwenden(CumlaufrechenwerkDoc& doc, const UmcEinstellungen& e);

}  // namespace umw
