#pragma once

#include <string>
#include <vector>

namespace umw {

class CumlaufrechenwerkDoc;

// The coordinate listing of the document for its shown instant: its listing settings, its
// output units, its drawn bodies, the Earth of the theory for the geocentric origin. Brings
// lokalDatum and weltDatum up to laufzeit first.
std::vector<std::string> dokumentKoordinatenListe(CumlaufrechenwerkDoc& doc);

// The shown local date and time with its zone, "13.12.2026 18:30:00 MEZ", followed by
// " (Echtzeit)" while the run follows the clock.
std::string angezeigteZeit(const CumlaufrechenwerkDoc& doc);

}  // namespace umw
