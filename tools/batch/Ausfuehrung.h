#pragma once

#include <iosfwd>
#include <string>

#include "Befehlszeile.h"

namespace umw::batch {

// Where the tool writes: results (translation lines, listing) and messages.
struct Ausgaben {
    std::ostream& ergebnis;
    std::ostream& meldung;
    bool terminal = false;  // messages go to a terminal: long runs show their progress there
};

// Runs one call; programmOrdner is where script commands find their files. Returns the exit status.
int ausfuehren(const Aufruf& aufruf, const std::string& programmOrdner, Ausgaben aus);

}  // namespace umw::batch
