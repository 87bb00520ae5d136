#include "app/Befehlsansicht.h"

#include "app/CMainFrame.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

namespace {
int nummer(const AnsichtenVerwaltung& a) {
    if (a.ansicht(a.aktiveAnsicht)) return a.aktiveAnsicht;
    return a.ansicht(a.letzteAnsicht) ? a.letzteAnsicht : 1;
}
}  // namespace

CumlaufrechenwerkView& befehlsAnsicht(CMainFrame& f) {
    return *f.ansichten().ansicht(nummer(f.ansichten()));
}

const CumlaufrechenwerkView& befehlsAnsicht(const CMainFrame& f) {
    return *f.ansichten().ansicht(nummer(f.ansichten()));
}

Eingabe befehlsEingabe(CMainFrame& f) {
    return {befehlsAnsicht(f), f.ansichten(), f.doc()};
}

}  // namespace umw::app
