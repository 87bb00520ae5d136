#pragma once

#include <string>

namespace umw {

// printf into a UTF-8 string. Numbers always get the decimal point '.', whatever locale
// the program runs under (Qt sets the user's locale, which would give a decimal comma).
std::string formatiert(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace umw
