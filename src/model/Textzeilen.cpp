/*
 * Converts UTF-8 to code points and back, turns UTF-8 into an editor text with one kind of line
 * break, and indexes that text's lines. The constructor records each line start twice, as a
 * code-point offset and as a UTF-16 position. zeileVon and offsetVonUtf16 binary-search these
 * starts, and the UTF-16 conversions then walk characters only from the found line's start, never
 * from the text's beginning.
 */
#include "model/Textzeilen.h"

#include <algorithm>

namespace umw {

std::u32string utf8ZuText(std::string_view s) {
    std::u32string t;
    t.reserve(s.size());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            t.push_back(b);
            ++i;
            continue;
        }
        int folge = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        // C0 and C1 could only begin overlong forms and F5 or above only values beyond U+10FFFF,
        // so these lead bytes leave folge at 0 and become U+FFFD.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1, c = b & 0x1F, minimum = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2, c = b & 0x0F, minimum = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3, c = b & 0x07, minimum = 0x10000;
        }
        // All continuation bytes must lie inside s: a lone E2 82 at the end has i = 0, folge = 2,
        // n = 2 and fails.
        bool gut = folge > 0 && i + folge < n;
        for (int k = 1; gut && k <= folge; ++k) {
            const unsigned char f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) {
                gut = false;
            } else {
                c = (c << 6) | (f & 0x3F);
            }
        }
        if (gut && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) gut = false;
        if (gut) {
            t.push_back(c);
            i += folge + 1;
        } else {
            // Only the one byte is skipped, so the following bytes are read again: E2 41 gives
            // U+FFFD and then 'A'.
            t.push_back(0xFFFD);
            ++i;
        }
    }
    return t;
}

std::string textZuUtf8(std::u32string_view t) {
    std::string s;
    s.reserve(t.size());
    for (char32_t c : t) {
        // Surrogates and values beyond U+10FFFF are written as U+FFFD, so the output is always
        // valid UTF-8.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return s;
}

std::u32string editorText(std::string_view utf8) {
    std::u32string t = utf8ZuText(utf8);
    size_t z = 0;
    // Compacts in place: z never passes i, and a CR LF pair is written as one '\n', which shortens
    // the text.
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        if (c == U'\r') {
            if (i + 1 < t.size() && t[i + 1] == U'\n') ++i;
            c = U'\n';
        } else if (c == 0x2028 || c == 0x2029) {
            c = U'\n';
        }
        t[z++] = c;
    }
    t.resize(z);
    return t;
}

Textzeilen::Textzeilen(std::string_view utf8) : Textzeilen(editorText(utf8)) {}

namespace {
int utf16Einheiten(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}
}  // namespace

Textzeilen::Textzeilen(std::u32string editortext) : text_(std::move(editortext)) {
    anfaenge_.push_back(0);
    anfaenge16_.push_back(0);
    int u = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        u += utf16Einheiten(text_[i]);
        if (text_[i] == U'\n') {
            anfaenge_.push_back(static_cast<int>(i + 1));
            anfaenge16_.push_back(u);
        }
    }
}

int Textzeilen::utf16Position(int offset) const {
    offset = std::clamp(offset, 0, static_cast<int>(text_.size()));
    const int z = zeileVon(offset);
    int u = anfaenge16_[z];
    // Counts UTF-16 units from the line start: a line "a😀b" starting at 0 with offset 2 gives 1 +
    // 2 = 3.
    for (int i = anfaenge_[z]; i < offset; ++i) u += utf16Einheiten(text_[i]);
    return u;
}

int Textzeilen::offsetVonUtf16(int position) const {
    auto it = std::upper_bound(anfaenge16_.begin(), anfaenge16_.end(), position);
    const size_t z = it == anfaenge16_.begin() ? 0 : static_cast<size_t>(it - anfaenge16_.begin()) - 1;
    int u = anfaenge16_[z];
    int i = anfaenge_[z];
    // A position inside a surrogate pair belongs to its character.
    while (i < static_cast<int>(text_.size()) && u + utf16Einheiten(text_[i]) <= position)
        u += utf16Einheiten(text_[i++]);
    return i;
}

int Textzeilen::zeileVon(int offset) const {
    auto it = std::upper_bound(anfaenge_.begin(), anfaenge_.end(), offset);
    if (it == anfaenge_.begin()) return 0;
    return static_cast<int>(it - anfaenge_.begin()) - 1;
}

int Textzeilen::anfang(int zeile) const {
    if (zeile < 0) return 0;
    if (zeile >= anzahl()) return static_cast<int>(text_.size());
    return anfaenge_[zeile];
}

int Textzeilen::ende(int zeile) const {
    if (zeile < 0) return 0;
    if (zeile + 1 >= anzahl()) return static_cast<int>(text_.size());
    // The break of a line is the character just before the next line's start.
    return anfaenge_[zeile + 1] - 1;
}

std::string Textzeilen::zeile(int zeile, int maxZeichen) const {
    const int a = anfang(zeile);
    // A negative maxZeichen is taken as 0 and yields an empty line.
    const int laenge = std::clamp(ende(zeile) - a, 0, std::max(maxZeichen, 0));
    return textZuUtf8(std::u32string_view(text_).substr(static_cast<size_t>(a), static_cast<size_t>(laenge)));
}

}  // namespace umw
