// libFuzzer target for the configuration reader: any bytes must read without a crash, and what
// was read must write and read back to the same file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/Konfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    umw::Konfiguration k;
    umw::AnsichtenVerwaltung a;
    (void)umw::konfigurationAusText(bytes, k, a);

    const std::string erste = umw::konfigurationAlsText(k, a);
    umw::Konfiguration wieder;
    umw::AnsichtenVerwaltung b;
    if (!umw::konfigurationAusText(erste, wieder, b).empty()) __builtin_trap();
    if (umw::konfigurationAlsText(wieder, b) != erste) __builtin_trap();
    return 0;
}
