#pragma once

#include <string>

#include "files/Beobachtungsorte.h"

namespace umw {

class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;

// "Beobachtungsort eingeben...": put the Earth's observer of the focused view on a chosen place.

inline constexpr const char* MELDUNG_KEINE_ERDE = "Erde ist nicht im Quelltext definiert";
inline constexpr const char* MELDUNG_KEIN_FOKUS =
    "Zur Eingabe eines Ortes muss eine der 4 Simulationsansichten den Focus haben";
inline constexpr const char* MELDUNG_ERDE_NICHT_KAMERA =
    "Erde ist nicht Kameraplanet der aktiven Ansicht.\n\n"
    "Der Beobachtungsort gilt für einen Beobachter auf der Erde. Bitte zuerst die Erde als Kamerastandpunkt "
    "wählen: Ansicht > Kameraobjekte auswählen (F8), Kamerastandpunkt „Erde“, oder im Simulationstext "
    "„KameraPlanet, Erde, HorizontModus, 1;“ (die Zahl ist die Ansicht).";

struct OrtVorgabe {
    std::string warnung;  // non-empty: the command stops here
    int ansicht = 0;      // the focused view, whose observer slot is used
    Beobachtungsort ort;  // the slot's current place, for the dialog
};

// The checks before the dialog opens, in order: an Earth, a focused view, its camera on the Earth.
OrtVorgabe ortVorgabe(const CumlaufrechenwerkDoc& doc, const AnsichtenVerwaltung& ansichten);

// After "OK": converts the texts and applies the place to the Earth's observer of that view and
// lets the view use horizon mode. An empty name (nothing selected) changes nothing. Returns the
// German warning ("Länge:"/"Breite:" + the number reader's message), empty on success.
std::string ortAnwenden(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int ansicht,
                        const Beobachtungsort& gewaehlt);

}  // namespace umw
