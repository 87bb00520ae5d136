#pragma once

#include <string>
#include <string_view>

// Readers of files get the encodings with it.
#include "model/Kodierung.h"

namespace umw {

// Reads a whole file. Returns the German error text, empty on success.
std::string dateiLesen(const std::string& pfad, std::string& inhalt);

// Replaces the file by the given bytes through a temporary file in the same folder and a rename,
// so a failure half-way leaves the previous file as it was. Returns the German error text.
std::string dateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt);

// File name proposed in a save dialog: cut before the first of " #%;/\".
std::string namenKuerzen(const std::string& name);
// Proposal from a document title: the title up to its first ".", cut as above, with endung appended.
std::string namenVorschlag(const std::string& titel, const std::string& endung);

}  // namespace umw
