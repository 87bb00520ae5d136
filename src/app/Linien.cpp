#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

void linienUebernehmen(CMainFrame& f, int) {
    f.nochNichtVerfuegbar(QStringLiteral("Linien in Quelltext übernehmen"));
}

void linienzaehlerZuruecksetzen(CMainFrame&, int) {}

}  // namespace umw::app
