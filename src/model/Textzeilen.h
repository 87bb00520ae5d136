#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace umw {

// UTF-8 to code points; every byte of a malformed sequence becomes one U+FFFD, so nothing is lost silently
// and offsets stay defined.
std::u32string utf8ZuText(std::string_view utf8);
std::string textZuUtf8(std::u32string_view text);

// The editor's view of a text: code points with every line break (CR LF, CR, LF, U+2028, U+2029) as the single
// character '\n'. All offsets of the parser and of its errors count characters of this text.
std::u32string editorText(std::string_view utf8);

// Lines of an editor text, for listing errors with their line and for colouring.
class Textzeilen {
public:
    explicit Textzeilen(std::string_view utf8);
    explicit Textzeilen(std::u32string editortext);

    int anzahl() const { return static_cast<int>(anfaenge_.size()); }
    // Line (from 0) that holds the character at offset; offsets past the end belong to the last line.
    int zeileVon(int offset) const;
    // First character of a line, and the offset of its break (or the text length for the last line).
    int anfang(int zeile) const;
    int ende(int zeile) const;
    // Text of a line without its break, at most maxZeichen characters, in UTF-8.
    std::string zeile(int zeile, int maxZeichen) const;
    const std::u32string& text() const { return text_; }

    // Qt's text widgets count positions in UTF-16 units: a character beyond U+FFFF (an emoji in a comment)
    // takes two. These convert between such positions and the parser's offsets.
    int utf16Position(int offset) const;
    int offsetVonUtf16(int position) const;

private:
    std::u32string text_;
    std::vector<int> anfaenge_;
    std::vector<int> anfaenge16_;  // line starts in UTF-16 units
};

}  // namespace umw
