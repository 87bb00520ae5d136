#pragma once

#include <string>

namespace umw::app {

class CMainFrame;

// The script generators' text inside the program: their lines end with CR LF, the editor's with LF.
std::string zeilenendenLF(std::string text);

// Puts generated script text into the editor in place of the script: stops and empties the
// simulation and resets its settings as before a translation and shows the editor with view 1.
// A new text (the example) starts unmodified and is translated at once when "Simulation ständig
// anzeigen" is set. An edit of the script (generated commands) is one step the user can undo;
// the pause after it translates as after typing; it is only done while the simulation stands.
enum class Einsetzen { NeuerText, Bearbeitung };
void erzeugtenTextEinsetzen(CMainFrame& f, const std::string& text, Einsetzen art);

}  // namespace umw::app
