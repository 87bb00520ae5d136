#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void optionenEinstellen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Optionen"));
}

}  // namespace umw::app
