#include "model/Zeilenlesen.h"

#include <new>

namespace umw {

bool begrenzteZeile(std::istream& ein, std::string& zeile, std::size_t hoechstens, bool& zuLang,
                    std::uint64_t* verbraucht) {
    zeile.clear();
    zuLang = false;
    std::streambuf* puffer = ein.rdbuf();
    if (puffer == nullptr || !ein.good()) return false;
    bool gelesen = false;
    std::uint64_t bytes = 0;
    try {
        for (;;) {
            const int c = puffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                ein.setstate(std::ios::eofbit);
                break;
            }
            gelesen = true;
            ++bytes;
            if (c == '\n') break;
            // One more than allowed, for the CR of a CR LF ending.
            if (zeile.size() <= hoechstens)
                zeile += static_cast<char>(c);
            else
                zuLang = true;
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        // A failing stream buffer ends the file like a read error, not the program.
        ein.setstate(std::ios::badbit);
        if (verbraucht) *verbraucht += bytes;
        return false;
    }
    if (verbraucht) *verbraucht += bytes;
    if (zeile.size() > hoechstens && !(zeile.size() == hoechstens + 1 && zeile.back() == '\r')) zuLang = true;
    if (zuLang) zeile.resize(hoechstens);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return gelesen;
}

}  // namespace umw
