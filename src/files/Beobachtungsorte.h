#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace umw {

// The list of observing sites, "Beobachtungsorte.txt" in the program's folder: one site a line,
// "Name;  Länge;  Breite;" (longitude east-positive, degrees, as the user typed them), ISO 8859-1
// with CR LF.

inline constexpr const char* BEOBACHTUNGSORTE_DATEI = "Beobachtungsorte.txt";
inline constexpr std::size_t ORTE_HOECHSTENS = 100;  // entries the dialog holds
// A larger file is refused before it is read: every line of it is kept in memory.
inline constexpr std::uint64_t ORTE_DATEI_HOECHSTENS = 4u << 20;

inline constexpr const char* MELDUNG_ORTE_LESEN = "Datei Beobachtungsorte.txt lässt sich nicht öffnen oder lesen";
inline constexpr const char* MELDUNG_ORTE_SCHREIBEN = "Datei Beobachtungsorte.txt lässt sich nicht schreiben";

struct Beobachtungsort {
    std::string name;
    std::string laenge;  // text as typed: decimal or sexagesimal degrees
    std::string breite;

    bool operator==(const Beobachtungsort&) const = default;
};

struct Ortsliste {
    std::vector<Beobachtungsort> orte;  // at most ORTE_HOECHSTENS
    // Lines behind the 100th entry: not shown, but written back unchanged so nothing is lost.
    std::vector<std::string> rest;
};

// Empty lines are skipped (a user's blank line must not hide or delete the places behind it).
// A line with fewer than three ";" still gives an entry; its missing fields are empty.
Ortsliste orteAusText(std::string_view bytes);
std::string orteAlsText(const Ortsliste& liste);

// Returns the German message, empty on success; on failure liste is unchanged.
std::string orteLesen(const std::string& pfad, Ortsliste& liste);
// Atomic: a failed write leaves the previous file as it was.
std::string orteSchreiben(const std::string& pfad, const Ortsliste& liste);

}  // namespace umw
