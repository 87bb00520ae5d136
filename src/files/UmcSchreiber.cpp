/*
 * Appends the archive's values to puffer_ in the byte order UmcLeser reads back. With a sink, the
 * buffer is passed on in pieces whenever the caller calls weitergeben. Without a sink nothing
 * leaves puffer_, and the result is taken with bytes() or nehmen().
 */
#include "files/UmcSchreiber.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/Textzeilen.h"

namespace umw {

void UmcSchreiber::weitergeben(bool alles) {
    // Large enough that the writes stay few, small against any file worth streaming.
    constexpr std::size_t STUECK = 1u << 20;
    // A piece is STUECK = 1 MiB; below that the bytes wait unless alles asks for all of them.
    if (!senke_ || puffer_.empty() || (!alles && puffer_.size() < STUECK)) return;
    senke_(puffer_);
    puffer_.clear();
}

void UmcSchreiber::u16(std::uint16_t v) {
    byte(static_cast<std::uint8_t>(v));
    byte(static_cast<std::uint8_t>(v >> 8));
}

void UmcSchreiber::u32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k) byte(static_cast<std::uint8_t>(v >> (8 * k)));
}

void UmcSchreiber::u64(std::uint64_t v) {
    char b[8];
    for (int k = 0; k < 8; ++k) b[k] = static_cast<char>(v >> (8 * k));
    puffer_.append(b, 8);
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

// Each all-ones value announces a wider field, so a length equal to it goes one step wider: 300 is
// written FF FE FF FF 2C 01, and 10 as FF FE FF 0A.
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
    // ASCII, nearly every text of a catalogue: one code unit per byte, without decoding.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        laengeU(utf8.size());
        const std::size_t alt = puffer_.size();
        // Each ASCII byte is its own UTF-16 unit, written low byte first with a zero high byte,
        // into space sized once.
        puffer_.resize(alt + 2 * utf8.size());
        char* p = puffer_.data() + alt;
        for (const char c : utf8) {
            *p++ = c;
            *p++ = 0;
        }
        return;
    }
    std::vector<std::uint16_t> einheiten;
    einheiten.reserve(utf8.size());
    for (const char32_t z : utf8ZuText(utf8)) {
        // Code points above U+FFFF become a surrogate pair (U+1F600 gives D83D DE00) and count as
        // two units in the length.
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
