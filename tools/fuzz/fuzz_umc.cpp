// libFuzzer target for the reader of translated simulation files: any bytes must read without a
// crash or an oversized allocation, and whatever reads must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "files/UmcFormat.h"
#include "files/UmcLeser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    umw::UmcInhalt inhalt;
    try {
        if (umw::umcLesen(bytes, inhalt) != umw::UmcStatus::Gelesen) return 0;
    } catch (const umw::UmcFormatFehler&) {
        return 0;
    }

    // Older forms become the newest; from then on the file is stable.
    const std::string erste = umw::umcBytes(inhalt);
    umw::UmcInhalt wieder;
    if (umw::umcLesen(erste, wieder) != umw::UmcStatus::Gelesen) __builtin_trap();
    if (umw::umcBytes(wieder) != erste) __builtin_trap();
    return 0;
}
