// libFuzzer target for the camera-position file reader: any bytes must read without a crash, and
// the poses read must write and read back to the same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/Kamerapositionen.h"
#include "view/Kamera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const umw::Kamera kamera;
    std::vector<umw::CPosition> posen;
    (void)umw::kamerapositionenAusText(bytes, kamera, posen);

    const std::string erste = umw::kamerapositionenAlsText(posen);
    std::vector<umw::CPosition> wieder;
    if (!umw::kamerapositionenAusText(erste, kamera, wieder).empty()) __builtin_trap();
    if (wieder.size() != posen.size()) __builtin_trap();
    if (umw::kamerapositionenAlsText(wieder) != erste) __builtin_trap();
    return 0;
}
