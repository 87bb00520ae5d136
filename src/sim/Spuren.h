#pragma once

#include <cstddef>

#include "model/AstroObject.h"
#include "model/Listen.h"

namespace umw {

// Above this many trace points the oldest set is dropped before a new one is added.
inline constexpr std::size_t SPUR_GRENZE = 10000;

// Appends one trace point "Spurpunkt <name>" per body with its position, zeitZone and datum.
void spurpunkteAufzeichnen(Besitzliste<AstroObject>& spur, const KoerperListe& koerper);

}  // namespace umw
