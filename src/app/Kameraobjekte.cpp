#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void kameraobjekteWaehlen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Kameraobjekte auswählen"));
}

}  // namespace umw::app
