#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void navigationsBefehl(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Navigation"));
}

bool navigationMoeglich(const CMainFrame&, int) {
    return true;
}

}  // namespace umw::app
