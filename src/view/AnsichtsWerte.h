#pragma once

#include "view/AnsichtEinstellungen.h"

namespace umw {

// Settings that every view reads alike (stereo display, smooth camera, sky and texture detail).
// The configuration file stores them in its document section.
struct AnsichtsWerte {
    bool darstellung3D = false;
    double augenAbstandsFaktor = 0.4;
    double basisAbstand = 10.0;  // m, distance of the two eyes
    Farbe farbe3D{255, 180, 0};  // only its blue part colours the stereo background
    Farbe links3D{255, 0, 0};
    Farbe rechts3D{0, 255, 0};
    bool sanftModeErlaubt = true;
    int sanftModeDauer = 100;  // percent
    double minimalSternHelligkeitDarstellung = 25.0;
    double minimalSternHelligkeitName = 25.0;
    bool tiefeSterne = false;            // deep stars beyond the start-up sky, when loaded
    double tiefeSterneHelligkeit = 10.0;  // their faintest magnitude (the field's law caps it)
    bool openGlErlaubt = true;
    int texturFeinheit = 100;  // percent
    bool anzeigeOrbitDatum = false;
    bool orbitAufEkliptik = true;
    int ansichten = 1;  // number of views the window shows
    bool mausradZoomUmgekehrt = false;  // wheel turned up zooms out, as in former versions

    // Steps of a smooth transition of weight k (10 menu turns, 50 horizon switch, ...).
    int sanftSchritte(int k) const { return sanftModeDauer * k / 100; }

    bool operator==(const AnsichtsWerte&) const = default;
};

}  // namespace umw
