#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void beobachtungsortEingeben(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Beobachtungsort eingeben"));
}

}  // namespace umw::app
