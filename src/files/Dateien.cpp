#include "files/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <new>

namespace umw {

namespace {

constexpr std::string_view NICHT_GESCHRIEBEN = "konnte nicht geschrieben werden: ";

std::string schreibFehler(const std::string& pfad, int fehler) {
    return "Datei „" + pfad + "“ " + std::string(NICHT_GESCHRIEBEN) + systemFehlerText(fehler);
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

namespace {

// A size for a message: "12 kB", "3,5 MB", "1,0 GB".
std::string groesseText(std::uint64_t bytes) {
    char puffer[48];
    const double b = static_cast<double>(bytes);
    if (b < 1024.0 * 1024) std::snprintf(puffer, sizeof puffer, "%.0f kB", std::ceil(b / 1024));
    else if (b < 1024.0 * 1024 * 1024) std::snprintf(puffer, sizeof puffer, "%.1f MB", b / (1024.0 * 1024));
    else std::snprintf(puffer, sizeof puffer, "%.1f GB", b / (1024.0 * 1024 * 1024));
    std::string t = puffer;
    for (char& c : t) c = c == '.' ? ',' : c;
    return t;
}

std::string zuGross(const std::string& pfad, std::uint64_t groesse, std::uint64_t hoechstens, bool mindestens) {
    return "Datei „" + pfad + "“ ist zu groß (" + (mindestens ? "mehr als " : "") + groesseText(groesse) +
           "; höchstens " + groesseText(hoechstens) + ")";
}

// Reads the file up to hoechstens bytes: beyond them the file is refused (ganz) or cut (the
// first bytes of a header).
std::string lesen(const std::string& pfad, std::string& inhalt, std::uint64_t hoechstens, bool ganz) {
    inhalt.clear();
    // Devices and pipes never end (or block the open): only plain files are read.
    std::error_code ec;
    const auto status = std::filesystem::status(pfad, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "Datei „" + pfad + "“ ist keine gewöhnliche Datei";
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return "Datei „" + pfad + "“ lässt sich nicht öffnen: " + systemFehlerText(errno);
    // The size is known before a byte is read: a huge file costs no memory to refuse.
    struct stat st;
    const bool groesseBekannt = ::fstat(::fileno(f), &st) == 0;
    if (ganz && groesseBekannt && static_cast<std::uint64_t>(st.st_size) > hoechstens) {
        std::fclose(f);
        return zuGross(pfad, static_cast<std::uint64_t>(st.st_size), hoechstens, false);
    }
    bool zuViel = false;
    try {
        // Room for the whole file at once: growing by doubling would hold the old and the new
        // buffer together, twice the file.
        if (groesseBekannt && st.st_size > 0)
            inhalt.reserve(
                static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), hoechstens)));
        char puffer[65536];
        std::size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
            // a file that grows while it is read
            if (inhalt.size() + n > hoechstens) {
                if (ganz) {
                    zuViel = true;
                    break;
                }
                n = static_cast<std::size_t>(hoechstens - inhalt.size());
            }
            inhalt.append(puffer, n);
            if (!ganz && inhalt.size() >= hoechstens) break;
        }
    } catch (const std::bad_alloc&) {
        std::fclose(f);
        inhalt.clear();
        inhalt.shrink_to_fit();
        return "Kein freier Arbeitsspeicher";
    }
    const bool fehler = std::ferror(f);
    const int nummer = errno;
    std::fclose(f);
    if (zuViel) {
        inhalt.clear();
        inhalt.shrink_to_fit();
        return zuGross(pfad, hoechstens, hoechstens, true);
    }
    if (fehler) {
        inhalt.clear();
        return "Datei „" + pfad + "“ lässt sich nicht lesen: " + systemFehlerText(nummer);
    }
    return {};
}

}  // namespace

std::string dateiLesen(const std::string& pfad, std::string& inhalt) {
    return lesen(pfad, inhalt, std::numeric_limits<std::uint64_t>::max(), true);
}

std::string dateiLesen(const std::string& pfad, std::string& inhalt, std::uint64_t hoechstens) {
    return lesen(pfad, inhalt, hoechstens, true);
}

std::string dateiZuGross(const std::string& pfad, std::uint64_t hoechstens) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) <= hoechstens)
        return {};
    return zuGross(pfad, static_cast<std::uint64_t>(st.st_size), hoechstens, false);
}

std::string dateiAnfangLesen(const std::string& pfad, std::string& inhalt, std::size_t bytes) {
    return lesen(pfad, inhalt, bytes, false);
}

std::string ausgabeZielPruefen(const std::string& pfad) {
    namespace fs = std::filesystem;
    if (pfad.empty()) return schreibFehler(pfad, ENOENT);
    // What the rename would replace must be a file the user may write, as for opening it.
    struct stat alt;
    const bool vorhanden = ::stat(pfad.c_str(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) return schreibFehler(pfad, errno);
    if (vorhanden) {
        if (S_ISDIR(alt.st_mode)) return schreibFehler(pfad, EISDIR);
        if (!S_ISREG(alt.st_mode)) return "Datei „" + pfad + "“ ist keine gewöhnliche Datei";
        if (::access(pfad.c_str(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM) return "Datei „" + pfad + "“ ist schreibgeschützt";
            return schreibFehler(pfad, errno);
        }
    }
    // The temporary file is made in the target's folder.
    fs::path ordner = fs::path(pfad).parent_path();
    if (ordner.empty()) ordner = ".";
    struct stat o;
    if (::stat(ordner.c_str(), &o) != 0) return schreibFehler(pfad, errno);
    if (!S_ISDIR(o.st_mode)) return schreibFehler(pfad, ENOTDIR);
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) return schreibFehler(pfad, errno);
    return {};
}

std::string dateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt) {
    return dateiAtomarSchreiben(pfad, [inhalt](const Stueckschreiber& schreiben) { schreiben(inhalt); });
}

std::string dateiAtomarSchreiben(const std::string& pfad, const std::function<void(const Stueckschreiber&)>& erzeugen) {
    namespace fs = std::filesystem;
    if (pfad.empty()) return schreibFehler(pfad, ENOENT);
    // Writing through a link keeps the link and replaces the file it points to.
    fs::path ziel(pfad);
    std::error_code ec;
    if (fs::is_symlink(ziel, ec)) {
        fs::path echt = fs::weakly_canonical(ziel, ec);
        if (!ec) ziel = echt;
    }
    if (std::string m = ausgabeZielPruefen(ziel.string()); !m.empty()) {
        // the message names the path the user gave
        if (ziel.string() != pfad) {
            const std::string alt = "„" + ziel.string() + "“";
            if (const auto p = m.find(alt); p != std::string::npos) m.replace(p, alt.size(), "„" + pfad + "“");
        }
        return m;
    }
    struct stat alt;
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;

    // A short name, so every name that is legal for the target is legal here too.
    fs::path ordner = ziel.parent_path();
    std::string temp = (ordner.empty() ? fs::path(".") : ordner).string() + "/.umw-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return schreibFehler(pfad, errno);
    // mkostemp makes the file private; it gets the rights of the file it replaces, or those any
    // new file of the user gets.
    (void)::fchmod(fd, vorhanden ? (alt.st_mode & 07777) : (0666 & ~dateiMaske()));

    int fehler = 0;
    // After a failed write the rest is made but no longer written.
    const Stueckschreiber schreiben = [fd, &fehler](std::string_view stueck) {
        if (fehler == 0 && !allesSchreiben(fd, stueck)) fehler = errno;
    };
    try {
        erzeugen(schreiben);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && ::rename(temp.c_str(), ziel.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temp.c_str());
        return schreibFehler(pfad, fehler);
    }
    return {};
}

std::string schreibGrund(std::string_view meldung) {
    // "Datei „PFAD“ konnte nicht geschrieben werden: GRUND" or "Datei „PFAD“ ist ...": the path may
    // hold anything, the part behind it holds no closing quote.
    constexpr std::string_view ZITAT_ENDE = "“ ";
    const auto ende = meldung.rfind(ZITAT_ENDE);
    if (meldung.rfind("Datei „", 0) != 0 || ende == std::string_view::npos) return std::string(meldung);
    std::string_view rest = meldung.substr(ende + ZITAT_ENDE.size());
    if (rest.rfind(NICHT_GESCHRIEBEN, 0) == 0) return std::string(rest.substr(NICHT_GESCHRIEBEN.size()));
    return "Datei " + std::string(rest);
}

std::string namenKuerzen(const std::string& name) {
    return name.substr(0, name.find_first_of(" #%;/\\"));
}

std::string namenVorschlag(const std::string& titel, const std::string& endung) {
    return namenKuerzen(titel.substr(0, titel.find('.'))) + endung;
}

}  // namespace umw
