#pragma once

#include <string>

#include "Ausfuehrung.h"

namespace umw::batch {

// "bild": one picture of a view at the time reached; "film": one every --alle seconds.
int bildAusfuehren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus);
int filmAusfuehren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus);

}  // namespace umw::batch
