#pragma once

#include <string>

namespace umw {

// Folder of the surface maps inside the program's folder.
inline constexpr const char* TEXTUR_ORDNER = "Texturen";
inline constexpr int TEXTUR_ANZAHL = 15;

// File name of the surface map with this number ("Erde.png"), empty for an unknown number.
std::string texturDatei(int texturNummer);

}  // namespace umw
