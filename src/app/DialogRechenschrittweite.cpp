#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void rechenschrittweiteEingeben(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Rechenschrittweite eingeben"));
}

}  // namespace umw::app
