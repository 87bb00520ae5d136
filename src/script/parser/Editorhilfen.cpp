/*
 * Derives the editor's colouring and help context by running the script scanner over the editor
 * text. syntaxBereiche takes the comment ranges from ParsInit and the word of each command the
 * scanner recognises; hilfeKontext maps the word at the caret, or the selection, to a command slot
 * by the case-insensitive lookup.
 */
#include "script/parser/Editorhilfen.h"

#include <algorithm>

#include "model/Textzeilen.h"
#include "script/parser/CParser.h"

namespace umw {

Syntaxbereiche syntaxBereiche(std::string_view text) {
    return syntaxBereiche(editorText(text));
}

Syntaxbereiche syntaxBereiche(std::u32string editortext) {
    CParser p;
    p.ParsInit(std::move(editortext));
    Syntaxbereiche b;
    b.kommentare = p.kommentare();
    while (p.ParsHasCommand()) {
        int anzahl = 0;
        int start = 0;
        int ende = 0;
        // Only known commands count: 0 (unknown word) and -1 (no word, command too long) are
        // skipped.
        if (p.ParsGetCommand(anzahl, start, ende) > 0) b.befehlsworte.push_back({start, ende});
        // An unknown word must not hide the words of the commands after it.
        p.fehlerZuruecksetzen();
        p.ParsNextCommand();
    }
    return b;
}

namespace {
bool wortZeichen(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}
}  // namespace

int hilfeKontext(const std::u32string& text, int auswahlAnfang, int auswahlEnde) {
    const int n = static_cast<int>(text.size());
    // The selection may run backwards, so both ends are ordered and clamped to the text.
    int a = std::clamp(std::min(auswahlAnfang, auswahlEnde), 0, n);
    int e = std::clamp(std::max(auswahlAnfang, auswahlEnde), 0, n);
    // An empty selection widens to the letters and digits around the caret: in "Planet" with the
    // caret at 3, the range becomes 0..6.
    if (a == e) {
        while (a > 0 && wortZeichen(text[a - 1])) --a;
        while (e < n && wortZeichen(text[e])) ++e;
    }
    const int slot = CParser::ParsFindCommand(std::u32string_view(text).substr(a, e - a));
    return slot < 0 ? HILFE_KEIN_BEFEHL : slot;
}

}  // namespace umw
