#pragma once

#include <vector>

namespace umw::app {

class CMainFrame;

enum class Menue {
    Datei,
    Bearbeiten,
    Ansicht,
    Anwendungsdarstellung,
    Office2007,
    Navigation,
    Kamerarecorder,
    Planeten,
    Einstellungen,
    Fenster,
    Hilfe,
    Symbolleiste,  // only on the toolbar
    Keines,        // only a shortcut
};

enum class Art { Befehl, Umschalter, Auswahl };

using Handler = void (*)(CMainFrame&, int id);
using Zustand = bool (*)(const CMainFrame&, int id);

// One command of the main window: menu entry, toolbar button and shortcuts come from this row.
struct Befehl {
    int id;               // 0: separator in its menu
    Menue menue;
    const char* text;     // menu text with its "&" mnemonic
    const char* kuerzel;  // shortcuts in QKeySequence's portable form, separated by ';'
    const char* symbol;   // drawn icon (Symbole.h), nullptr for none
    const char* hinweis;  // status-bar prompt; the tooltip is the menu text
    Handler ausfuehren;
    Zustand aktiv = nullptr;     // nullptr: always enabled
    Zustand markiert = nullptr;  // nullptr: no check mark
    Art art = Art::Befehl;
};

// Every command in menu order.
const std::vector<Befehl>& befehle();
// The toolbar "Standard" in order; 0 is a separator.
const std::vector<int>& symbolleiste();
const Befehl* befehlMitId(int id);

}  // namespace umw::app
