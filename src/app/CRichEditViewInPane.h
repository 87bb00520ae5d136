#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "script/parser/CError.h"
#include "script/parser/CParser.h"

namespace umw {
class Textzeilen;
}

namespace umw::app {

class Syntaxfaerber;

inline constexpr int EDIT_TIMER_MS = 700;

// The script editor: colours comments, command words and errors, comments lines out and in,
// and asks for the help page of the command under the caret (F1). Typing pauses of 700 ms
// recolour the script and report the pause (the frame may translate then).
class CRichEditViewInPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CRichEditViewInPane(QWidget* parent = nullptr);
    ~CRichEditViewInPane() override;

    // The whole script, also while it is still being loaded (the rest goes in at once then).
    std::string text();
    // Replaces the script (no undo of the old text) and colours it, unless the caller colours it
    // right after (a translation that follows). A long text goes in piece by piece from the event
    // loop, so the window shows its start at once and keeps answering; the editor is read-only
    // until geladen() comes.
    void textSetzen(const std::string& utf8, bool faerben = true);
    bool laedt() const { return !rest_.isEmpty(); }
    // The rest of a text being loaded, at once.
    void ladenAbschliessen();

    // Colours the syntax and, in the same pass, the errors of a translation.
    void SyntaxFaerben(const std::vector<CError>& fehler = {});
    // The same from the places of the errors and the lines of the text the translation read, when
    // the text is unchanged since (textStand): no second reading and decoding of a long script.
    void SyntaxFaerben(const std::vector<Fehlerstelle>& fehler, const Textzeilen& zeilen);
    // Counts the changes of the text (a new text too, not the pieces of one being loaded).
    long textStand() const { return textStand_; }
    // The error's parameter range red, its command range on grey; ranges beyond the text are cut.
    void FehlerFaerben(const CError& fehler);
    // FehlerFaerben and the caret to the end of the parameter range.
    void fehlerZeigen(const CError& fehler);

    void auskommentieren();
    void einkommentieren();
    // Help context of the word under the caret or of the selection.
    int hilfeKontext();

    bool editTimerLaeuft() const { return editTimer_.isActive(); }
    // Set once the application has started: the extra scroll line is off before.
    void gestartetSetzen(bool g) { gestartet_ = g; }
    Syntaxfaerber& faerber() { return *faerber_; }
    // Night mode: dark red on black like the views; off: dark text on white.
    void nachtmodusSetzen(bool an);
    bool nachtmodus() const { return nacht_; }

signals:
    // A long text of textSetzen is in the editor completely (not sent for a short one, which
    // is in when textSetzen returns).
    void geladen();
    void editPause();
    void hilfeAngefordert(int kontext);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void textGeaendert(int position, int entfernt, int hinzugefuegt);
    void zeilenBearbeiten(bool einfuegen);
    void scrollAktion(int aktion);
    void naechstesStueck();
    void stueckAnhaengen(qsizetype laenge);

    std::unique_ptr<Syntaxfaerber> faerber_;
    QTimer editTimer_;
    bool gestartet_ = false;
    bool nacht_ = false;
    // A long text being loaded: what is not in the document yet, and whether it gets coloured then.
    QString rest_;
    qsizetype restAnfang_ = 0;
    bool nachLadenFaerben_ = false;
    bool eigeneAenderung_ = false;  // the loader appends: no edit of the user
    int faerbGaenge_ = 0;
    long textStand_ = 0;
};

}  // namespace umw::app
