#pragma once

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

namespace umw::app {

// A coloured range of the editor in Qt's positions (UTF-16 units).
struct Farbbereich {
    int anfang;
    int ende;
};

// Colours the script from ranges the parser computed. The colours live in the layout, not in
// the document, so colouring never enters the undo history or marks the text modified. Between
// two colouring passes the ranges move with the edits.
//
// Only blocks that are drawn get coloured (the editor asks just before it paints): a script of
// a million lines costs a screenful per pass, not a pass over every line. Each block remembers
// in its user state the pass it was coloured for; a new pass only counts up.
class Syntaxfaerber {
public:
    explicit Syntaxfaerber(QTextDocument* dokument);

    // New syntax ranges and all error ranges of a translation.
    void syntaxSetzen(std::vector<Farbbereich> kommentare, std::vector<Farbbereich> befehle,
                      std::vector<Farbbereich> fehlerParameter = {}, std::vector<Farbbereich> fehlerBefehle = {});
    void fehlerHinzufuegen(Farbbereich parameter, Farbbereich befehl);
    void fehlerLoeschen();
    // No ranges at all (a new text).
    void leeren();
    // Night mode: the colours in shades of red for a black background.
    void nachtSetzen(bool nacht);
    // Moves the ranges after an edit (position, removed, added characters); the edited blocks
    // are coloured again when next drawn.
    void verschieben(int position, int entfernt, int hinzugefuegt);
    // Colours the blocks from erster to letzter (both included) that are not coloured for the
    // current ranges yet.
    void faerben(QTextBlock erster, const QTextBlock& letzter);

    const std::vector<Farbbereich>& kommentare() const { return kommentare_; }
    const std::vector<Farbbereich>& befehle() const { return befehle_; }

private:
    void neuerGang();
    void blockFaerben(QTextBlock& block);

    QTextDocument* dokument_;
    int gang_ = 0;  // the colouring pass; a block's user state says which one it shows
    std::vector<Farbbereich> kommentare_;
    std::vector<Farbbereich> befehle_;
    // Sorted and merged where they overlap: a block finds its few by a binary search.
    std::vector<Farbbereich> fehlerParameter_;
    std::vector<Farbbereich> fehlerBefehl_;
    QTextCharFormat kommentar_;
    QTextCharFormat befehlswort_;
    QTextCharFormat fehlerText_;
    QColor fehlerHintergrund_;
};

}  // namespace umw::app
