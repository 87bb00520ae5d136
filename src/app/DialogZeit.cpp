#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void zeitEingeben(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Zeit eingeben"));
}

}  // namespace umw::app
