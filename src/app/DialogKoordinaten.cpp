#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void koordinatenEinstellen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("angezeigte Koordinaten"));
}

}  // namespace umw::app
