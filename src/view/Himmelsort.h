#pragma once

#include <string>

#include "view/CumlaufrechenwerkView.h"

namespace umw {

// The sky direction under a screen point of a view, for the status bar.
struct HimmelsOrt {
    bool gefunden = false;  // false: the search did not reach the point; angles 0
    vektor richtung{0, 0, 0};
    double laenge = 0, breite = 0;  // degrees in the simulation frame (right ascension x 15, declination)
};

// Searches the direction whose projection lands on (mx, my): starts at the view axis and moves
// toward the point with twelve probe directions, each scaled to move about 50 pixels; gives up
// after 50 iterations. Works for every projection the camera has (mirrored, wide angles).
HimmelsOrt himmelsOrtUnterMaus(const Kamera& k, int mx, int my);

// The observer's horizon frame (south, east, zenith) from the view's last placement; false when
// the view is not in horizon mode.
bool horizontRahmen(const CumlaufrechenwerkView& v, vektor& sued, vektor& ost, vektor& zenit);

// The status-bar text of the sky point under the mouse: "Lg" with the right ascension in hours
// and minutes, "Br" with the declination in degrees and minutes; in horizon mode also azimuth
// (from south over west, as the observer's azimuth) and altitude.
std::string himmelsOrtText(const CumlaufrechenwerkView& v, int mx, int my);

}  // namespace umw
