#pragma once

#include <string>

namespace umw {

// One error of a script: the message and two character ranges of the preprocessed text (equal to editor
// positions, a line break counting as one character). Where the whole command is at fault both ranges are the
// command range.
struct CError {
    std::string meldung;      // UTF-8
    int parameterAnfang = 0;  // first character of the offending field
    int parameterEnde = 0;    // just past the offending field
    int befehlAnfang = 0;     // first non-blank character of the command
    int befehlEnde = 0;       // the semicolon that ends the command
    // An information line of its command (the reason a file failed, a message box's text): listed
    // like an error, but not counted among the faulty commands.
    bool hinweis = false;

    bool operator==(const CError&) const = default;
};

// A half-open range [anfang, ende) of character offsets.
struct Bereich {
    int anfang = 0;
    int ende = 0;

    bool operator==(const Bereich&) const = default;
};

}  // namespace umw
