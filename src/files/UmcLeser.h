#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace umw {

// Why a file that ends too early is damaged.
inline constexpr const char* UMC_DATEIENDE = "die Datei endet vor dem Ende der Daten";

// A translated file that cannot be right: it ends early or holds an impossible value.
// The message is German and names what was wrong.
class UmcFormatFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the archive forms that UmcSchreiber writes. Every length is checked against the bytes
// left before anything is allocated, so a count in a damaged file cannot demand gigabytes.
class UmcLeser {
public:
    explicit UmcLeser(std::string_view bytes) : daten_(bytes) {}

    std::uint8_t byte();
    bool flag() { return byte() != 0; }
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    double f64();
    // text8: the raw 8-bit characters.
    std::string text8();
    // textU in either form (UTF-16 or 8-bit characters), as UTF-8. A lone surrogate becomes U+FFFD.
    std::string textU();
    // Reads a block's marker (a text8) when it comes next; anything else stays unread, as a
    // reader of the form without the block leaves it.
    bool markeLesen(std::string_view marke);

    std::size_t rest() const { return daten_.size() - pos_; }
    std::size_t position() const { return pos_; }

private:
    std::string_view nehmen(std::size_t n);

    std::string_view daten_;
    std::size_t pos_ = 0;
};

}  // namespace umw
