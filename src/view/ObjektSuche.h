#pragma once

#include <cstddef>
#include <string>

namespace umw {

class AstroObject;
class CumlaufrechenwerkDoc;
class massekoerper;

// Where a view found its bound object last time, so each frame checks one place instead of
// searching thousands of names. A stale hint (the object went) falls back to the search.
struct Fundstelle {
    std::size_t index = static_cast<std::size_t>(-1);
    const void* objekt = nullptr;
    bool inKoerpern = false;
};

// Exact, case-sensitive; of several of one name the last counts.
massekoerper* koerperFinden(CumlaufrechenwerkDoc& doc, const std::string& name, Fundstelle& hinweis);
// A body, else any object of the label list (stars, deep-sky objects, text labels).
AstroObject* objektFinden(CumlaufrechenwerkDoc& doc, const std::string& name, Fundstelle& hinweis);

}  // namespace umw
