#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void beispielLaden(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Beispiel laden"));
}

}  // namespace umw::app
