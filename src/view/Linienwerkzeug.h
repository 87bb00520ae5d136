#pragma once

#include "view/Bildorte.h"
#include "view/Navigation.h"

namespace umw {

// Right clicks that act on objects at their screen points in the view's last frame.

// The line tool ("Linien mit rechter Maustaste"): the first click picks a star (nearest below
// 5 pixels; a document star or a deep star of the frame), the second joins it to another star
// with a new line "Linie" between their J2000 places, or deletes the lines that already join the
// two. A second click on empty sky does nothing. True when the line list
// changed (every view is then asked to redraw).
bool linienKlick(Eingabe e, const Bildorte& orte, int mx, int my);

// Ctrl + Shift + right click: the body with orbital elements nearest to the mouse (below 5
// pixels) shows or hides its orbit; with none, every orbit is hidden.
void bahnKlick(Eingabe e, const Bildorte& orte, int mx, int my);

}  // namespace umw
