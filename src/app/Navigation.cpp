/*
 * Maps navigation command ids to compass turns, rotations, zoom and the horizon toggle, all
 * applied to the input of the command's view. Compass commands are enabled only in horizon mode.
 */
#include "app/Befehlsansicht.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

namespace {
bool himmelsrichtungsBefehl(int id) {
    // The same four ids that navigationsBefehl passes to himmelsrichtung; a new compass id must go
    // into both places.
    return id == 32787 || id == 32842 || id == 32789 || id == 32790;
}
}  // namespace

void navigationsBefehl(CMainFrame& f, int id) {
    const Eingabe e = befehlsEingabe(f);
    switch (id) {
        case 32787: himmelsrichtung(e, 180); break;  // Norden
        case 32842: himmelsrichtung(e, 0); break;    // Süden
        case 32789: himmelsrichtung(e, 270); break;  // Osten
        case 32790: himmelsrichtung(e, 90); break;   // Westen
        // Each rotation passes one unit step on one of two axes, and its sign gives the direction.
        case 32791: navigationDrehen(e, 0, 1); break;
        case 32792: navigationDrehen(e, 0, -1); break;
        case 32793: navigationDrehen(e, -1, 0); break;
        case 32794: navigationDrehen(e, 1, 0); break;
        case 32795: zoomen(e, true); break;
        case 32796: zoomen(e, false); break;
        case 32852: horizontUmschalten(e); break;
        default: break;
    }
}

bool navigationMoeglich(const CMainFrame& f, int id) {
    // The compass points turn the observer, who exists only in horizon mode.
    return !himmelsrichtungsBefehl(id) || befehlsAnsicht(f).horizontAktiv;
}

}  // namespace umw::app
