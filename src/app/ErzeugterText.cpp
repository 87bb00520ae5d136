#include "app/ErzeugterText.h"

#include <QDockWidget>
#include <QTextCursor>
#include <QTextDocument>

#include "app/CMainFrame.h"
#include "app/CRichEditViewInPane.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

std::string zeilenendenLF(std::string text) {
    std::string::size_type ziel = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) text[ziel++] = text[i];
    text.resize(ziel);
    return text;
}

void erzeugtenTextEinsetzen(CMainFrame& f, const std::string& text, Einsetzen art) {
    if (art == Einsetzen::NeuerText) {
        // Stops a run; translates at once when the option asks for it.
        f.skriptTextLaden(zeilenendenLF(text));
    } else {
        // Only offered while the simulation stands. A text still loading must not go on after it.
        f.editor().ladenAbschliessen();
        QTextCursor c(f.editor().document());
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.insertText(QString::fromStdString(zeilenendenLF(text)));
        c.endEditBlock();
    }
    if (!f.doc().uebersetzt) {
        f.doc().fuerUebersetzungLeeren();
        f.doc().uebersetzungsVorgabenSetzen();
        f.ansichtenAktualisieren();
    }
    f.layoutSetzen(1);
    f.editorPane()->show();
    f.editorPane()->raise();
    f.befehleAktualisieren();
}

}  // namespace umw::app
