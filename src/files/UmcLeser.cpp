/*
 * Decodes a .umc file's bytes in the order they were written. Every read goes through nehmen,
 * which throws UmcFormatFehler when fewer bytes are left than asked, so a damaged file ends in an
 * exception. Numbers are little-endian, and markeLesen lets callers test for an optional block
 * without consuming anything.
 */
#include "files/UmcLeser.h"

#include <cstring>

#include "files/Dateien.h"
#include "model/Textzeilen.h"

namespace umw {

// The returned view points into the caller's bytes, so it stays valid only while they do.
std::string_view UmcLeser::nehmen(std::size_t n) {
    if (n > rest()) throw UmcFormatFehler(UMC_DATEIENDE);
    const std::string_view teil = daten_.substr(pos_, n);
    pos_ += n;
    return teil;
}

std::uint8_t UmcLeser::byte() {
    return static_cast<std::uint8_t>(nehmen(1)[0]);
}

std::uint16_t UmcLeser::u16() {
    const std::string_view b = nehmen(2);
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8));
}

std::uint32_t UmcLeser::u32() {
    const std::string_view b = nehmen(4);
    std::uint32_t v = 0;
    // Byte 0 is the lowest: the bytes 04 03 02 01 give 0x01020304.
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[k]);
    return v;
}

std::uint64_t UmcLeser::u64() {
    const std::string_view b = nehmen(8);
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[k]);
    return v;
}

double UmcLeser::f64() {
    const std::uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string UmcLeser::text8() {
    const std::int32_t n = i32();
    if (n < 0) throw UmcFormatFehler("negative Textlänge");
    return std::string(nehmen(static_cast<std::size_t>(n)));
}

std::string UmcLeser::textU() {
    // Length prefix: one byte, escaped to 16, 32 and 64 bits by all-ones values; the 16-bit
    // value 0xFFFE after the first escape marks UTF-16 and is followed by a prefix of its own.
    bool utf16 = false;
    std::uint64_t n = byte();
    if (n == 0xFF) {
        n = u16();
        if (n == 0xFFFE) {
            utf16 = true;
            n = byte();
            if (n == 0xFF) n = u16();
        }
        if (n == 0xFFFF) {
            n = u32();
            if (n == 0xFFFFFFFFu) n = u64();
        }
    }
    const std::size_t breite = utf16 ? 2 : 1;
    // Dividing the remaining bytes, instead of multiplying n, keeps a 64-bit count from
    // overflowing before the check.
    if (n > rest() / breite) throw UmcFormatFehler(UMC_DATEIENDE);
    const std::string_view roh = nehmen(static_cast<std::size_t>(n) * breite);
    if (!utf16) return latin1ZuUtf8(roh);

    std::u32string s;
    s.reserve(roh.size() / 2);
    for (std::size_t i = 0; i < roh.size(); i += 2) {
        char32_t z = static_cast<unsigned char>(roh[i]) | (static_cast<unsigned char>(roh[i + 1]) << 8);
        // A high surrogate joins the next unit only when that unit is complete and is a low
        // surrogate: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (z >= 0xD800 && z <= 0xDBFF && i + 3 < roh.size()) {
            const char32_t t = static_cast<unsigned char>(roh[i + 2]) | (static_cast<unsigned char>(roh[i + 3]) << 8);
            if (t >= 0xDC00 && t <= 0xDFFF) {
                z = 0x10000 + ((z - 0xD800) << 10) + (t - 0xDC00);
                i += 2;
            }
        }
        if (z >= 0xD800 && z <= 0xDFFF) z = 0xFFFD;
        s.push_back(z);
    }
    return textZuUtf8(s);
}

bool UmcLeser::markeLesen(std::string_view marke) {
    UmcLeser probe = *this;
    if (probe.rest() < 4 + marke.size()) return false;
    if (probe.i32() != static_cast<std::int32_t>(marke.size())) return false;
    // The probe restarts so that text8 reads the length again along with the characters; *this
    // moves only on a full match.
    probe = *this;
    if (probe.text8() != marke) return false;
    *this = probe;
    return true;
}

}  // namespace umw
