/*
 * Inserts the line counter's added script text at the editor's end, and resets that counter.
 */
#include <QTextCursor>
#include <QTextDocument>

#include "app/CMainFrame.h"
#include "app/CRichEditViewInPane.h"
#include "app/Dialoge.h"
#include "app/ErzeugterText.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

void linienUebernehmen(CMainFrame& f, int) {
    const std::string skript = f.editor().text();
    const std::string mitLinien =
        f.anwendung().linienZaehler.uebernehmen(f.doc(), skript, f.doc().karthesisch);
    // Appended where the text ends, as one edit the user can undo.
    QTextCursor c(f.editor().document());
    c.movePosition(QTextCursor::End);
    // uebernehmen returns the whole script with lines added; cutting at the old length keeps only
    // the new tail, e.g. a 120-character script keeps characters from 120 on, with line ends made
    // LF.
    c.insertText(QString::fromStdString(zeilenendenLF(mitLinien.substr(skript.size()))));
    f.editor().setTextCursor(c);
    f.editor().ensureCursorVisible();
}

void linienzaehlerZuruecksetzen(CMainFrame& f, int) {
    f.anwendung().linienZaehler.zuruecksetzen(f.doc());
}

}  // namespace umw::app
