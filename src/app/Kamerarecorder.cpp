#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void kamerarecorderBefehl(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Kamerarecorder"));
}

bool kamerarecorderMarkiert(const CMainFrame&, int) {
    return false;
}

}  // namespace umw::app
