#include "files/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

std::string schreibFehler(const std::string& pfad, int fehler) {
    return "Datei „" + pfad + "“ konnte nicht geschrieben werden: " + systemFehlerText(fehler);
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

// The process's file-creation mask, read without changing it (umask() would, for every thread).
mode_t dateiMaske() {
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        unsigned maske = 0;
        bool gefunden = false;
        while (!gefunden && std::fgets(zeile, sizeof zeile, f)) gefunden = std::sscanf(zeile, "Umask: %o", &maske) == 1;
        std::fclose(f);
        if (gefunden) return static_cast<mode_t>(maske);
    }
    return 022;
}

}  // namespace

std::string systemFehlerText(int fehler) {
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
        case ELOOP:
            return "Zu viele Ebenen symbolischer Verknüpfungen";
        case EEXIST:
            return "Datei existiert bereits";
        case EBUSY:
        case ETXTBSY:
            return "Datei wird gerade benutzt";
        case EMFILE:
        case ENFILE:
            return "Zu viele offene Dateien";
        case ENOMEM:
            return "Kein freier Arbeitsspeicher";
        case EFBIG:
            return "Datei zu groß";
        case ENXIO:
        case ENODEV:
            return "Gerät nicht vorhanden";
        case EXDEV:
            return "Ziel liegt auf einem anderen Datenträger";
        case EINVAL:
            return "Ungültiges Argument";
        case EPIPE:
            return "Empfänger der Ausgabe ist beendet";
        case EAGAIN:
            return "Vorübergehend nicht verfügbar";
        case EINTR:
            return "Unterbrochen";
        case ESTALE:
            return "Veraltete Dateiverbindung (Netzlaufwerk)";
        case ETIMEDOUT:
            return "Zeitüberschreitung";
        case EOVERFLOW:
            return "Datei zu groß für diesen Zugriff";
        case EBADF:
            return "Ungültige Dateiverbindung";
        default: {
            char puffer[40];
            std::snprintf(puffer, sizeof puffer, "Systemfehler %d", fehler);
            return puffer;
        }
    }
}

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

std::string utf16Meldung(const std::string& pfad) {
    return "Datei „" + pfad + "“ ist UTF-16 kodiert; bitte als UTF-8 oder ISO 8859-1 speichern";
}

bool istUtf16(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return true;
    // The first characters decide; text in an 8-bit encoding holds no NUL byte at all.
    const std::size_t paare = std::min<std::size_t>(bytes.size(), 1024) / 2;
    std::size_t vorn = 0, hinten = 0;
    for (std::size_t i = 0; i < paare; ++i) {
        const bool a = bytes[2 * i] == '\0', b = bytes[2 * i + 1] == '\0';
        if (a && !b) ++vorn;
        if (b && !a) ++hinten;
    }
    return paare >= 2 && std::max(vorn, hinten) * 2 >= paare && std::min(vorn, hinten) == 0;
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
    if (!f) return "Datei „" + pfad + "“ lässt sich nicht öffnen: " + systemFehlerText(errno);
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
        return "Datei „" + pfad + "“ lässt sich nicht lesen: " + systemFehlerText(nummer);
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
    // What the rename would replace must be a file the user may write, as for opening it.
    struct stat alt;
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) return schreibFehler(pfad, errno);
    if (vorhanden) {
        if (S_ISDIR(alt.st_mode)) return schreibFehler(pfad, EISDIR);
        if (!S_ISREG(alt.st_mode)) return "Datei „" + pfad + "“ ist keine gewöhnliche Datei";
        if (::access(ziel.c_str(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM) return "Datei „" + pfad + "“ ist schreibgeschützt";
            return schreibFehler(pfad, errno);
        }
    }

    // A short name, so every name that is legal for the target is legal here too.
    fs::path ordner = ziel.parent_path();
    std::string temp = (ordner.empty() ? fs::path(".") : ordner).string() + "/.umw-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return schreibFehler(pfad, errno);
    // mkostemp makes the file private; it gets the rights of the file it replaces, or those any
    // new file of the user gets.
    (void)::fchmod(fd, vorhanden ? (alt.st_mode & 07777) : (0666 & ~dateiMaske()));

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
