/*
 * Scans a whole catalogue text for its header. It looks for the "#column-units:" line, takes the
 * column names from the line two below it, and collects up to 30 data lines from the fourth line
 * below it as a preview. The path overload opens only regular files and rejects UTF-16 before it
 * hands the stream to the line scanner.
 */
#include "catalog/KatalogKopf.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "catalog/KatalogDatei.h"
#include "catalog/KatalogMeldungen.h"
#include "files/Dateien.h"

namespace umw {

namespace {

constexpr std::string_view EINHEITEN_MARKE = "#column-units:";

}  // namespace

KatalogKopf katalogKopfLesen(std::istream& ein) {
    KatalogKopf kopf;
    KatalogZeilenLeser leser(ein);
    std::string zeile;
    bool zuLang = false;
    bool namenGefunden = false;
    std::vector<std::string_view> felder;
    std::vector<std::string_view> einheiten;
    std::string einheitenZeile;
    // The loop runs to the end of the file even after the preview is full, so a second units line
    // anywhere is found; it stops at the first error.
    for (int nummer = 1; kopf.fehler.empty() && leser.naechste(zeile, zuLang); ++nummer) {
        // The marker must stand at the very start of the line, with exact case.
        if (zeile.compare(0, EINHEITEN_MARKE.size(), EINHEITEN_MARKE) == 0) {
            if (kopf.einheitenZeile >= 0) {
                kopf.fehler = katalogmeldung::DOPPELTE_EINHEITEN + std::to_string(nummer);
                break;
            }
            kopf.einheitenZeile = nummer;
            kopf.einheitenText = zeile.substr(EINHEITEN_MARKE.size());
            continue;
        }
        // Lines before the units line are ignored.
        if (kopf.einheitenZeile < 0) continue;
        const int abstand = nummer - kopf.einheitenZeile;
        if (abstand == 2) {
            felderTeilen(kopf.einheitenText, einheiten);
            felderTeilen(zeile, felder);
            // The columns end at the first empty name, which only a leading tab produces. Units
            // are paired with names by position, and a missing unit stays empty.
            for (std::size_t j = 0; j < felder.size() && !felder[j].empty(); ++j) {
                KatalogSpalte s{std::string(felder[j]), j < einheiten.size() ? std::string(einheiten[j]) : ""};
                kopf.spaltenListe += s.name + " (" + s.einheit + ")\t";
                kopf.spalten.push_back(std::move(s));
            }
            kopf.namenZeile = zeile;
            namenGefunden = true;
        } else if (namenGefunden && abstand >= 4 && abstand < 4 + VORSCHAU_ZEILEN) {
            felderTeilen(zeile, felder);
            std::string z;
            for (std::string_view f : felder) {
                z += f;
                z += " \t";
            }
            kopf.vorschau.push_back(std::move(z));
        }
    }
    // A read error is reported only when no other error was found.
    if (leser.lesefehler() && kopf.fehler.empty()) kopf.fehler = katalogmeldung::NICHT_LESBAR;
    if (kopf.fehler.empty() && !namenGefunden) kopf.fehler = katalogmeldung::NICHT_ERKANNT;
    return kopf;
}

KatalogKopf katalogKopfLesen(const std::string& pfad) {
    std::error_code ec;
    std::ifstream ein;
    // Devices and pipes would never end.
    if (std::filesystem::is_regular_file(pfad, ec)) ein.open(pfad, std::ios::binary);
    if (!ein.is_open()) {
        KatalogKopf kopf;
        kopf.fehler = katalogmeldung::NICHT_LESBAR;
        return kopf;
    }
    // Read as 8-bit text, UTF-16 would give neither a header nor a line.
    char anfang[1024];
    // Only the first 1024 bytes are checked; gcount gives fewer for a shorter file.
    ein.read(anfang, sizeof anfang);
    if (istUtf16(std::string_view(anfang, static_cast<std::size_t>(ein.gcount())))) {
        KatalogKopf kopf;
        kopf.fehler = MELDUNG_UTF16;
        return kopf;
    }
    // A short file leaves eof and fail set by the read, and seekg would not move until they are
    // cleared.
    ein.clear();
    ein.seekg(0);
    return katalogKopfLesen(ein);
}

}  // namespace umw
