/*
 * Loads the deep-star catalogue from a little-endian binary image and answers field queries on it.
 * lesen checks the header, sizes, checksum, band and zone index and each star's zone before
 * anything is kept, and a failure leaves ziel empty. zoneVon maps a position to its zone, and
 * zonenImFeld collects the zones a circular field may reach. zoneAufEpoche moves a zone's cached
 * directions by proper motion only when needed, tracking each zone's epoch in zonenEpoche_. The
 * static helpers give a star's name and its drawing distance and place.
 */
#include "files/TiefeSterne.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "astro/Eigenbewegung.h"
#include "model/Konstanten.h"

namespace umw {

namespace {

constexpr char KENNUNG[8] = {'U', 'M', 'W', 'T', 'I', 'E', 'F', '\x1a'};
constexpr std::uint32_t VERSION = 1;
constexpr std::size_t KOPF = 64;
// Record layout: RA u32 at 0, Dec i32 at 4, then pmRa, pmDe and magnitude as i16 at 8, 10 and 12.
// The colour byte is at 14, HIP u32 at 16 and parallax u16 at 20.
constexpr std::size_t SATZ = 24;
constexpr std::size_t HOECHSTENS_STERNE = 5'000'000;
constexpr std::size_t HOECHSTENS_ZONEN = 1'000'000;
constexpr double PARSEC_M = 3.0856776e16;
constexpr double HIMMELSABSTAND = 1e30;  // m, as the start-up sky's stars without parallax
constexpr double MAS_RAD = PI / (180.0 * 3600.0 * 1000.0);
constexpr float EPOCHE_TOLERANZ = 0.02f;  // years: a week; 10"/yr moves 0.2" in it
constexpr float KEINE_EPOCHE = 1e30f;

std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::int16_t i16(const unsigned char* p) {
    return static_cast<std::int16_t>(u16(p));
}

// FNV-1a over little-endian 32-bit words.
std::uint32_t pruefsumme(const unsigned char* p, std::size_t n) {
    std::uint32_t h = 0x811C9DC5u;
    // Bytes short of a full word are not hashed, and lesen requires the part after the header to
    // be whole words.
    for (std::size_t i = 0; i + 4 <= n; i += 4) h = (h ^ u32(p + i)) * 0x01000193u;
    return h;
}

double winkelAbstand(const vektor& a, const TiefStern& s) {
    const double c = a.x * s.jx + a.y * s.jy + a.z * s.jz;
    return std::acos(std::clamp(c, -1.0, 1.0));
}

}  // namespace

std::string TiefeSterne::lesen(std::string_view bytes, std::unique_ptr<TiefeSterne>& ziel) {
    ziel.reset();
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // Header fields: version at 8; band, zone and star counts at 12, 16 and 20; record size at 24;
    // checksum at 28; limit magnitude at 32.
    if (n < KOPF || std::memcmp(d, KENNUNG, sizeof KENNUNG) != 0 || u32(d + 8) != VERSION) return MELDUNG_TIEFE_STERNE;
    const std::size_t baender = u32(d + 12), zonen = u32(d + 16), sterne = u32(d + 20);
    // The caps keep the offsets computed next small, so the sums cannot wrap.
    if (u32(d + 24) != SATZ || baender == 0 || baender > 1800 || zonen == 0 || zonen > HOECHSTENS_ZONEN ||
        sterne > HOECHSTENS_STERNE)
        return MELDUNG_TIEFE_STERNE;
    const std::size_t zonenOrt = KOPF + 2 * baender;
    // After the 64-byte header come one u16 cell count per band, then zonen+1 u32 zone starts,
    // then the records. With 91 bands, 1000 zones and 50 stars, zone starts begin at 246, records
    // at 4250, and the data end at 5450.
    const std::size_t satzOrt = zonenOrt + 4 * (zonen + 1);
    const std::size_t ende = satzOrt + SATZ * sterne;
    // The size is rounded up to whole 4-byte words past the header: 5450 is 5386 bytes past it, so
    // two bytes of padding give 5452. The file size must match exactly, so extra or missing bytes
    // are refused.
    const std::size_t gepolstert = ende + (4 - (ende - KOPF) % 4) % 4;
    if (n != gepolstert || pruefsumme(d + KOPF, n - KOPF) != u32(d + 28)) return MELDUNG_TIEFE_STERNE;

    auto t = std::make_unique<TiefeSterne>();
    // The limit is stored as signed hundredths of a magnitude, so 1050 gives 10.5 mag.
    t->grenze_ = static_cast<std::int32_t>(u32(d + 32)) * 0.01;
    t->bandHoehe_ = 180.0 / static_cast<double>(baender);
    t->zellen_.resize(baender);
    t->bandAnfang_.assign(1, 0);
    for (std::size_t b = 0; b < baender; ++b) {
        t->zellen_[b] = u16(d + KOPF + 2 * b);
        // Each band needs at least one cell so that zoneVon always finds a zone in it.
        if (t->zellen_[b] == 0) return MELDUNG_TIEFE_STERNE;
        t->bandAnfang_.push_back(t->bandAnfang_.back() + t->zellen_[b]);
    }
    // Band starts are running sums of the cell counts and must add up to the zone count; cells 1,
    // 6, 1 give starts 0, 1, 7, 8.
    if (t->bandAnfang_.back() != zonen) return MELDUNG_TIEFE_STERNE;
    t->zonenAnfang_.resize(zonen + 1);
    for (std::size_t z = 0; z <= zonen; ++z) {
        t->zonenAnfang_[z] = u32(d + zonenOrt + 4 * z);
        // Zone starts begin at 0, never decrease and end at the star count. Every zone's range
        // therefore lies inside sterne_, and an empty zone has two equal starts.
        if ((z == 0 && t->zonenAnfang_[0] != 0) || (z > 0 && t->zonenAnfang_[z] < t->zonenAnfang_[z - 1]))
            return MELDUNG_TIEFE_STERNE;
    }
    if (t->zonenAnfang_[zonen] != sterne) return MELDUNG_TIEFE_STERNE;

    t->sterne_.resize(sterne);
    double schnellste = 0;
    for (std::size_t z = 0; z < zonen; ++z)
        for (std::uint32_t i = t->zonenAnfang_[z]; i < t->zonenAnfang_[z + 1]; ++i) {
            const unsigned char* r = d + satzOrt + SATZ * i;
            // RA is a fraction of the full circle in 2^32 steps. Dec is a signed fraction of 90°
            // in 2^31 steps, so 0x40000000 is +45°.
            const double raGrad = u32(r) * (360.0 / 4294967296.0);
            const double deGrad = static_cast<std::int32_t>(u32(r + 4)) * (90.0 / 2147483648.0);
            const std::uint32_t hip = u32(r + 16);
            // The HIP number must fit the 24 bits it shares with the colour code in hipUndFarbe.
            if (std::abs(deGrad) > 90 || hip > 0xFFFFFFu) return MELDUNG_TIEFE_STERNE;
            // Each star must lie in the zone the index gives it, else a query would miss it; a
            // star on a cell's edge may have been rounded across it.
            if (t->zoneVon(raGrad, deGrad) != z) {
                bool nah = false;
                // The four diagonal neighbours 1e-5° away are probed, with RA wrapped into [0,
                // 360).
                for (double dr : {-1e-5, 1e-5})
                    for (double dd : {-1e-5, 1e-5})
                        nah = nah || t->zoneVon(std::fmod(raGrad + dr + 360, 360), deGrad + dd) == z;
                if (!nah) return MELDUNG_TIEFE_STERNE;
            }
            TiefStern& s = t->sterne_[i];
            const double ra = raGrad * RAD_PRO_GRAD, de = deGrad * RAD_PRO_GRAD, cd = std::cos(de);
            // The current direction starts equal to the J2000 one, which matches the zone epochs
            // of 0 set below.
            s.jx = s.x = static_cast<float>(cd * std::cos(ra));
            s.jy = s.y = static_cast<float>(cd * std::sin(ra));
            s.jz = s.z = static_cast<float>(std::sin(de));
            s.pmRa = i16(r + 8);
            s.pmDe = i16(r + 10);
            s.helligkeit = i16(r + 12);
            s.hipUndFarbe = hip | static_cast<std::uint32_t>(r[14]) << 24;
            s.parallaxe = u16(r + 20);
            // The fastest total proper motion in mas/yr; zonenImFeld widens its fields by it after
            // conversion to rad/yr.
            schnellste = std::max(schnellste, std::hypot(double(s.pmRa), double(s.pmDe)));
        }
    t->groessteBewegung_ = schnellste * MAS_RAD;
    t->zonenEpoche_.assign(zonen, 0.0f);
    // The object is handed over only here, so any refusal above leaves ziel empty.
    ziel = std::move(t);
    return {};
}

std::string TiefeSterne::dateiLesen(const std::string& pfad, std::unique_ptr<TiefeSterne>& ziel) {
    ziel.reset();
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return MELDUNG_TIEFE_STERNE_LESEN;
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // bad() tells a read error apart from the normal end of the file.
    if (f.bad()) return MELDUNG_TIEFE_STERNE_LESEN;
    return lesen(bytes, ziel);
}

std::size_t TiefeSterne::zoneVon(double raGrad, double deGrad) const {
    const int baender = static_cast<int>(zellen_.size());
    // The band comes from the declination, and the cell from RA split evenly across that band's
    // cells. With 2° bands and 6 cells, dec 45° and RA 100° fall into band 67, cell 1. The clamps
    // put dec +90° and RA 360° into the last band and cell.
    const int b = std::clamp(static_cast<int>(std::floor((deGrad + 90) / bandHoehe_)), 0, baender - 1);
    const int n = zellen_[b];
    const int z = std::clamp(static_cast<int>(std::floor(raGrad / 360.0 * n)), 0, n - 1);
    return bandAnfang_[b] + static_cast<std::size_t>(z);
}

void TiefeSterne::zonenImFeld(const vektor& mitte, double radius, double jahre, std::vector<std::uint32_t>& zonen) const {
    zonen.clear();
    // Margin: the fastest star's travel, and a little for float directions and cell edges.
    const double r = (radius + groessteBewegung_ * std::abs(jahre)) * GRAD_PRO_RAD + 0.01;
    const double de0 = std::asin(std::clamp(mitte.z, -1.0, 1.0)) * GRAD_PRO_RAD;
    double ra0 = std::atan2(mitte.y, mitte.x) * GRAD_PRO_RAD;
    if (ra0 < 0) ra0 += 360;
    const double unten = de0 - r, oben = de0 + r;
    // If the widened cap reaches a pole or covers a hemisphere, every right ascension in its bands
    // may lie in it.
    const bool umPol = r >= 90 || oben >= 90 || unten <= -90;
    // Half width in right ascension of a cap around a point off the pole.
    const double halbeBreite = umPol ? 180 : std::asin(std::min(1.0, std::sin(r * RAD_PRO_GRAD) /
                                                                       std::cos(de0 * RAD_PRO_GRAD))) *
                                                 GRAD_PRO_RAD;
    const int baender = static_cast<int>(zellen_.size());
    const int b0 = std::clamp(static_cast<int>(std::floor((unten + 90) / bandHoehe_)), 0, baender - 1);
    const int b1 = std::clamp(static_cast<int>(std::floor((oben + 90) / bandHoehe_)), 0, baender - 1);
    for (int b = b0; b <= b1; ++b) {
        const int n = zellen_[b];
        if (halbeBreite >= 180) {
            for (int z = 0; z < n; ++z) zonen.push_back(bandAnfang_[b] + z);
            continue;
        }
        const double breite = 360.0 / n;
        // Cell indices may run below 0 or past n−1 across RA 0°, and the modulo below wraps them.
        // RA 2° with a half width of 5° in 10° cells gives von −1 and bis 0: the last cell and
        // cell 0.
        int von = static_cast<int>(std::floor((ra0 - halbeBreite) / breite));
        int bis = static_cast<int>(std::floor((ra0 + halbeBreite) / breite));
        // A range as wide as the band takes each cell once, so no zone is listed twice.
        if (bis - von + 1 >= n) {
            von = 0;
            bis = n - 1;
        }
        for (int z = von; z <= bis; ++z) zonen.push_back(bandAnfang_[b] + static_cast<std::uint32_t>(((z % n) + n) % n));
    }
}

std::vector<std::uint32_t> TiefeSterne::sterneImFeld(const vektor& mitte, double radius) const {
    std::vector<std::uint32_t> zonen, ergebnis;
    // Epoch 0 matches the J2000 directions that winkelAbstand compares.
    zonenImFeld(mitte, radius, 0, zonen);
    for (std::uint32_t z : zonen)
        for (std::uint32_t i = zonenAnfang_[z]; i < zonenAnfang_[z + 1]; ++i)
            if (winkelAbstand(mitte, sterne_[i]) <= radius) ergebnis.push_back(i);
    // The indices are sorted so the result does not depend on the order in which zones were
    // visited.
    std::sort(ergebnis.begin(), ergebnis.end());
    return ergebnis;
}

void TiefeSterne::zoneAufEpoche(std::size_t z, double jahre) const {
    float& epoche = zonenEpoche_[z];
    const float j = static_cast<float>(jahre);
    if (std::abs(epoche - j) < EPOCHE_TOLERANZ) return;
    // The new epoch is stored before the stars move, and it is compared in float as stored.
    epoche = j;
    for (std::uint32_t i = zonenAnfang_[z]; i < zonenAnfang_[z + 1]; ++i) {
        // const: the current direction is a cache of the J2000 one
        auto& s = const_cast<TiefStern&>(sterne_[i]);
        const vektor j2000{s.jx, s.jy, s.jz};
        // Years since J2000 are turned into a Julian date, which is what eigenbewegt takes.
        const vektor d = eigenbewegt(j2000, s.pmRa, s.pmDe, J2000 + jahre * JULIANISCHES_JAHR_TAGE);
        s.x = static_cast<float>(d.x);
        s.y = static_cast<float>(d.y);
        s.z = static_cast<float>(d.z);
    }
}

std::size_t TiefeSterne::speicher() const {
    // Capacities are counted, not sizes, with 4 bytes per u32 or float and 2 per u16.
    return sizeof(*this) + sterne_.capacity() * sizeof(TiefStern) + zonenAnfang_.capacity() * 4 +
           zonenEpoche_.capacity() * 4 + bandAnfang_.capacity() * 4 + zellen_.capacity() * 2;
}

std::string TiefeSterne::name(const TiefStern& s) {
    if (s.hip() != 0) return "HIP " + std::to_string(s.hip());
    double ra = std::atan2(double(s.jy), double(s.jx)) * STUNDEN_PRO_RAD;
    if (ra < 0) ra += 24;
    const double de = std::asin(std::clamp(double(s.jz), -1.0, 1.0)) * GRAD_PRO_RAD;
    // Truncated as such designations are, so the name never rounds into the next second.
    const long zehntelSek = static_cast<long>(ra * 36000.0);
    const char vz = de < 0 ? '-' : '+';
    const long bogenSek = static_cast<long>(std::abs(de) * 3600.0);
    char text[40];
    // RA 3.7534278 h is 135123 whole tenths of a second, which prints as "J034512.3". The
    // declination is cut to whole arcseconds the same way.
    std::snprintf(text, sizeof text, "J%02ld%02ld%02ld.%01ld%c%02ld%02ld%02ld", zehntelSek / 36000 % 24,
                  zehntelSek / 600 % 60, zehntelSek / 10 % 60, zehntelSek % 10, vz, bogenSek / 3600,
                  bogenSek / 60 % 60, bogenSek % 60);
    return text;
}

double TiefeSterne::abstand(const TiefStern& s) {
    // A parallax of 0.1 mas times 1e-4 is in arcseconds, and the distance in parsec is its
    // reciprocal. So 1000 (100 mas) gives 10 pc, about 3.09e17 m.
    return s.parallaxe > 0 ? PARSEC_M / (s.parallaxe * 1e-4) : HIMMELSABSTAND;
}

vektor TiefeSterne::ort2000(const TiefStern& s) {
    const double r = abstand(s);
    return {s.jx * r, s.jy * r, s.jz * r};
}

vektor TiefeSterne::ort(const TiefStern& s) {
    const double r = abstand(s);
    return {s.x * r, s.y * r, s.z * r};
}

double tiefeGrenzhelligkeit(double feldGrad, double katalogGrenze, double nutzerGrenze) {
    constexpr double WEIT = 90, ENG = 5, WEIT_GRENZE = 6.5;
    double m = katalogGrenze;
    if (feldGrad > ENG)
        m = WEIT_GRENZE + (katalogGrenze - WEIT_GRENZE) * std::log(WEIT / feldGrad) / std::log(WEIT / ENG);
    // The catalogue cap also covers rounding at exactly 5°, and the user's limit caps every field.
    return std::min({m, katalogGrenze, nutzerGrenze});
}

}  // namespace umw
