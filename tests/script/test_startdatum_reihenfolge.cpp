// "StartDatum" before or after the bodies it moves: the same places and velocities either way.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {
namespace {

const massekoerper& koerper(const CumlaufrechenwerkDoc& doc, const std::string& name) {
    const massekoerper* k = doc.koerperNamens(name);
    if (k == nullptr) throw std::runtime_error(name + " fehlt");
    return *k;
}

TEST(StartDatumReihenfolge, BahnKoerperBehaltenIhreGeschwindigkeit) {
    const std::string datum = "StartDatum,1,1,2000,13,0,0;\n";
    const std::string koerperZeilen = "SonnenSystem,Erde;\nKleinPlanet,Ceres,2.77,0.08,10.6,73,80,2451545,1e20;\n";
    const std::string sonde = "Relativ,Erde;\nPlanet,Sonde,7e6,0,0,0,7546,0,1000;\n";
    CumlaufrechenwerkDoc vorher, nachher;
    ASSERT_TRUE(skriptUebersetzen(vorher, datum + koerperZeilen + sonde));
    ASSERT_TRUE(skriptUebersetzen(nachher, koerperZeilen + datum + sonde));
    for (const char* name : {"Erde", "Ceres", "Sonde"}) {
        SCOPED_TRACE(name);
        const massekoerper& a = koerper(vorher, name);
        const massekoerper& b = koerper(nachher, name);
        EXPECT_NEAR(b.x, a.x, 1e-3);
        EXPECT_NEAR(b.y, a.y, 1e-3);
        EXPECT_NEAR(b.z, a.z, 1e-3);
        EXPECT_NEAR(b.vx, a.vx, 1e-6);
        EXPECT_NEAR(b.vy, a.vy, 1e-6);
        EXPECT_NEAR(b.vz, a.vz, 1e-6);
    }
    // The probe moves with the Earth (about 30 km/s), not only with its own 7.5 km/s.
    const massekoerper& s = koerper(nachher, "Sonde");
    EXPECT_GT(std::hypot(s.vx, s.vy, s.vz), 20000);
}

}  // namespace
}  // namespace umw
