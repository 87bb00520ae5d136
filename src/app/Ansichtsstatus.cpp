/*
 * Adds a status-bar pane for the sky position, sized to the widest expected text so it does not
 * jump as the mouse moves. Each of the four views gets the document, its position text goes to
 * that pane, and its value text becomes the status message; an empty text shows "Bereit".
 */
#include "app/Ansichtsstatus.h"

#include <QLabel>
#include <QStatusBar>

#include "app/CAnsichtsfenster.h"
#include "app/CMainFrame.h"

namespace umw::app {

void ansichtenVerbinden(CMainFrame& f) {
    auto* ort = new QLabel(&f);
    ort->setObjectName(QStringLiteral("Himmelsort"));
    ort->setMinimumWidth(ort->fontMetrics().horizontalAdvance(QStringLiteral("Lg 23h 59m  Br -89° 59'  Az 359° 59'  Hö -89° 59'")));
    f.statusBar()->addPermanentWidget(ort);
    for (int n = 1; n <= 4; ++n) {
        CAnsichtsfenster* a = f.ansicht(n);
        a->dokumentSetzen(&f.doc());
        QObject::connect(a, &CAnsichtsfenster::himmelsOrt, ort, &QLabel::setText);
        // &f is the context object, so Qt removes this connection when the frame is destroyed. The
        // lambda's captured reference is never used after that.
        QObject::connect(a, &CAnsichtsfenster::wertText, &f, [&f](const QString& t) {
            if (t.isEmpty())
                f.statusBar()->showMessage(QStringLiteral("Bereit"));
            else
                f.statusBar()->showMessage(t);
        });
    }
}

}  // namespace umw::app
