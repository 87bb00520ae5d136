#pragma once

#include "view/Navigation.h"

namespace umw::app {

class CMainFrame;

// The view a menu command acts on: the one with the keyboard focus, else the one that had it last.
int befehlsAnsichtNummer(const CMainFrame& f);
CumlaufrechenwerkView& befehlsAnsicht(CMainFrame& f);
const CumlaufrechenwerkView& befehlsAnsicht(const CMainFrame& f);
Eingabe befehlsEingabe(CMainFrame& f);

}  // namespace umw::app
