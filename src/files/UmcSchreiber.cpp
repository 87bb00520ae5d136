#include "files/UmcSchreiber.h"

#include <cstring>
#include <vector>

namespace umw {

namespace {

// Decodes one character at i and advances i; an invalid sequence yields its first byte as is.
char32_t naechstesZeichen(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int folge = 0;
    char32_t z = 0, minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        folge = 1, z = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        folge = 2, z = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        folge = 3, z = b0 & 0x07, minimum = 0x10000;
    }
    if (folge > 0 && i + folge < s.size()) {
        bool gut = true;
        for (int k = 1; k <= folge && gut; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) gut = false;
            z = (z << 6) | (b & 0x3F);
        }
        if (gut && z >= minimum && z <= 0x10FFFF && !(z >= 0xD800 && z <= 0xDFFF)) {
            i += folge + 1;
            return z;
        }
    }
    ++i;
    return b0;
}

}  // namespace

void UmcSchreiber::u16(std::uint16_t v) {
    byte(static_cast<std::uint8_t>(v));
    byte(static_cast<std::uint8_t>(v >> 8));
}

void UmcSchreiber::u32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k) byte(static_cast<std::uint8_t>(v >> (8 * k)));
}

void UmcSchreiber::u64(std::uint64_t v) {
    for (int k = 0; k < 8; ++k) byte(static_cast<std::uint8_t>(v >> (8 * k)));
}

void UmcSchreiber::f64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
}

void UmcSchreiber::text8(std::string_view bytes) {
    i32(static_cast<std::int32_t>(bytes.size()));
    puffer_.append(bytes);
}

void UmcSchreiber::laengeU(std::uint64_t n) {
    byte(0xFF);
    u16(0xFFFE);
    if (n < 0xFF) {
        byte(static_cast<std::uint8_t>(n));
        return;
    }
    byte(0xFF);
    if (n < 0xFFFE) {
        u16(static_cast<std::uint16_t>(n));
        return;
    }
    u16(0xFFFF);
    if (n < 0xFFFFFFFFull) {
        u32(static_cast<std::uint32_t>(n));
        return;
    }
    u32(0xFFFFFFFFu);
    u64(n);
}

void UmcSchreiber::textU(std::string_view utf8) {
    std::vector<std::uint16_t> einheiten;
    einheiten.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t z = naechstesZeichen(utf8, i);
        if (z >= 0x10000) {
            const char32_t v = z - 0x10000;
            einheiten.push_back(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            einheiten.push_back(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            einheiten.push_back(static_cast<std::uint16_t>(z));
        }
    }
    laengeU(einheiten.size());
    for (std::uint16_t e : einheiten) u16(e);
}

}  // namespace umw
