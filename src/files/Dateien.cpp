#include "files/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>

namespace umw {

namespace {

std::string ursache(int fehler) {
    switch (fehler) {
        case ENOENT:
            return "Datei oder Ordner nicht gefunden";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case ENOSPC:
        case EDQUOT:
            return "Datenträger voll";
        case EROFS:
            return "Datenträger ist schreibgeschützt";
        case EISDIR:
            return "Pfad ist ein Ordner";
        case ENOTDIR:
            return "Pfad enthält einen Teil, der kein Ordner ist";
        case ENAMETOOLONG:
            return "Dateiname zu lang";
        case EIO:
            return "Ein-/Ausgabefehler";
        default: {
            char puffer[40];
            std::snprintf(puffer, sizeof puffer, "Systemfehler %d", fehler);
            return puffer;
        }
    }
}

std::string schreibFehler(const std::string& pfad, int fehler) {
    return "Datei „" + pfad + "“ konnte nicht geschrieben werden: " + ursache(fehler);
}

bool allesSchreiben(int fd, std::string_view inhalt) {
    std::size_t fertig = 0;
    while (fertig < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + fertig, inhalt.size() - fertig);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        fertig += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string dateiLesen(const std::string& pfad, std::string& inhalt) {
    inhalt.clear();
    // Devices and pipes never end (or block the open): only plain files are read.
    std::error_code ec;
    const auto status = std::filesystem::status(pfad, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "Datei „" + pfad + "“ ist keine gewöhnliche Datei";
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return "Datei „" + pfad + "“ lässt sich nicht öffnen: " + ursache(errno);
    try {
        char puffer[65536];
        std::size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) inhalt.append(puffer, n);
    } catch (const std::bad_alloc&) {
        std::fclose(f);
        inhalt.clear();
        inhalt.shrink_to_fit();
        return "Kein freier Arbeitsspeicher";
    }
    const bool fehler = std::ferror(f);
    const int nummer = errno;
    std::fclose(f);
    if (fehler) {
        inhalt.clear();
        return "Datei „" + pfad + "“ lässt sich nicht lesen: " + ursache(nummer);
    }
    return {};
}

std::string dateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt) {
    namespace fs = std::filesystem;
    if (pfad.empty()) return schreibFehler(pfad, ENOENT);
    // Writing through a link keeps the link and replaces the file it points to.
    fs::path ziel(pfad);
    std::error_code ec;
    if (fs::is_symlink(ziel, ec)) {
        fs::path echt = fs::weakly_canonical(ziel, ec);
        if (!ec) ziel = echt;
    }
    if (fs::is_directory(ziel, ec)) return schreibFehler(pfad, EISDIR);

    static std::atomic<unsigned> zaehler{0};
    std::string temp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        char endung[48];
        std::snprintf(endung, sizeof endung, ".%ld.%u.tmp", static_cast<long>(::getpid()), zaehler++);
        temp = ziel.string() + endung;
        // 0666 lets the umask decide the rights of a new file, as for any other file the user creates.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return schreibFehler(pfad, errno);

    struct stat alt;
    if (::stat(ziel.c_str(), &alt) == 0) (void)::fchmod(fd, alt.st_mode & 07777);

    int fehler = 0;
    if (!allesSchreiben(fd, inhalt) || ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && ::rename(temp.c_str(), ziel.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temp.c_str());
        return schreibFehler(pfad, fehler);
    }
    return {};
}

std::string namenKuerzen(const std::string& name) {
    return name.substr(0, name.find_first_of(" #%;/\\"));
}

std::string namenVorschlag(const std::string& titel, const std::string& endung) {
    return namenKuerzen(titel.substr(0, titel.find('.'))) + endung;
}

}  // namespace umw
