#pragma once

#include <string>

namespace umw::app {

class CMainFrame;

// The script generators' text inside the program: their lines end with CR LF, the editor's with LF.
std::string zeilenendenLF(std::string text);

// Puts generated script text into the editor in place of the script: stops and empties the
// simulation and resets its settings as before a translation, shows the editor with view 1 and
// translates when "Simulation ständig anzeigen" is set (as a pause in typing does).
// geaendert: the editor differs from its file (the next close or open asks).
void erzeugtenTextEinsetzen(CMainFrame& f, const std::string& text, bool geaendert);

}  // namespace umw::app
