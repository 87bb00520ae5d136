#pragma once

#include <string>
#include <vector>

#include "Ausfuehrung.h"

namespace umw::batch {

// "tabelle": the coordinate listing at regular instants of a run as one CSV table.
inline constexpr const char* TABELLE = "tabelle";

// argumente: everything after "tabelle". Returns the exit status.
int tabelleAusfuehren(const std::vector<std::string>& argumente, const std::string& programmOrdner, Ausgaben aus);


}  // namespace umw::batch
