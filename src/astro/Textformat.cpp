/*
 * Formats printf-style text under a per-thread "C" locale. The output goes into a stack buffer
 * first, and a second time straight into the string when it is longer.
 */
#include "astro/Textformat.h"

#include <locale.h>
#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace umw {

namespace {
locale_t cLocale() {
    // Created once and kept for the run; if newlocale fails it is null, and formatting then runs
    // under the current locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}
}  // namespace

std::string formatiert(const char* format, ...) {
    // uselocale switches only the calling thread, so the integration thread may format at the same time.
    const locale_t c = cLocale();
    const locale_t vorher = c ? uselocale(c) : locale_t{};
    std::string text;
    char puffer[256];
    va_list args;
    va_start(args, format);
    va_list kopie;
    // The first vsnprintf uses up args, so the second pass needs this copy.
    va_copy(kopie, args);
    const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    // A negative n (an encoding error) leaves the text empty.
    if (n >= 0 && static_cast<size_t>(n) < sizeof puffer) {
        text.assign(puffer, static_cast<size_t>(n));
    } else if (n > 0) {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, kopie);
        text.resize(static_cast<size_t>(n));
    }
    va_end(kopie);
    if (c) uselocale(vorher);
    return text;
}

}  // namespace umw
