/*
 * Works out how many bytes the recorded states of a run may take and how many states per body fit
 * into them. speicherFuerZustaende starts from physical memory and lowers it to the smallest
 * control-group limit, then to the address-space limit, before halving it. The group limit comes
 * from cgroupSpeicherGrenze, which parses /proc/self/cgroup and uses entlang to walk each group's
 * folder up to the mount point. kleinere keeps the smaller of two limits. punkteDieHineinpassen
 * then divides such a budget among the bodies.
 */
#include "sim/Speicherbedarf.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace umw {

namespace {

// A missing file, "max", or text that is not a whole decimal number all give no limit; a value
// above the range of size_t is clamped to its maximum.
std::optional<std::size_t> grenzeAusDatei(const std::string& pfad) {
    std::ifstream f(pfad);
    std::string wert;
    if (!(f >> wert) || wert == "max") return std::nullopt;
    unsigned long long n = 0;
    const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), n);
    if (fehler != std::errc() || ende != wert.data() + wert.size()) return std::nullopt;
    return static_cast<std::size_t>(std::min<unsigned long long>(n, std::numeric_limits<std::size_t>::max()));
}

// An empty b never replaces a, and an empty a takes any b.
void kleinere(std::optional<std::size_t>& a, std::optional<std::size_t> b) {
    if (b && (!a || *b < *a)) a = b;
}

// The limit file in the group's folder and in every folder above it up to the mount point.
std::optional<std::size_t> entlang(const std::string& mount, std::string pfad, const char* datei) {
    std::optional<std::size_t> g;
    for (;;) {
        kleinere(g, grenzeAusDatei(mount + pfad + "/" + datei));
        if (pfad.empty() || pfad == "/") break;
        // Example: "/a/b" becomes "/a", then "", so the last file read is the one directly under
        // the mount point.
        pfad.erase(pfad.rfind('/'));
    }
    return g;
}

}  // namespace

std::optional<std::size_t> cgroupSpeicherGrenze(std::string_view procSelfCgroup, const std::string& wurzel) {
    std::optional<std::size_t> g;
    std::istringstream zeilen{std::string(procSelfCgroup)};
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        // "hierarchy:controllers:path"
        const std::size_t a = zeile.find(':'), b = a == std::string::npos ? a : zeile.find(':', a + 1);
        // A line with fewer than two colons is skipped.
        if (b == std::string::npos) continue;
        const std::string steuer = zeile.substr(a + 1, b - a - 1);
        std::string pfad = zeile.substr(b + 1);
        if (pfad.find("..") != std::string::npos) continue;
        if (!pfad.empty() && pfad.back() == '/') pfad.pop_back();
        // Hierarchy "0" with no controllers is version 2, whose files may sit under the root or
        // under "unified".
        if (zeile.compare(0, a, "0") == 0 && steuer.empty()) {
            kleinere(g, entlang(wurzel, pfad, "memory.max"));
            kleinere(g, entlang(wurzel + "/unified", pfad, "memory.max"));
        } else if (("," + steuer + ",").find(",memory,") != std::string::npos) {
            kleinere(g, entlang(wurzel + "/memory", pfad, "memory.limit_in_bytes"));
        }
    }
    return g;
}

std::size_t speicherFuerZustaende() {
    std::size_t verfuegbar = std::numeric_limits<std::size_t>::max();
    const long seiten = ::sysconf(_SC_PHYS_PAGES);
    const long groesse = ::sysconf(_SC_PAGESIZE);
    if (seiten > 0 && groesse > 0) verfuegbar = static_cast<std::size_t>(seiten) * static_cast<std::size_t>(groesse);
    // In a container the OOM killer ends the process at the group's limit without a word.
    std::ifstream f("/proc/self/cgroup");
    std::stringstream text;
    text << f.rdbuf();
    if (const auto g = cgroupSpeicherGrenze(text.str(), "/sys/fs/cgroup")) verfuegbar = std::min(verfuegbar, *g);
    rlimit r{};
    if (::getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
        verfuegbar = std::min<std::size_t>(verfuegbar, r.rlim_cur);
    // Only half goes to the states, leaving the rest of the process room.
    return verfuegbar / 2;
}

int punkteDieHineinpassen(int gewuenscht, std::size_t koerper, std::size_t punktGroesse, std::size_t budget) {
    // For nonsensical input the request comes back unchanged.
    if (gewuenscht < 1 || koerper == 0 || punktGroesse == 0) return gewuenscht;
    // Example: budget 1000, 2 bodies and 100-byte states give 5 states each; a request of 10 then
    // returns 4, and even 0 states returns 1.
    const std::size_t jeKoerper = budget / koerper / punktGroesse;  // states, the one at t = 0 included
    if (jeKoerper > static_cast<std::size_t>(gewuenscht)) return gewuenscht;
    return static_cast<int>(std::max<std::size_t>(jeKoerper, 2) - 1);
}

}  // namespace umw
