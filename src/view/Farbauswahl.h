#pragma once

#include <array>

#include "view/AnsichtenVerwaltung.h"

namespace umw {

// The colours of the colour dialog: the 21 of a view's table and the two stereo eye colours, which
// all views share. Changes take effect at once so the user can watch them; "Abbrechen" writes the
// colours taken when the dialog opened back.

inline constexpr int FARBE_AUGE_LINKS = FARBEN_ANZAHL;
inline constexpr int FARBE_AUGE_RECHTS = FARBEN_ANZAHL + 1;
inline constexpr int KEINE_FARBE = -1;

struct FarbKnopf {
    const char* text;
    int farbe;  // FarbIndex, FARBE_AUGE_LINKS/RECHTS or KEINE_FARBE (empty place)
};
struct FarbZeile {
    const char* beschriftung;
    std::array<FarbKnopf, 3> knoepfe;
};

// The dialog's rows, each with up to three buttons.
inline constexpr std::array<FarbZeile, 8> FARB_ZEILEN{{
    {"Allgemein:",
     {{{"Sternhimmel", FARBE_HINTERGRUND}, {"Kamerafarbe", FARBE_GEZEICHNETE_KAMERA}, {"Spurpunkte", FARBE_SPUREN}}}},
    {"Planeten:",
     {{{"Planetenfüllfarbe", FARBE_PLANET_FUELLUNG},
       {"Planetumrandung", FARBE_PLANET_UMRANDUNG},
       {"Beschriftung", FARBE_BESCHRIFTUNG_PLANETEN}}}},
    {"Äquatoriales Koordinatensystem:",
     {{{"Gitter", FARBE_AEQUATORIAL_GITTER},
       {"Äquator", FARBE_AEQUATORIAL_AEQUATOR},
       {"Beschriftung", FARBE_TEXT_AEQUATORIAL}}}},
    {"Horizontales Koordinatensystem:",
     {{{"Gitter", FARBE_HORIZONT_GITTER}, {"Äquator", FARBE_HORIZONT_AEQUATOR}, {"Beschriftung", FARBE_TEXT_HORIZONTAL}}}},
    {"Ekliptikales Koordinatensystem:",
     {{{"Gitter", FARBE_EKLIPTIK_GITTER}, {"Äquator", FARBE_EKLIPTIK_AEQUATOR}, {"Beschriftung", FARBE_TEXT_EKLIPTIK}}}},
    {"Sternbilder:",
     {{{"Linien", FARBE_STERNBILD_LINIEN}, {"Grenzen", FARBE_STERNBILD_GRENZE}, {"Beschriftung", FARBE_STERNBILD_NAMEN}}}},
    {"Orbit:",
     {{{"Linien", FARBE_KLEINPLANETEN_BAHNEN},
       {"Linien zur Ekliptik", FARBE_KLEINPLANETEN_EKLIPTIK},
       {"Beschriftung", FARBE_KLEINPLANETEN_BESCHRIFTUNG}}}},
    {"3D - Farben für alle Ansichten:",
     {{{"Links", FARBE_AUGE_LINKS}, {"", KEINE_FARBE}, {"Rechts", FARBE_AUGE_RECHTS}}}},
}};

// Every colour of the four views and the eye colours, as they were when the dialog opened.
struct FarbSicherung {
    std::array<std::array<Farbe, FARBEN_ANZAHL>, ANSICHTEN_ANZAHL> tabellen{};
    Farbe links3D, rechts3D;
};
FarbSicherung farbenSichern(const AnsichtenVerwaltung& a);
// Writes every saved colour back and marks all views for redraw.
void farbenZurueckschreiben(AnsichtenVerwaltung& a, const FarbSicherung& s);

// The colour of a button as view n shows it.
Farbe farbeVon(const AnsichtenVerwaltung& a, int ansicht, int farbe);
// Sets a colour in view n or, with alle, in every view; an eye colour belongs to all views anyway.
// The changed views are marked for redraw.
void farbeSetzen(AnsichtenVerwaltung& a, int ansicht, int farbe, Farbe wert, bool alle);
// "Standardfarben": the table of view n or of every view; the eye colours stay.
void standardfarbenSetzen(AnsichtenVerwaltung& a, int ansicht, bool alle);

}  // namespace umw
