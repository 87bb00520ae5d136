// The data of a picked object for the properties pane, by class.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CHimmelsObjekt.h"
#include "model/massekoerper.h"
#include "sim/Eigenschaften.h"

namespace umw {
namespace {

// Collapses runs of equal group names into one entry each and skips entries without a group,
// giving the groups in the order the pane shows them.
std::vector<std::string> gruppen(const std::vector<Eigenschaft>& p) {
    std::vector<std::string> g;
    for (const Eigenschaft& e : p)
        if (!e.gruppe.empty() && (g.empty() || g.back() != e.gruppe)) g.push_back(e.gruppe);
    return g;
}

// First property whose name matches exactly, or nullptr.
const Eigenschaft* finden(const std::vector<Eigenschaft>& p, const std::string& name) {
    for (const Eigenschaft& e : p)
        if (e.name == name) return &e;
    return nullptr;
}

// Heliocentric cartesian settings, so coordinates appear as plain X, Y, Z values.
ListenEinstellungen heliozentrischKarthesisch() {
    ListenEinstellungen e;
    e.geozentrisch = false;
    e.karthesisch = true;
    return e;
}

// One object per class, each showing the rows and groups its class brings.
TEST(Eigenschaften, NachKlasse) {
    const ListenEinstellungen e = heliozentrischKarthesisch();
    const ListenEinheiten u;
    const vektor erde(0, 0, 0);

    const AstroObject spurpunkt("Spur", 1, 2, 3);
    const auto spur = eigenschaften(spurpunkt, e, u, 2451545.0, erde);
    EXPECT_EQ(spur.size(), 9u);  // coordinates only
    EXPECT_EQ(gruppen(spur), (std::vector<std::string>{"XYZ-Koordinaten", "Geschwindigkeit"}));
    EXPECT_EQ(finden(spur, "X (m)")->wert, "1");
    EXPECT_EQ(finden(spur, "X (m)")->beschreibung, "X-Koordinate (m)");

    CStern stern("Vega", 1e17, 0, 0, 0.03);
    EXPECT_EQ(finden(eigenschaften(stern, e, u, 2451545.0, erde), "Helligkeit:")->wert, "0.03");
    // At zero proper motion there is no pmRA row; setting both values adds the rows and their own
    // group.
    EXPECT_EQ(finden(eigenschaften(stern, e, u, 2451545.0, erde), "pmRA (mas/Jahr)"), nullptr);
    stern.pmRektaszension = 200.94;
    stern.pmDeklination = 286.23;
    const auto bewegt = eigenschaften(stern, e, u, 2451545.0, erde);
    EXPECT_EQ(finden(bewegt, "pmRA (mas/Jahr)")->wert, "200.94");
    EXPECT_EQ(finden(bewegt, "pmDE (mas/Jahr)")->wert, "286.23");
    EXPECT_EQ(gruppen(bewegt), (std::vector<std::string>{"XYZ-Koordinaten", "Geschwindigkeit", "Eigenbewegung"}));

    const CHimmelsObjekt m31("M 31", 1e30, 0, 0, 4.36, 2.5e28, GALAXIE);
    const auto dso = eigenschaften(m31, e, u, 2451545.0, erde);
    EXPECT_EQ(finden(dso, "Typ:")->wert, "Galaxie");
    // Given 2.5e28, the object shows a diameter of 5E+28, twice that value.
    EXPECT_EQ(finden(dso, "Durchmesser (m):")->wert, "5E+28");

    massekoerper planet("Sonde", 1, 0, 0, 0, 1, 0, 1000, 2);
    // bewegungsArt 2 yields four groups with no Bahnparameter; the Ceres case with 0 has
    // Bahnparameter as its fourth group.
    planet.bewegungsArt = 2;
    EXPECT_EQ(gruppen(eigenschaften(planet, e, u, 2451545.0, erde)),
              (std::vector<std::string>{"XYZ-Koordinaten", "Geschwindigkeit", "Masse und Radius",
                                        "Position des Nordpol"}));

    massekoerper ceres("Ceres", 1, 0, 0, 0, 1, 0, 0, 1);
    ceres.bewegungsArt = 0;
    ceres.perihel = 73.6;
    const auto kp = eigenschaften(ceres, e, u, 2451545.0, erde);
    EXPECT_EQ(gruppen(kp)[3], "Bahnparameter");
    ASSERT_NE(finden(kp, "w (°)"), nullptr);
    EXPECT_EQ(finden(kp, "w (°)")->wert, "73.6");
    EXPECT_EQ(finden(kp, "w (°)")->beschreibung, "Argument des Perihels (°)");
    // Radius 1 m gives a diameter of 2 m, shown as 0.002 km.
    EXPECT_EQ(finden(kp, "Durchmesser (km)")->wert, "0.002");
}

TEST(Eigenschaften, PolarSexagesimalMitWinkeltexten) {
    ListenEinstellungen e = heliozentrischKarthesisch();
    e.karthesisch = false;
    // Polar angles in sexagesimal form instead of cartesian metres.
    e.sexagesimal = true;
    const AstroObject punkt("P", -1e11, 0, 0);
    const auto p = eigenschaften(punkt, e, ListenEinheiten{}, 2451545.0, vektor(0, 0, 0));
    ASSERT_NE(finden(p, "Länge"), nullptr);
    EXPECT_EQ(finden(p, "Länge")->gruppe, "XYZ-Koordinaten");
    // The point lies on the negative x axis, 180 degrees of longitude, which is 12h.
    EXPECT_NE(finden(p, "Länge")->wert.find("12h"), std::string::npos) << finden(p, "Länge")->wert;
    // The row keeps the cartesian description while its name and value become polar.
    EXPECT_EQ(finden(p, "Länge")->beschreibung, "X-Koordinate (m)");
    EXPECT_EQ(finden(p, "Koordinaten")->wert, "heliozentrisch, äquatorial, ");
}

}  // namespace
}  // namespace umw
