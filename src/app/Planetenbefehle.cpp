#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void planetenbefehleErzeugen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Planetenbefehle erzeugen"));
}

}  // namespace umw::app
