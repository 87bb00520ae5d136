/*
 * Resolves the view a menu command acts on from the frame's active view number, and bundles that
 * view with the view manager and document as command input.
 */
#include "app/Befehlsansicht.h"

#include "app/CMainFrame.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

int befehlsAnsichtNummer(const CMainFrame& f) {
    const int n = f.aktiveAnsicht();
    // An out-of-range number, such as 0, falls back to view 1.
    return n >= 1 && n <= ANSICHTEN_ANZAHL ? n : 1;
}

CumlaufrechenwerkView& befehlsAnsicht(CMainFrame& f) {
    return *f.ansichten().ansicht(befehlsAnsichtNummer(f));
}

const CumlaufrechenwerkView& befehlsAnsicht(const CMainFrame& f) {
    return *f.ansichten().ansicht(befehlsAnsichtNummer(f));
}

Eingabe befehlsEingabe(CMainFrame& f) {
    return {befehlsAnsicht(f), f.ansichten(), f.doc()};
}

}  // namespace umw::app
