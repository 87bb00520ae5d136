#pragma once

#include <QImage>
#include <QSize>

namespace umw {
class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
}

namespace umw::app {

// The frame of view `nummer` (1-4) at the given size, as the view widget shows it.
QImage ansichtZeichnen(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int nummer, QSize groesse);

}  // namespace umw::app
