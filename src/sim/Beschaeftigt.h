#pragma once

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

// Marks the document busy while a dialog of the document is open, so the timer ticks do nothing,
// and gives the mark back on every way out (also an exception). Nested marks restore the outer one.
class Beschaeftigt {
public:
    explicit Beschaeftigt(CumlaufrechenwerkDoc& doc) : doc_(doc), vorher_(doc.beschaeftigt) {
        doc.beschaeftigt = true;
    }
    ~Beschaeftigt() { doc_.beschaeftigt = vorher_; }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;

private:
    CumlaufrechenwerkDoc& doc_;
    bool vorher_;
};

}  // namespace umw
