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

// Length of the UTF-8 sequence at s[i] and its code point; 0 when the sequence is malformed.
int utf8Folge(std::string_view s, std::size_t i, char32_t& zeichen) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) {
        zeichen = c;
        return 1;
    }
    int n;
    char32_t min;
    if ((c & 0xE0) == 0xC0) {
        n = 2, zeichen = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, zeichen = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, zeichen = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (int k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        zeichen = (zeichen << 6) | (b(i + k) & 0x3F);
    }
    // overlong forms, surrogates and values beyond Unicode are not UTF-8
    if (zeichen < min || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) return 0;
    return n;
}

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

bool istGueltigesUtf8(std::string_view bytes) {
    char32_t z;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = utf8Folge(bytes, i, z);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string latin1ZuUtf8(std::string_view latin1) {
    std::string r;
    r.reserve(latin1.size() + latin1.size() / 8);
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r += ch;
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

bool utf8ZuLatin1(std::string_view utf8, std::string& latin1) {
    latin1.clear();
    latin1.reserve(utf8.size());
    char32_t z;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            latin1 += utf8[i++];
            continue;
        }
        const int n = utf8Folge(utf8, i, z);
        if (n == 0 || z > 0xFF) return false;
        latin1 += static_cast<char>(z);
        i += n;
    }
    return true;
}

std::string textDekodieren(std::string_view bytes) {
    bool nurAscii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            nurAscii = false;
            break;
        }
    }
    if (nurAscii) return std::string(bytes);
    if (istGueltigesUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return latin1ZuUtf8(bytes);
}

std::string textKodieren(std::string_view utf8, bool* utf8Geschrieben) {
    std::string latin1;
    const bool passt = utf8ZuLatin1(utf8, latin1);
    if (utf8Geschrieben) *utf8Geschrieben = !passt;
    // Text that is not even valid UTF-8 is written byte for byte rather than lost.
    return passt ? latin1 : std::string(utf8);
}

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
