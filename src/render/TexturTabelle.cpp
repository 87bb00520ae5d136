/*
 * Maps a body's texture number to the file name of its surface map by a linear search of a fixed
 * table of TEXTUR_ANZAHL pairs; the texture drawer joins that name with TEXTUR_ORDNER under the
 * program's folder.
 */
#include "render/TexturTabelle.h"

#include <array>

namespace umw {

namespace {

struct TexturEintrag {
    int nummer;
    const char* datei;
};

// The numbers are those the translator gives the bodies of "SonnenSystem".
constexpr std::array<TexturEintrag, TEXTUR_ANZAHL> TEXTUREN = {{
    {289, "Sonne.png"},
    {281, "Merkur.png"},
    {282, "Venus.png"},
    {274, "Erde.png"},
    {283, "Mond.png"},
    {284, "Mars.png"},
    {270, "Jupiter.png"},
    {285, "Saturn.png"},
    {286, "Uranus.png"},
    {287, "Neptun.png"},
    {288, "Pluto.png"},
    {279, "Io.png"},
    {280, "Europa.png"},
    {278, "Ganymed.png"},
    {290, "Kallisto.png"},
}};

}  // namespace

// The table's numbers are all distinct, so the order of the entries does not change the result.
std::string texturDatei(int texturNummer) {
    for (const TexturEintrag& e : TEXTUREN)
        if (e.nummer == texturNummer) return e.datei;
    // An unknown number gives an empty name, which the texture drawer reports as a missing map.
    return {};
}

}  // namespace umw
