// The deep stars: the bundled file, its zone index, proper motion, names, damaged files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/TiefeSterne.h"
#include "model/Konstanten.h"
#include "TiefeSterneHilfen.h"

namespace umw {
namespace {

const std::string DATEI = std::string(UMW_QUELLEN) + "/data/" + TIEFE_STERNE_DATEI;

std::string dateiBytes() {
    std::ifstream f(DATEI, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

using test::richtung;

const TiefeSterne& katalog() {
    return test::gebuendelteTiefeSterne();
}

double abstandGrad(const vektor& v, const TiefStern& s) {
    const double c = v.x * s.jx + v.y * s.jy + v.z * s.jz;
    return std::acos(std::max(-1.0, std::min(1.0, c))) * GRAD_PRO_RAD;
}

std::uint32_t fnv(const std::string& b, std::size_t ab) {
    std::uint32_t h = 0x811C9DC5u;
    for (std::size_t i = ab; i + 4 <= b.size(); i += 4) {
        std::uint32_t w = 0;
        for (int k = 3; k >= 0; --k) w = w << 8 | static_cast<unsigned char>(b[i + k]);
        h = (h ^ w) * 0x01000193u;
    }
    return h;
}

void u32Setzen(std::string& b, std::size_t ort, std::uint32_t w) {
    for (int k = 0; k < 4; ++k) b[ort + k] = static_cast<char>(w >> (8 * k) & 0xFF);
}

TEST(TiefeSterne, DateiHatDieTiefenSterneInWenigSpeicher) {
    const TiefeSterne& t = katalog();
    EXPECT_GT(t.anzahl(), 300000u);
    EXPECT_LT(t.anzahl(), 500000u);
    EXPECT_DOUBLE_EQ(t.grenzHelligkeit(), 10.0);
    // Memory of the stars and their index per star.
    EXPECT_LE(static_cast<double>(t.speicher()) / static_cast<double>(t.anzahl()), 40.0);
    // Each zone brightest first, nothing fainter than the limit, nothing of the start-up sky.
    for (std::size_t z = 0; z < t.zonenAnzahl(); ++z)
        for (std::uint32_t i = t.zonenAnfang(z) + 1; i < t.zonenAnfang(z + 1); ++i)
            ASSERT_LE(t.stern(i - 1).helligkeit, t.stern(i).helligkeit) << "Zone " << z;
    for (std::size_t i = 0; i < t.anzahl(); ++i) {
        ASSERT_LE(t.stern(i).mag(), 10.0);
        ASSERT_NE(t.stern(i).hip(), 11767u);  // Polaris is in the start-up sky
    }
}

// The zone query against a plain walk over every star, in fields at the poles, across 0h, on
// the equator, small and wide.
TEST(TiefeSterne, ZonenGebenGenauDieSterneDesFeldes) {
    const TiefeSterne& t = katalog();
    struct Feld {
        const char* name;
        double ra, de, radius;
    };
    const Feld felder[] = {
        {"Plejaden 1 Grad", 56.75, 24.12, 1.0},   {"Polarstern 0,5 Grad", 37.95, 89.26, 0.5},
        {"Südpol 3 Grad", 0, -90, 3.0},           {"über 0h 2 Grad", 359.5, 10.0, 2.0},
        {"Äquator 10 Grad", 180.0, 0.0, 10.0},    {"Milchstraße 25 Grad", 280.0, -20.0, 25.0},
        {"Pol über den Rand 5 Grad", 200.0, 86.0, 5.0},
    };
    std::size_t gesamt = 0;
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.name);
        const vektor m = richtung(f.ra, f.de);
        std::vector<std::uint32_t> roh;
        for (std::size_t i = 0; i < t.anzahl(); ++i)
            if (abstandGrad(m, t.stern(i)) <= f.radius) roh.push_back(static_cast<std::uint32_t>(i));
        const std::vector<std::uint32_t> zonen = t.sterneImFeld(m, f.radius * RAD_PRO_GRAD);
        EXPECT_EQ(zonen, roh);
        EXPECT_FALSE(roh.empty());
        gesamt += roh.size();
    }
    EXPECT_GT(gesamt, 10000u);  // the wide fields hold thousands
}

TEST(TiefeSterne, GrenzhelligkeitFolgtDemBildfeld) {
    struct Fall {
        double feld, erwartet;
    };
    // 6.5 at 90 degrees, the catalogue's 10 at 5 and below, logarithmic between (midpoint at
    // the geometric mean, 21.2 degrees).
    const Fall faelle[] = {{180, 5.66}, {90, 6.5}, {21.213, 8.25}, {5, 10.0}, {1, 10.0}};
    for (const Fall& f : faelle) EXPECT_NEAR(tiefeGrenzhelligkeit(f.feld, 10.0, 25), f.erwartet, 0.01) << f.feld;
    EXPECT_DOUBLE_EQ(tiefeGrenzhelligkeit(1, 10.0, 8.0), 8.0);  // the user's limit caps it
}

TEST(TiefeSterne, NamenNachHipOderOrt) {
    const TiefeSterne& t = katalog();
    bool barnard = false, ohneHip = false;
    for (std::size_t i = 0; i < t.anzahl(); ++i) {
        const TiefStern& s = t.stern(i);
        if (s.hip() == 87937) {
            EXPECT_EQ(TiefeSterne::name(s), "HIP 87937");
            barnard = true;
        }
        // The 8.9 mag Tycho-2 star 21' from Polaris, 1h38m20.9s +88°58'49.7" (J2000).
        if (s.hip() == 0 && std::abs(s.mag() - 8.9) < 0.01 && abstandGrad(richtung(24.5870, 88.9805), s) < 0.001) {
            EXPECT_EQ(TiefeSterne::name(s), "J013820.8+885849");
            ohneHip = true;
        }
    }
    EXPECT_TRUE(barnard);
    EXPECT_TRUE(ohneHip);
}

// Barnard's star, the fastest of all (10.3"/yr north): moved with its zone when the date changes.
TEST(TiefeSterne, EigenbewegungJeZone) {
    const TiefeSterne& t = katalog();
    std::size_t i = 0;
    while (i < t.anzahl() && t.stern(i).hip() != 87937) ++i;
    ASSERT_LT(i, t.anzahl());
    const TiefStern& s = t.stern(i);
    const double ra = std::atan2(double(s.jy), double(s.jx)) * GRAD_PRO_RAD + 360;
    const double de = std::asin(double(s.jz)) * GRAD_PRO_RAD;
    EXPECT_NEAR(ra, 269.4521, 2e-4);  // Hipparcos: 17h57m48.5s +4°41'36" (J2000)
    EXPECT_NEAR(de, 4.6933, 2e-4);
    std::size_t z = 0;
    while (t.zonenAnfang(z + 1) <= i) ++z;
    t.zoneAufEpoche(z, 100.0);
    const double de2100 = std::asin(double(s.z)) * GRAD_PRO_RAD;
    const double ra2100 = std::atan2(double(s.y), double(s.x)) * GRAD_PRO_RAD + 360;
    // 100 years at +10277 mas/yr in declination and -799 mas/yr along the equator.
    EXPECT_NEAR((de2100 - de) * 3600, 1027.7, 1.0);
    EXPECT_NEAR((ra2100 - ra) * 3600 * std::cos(de * RAD_PRO_GRAD), -79.9, 1.0);
    t.zoneAufEpoche(z, 0.0);
    EXPECT_NEAR(std::asin(double(s.z)) * GRAD_PRO_RAD, de, 1e-6);
}

TEST(TiefeSterne, BeschaedigteDateiMeldetDeutschUndLiefertNichts) {
    const std::string gut = dateiBytes();
    ASSERT_GT(gut.size(), 1000u);
    struct Fall {
        const char* name;
        std::string bytes;
    };
    std::string gekippt = gut;
    gekippt[gut.size() / 2] = static_cast<char>(gekippt[gut.size() / 2] ^ 0x10);
    std::string version = gut;
    version[8] = 2;
    // A star moved to the other side of the sky with a fitting checksum: the zone check finds it.
    std::string verlegt = gut;
    const std::uint32_t baender = static_cast<unsigned char>(gut[12]), zonen = static_cast<std::uint32_t>(
                                                                         static_cast<unsigned char>(gut[16]) |
                                                                         static_cast<unsigned char>(gut[17]) << 8);
    const std::size_t ersterSatz = 64 + 2 * baender + 4 * (zonen + 1);
    u32Setzen(verlegt, ersterSatz + 4, 0x40000000u);  // declination +45 degrees
    u32Setzen(verlegt, 28, fnv(verlegt, 64));
    std::string zuViele = gut;
    u32Setzen(zuViele, 20, 0xFFFFFFFFu);
    const Fall faelle[] = {
        {"leer", ""},
        {"nur Kopf", gut.substr(0, 64)},
        {"abgeschnitten", gut.substr(0, gut.size() / 2)},
        {"ein Byte fehlt", gut.substr(0, gut.size() - 1)},
        {"Byte gekippt", gekippt},
        {"fremde Version", version},
        {"fremde Datei", std::string("PK\x03\x04") + gut.substr(4)},
        {"Stern in falscher Zone", verlegt},
        {"Sternzahl riesig", zuViele},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<TiefeSterne> t = std::make_unique<TiefeSterne>();
        EXPECT_EQ(TiefeSterne::lesen(f.bytes, t), MELDUNG_TIEFE_STERNE);
        EXPECT_EQ(t, nullptr);
    }
    std::unique_ptr<TiefeSterne> t;
    EXPECT_EQ(TiefeSterne::dateiLesen("/nicht/da/TiefeSterne.dat", t), MELDUNG_TIEFE_STERNE_LESEN);
    EXPECT_EQ(t, nullptr);
    // Control: the good file reads.
    EXPECT_EQ(TiefeSterne::lesen(gut, t), "");
    EXPECT_NE(t, nullptr);
}

}  // namespace
}  // namespace umw
