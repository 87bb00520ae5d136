// libFuzzer target for the observing-sites file reader: any bytes must read without a crash, and
// what is written back must read as the same list (after one round, which settles the encoding).
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/Beobachtungsorte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const umw::Ortsliste erste = umw::orteAusText(bytes);
    if (erste.orte.size() > umw::ORTE_HOECHSTENS) __builtin_trap();
    if (!erste.rest.empty() && erste.orte.size() != umw::ORTE_HOECHSTENS) __builtin_trap();

    const std::string text = umw::orteAlsText(erste);
    const umw::Ortsliste zweite = umw::orteAusText(text);
    if (zweite.orte.size() != erste.orte.size() || zweite.rest.size() != erste.rest.size()) __builtin_trap();
    const std::string wieder = umw::orteAlsText(zweite);
    const umw::Ortsliste dritte = umw::orteAusText(wieder);
    if (dritte.orte != zweite.orte || dritte.rest != zweite.rest) __builtin_trap();
    if (umw::orteAlsText(dritte) != wieder) __builtin_trap();
    return 0;
}
