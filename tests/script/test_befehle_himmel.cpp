// "Stern", "HimmelsObjekt", "Linie", "Text" and "Bogen".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "model/Konstanten.h"
#include "model/vektor.h"
#include "script/BefehleKoerperIntern.h"
#include "test_befehle_hilfen.h"

namespace umw {
namespace {

using test::Befehle;
using test::obereGrenze;
using test::untereGrenze;

// Length of the difference of two points.
double abstand(const double a[3], const double b[3]) {
    return betrag(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Star names are compared case-sensitively, so "wega" is a new star. Lines, by contrast, may share
// a name.
TEST(BefehlStern, DoppelteSterneAberNichtDoppelteLinien) {
    Befehle b;
    EXPECT_EQ(b.meldung("Stern, Wega, 1e17, 2e17, 3e17, 0.03;"), "");
    // A repeated name is refused even with other values.
    EXPECT_EQ(b.meldung("Stern, Wega, 1, 2, 3, 1;"), "Doppelte Sterndefinition");
    EXPECT_EQ(b.meldung("Stern, wega, 1, 2, 3, 1;"), "");
    // A brightness of 21 is refused, so only two stars remain.
    EXPECT_EQ(b.meldung("Stern, Deneb, 1, 2, 3, 21;"), obereGrenze("20"));
    ASSERT_EQ(b.doc.sterne.size(), 2u);
    EXPECT_EQ(b.doc.sterne[0]->helligkeit, 0.03);
    EXPECT_EQ(b.doc.sterne[0]->y, 2e17);
    EXPECT_EQ(b.doc.beschriftungen.size(), 2u);

    EXPECT_EQ(b.meldung("Linie, L, 0, 0, 0, 1, 1, 1;"), "");
    EXPECT_EQ(b.meldung("Linie, L, 1, 1, 1, 2, 2, 2;"), "");
    ASSERT_EQ(b.doc.linien.size(), 2u);
    EXPECT_EQ(b.doc.linien[1]->x, 1);
    EXPECT_EQ(b.doc.linien[1]->z2, 2);
    EXPECT_EQ(b.doc.beschriftungen.size(), 2u);  // lines carry no label
}

TEST(BefehlStern, PolarUndOhneRelativkoerper) {
    Befehle b;
    ASSERT_EQ(b.meldung("Planet, Erde, 1.5e11, 0, 0, 0, 0, 0, 6e24;"), "");
    b.kontext.relativKoerper = b.koerper("Erde");
    b.doc.karthesisch = false;
    // With polar input, declination 90 points along z. The tight tolerance shows that Earth's
    // 1.5e11 m offset as relative body is not added.
    ASSERT_EQ(b.meldung("Stern, Polaris, 0, 90, 1e18, 2;"), "");
    const CStern& s = *b.doc.sterne[0];
    EXPECT_NEAR(s.x, 0, 1e3);
    EXPECT_NEAR(s.z, 1e18, 1e3);
}

// The proper motion as two optional trailing values, the same in both coordinate modes; without
// them the star stands still as before.
TEST(BefehlStern, EigenbewegungWahlweise) {
    Befehle b;
    b.doc.karthesisch = false;
    ASSERT_EQ(b.meldung("Stern, Barnard, 269.45402, 4.66828, 5.6e16, 9.5, -798.58, 10328.12;"), "");
    ASSERT_EQ(b.meldung("Stern, Wega, 279.2347, 38.7837, 2.411e17, 0.03;"), "");
    const CStern& barnard = *b.doc.sterne[0];
    EXPECT_DOUBLE_EQ(barnard.pmRektaszension, -798.58);
    EXPECT_DOUBLE_EQ(barnard.pmDeklination, 10328.12);
    EXPECT_FALSE(b.doc.sterne[1]->hatEigenbewegung());
    // The document stands an hour before J2000.0 (zone 1): nearly the given place.
    EXPECT_NEAR(std::atan2(barnard.y, barnard.x) * GRAD_PRO_RAD + 360, 269.45402, 1e-7);
    // The distance is kept to within 64 m after proper motion over the hour.
    EXPECT_NEAR(betrag(barnard.x, barnard.y, barnard.z), 5.6e16, 64);
    // `x2000` is the unmoved position at J2000: cos(ra) · cos(dec) · distance.
    EXPECT_DOUBLE_EQ(barnard.x2000(), std::cos(269.45402 * RAD_PRO_GRAD) * std::cos(4.66828 * RAD_PRO_GRAD) * 5.6e16);

    // Cartesian: the values refer to the direction of the vector.
    b.doc.karthesisch = true;
    // "%.17g" prints the doubles with enough digits to read them back unchanged.
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, "Stern, Barnard2, %.17g, %.17g, %.17g, 9.5, -798.58, 10328.12;", barnard.x,
                  barnard.y, barnard.z);
    ASSERT_EQ(b.meldung(zeile), "");
    const CStern& zwei = *b.doc.sterne[2];
    // The motion vectors agree to a millionth of their length.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(zwei.bewegung[i], barnard.bewegung[i], 1e-6 * betrag(barnard.bewegung[0], barnard.bewegung[1], barnard.bewegung[2]));

    // The name counts as a parameter, so 5 is a star without proper motion and 7 is one with it.
    // Each component is limited to ±100000.
    const struct {
        const char* zeile;
        std::string meldung;
    } fehler[] = {
        {"Stern, A, 1, 2, 3, 4, 5;", "5 oder 7 Parameter werden erwartet"},
        {"Stern, A, 1, 2, 3, 4, 5, 6, 7;", "5 oder 7 Parameter werden erwartet"},
        {"Stern, A, 1, 2, 3;", "5 oder 7 Parameter werden erwartet"},
        {"Stern, B, 1, 2, 3, 4, 100001, 0;", obereGrenze("100000")},
        {"Stern, C, 1, 2, 3, 4, 0, -100001;", untereGrenze("-100000")},
    };
    for (const auto& f : fehler) EXPECT_EQ(b.meldung(f.zeile), f.meldung) << f.zeile;
    EXPECT_EQ(b.doc.sterne.size(), 3u);
    // A proper motion of zero in both components counts as none.
    EXPECT_EQ(b.meldung("Stern, A, 1, 2, 3, 4, 0, 0;"), "");
    EXPECT_FALSE(b.doc.sterne.back()->hatEigenbewegung());
}

// Barnard's star, the fastest, at 1900 and 2100 against the linear change of right ascension and
// declination (Meeus, ch. 21), which differs from the motion along the great circle by 0.2".
TEST(BefehlStern, EigenbewegungZumAngezeigtenDatum) {
    Befehle b;
    b.doc.karthesisch = false;
    ASSERT_EQ(b.meldung("Stern, Barnard, 269.45402, 4.66828, 5.6e16, 9.5, -798.58, 10328.12;"), "");
    const CStern& s = *b.doc.sterne[0];
    // The epochs are 1900, 2100 and back to J2000. For 2100 about 100 years give a declination of
    // 4.66828 + 1032812/3.6e6 ≈ 4.95517 degrees. The 0.3" tolerance covers the 0.2" gap to the
    // great-circle motion.
    for (double jd : {2415020.0, 2488070.0, 2451545.0}) {
        SCOPED_TRACE(jd);
        b.doc.startDatum = ausJD(jd, true);
        b.doc.laufzeit = 0;
        b.doc.datenBerechnen();
        const double jahre = (b.doc.weltDatum.jd - 2451545.0) / 365.25;
        const double de = 4.66828 + 10328.12 * jahre / 3.6e6;
        // The right ascension rate is divided by cos(dec) to turn it into degrees of right
        // ascension.
        const double ra = 269.45402 - 798.58 * jahre / 3.6e6 / std::cos(4.66828 * RAD_PRO_GRAD);
        EXPECT_NEAR(std::atan2(s.y, s.x) * GRAD_PRO_RAD + 360, ra, 0.3 / 3600);
        EXPECT_NEAR(std::asin(s.z / 5.6e16) * GRAD_PRO_RAD, de, 0.3 / 3600);
        EXPECT_NEAR(betrag(s.x, s.y, s.z), 5.6e16, 64);  // the distance stays
    }
    // A star defined while the document shows 2100 is drawn there at once.
    b.doc.startDatum = ausJD(2488070.0, true);
    // The run time is still 0 from the loop, so the shown date is 2100 itself.
    b.doc.datenBerechnen();
    ASSERT_EQ(b.meldung("Stern, Barnard3, 269.45402, 4.66828, 5.6e16, 9.5, -798.58, 10328.12;"), "");
    // A hundred years of declination motion, as in the loop.
    EXPECT_NEAR(std::asin(b.doc.sterne[1]->z / 5.6e16) * GRAD_PRO_RAD, 4.66828 + 10328.12 * 100 / 3.6e6, 0.3 / 3600);
}

TEST(BefehlHimmelsObjekt, TypenUndMeldungen) {
    const char* typen[] = {"KugelSternhaufen",    "OffenerSternhaufen", "Galaxie",
                           "PlanetarischerNebel", "DiffuserNebel",      "Allgemein"};
    Befehle b;
    for (int i = 0; i < 6; ++i) {
        // The keyword's position in the list equals the stored type, e.g. "Galaxie" is 2.
        const std::string s = "HimmelsObjekt, M" + std::to_string(i) + ", 1, 2, 3, 4, 1e16, " + typen[i] + ";";
        ASSERT_EQ(b.meldung(s), "") << s;
        EXPECT_EQ(b.doc.himmelsObjekte.back()->typ, i);
    }
    EXPECT_EQ(b.doc.himmelsObjekte[0]->radius, 1e16);
    EXPECT_EQ(b.doc.himmelsObjekte[0]->helligkeit, 4);
    EXPECT_EQ(b.doc.beschriftungen.size(), 6u);
    EXPECT_EQ(b.meldung("HimmelsObjekt, M0, 1, 2, 3, 4, 1e16, Galaxie;"), "Doppelte HimmelsObjektdefinition");
    // The type keyword is case-sensitive, and the message lists all six.
    EXPECT_EQ(b.meldung("HimmelsObjekt, M31, 1, 2, 3, 4, 1e16, galaxie;"),
              "Parameter darf folgende Werte haben: KugelSternhaufen, OffenerSternhaufen, Galaxie, "
              "PlanetarischerNebel, DiffuserNebel, Allgemein");
    // The brightness bound is 19.
    EXPECT_EQ(b.meldung("HimmelsObjekt, M31, 1, 2, 3, 20, 1e16, Galaxie;"), obereGrenze("19"));
    // The radius is a length: scaled, with scaled bounds.
    b.kontext.laengenFaktor = 1000;
    // 1e28 is refused against the bound 1E+27.
    EXPECT_EQ(b.meldung("HimmelsObjekt, M31, 1, 2, 3, 3.4, 1e28, Galaxie;"), obereGrenze("1E+27"));
    EXPECT_EQ(b.meldung("HimmelsObjekt, M31, 1, 2, 3, 3.4, 2, Galaxie;"), "");
    // Radius 2 and x 1 are both multiplied by the length factor 1000.
    EXPECT_EQ(b.doc.himmelsObjekte.back()->radius, 2000);
    EXPECT_EQ(b.doc.himmelsObjekte.back()->x, 1000);
    // Six objects plus the one accepted with scaling.
    EXPECT_EQ(b.doc.himmelsObjekte.size(), 7u);
}

TEST(BefehlText, BeschriftungAnEinemOrt) {
    Befehle b;
    // The name may contain spaces and is the label text.
    ASSERT_EQ(b.meldung("Text, Hier steht was, 1, 2, 3;"), "");
    ASSERT_EQ(b.doc.texte.size(), 1u);
    EXPECT_EQ(b.doc.texte[0]->name, "Hier steht was");
    EXPECT_EQ(b.doc.texte[0]->z, 3);
    EXPECT_EQ(b.doc.beschriftungen.size(), 1u);
    // A text needs exactly a name and three coordinates.
    EXPECT_EQ(b.meldung("Text, Hier, 1, 2;"), "4 Parameter werden erwartet");
}

TEST(BefehlBogen, KurzerWegUeberNullUhr) {
    const double r = 1e17;
    struct Fall {
        double ra1, dek1, ra2, dek2;
        std::size_t segmente;
    };
    // Right ascension is in hours, so 23h to 1h is 30 degrees, split into 3 segments of at most 10
    // degrees. Equal points give 0 segments, 10 degrees of declination give 1, 60 degrees give 6
    // and 180 degrees give 18.
    const Fall faelle[] = {
        {23, 10, 1, 10, 3},  // 30 degrees of right ascension, not 330
        {1, 10, 23, 10, 3}, {5, 0, 5, 0, 0}, {0, -5, 0, 5, 1}, {2, 0, 6, 0, 6}, {12, 0, 0, 0, 18},
    };
    for (const Fall& f : faelle) {
        const auto s = koerperbefehle::bogenTeilen("B", f.ra1, f.dek1, f.ra2, f.dek2, r);
        ASSERT_EQ(s.size(), f.segmente) << f.ra1 << " " << f.ra2;
        for (std::size_t k = 0; k < s.size(); ++k) {
            const double start[3] = {s[k].x, s[k].y, s[k].z};
            const double ende[3] = {s[k].x2, s[k].y2, s[k].z2};
            // The start, the two inner points and the end of each segment lie on the sphere of
            // radius r.
            for (const double* p : {start, s[k].innenPunkt1, s[k].innenPunkt2, ende})
                EXPECT_NEAR(betrag(p[0], p[1], p[2]), r, r * 1e-12);
            // Contiguous, and no segment wider than about 10 degrees.
            EXPECT_LT(abstand(start, ende), 2 * r * std::sin(5.01 * RAD_PRO_GRAD));
            if (k + 1 < s.size()) {
                const double naechster[3] = {s[k + 1].x, s[k + 1].y, s[k + 1].z};
                EXPECT_LT(abstand(ende, naechster), 1e-6 * r);
            }
            EXPECT_EQ(s[k].name, "B");
        }
    }
}

TEST(BefehlBogen, PunkteAufJ2000Praezediert) {
    // A point on the B1875 equator at 0h has moved along the ecliptic by the general precession
    // of 125 years, about 1.746 degrees.
    const auto s = koerperbefehle::bogenTeilen("B", 0, 0, 0.4, 0, 1);
    ASSERT_EQ(s.size(), 1u);
    const vektor alt(1, 0, 0), neu(s[0].x, s[0].y, s[0].z);
    EXPECT_NEAR(winkel(alt, neu), 1.746, 0.005);
    EXPECT_GT(s[0].y, 0);  // right ascension grows
    EXPECT_GT(s[0].z, 0);  // and so does the declination at 0h
}

TEST(BefehlBogen, BefehlLegtSegmenteAn) {
    Befehle b;
    // 23h to 1h gives three segments, as in the split test.
    ASSERT_EQ(b.meldung("Bogen, Ori, 23, -5, 1, -5, 1e17;"), "");
    EXPECT_EQ(b.doc.boegen.size(), 3u);
    EXPECT_EQ(b.meldung("Bogen, Ori, 25, -5, 1, -5, 1e17;"), obereGrenze("24"));
    // The radius must be at least 1E-40.
    EXPECT_EQ(b.meldung("Bogen, Ori, 23, -5, 1, -5, 0;"), test::untereGrenze("1E-40"));
    // With lengths in astronomical units, radius 2 becomes 2 AE, which is checked to within 1 m.
    b.kontext.laengenFaktor = AE;
    ASSERT_EQ(b.meldung("Bogen, Ori, 3, 0, 3, 5, 2;"), "");
    ASSERT_EQ(b.doc.boegen.size(), 4u);
    const Bogen& g = *b.doc.boegen.back();
    EXPECT_NEAR(betrag(g.x, g.y, g.z), 2 * AE, 1);
    // Arcs add no labels.
    EXPECT_TRUE(b.doc.beschriftungen.empty());
}

}  // namespace
}  // namespace umw
