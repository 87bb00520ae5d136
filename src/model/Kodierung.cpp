#include "model/Kodierung.h"

namespace umw {

namespace {

// Length of the UTF-8 sequence at s[i] and its code point; 0 when the sequence is malformed.
int utf8Folge(std::string_view s, std::size_t i, char32_t& zeichen) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) {
        zeichen = c;
        return 1;
    }
    int n;
    char32_t min;
    if ((c & 0xE0) == 0xC0) {
        n = 2, zeichen = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, zeichen = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, zeichen = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (int k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        zeichen = (zeichen << 6) | (b(i + k) & 0x3F);
    }
    // overlong forms, surrogates and values beyond Unicode are not UTF-8
    if (zeichen < min || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

bool istGueltigesUtf8(std::string_view bytes) {
    char32_t z;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = utf8Folge(bytes, i, z);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string latin1ZuUtf8(std::string_view latin1) {
    std::string r;
    r.reserve(latin1.size() + latin1.size() / 8);
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r += ch;
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

bool utf8ZuLatin1(std::string_view utf8, std::string& latin1) {
    latin1.clear();
    latin1.reserve(utf8.size());
    char32_t z;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            latin1 += utf8[i++];
            continue;
        }
        const int n = utf8Folge(utf8, i, z);
        if (n == 0 || z > 0xFF) return false;
        latin1 += static_cast<char>(z);
        i += n;
    }
    return true;
}

std::string textDekodieren(std::string_view bytes) {
    // A byte-order mark only where its line is UTF-8: in an ISO 8859-1 line the same bytes are "ï»¿".
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF" && istGueltigesUtf8(bytes.substr(0, bytes.find('\n'))))
        bytes.remove_prefix(3);
    if (istGueltigesUtf8(bytes)) return std::string(bytes);
    // Each line on its own: one 8-bit character must not turn the UTF-8 of every other line into
    // mojibake.
    std::string r;
    r.reserve(bytes.size() + bytes.size() / 8);
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::string_view zeile = bytes.substr(0, lf == std::string_view::npos ? bytes.size() : lf + 1);
        bytes.remove_prefix(zeile.size());
        if (istGueltigesUtf8(zeile))
            r += zeile;
        else
            r += latin1ZuUtf8(zeile);
    }
    return r;
}

std::string textKuerzen(std::string_view utf8, std::size_t zeichen) {
    std::size_t i = 0, n = 0;
    while (i < utf8.size() && n < zeichen) {
        char32_t z;
        const int l = static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : utf8Folge(utf8, i, z);
        i += l > 0 ? static_cast<std::size_t>(l) : 1;
        ++n;
    }
    if (i >= utf8.size()) return std::string(utf8);
    return std::string(utf8.substr(0, i)) + "…";
}

std::string textKodieren(std::string_view utf8, bool* utf8Geschrieben) {
    std::string latin1;
    const bool passt = utf8ZuLatin1(utf8, latin1);
    if (utf8Geschrieben) *utf8Geschrieben = !passt;
    // Text that is not even valid UTF-8 is written byte for byte rather than lost.
    return passt ? latin1 : std::string(utf8);
}

}  // namespace umw
