#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void anzeigefilterEinstellen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Anzeigefilter"));
}

}  // namespace umw::app
