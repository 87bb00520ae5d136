#pragma once

#include <string>
#include <string_view>

namespace umw {

// Text encodings of the files the program writes and reads. Inside the program text is UTF-8.

bool istGueltigesUtf8(std::string_view bytes);
std::string latin1ZuUtf8(std::string_view latin1);
// False (latin1 then holds a partial result) when a character lies beyond U+00FF or the text is no valid UTF-8.
bool utf8ZuLatin1(std::string_view utf8, std::string& latin1);

// File bytes to UTF-8: UTF-8 when the bytes are valid UTF-8 and hold a non-ASCII character
// (a leading byte-order mark is dropped), otherwise ISO 8859-1.
std::string textDekodieren(std::string_view bytes);
// UTF-8 text to file bytes: ISO 8859-1 when every character fits, otherwise UTF-8 unchanged.
// utf8Geschrieben tells which form was chosen.
std::string textKodieren(std::string_view utf8, bool* utf8Geschrieben = nullptr);

}  // namespace umw
