#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script/parser/CError.h"

namespace umw {

// What the script editor colours, as ranges of the editor text (see editorText).
struct Syntaxbereiche {
    std::vector<Bereich> kommentare;    // from the first slash through the line break or the closing "*/"
    std::vector<Bereich> befehlsworte;  // recognised command words, also of commands with wrong parameters
};
Syntaxbereiche syntaxBereiche(std::string_view text);
Syntaxbereiche syntaxBereiche(std::u32string editortext);

// Help context of the word under the caret (or of the selection): slot 0..54 of the command, else this.
inline constexpr int HILFE_KEIN_BEFEHL = 202;
int hilfeKontext(const std::u32string& editortext, int auswahlAnfang, int auswahlEnde);

}  // namespace umw
