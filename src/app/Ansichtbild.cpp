/*
 * Clamps the widget size to at least 1 x 1 pixel and draws the view's frame with progress shown,
 * optionally into given pixels.
 */
#include "app/Ansichtbild.h"

#include <algorithm>

namespace umw::app {

Ansichtsbild ansichtsbildZeichnen(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int nummer,
                                  QSize groesse, QImage* ziel) {
    return ansichtZeichnen(doc, ansichten, nummer, std::max(1, groesse.width()), std::max(1, groesse.height()), true,
                           ziel);
}

}  // namespace umw::app
