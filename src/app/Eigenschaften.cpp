#include <QLabel>

#include "app/CMainFrame.h"
#include "app/Dialoge.h"

namespace umw::app {

QWidget* eigenschaftenFensterErstellen(CMainFrame&, QWidget* eltern) {
    auto* l = new QLabel(QStringLiteral("Kein Objekt ausgewählt"), eltern);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace umw::app
