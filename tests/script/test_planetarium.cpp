// The bundled start-up sky (data/Planetarium.umw) translated as the program does it at start-up:
// complete, without error lines, and with the values of its sources.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "astro/Kalender.h"
#include "astro/Rahmen.h"
#include "files/Skripttext.h"
#include "script/UebersetzerHilfen.h"

namespace umw {
namespace {

const std::string DATEN = std::string(UMW_QUELLEN) + "/data/";

std::string planetariumText() {
    std::string text;
    const std::string fehler = skripttextLesen(DATEN + "Planetarium.umw", text);
    EXPECT_EQ(fehler, "");
    return text;
}

// Right ascension (degrees) and declination of a position in the simulation frame.
void himmelsort(const AstroObject& o, double& ra, double& de) {
    ra = std::atan2(o.y, o.x) * 180 / M_PI;
    if (ra < 0) ra += 360;
    de = std::atan2(o.z, std::hypot(o.x, o.y)) * 180 / M_PI;
}

template <class Liste>
const auto* finden(const Liste& liste, const std::string& name) {
    for (const auto& o : liste)
        if (o->name == name) return o.get();
    return static_cast<decltype(liste.front().get())>(nullptr);
}

class Planetarium : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        skript_ = new test::Skript;
        uebersetzt_ = skript_->uebersetzen(planetariumText());
    }
    static void TearDownTestSuite() {
        delete skript_;
        skript_ = nullptr;
    }
    static test::Skript* skript_;
    static bool uebersetzt_;
};
test::Skript* Planetarium::skript_ = nullptr;
bool Planetarium::uebersetzt_ = false;

TEST_F(Planetarium, UebersetztOhneFehlerUndStartetInEchtzeit) {
    ASSERT_TRUE(uebersetzt_);
    EXPECT_TRUE(skript_->meldungen().empty()) << skript_->meldungen().front();
    EXPECT_EQ(skript_->autoStart, 1);
    // all fifteen bodies, the Earth with the Berlin observer of view 1
    EXPECT_EQ(skript_->doc.koerper.size(), 15u);
    const massekoerper* erde = nullptr;
    for (const auto& k : skript_->doc.koerper)
        if (k->name == "Erde") erde = k.get();
    ASSERT_NE(erde, nullptr);
    EXPECT_TRUE(erde->hatBeobachter);
    EXPECT_EQ(erde->beobachterName[1], "Berlin");
    EXPECT_DOUBLE_EQ(erde->beobachterLaenge[1], 13.4);
    EXPECT_DOUBLE_EQ(erde->beobachterBreite[1], 52.53);
    EXPECT_DOUBLE_EQ(erde->beobachterAzimut[1], 0);  // south
    EXPECT_DOUBLE_EQ(erde->beobachterHoehe[1], 20);
    // view 1 stands on the Earth in horizon mode with a 90 degree field
    const CumlaufrechenwerkView& eins = *skript_->ue.ansichten().ansicht(1);
    EXPECT_EQ(eins.kameraObjekt, "Erde");
    EXPECT_TRUE(eins.einstellungen.horizontModusErlaubt);
    EXPECT_NEAR(eins.kamera.oeffnungH * 180 / M_PI, 90, 1e-9);
}

TEST_F(Planetarium, EnthaeltJedeArtInErwarteterAnzahl) {
    const CumlaufrechenwerkDoc& doc = skript_->doc;
    EXPECT_EQ(doc.sterne.size(), 8874u);
    EXPECT_EQ(doc.linien.size(), 743u);
    EXPECT_EQ(doc.texte.size(), 89u);
    EXPECT_EQ(doc.himmelsObjekte.size(), 478u);
    // 782 boundary arcs, each cut into segments of at most 10 degrees
    EXPECT_GT(doc.boegen.size(), 782u);
    const std::string text = planetariumText();
    const std::regex bogen("\nBogen, ");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), bogen), std::sregex_iterator()), 782);
}

TEST_F(Planetarium, SternePassenZurQuelle) {
    struct Fall {
        const char* name;
        double ra, de, mag;
    };
    // J2000 positions and V magnitudes of the star catalogue
    const Fall faelle[] = {{"Vega", 279.2347, 38.7837, 0.03},
                           {"Polarstern", 37.9545, 89.2641, 1.97},
                           {"Sirius", 101.2872, -16.7161, -1.44}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CStern* s = finden(skript_->doc.sterne, f.name);
        ASSERT_NE(s, nullptr);
        double ra = 0, de = 0;
        himmelsort(AstroObject("", s->x2000(), s->y2000(), s->z2000()), ra, de);
        EXPECT_NEAR(ra, f.ra, 1e-6);
        EXPECT_NEAR(de, f.de, 1e-6);
        EXPECT_DOUBLE_EQ(s->helligkeit, f.mag);
    }
    // Vega's parallax (130 mas) gives about 7.7 parsecs
    const CStern* vega = finden(skript_->doc.sterne, "Vega");
    EXPECT_NEAR(std::sqrt(vega->x * vega->x + vega->y * vega->y + vega->z * vega->z) / 3.0856776e16, 7.8, 0.3);
}

// The fast stars move by their proper motion: at 1900 and 2100 against the Hipparcos values
// (van Leeuwen 2007) applied to right ascension and declination linearly, as Meeus ch. 21 does.
// The source's motions differ from those by a few mas/yr and the linear form from the motion along
// the great circle by 0.6" for alpha Centauri, so 1.5" is allowed of shifts of up to 6'.
TEST_F(Planetarium, SchnelleSterneMitEigenbewegung) {
    struct Fall {
        const char* name;
        double pmRa, pmDe;  // mas/yr
    };
    const Fall faelle[] = {{"Rigil Kentaurus", -3679.25, 473.67},
                           {"Arktur", -1093.39, -1999.40},
                           {"Sirius", -546.01, -1223.07},
                           {"Prokyon", -714.59, -1036.80},
                           {"Vega", 200.94, 286.23}};
    CumlaufrechenwerkDoc& doc = skript_->doc;
    const Kalenderdatum vorher = doc.startDatum;
    const double laufzeit = doc.laufzeit;
    for (double jd : {2415020.0, 2488070.0}) {
        doc.startDatum = ausJD(jd, true);
        doc.laufzeit = 0;
        doc.datenBerechnen();
        const double jahre = (doc.weltDatum.jd - 2451545.0) / 365.25;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (jd < 2451545.0 ? " 1900" : " 2100"));
            const CStern* s = finden(doc.sterne, f.name);
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(s->hatEigenbewegung());
            double ra0 = 0, de0 = 0, ra = 0, de = 0;
            himmelsort(AstroObject("", s->x2000(), s->y2000(), s->z2000()), ra0, de0);
            himmelsort(*s, ra, de);
            const double dRa = (ra - ra0) * std::cos(de0 * M_PI / 180) * 3600;
            EXPECT_NEAR(dRa, f.pmRa * jahre / 1000, 1.5);
            EXPECT_NEAR((de - de0) * 3600, f.pmDe * jahre / 1000, 1.5);
        }
    }
    doc.startDatum = vorher;
    doc.laufzeit = laufzeit;
    doc.datenBerechnen();
}

TEST_F(Planetarium, AndromedaGalaxie) {
    const CHimmelsObjekt* m31 = finden(skript_->doc.himmelsObjekte, "M 31 Andromeda-Galaxie");
    ASSERT_NE(m31, nullptr);
    double ra = 0, de = 0;
    himmelsort(*m31, ra, de);
    EXPECT_NEAR(ra, 10.684792, 1e-4);
    EXPECT_NEAR(de, 41.269056, 1e-4);
    EXPECT_DOUBLE_EQ(m31->helligkeit, 4.36);
    EXPECT_EQ(m31->typ, GALAXIE);
    // 177.83 arcminutes across: the radius subtends half of it
    const double r = std::sqrt(m31->x * m31->x + m31->y * m31->y + m31->z * m31->z);
    EXPECT_NEAR(std::asin(2 * m31->radius / r) * 10800 / M_PI, 177.8, 0.1);
    // M 102 is not in the deep-sky source and was added by hand
    bool m102 = false;
    for (const auto& o : skript_->doc.himmelsObjekte) m102 = m102 || o->name.rfind("M 102", 0) == 0;
    EXPECT_TRUE(m102);
}

TEST_F(Planetarium, SternbildnamenDeutsch) {
    for (const char* name : {"Großer Bär", "Schlangenträger", "Bärenhüter", "Orion"})
        EXPECT_NE(finden(skript_->doc.texte, name), nullptr) << name;
}

// Every boundary end point lies on the B1875 grid of the boundary definition (whole seconds of
// right ascension, whole minutes of declination), which only holds when they were precessed back
// with the same routine that "Bogen" uses forwards.
TEST(PlanetariumGrenzen, EndpunkteAufDemRasterVonB1875) {
    std::istringstream zeilen(planetariumText());
    std::string zeile;
    const std::regex bogen(R"(^Bogen, (\w+/\w+), ([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+), 1e\+30;$)");
    int anzahl = 0;
    while (std::getline(zeilen, zeile)) {
        std::smatch m;
        if (zeile.rfind("Bogen", 0) != 0) continue;
        ASSERT_TRUE(std::regex_match(zeile, m, bogen)) << zeile;
        for (int i : {2, 4}) {
            const double sekunden = std::stod(m[i]) * 3600, minuten = std::stod(m[i + 1]) * 60;
            EXPECT_NEAR(sekunden, std::round(sekunden), 1e-3) << zeile;
            EXPECT_NEAR(minuten, std::round(minuten), 1e-4) << zeile;
        }
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 782);
}

// The first record of the J2000 boundary source (Aquila/Aquarius, from +2.436 to +0.436 degrees
// at 20.639 h) becomes the B1875 arc 20h32m from +2 to 0 degrees.
TEST(PlanetariumGrenzen, EinBogenGegenDieQuelle) {
    const std::string text = planetariumText();
    EXPECT_NE(text.find("\nBogen, Aql/Aqr, 20.53333333, 2, 20.53333333, 0, 1e+30;\n"), std::string::npos);
    const double jd1875 = 2405889.25855, jd2000 = 2451545.0;
    const Aequatorial a = praezession(20.6386585, 2.4360874, jd2000, jd1875);
    const Aequatorial b = praezession(20.6399231, 0.4361772, jd2000, jd1875);
    EXPECT_NEAR(a.rektaszension * 3600, 20 * 3600 + 32 * 60, 0.2);
    EXPECT_NEAR(a.deklination, 2, 0.1 / 3600);
    EXPECT_NEAR(b.rektaszension * 3600, 20 * 3600 + 32 * 60, 0.2);
    EXPECT_NEAR(b.deklination, 0, 0.1 / 3600);
}

}  // namespace
}  // namespace umw
