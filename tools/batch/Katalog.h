#pragma once

#include <string>
#include <vector>

#include "Ausfuehrung.h"

namespace umw::batch {

// "katalog DATEI --art ... --umc AUSGABE.umc": imports a catalogue as the wizard does and saves
// the translated simulation. argumente starts with "katalog". Exit 0 when every line was
// imported, 1 when some were faulty, 2 on an argument or file error.
int katalogAusfuehren(const std::vector<std::string>& argumente, Ausgaben aus);

// The lines of --hilfe for this command.
std::string katalogHilfeText();

}  // namespace umw::batch
