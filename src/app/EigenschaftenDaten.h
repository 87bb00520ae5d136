#pragma once

#include <vector>

#include "render/Treffer.h"
#include "sim/Eigenschaften.h"

namespace umw {
class CumlaufrechenwerkDoc;
}

namespace umw::app {

// The properties of the object a frame marked as picked, in the document's listing settings
// (coordinates, units, precision) at the shown instant; vollGenau: numbers at full precision.
// Works from the frame's copy of the data, so a rebuilt document leaves no stale pointer behind.
std::vector<Eigenschaft> gepickteEigenschaften(const GepicktesObjekt& g, CumlaufrechenwerkDoc& doc,
                                               bool vollGenau = false);

}  // namespace umw::app
