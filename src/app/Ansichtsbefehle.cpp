#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void ansichtsBefehl(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Ansichtsbefehl"));
}

bool ansichtsBefehlMarkiert(const CMainFrame&, int) {
    return false;
}

}  // namespace umw::app
