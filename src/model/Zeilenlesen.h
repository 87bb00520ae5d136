#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace umw {

// One line of a text file (LF or CR LF) without its ending, like getline, but a line longer than
// hoechstens bytes is cut there and flagged in zuLang, so a file without line breaks costs no more
// memory than one line. False when nothing was left to read or the stream failed (badbit set).
// verbraucht, when given, grows by the bytes taken from the stream.
bool begrenzteZeile(std::istream& ein, std::string& zeile, std::size_t hoechstens, bool& zuLang,
                    std::uint64_t* verbraucht = nullptr);

}  // namespace umw
