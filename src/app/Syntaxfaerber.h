#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

namespace umw::app {

// A coloured range of the editor in Qt's positions (UTF-16 units).
struct Farbbereich {
    int anfang;
    int ende;
};

// Colours the script from ranges the parser computed. The colours live in the layout, not in
// the document, so colouring never enters the undo history or marks the text modified. Between
// two colouring passes the ranges move with the edits.
class Syntaxfaerber : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit Syntaxfaerber(QTextDocument* dokument);

    // New syntax ranges and all error ranges of a translation in one colouring pass: a script
    // with thousands of errors costs one pass, not one per error.
    void syntaxSetzen(std::vector<Farbbereich> kommentare, std::vector<Farbbereich> befehle,
                      std::vector<Farbbereich> fehlerParameter = {}, std::vector<Farbbereich> fehlerBefehle = {});
    void fehlerHinzufuegen(Farbbereich parameter, Farbbereich befehl);
    void fehlerLoeschen();
    // Night mode: the colours in shades of red for a black background.
    void nachtSetzen(bool nacht);
    // Moves the ranges after an edit (position, removed, added characters).
    void verschieben(int position, int entfernt, int hinzugefuegt);

    const std::vector<Farbbereich>& kommentare() const { return kommentare_; }
    const std::vector<Farbbereich>& befehle() const { return befehle_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    void sortiertFaerben(const std::vector<Farbbereich>& bereiche, int block, int laenge, const QTextCharFormat& f);
    void hintergrundFaerben(const std::vector<Farbbereich>& bereiche, int block, int laenge);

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
