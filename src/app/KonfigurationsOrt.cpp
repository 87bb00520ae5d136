/*
 * Chooses the configuration file's read and write paths. The program folder is used when the file
 * can be created or written there; otherwise the user folder takes the writes and is read once the
 * file exists there.
 */
#include "app/KonfigurationsOrt.h"

#include <unistd.h>

#include <QStandardPaths>
#include <filesystem>

#include "files/Konfiguration.h"

namespace umw::app {

namespace {
bool beschreibbar(const std::string& ordner) {
    const std::string datei = ordner + "/" + KONFIGURATIONSDATEI;
    // Creating the file needs write and search permission on the folder.
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) return false;
    // An absent file counts as writable; an existing one must be writable itself.
    return ::access(datei.c_str(), F_OK) != 0 || ::access(datei.c_str(), W_OK) == 0;
}
}  // namespace

KonfigurationsOrt konfigurationsOrt(const std::string& programmOrdner, const std::string& benutzerOrdner) {
    const std::string imProgramm = programmOrdner + "/" + KONFIGURATIONSDATEI;
    if (beschreibbar(programmOrdner)) return {imProgramm, imProgramm};
    const std::string beimBenutzer = benutzerOrdner + "/" + KONFIGURATIONSDATEI;
    std::error_code fehler;
    const bool vorhanden = std::filesystem::is_regular_file(beimBenutzer, fehler);
    // Until a user copy exists, reading stays in the program folder even though writing goes to
    // the user folder.
    return {vorhanden ? beimBenutzer : imProgramm, beimBenutzer};
}

std::string benutzerKonfigurationsOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

}  // namespace umw::app
