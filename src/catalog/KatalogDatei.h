#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace umw {

// A catalogue line holds at most this many fields; later ones are ignored.
inline constexpr int FELDER_HOECHSTENS = 300;
// Longer lines are cut here and reported, so a file without line breaks cannot fill the memory.
inline constexpr std::size_t ZEILE_HOECHSTENS = 1u << 20;

// Reads a catalogue text line by line (LF, CR LF). A line that is no valid UTF-8 is taken as
// ISO 8859-1, so names with umlauts read right in either encoding.
class KatalogZeilenLeser {
public:
    explicit KatalogZeilenLeser(std::istream& ein) : ein_(ein) {}

    // False at the end of the file. zuLang tells that the line was cut.
    bool naechste(std::string& zeile, bool& zuLang);
    // Bytes consumed so far.
    std::uint64_t position() const { return position_; }
    bool lesefehler() const { return ein_.bad(); }

private:
    std::istream& ein_;
    std::uint64_t position_ = 0;
    std::string roh_;
};

// Splits a line at tabs: a run of tabs is one separator, a tab at the very start ends an empty
// first field, a tab at the end starts no field. At most FELDER_HOECHSTENS fields.
void felderTeilen(std::string_view zeile, std::vector<std::string_view>& felder);

// The text without blanks (space, tab, CR) on either side.
std::string_view beschnitten(std::string_view s);

}  // namespace umw
