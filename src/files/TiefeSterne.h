#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/vektor.h"

namespace umw {

// The deep stars: Hipparcos and Tycho-2 stars to about 10 mag beyond the start-up sky, in
// "TiefeSterne.dat" in the program's folder (format in data/QUELLEN.md). The sky is cut into
// declination bands of equal height, each into right-ascension cells of about equal area; a
// view reads only the cells it shows, each sorted brightest first, so a wide field stops after
// the first few stars of a cell.

inline constexpr const char* TIEFE_STERNE_DATEI = "TiefeSterne.dat";
inline constexpr const char* MELDUNG_TIEFE_STERNE =
    "Die Datei TiefeSterne.dat ist beschädigt oder hat ein unbekanntes Format; die tiefen Sterne werden nicht "
    "gezeigt.";
inline constexpr const char* MELDUNG_TIEFE_STERNE_LESEN =
    "Die Datei TiefeSterne.dat lässt sich nicht lesen; die tiefen Sterne werden nicht gezeigt.";

// One star in memory (36 bytes).
struct TiefStern {
    float jx, jy, jz;             // J2000 direction, unit vector
    float x, y, z;                // direction at the epoch of its zone
    std::int16_t pmRa, pmDe;      // proper motion, mas/yr (right ascension times cos dec)
    std::int16_t helligkeit;      // 0.01 mag
    std::uint16_t parallaxe;      // 0.1 mas, 0 = none
    std::uint32_t hipUndFarbe;    // HIP number (bits 0-23, 0 = none), B-V code (bits 24-31)

    std::uint32_t hip() const { return hipUndFarbe & 0xFFFFFFu; }
    double mag() const { return helligkeit * 0.01; }
    bool hatFarbe() const { return (hipUndFarbe >> 24) != 255u; }
    double bv() const { return static_cast<double>(hipUndFarbe >> 24) / 50.0 - 0.5; }
};
static_assert(sizeof(TiefStern) == 36);

class TiefeSterne {
public:
    // Reads the file's bytes; the German message on failure (then nothing is kept).
    [[nodiscard]] static std::string lesen(std::string_view bytes, std::unique_ptr<TiefeSterne>& ziel);
    [[nodiscard]] static std::string dateiLesen(const std::string& pfad, std::unique_ptr<TiefeSterne>& ziel);

    std::size_t anzahl() const { return sterne_.size(); }
    std::size_t zonenAnzahl() const { return zonenAnfang_.size() - 1; }
    double grenzHelligkeit() const { return grenze_; }
    const TiefStern& stern(std::size_t i) const { return sterne_[i]; }
    // The stars of zone z are [zonenAnfang(z), zonenAnfang(z + 1)), brightest first.
    std::uint32_t zonenAnfang(std::size_t z) const { return zonenAnfang_[z]; }
    std::size_t zoneVon(double raGrad, double deGrad) const;

    // Zones that may hold a star within radius (radians) of the unit direction mitte at the
    // epoch jahre (years from J2000): the field is widened by the fastest star's motion.
    void zonenImFeld(const vektor& mitte, double radius, double jahre, std::vector<std::uint32_t>& zonen) const;
    // Indices of the stars whose J2000 direction lies within radius of mitte (for checks).
    std::vector<std::uint32_t> sterneImFeld(const vektor& mitte, double radius) const;

    // Brings the zone's current directions to the epoch (years from J2000); recomputes only when
    // it moved on by more than a few days since the last time. Not thread-safe: the drawing
    // thread calls it.
    void zoneAufEpoche(std::size_t z, double jahre) const;

    // Memory of the data, bytes.
    std::size_t speicher() const;

    // "HIP 12345", or the J2000 position "J034512.3+241530" for a star without HIP number.
    static std::string name(const TiefStern& s);
    // Distance for drawing, m: from the parallax, else the sky's distance.
    static double abstand(const TiefStern& s);
    // Its J2000 place and the place of its zone's current epoch, m, at that distance.
    static vektor ort2000(const TiefStern& s);
    static vektor ort(const TiefStern& s);

private:
    double grenze_ = 10;
    double groessteBewegung_ = 0;  // rad/yr, the fastest star
    double bandHoehe_ = 2;         // degrees
    std::vector<std::uint16_t> zellen_;       // per band
    std::vector<std::uint32_t> bandAnfang_;   // first zone of each band, and the total
    std::vector<std::uint32_t> zonenAnfang_;  // first star of each zone, and the total
    std::vector<TiefStern> sterne_;
    mutable std::vector<float> zonenEpoche_;  // years from J2000 of each zone's current directions
};

// The faintest magnitude a field shows (feld: the larger full angle of the view, degrees):
// 6.5 mag at 90 degrees, down to the catalogue's limit at 5 degrees and below, logarithmic in
// between; the user's limit caps it.
double tiefeGrenzhelligkeit(double feldGrad, double katalogGrenze, double nutzerGrenze);

}  // namespace umw
