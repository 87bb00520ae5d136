#pragma once

#include "view/AnsichtenVerwaltung.h"

namespace umw {

class CumlaufrechenwerkDoc;

// Input on a view as plain operations: the widget turns key, mouse and wheel events into these
// calls and runs the timers they ask for (drag 30 ms, movement 50 ms, held letter keys 200 or
// 250 ms, transition 30 ms). Every operation sets the view's redraw flag.

// Keys by their place on a German keyboard; the widget maps physical keys onto them.
enum class Taste {
    Q, A, W, S, E, D, R, F, T, G, Z, H, U, J,  // letters that change a value while held
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Andere
};

// Period of the repeat tick of a held letter key in ms, 0 for other keys.
int wertTaktMs(Taste t);
// The status text (0-6) a held letter key shows, -1 for other keys.
int statusTextVon(Taste t);

struct Eingabe {
    CumlaufrechenwerkView& ansicht;
    AnsichtenVerwaltung& ansichten;
    CumlaufrechenwerkDoc& doc;
};

// Keys. A key goes down only when no key is held (auto-repeat and a second key are ignored);
// any key release clears the held state.
void tasteGedrueckt(Eingabe e, Taste t);
void tasteLosgelassen(Eingabe e, Taste t);
// One repeat tick of a held letter key: changes its value once.
void wertTakt(Eingabe e, Taste t);
// One 50 ms movement tick (forward, sideways and vertical together).
void bewegungsTakt(Eingabe e);
// Any movement timer should run.
bool bewegungLaeuft(const CumlaufrechenwerkView& v);

// Left-button drag: allowed unless the view follows another one and has not been clicked since.
bool ziehenBeginnen(Eingabe e);
// One 30 ms drag tick with the mouse at (mx, my) in a client area of w x h pixels.
void ziehenTakt(Eingabe e, int mx, int my, int w, int h);
void ziehenEnde(Eingabe e);
// Right-button roll: a tick rolls by -(mx / w - 0.5) x 0.07 radians.
void rollenBeginnen(Eingabe e);
void rollenTakt(Eingabe e, int mx, int w);
void rollenEnde(Eingabe e);

// Wheel by delta (120 per notch) with the modifiers held.
void mausrad(Eingabe e, int delta, bool shift, bool strg);

// Menu "Navigation" and the toolbar.
void navigationDrehen(Eingabe e, int rechts, int hoch);  // rechts, hoch in {-1, 0, 1}
void zoomen(Eingabe e, bool hinein);
void horizontUmschalten(Eingabe e);
// Compass points in horizon mode: azimuth 180 north, 270 east, 0 south, 90 west.
void himmelsrichtung(Eingabe e, double azimut);

// Size of the scene for keyboard movement: diagonal of the box of all bodies and the camera,
// 1000 m with fewer than two bodies.
double szenenGroesse(const CumlaufrechenwerkView& v, const CumlaufrechenwerkDoc& doc);

}  // namespace umw
