#pragma once

#include <string>

namespace umw::app {

// Where the configuration file is read and written. The program's folder when it is writable;
// an installed program's folder is not, then the user's configuration folder takes the file
// and is read first at the next start.
struct KonfigurationsOrt {
    std::string lesen;
    std::string schreiben;
};

KonfigurationsOrt konfigurationsOrt(const std::string& programmOrdner, const std::string& benutzerOrdner);

// The user's configuration folder of this program (created on demand when writing).
std::string benutzerKonfigurationsOrdner();

}  // namespace umw::app
