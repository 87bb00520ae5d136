#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void katalogEinlesen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Katalog einlesen"));
}

}  // namespace umw::app
