#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void farbenEinstellen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Farben"));
}

}  // namespace umw::app
