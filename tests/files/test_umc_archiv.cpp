/*
 * Round-trip tests for the binary archive. UmcSchreiber appends little-endian numbers, flags and
 * length-prefixed texts to a byte string, and a UmcLeser built on those bytes reads them back in
 * the same order. Each case compares the exact leading bytes through hex, then reads everything
 * back and expects rest() to be 0. A read past the end, or a length beyond the bytes left, throws
 * UmcFormatFehler.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/UmcLeser.h"
#include "files/UmcSchreiber.h"

using namespace umw;

namespace {

// Prints up to n bytes as two hex digits and a space each. The cast keeps bytes from 0x80 up from
// turning into negative ints.
std::string hex(const std::string& b, std::size_t n) {
    std::string s;
    char t[4];
    for (std::size_t i = 0; i < n && i < b.size(); ++i) {
        std::snprintf(t, sizeof t, "%02X ", static_cast<unsigned char>(b[i]));
        s += t;
    }
    return s;
}

}  // namespace

TEST(UmcArchiv, ZahlenLittleEndian) {
    UmcSchreiber s;
    s.i32(-2);
    s.f64(1.0);
    s.flag(true);
    // -2 in 32 bits is FE FF FF FF, low byte first. 1.0 is the double 3FF0000000000000 in the same
    // order, and true is the single byte 01, which makes 13 bytes in all.
    EXPECT_EQ(hex(s.bytes(), 13), "FE FF FF FF 00 00 00 00 00 00 F0 3F 01 ");
    UmcLeser l(s.bytes());
    EXPECT_EQ(l.i32(), -2);
    EXPECT_EQ(l.f64(), 1.0);
    EXPECT_TRUE(l.flag());
    EXPECT_EQ(l.rest(), 0u);
    EXPECT_THROW(l.byte(), UmcFormatFehler);
}

// The length prefix of the UTF-16 form grows by escapes at 255 and 0xFFFE characters.
TEST(UmcArchiv, TextULaengenpraefix) {
    struct Fall {
        std::size_t n;
        const char* praefix;
    };
    // Traced from the table: FF followed by FE FF marks the UTF-16 form. One byte then holds
    // lengths up to 254. FF escapes to 16 bits, so 255 is FF 00 and 65533 is FD FF. FF FF escapes
    // again to 32 bits, so 70000 = 0x11170 is 70 11 01 00.
    const Fall faelle[] = {
        {0, "FF FE FF 00 "},
        {254, "FF FE FF FE "},
        {255, "FF FE FF FF FF 00 "},
        {65533, "FF FE FF FF FD FF "},
        {65534, "FF FE FF FF FF FF FE FF 00 00 "},
        {70000, "FF FE FF FF FF FF 70 11 01 00 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        const std::string text(f.n, 'a');
        UmcSchreiber s;
        s.textU(text);
        const std::string p = f.praefix;
        // Each byte takes three characters in the hex string, so p.size() / 3 is the prefix length
        // in bytes.
        EXPECT_EQ(hex(s.bytes(), p.size() / 3), p);
        EXPECT_EQ(s.bytes().size(), p.size() / 3 + 2 * f.n);
        UmcLeser l(s.bytes());
        EXPECT_EQ(l.textU(), text);
        EXPECT_EQ(l.rest(), 0u);
    }
}

TEST(UmcArchiv, TextUAchtBitFormenUndUtf16) {
    struct Fall {
        std::string bytes;
        std::string text;
    };
    const Fall faelle[] = {
        {std::string("\x03"
                     "abc"),
         "abc"},
        // 0xFF and a 16-bit length other than 0xFFFE: 8-bit characters, ISO 8859-1
        {std::string("\xFF\x04\x00\xE4\xF6\xFC\xDF", 7), "äöüß"},
        {std::string("\xFF\xFF\xFF\x03\x00\x00\x00xyz", 10), "xyz"},
        // a surrogate pair, and a lone surrogate that becomes U+FFFD
        {std::string("\xFF\xFE\xFF\x02\x34\xD8\x1E\xDD", 8), "𝄞"},
        {std::string("\xFF\xFE\xFF\x02\x41\x00\x00\xD8", 8), "A\xEF\xBF\xBD"},
    };
    for (const Fall& f : faelle) {
        UmcLeser l(f.bytes);
        EXPECT_EQ(l.textU(), f.text);
        EXPECT_EQ(l.rest(), 0u);
    }
    UmcSchreiber s;
    s.textU("Zielä𝄞");
    UmcLeser l(s.bytes());
    EXPECT_EQ(l.textU(), "Zielä𝄞");
}

// Lengths beyond the bytes left are refused before anything is allocated.
TEST(UmcArchiv, UnmoeglicheLaengenWerfen) {
    // The first two cases go to text8 and the rest to textU, so their order matters. The third
    // case stacks all three escapes after the UTF-16 marker to reach a 64-bit length.
    const std::string faelle[] = {
        std::string("\xFF\xFF\xFF\x7F", 4) + "abc",                                            // text8 of 2^31-1
        std::string("\xFE\xFF\xFF\xFF", 4),                                                    // text8 of -2
        std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10) + std::string(8, '\x7F'),  // 64-bit length
        std::string("\xFF\xFF\xFF\xF0\xFF\xFF\xFF", 7),  // 8-bit form, 32-bit length
        std::string("\xFF\xFE\xFF\x02\x41", 5),          // half a UTF-16 unit short
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        UmcLeser l(faelle[i]);
        if (i < 2) {
            EXPECT_THROW(l.text8(), UmcFormatFehler);
        } else {
            EXPECT_THROW(l.textU(), UmcFormatFehler);
        }
    }
}
