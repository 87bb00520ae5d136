#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace umw {

// Text encodings of the files the program writes and reads. Inside the program text is UTF-8.

bool istGueltigesUtf8(std::string_view bytes);
std::string latin1ZuUtf8(std::string_view latin1);
// False (latin1 then holds a partial result) when a character lies beyond U+00FF or the text is no valid UTF-8.
bool utf8ZuLatin1(std::string_view utf8, std::string& latin1);

// File bytes to UTF-8, line by line: a line that is valid UTF-8 stays, any other is ISO 8859-1
// (a leading byte-order mark is dropped).
std::string textDekodieren(std::string_view bytes);
// A value for a message: at most the first zeichen characters, "…" when more were cut, so a
// faulty value of a hundred megabytes gives a message of one line.
inline constexpr std::size_t MELDUNG_WERT_ZEICHEN = 200;
std::string textKuerzen(std::string_view utf8, std::size_t zeichen = MELDUNG_WERT_ZEICHEN);

// UTF-8 text to file bytes: ISO 8859-1 when every character fits, otherwise UTF-8 unchanged.
// utf8Geschrieben tells which form was chosen.
std::string textKodieren(std::string_view utf8, bool* utf8Geschrieben = nullptr);

}  // namespace umw
