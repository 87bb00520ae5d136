/*
 * Builds the properties pane and keeps it in step with the views: each drawn frame that reports a
 * picked object replaces the pane's rows, and the last pick is kept so the copy action can
 * recompute it at full precision.
 */
#include <memory>
#include <optional>

#include "app/CAnsichtsfenster.h"
#include "app/CMainFrame.h"
#include "app/CPropertiesWnd.h"
#include "app/Dialoge.h"
#include "app/EigenschaftenDaten.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

namespace {

bool irgendeinePickt(const CMainFrame& f) {
    for (int n = 1; n <= 4; ++n)
        if (f.ansichten().ansicht(n)->gewaehlt) return true;
    return false;
}

}  // namespace

QWidget* eigenschaftenFensterErstellen(CMainFrame& f, QWidget* eltern) {
    auto* w = new CPropertiesWnd(eltern);
    w->setObjectName(QStringLiteral("CPropertiesWnd"));
    // The picked object's data as the last frame drew them.
    auto letzte = std::make_shared<std::optional<GepicktesObjekt>>();
    // letzte is shared by this copy function and every view's handler, so all of them see and
    // reset the same pick; with no pick stored the copy takes the rows as they are shown.
    w->kopierWerte = [&f, letzte, w] {
        return letzte->has_value() ? gepickteEigenschaften(**letzte, f.doc(), true) : w->gezeigt();
    };
    for (int n = 1; n <= 4; ++n) {
        CAnsichtsfenster* a = f.ansicht(n);
        if (a == nullptr) continue;
        QObject::connect(a, &CAnsichtsfenster::bildGezeichnet, w, [&f, w, letzte, a] {
            if (!f.anwendung().initialisiert) return;
            const BildAusgabe& aus = a->letzteAusgabe();
            if (aus.hatGepickt) {
                *letzte = aus.gepickt;
                w->zeigen(gepickteEigenschaften(aus.gepickt, f.doc()));
            } else if (letzte->has_value() && !irgendeinePickt(f)) {
                letzte->reset();
                w->leeren();
            }
        });
    }
    return w;
}

}  // namespace umw::app
