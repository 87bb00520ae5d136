#pragma once

#include <string>

namespace umw {

// A file named by a loader command: the name is put behind the program folder unchanged, so
// that scripts can also reach subfolders ("Daten/Kometen.txt"). Without a folder the name stays.
std::string dateiImProgrammOrdner(const std::string& ordner, const std::string& name);

}  // namespace umw
