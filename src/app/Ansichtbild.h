#pragma once

#include <QSize>

#include "render/AnsichtZeichnen.h"

namespace umw {
class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
}  // namespace umw

namespace umw::app {

// The frame of view `nummer` (1-4) at the widget's size, with the integration thread's progress;
// ziel: straight into these pixels (see ansichtZeichnen).
Ansichtsbild ansichtsbildZeichnen(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int nummer,
                                  QSize groesse, QImage* ziel = nullptr);

}  // namespace umw::app
