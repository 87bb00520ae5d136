#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace umw {

// Builds the bytes of a translated simulation file: little-endian numbers and the two string
// forms of the archive (text8: i32 length and 8-bit characters; textU: the length prefix with
// the UTF-16 mark, then UTF-16LE code units).
class UmcSchreiber {
public:
    using Senke = std::function<void(std::string_view)>;

    UmcSchreiber() = default;
    // Hands the bytes on in pieces (at the caller's weitergeben calls), so a large file is never
    // whole in memory.
    explicit UmcSchreiber(Senke senke) : senke_(std::move(senke)) {}

    void byte(std::uint8_t b) { puffer_.push_back(static_cast<char>(b)); }
    void flag(bool b) { byte(b ? 1 : 0); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void u64(std::uint64_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void f64(double v);
    // The bytes as given (ISO 8859-1 expected).
    void text8(std::string_view bytes);
    // UTF-8 text as UTF-16. Bytes that are no valid UTF-8 count as ISO 8859-1 characters.
    void textU(std::string_view utf8);

    const std::string& bytes() const { return puffer_; }
    std::string nehmen() { return std::move(puffer_); }
    // With a sink: passes the bytes so far on once they fill a piece (alles: whatever there is).
    void weitergeben(bool alles = false);

private:
    void laengeU(std::uint64_t n);

    std::string puffer_;
    Senke senke_;
};

}  // namespace umw
