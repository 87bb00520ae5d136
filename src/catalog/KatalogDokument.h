#pragma once

#include "catalog/KatalogZeile.h"

namespace umw {

class CumlaufrechenwerkDoc;

// Hands the line's object to the document's lists; false when memory ran out (nothing added).
bool katalogObjektEinfuegen(CumlaufrechenwerkDoc& doc, KatalogObjekt& o);

}  // namespace umw
