// The textured sphere's mesh and its orientation, without OpenGL.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/TexturBild.h"
#include "render/TexturKugel.h"
#include "script/SonnenSystemTabelle.h"

namespace umw {
namespace {

// Factor from degrees to radians; the helpers below take angles in degrees, as the table entries
// and `drehwinkel` do.
constexpr double GRAD = std::numbers::pi / 180;

// A plain double vector, so the expected geometry is computed apart from the renderer's own types.
struct P3 {
    double x, y, z;
};
// Multiplies the row-major 3×3 matrix by v, element m[3*r+c] being row r, column c; mal(m,
// {1,0,0}) thus returns the first column m[0], m[3], m[6].
P3 mal(const Drehmatrix& m, P3 v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}
// Unit vector toward right ascension ra and declination dec in degrees; dec = 90 gives (0, 0, 1)
// up to rounding, whatever ra is.
P3 pol(double ra, double dec) {
    return {std::cos(ra * GRAD) * std::cos(dec * GRAD), std::sin(ra * GRAD) * std::cos(dec * GRAD),
            std::sin(dec * GRAD)};
}
double punkt(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Cross product, used to tell the winding of a triangle and the sign of an angle about an axis.
P3 kreuz(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The cases fit breiten = feinheit * 36 / 100 rounded down, with twice as many longitudes; 2, 0
// and negative values give no cells and so an empty mesh.
TEST(TexturKugel, ZellenUndDreieckeJeFeinheit) {
    struct Fall {
        int feinheit, breiten, laengen;
    };
    for (const Fall& f : {Fall{100, 36, 72}, Fall{50, 18, 36}, Fall{150, 54, 108}, Fall{3, 1, 2}, Fall{2, 0, 0},
                          Fall{0, 0, 0}, Fall{-10, 0, 0}}) {
        SCOPED_TRACE(f.feinheit);
        const KugelZellen z = kugelZellen(f.feinheit);
        EXPECT_EQ(z.breiten, f.breiten);
        EXPECT_EQ(z.laengen, f.laengen);
        const KugelNetz netz = kugelNetz(z);
        // Two triangles per cell, less the one per cell at each pole that collapses to a line.
        const int dreiecke = f.breiten == 0 ? 0 : 2 * f.breiten * f.laengen - 2 * f.laengen;
        EXPECT_EQ(netz.ecken(), 3 * dreiecke);
    }
}

TEST(TexturKugel, DreieckeAussenGegenUhrzeigerMitNormaleNachAussen) {
    const KugelNetz netz = kugelNetz(kugelZellen(50));
    ASSERT_GT(netz.ecken(), 0);
    // Positions and normals both hold 9 floats per triangle, 3 per corner; n keeps the third
    // corner's normal.
    for (int t = 0; t < netz.ecken() / 3; ++t) {
        P3 e[3], n{};
        for (int k = 0; k < 3; ++k) {
            const float* o = &netz.orte[9 * t + 3 * k];
            e[k] = {o[0], o[1], o[2]};
            // Every corner lies on the unit sphere.
            ASSERT_NEAR(punkt(e[k], e[k]), 1.0, 1e-6);
            const float* q = &netz.normalen[9 * t + 3 * k];
            n = {q[0], q[1], q[2]};
        }
        const P3 mitte{(e[0].x + e[1].x + e[2].x) / 3, (e[0].y + e[1].y + e[2].y) / 3, (e[0].z + e[1].z + e[2].z) / 3};
        // The centroid of a small triangle is nearly unit length, so an outward unit normal gives
        // a dot product close to 1.
        EXPECT_GT(punkt(n, mitte), 0.9) << "Dreieck " << t;
        const P3 ab{e[1].x - e[0].x, e[1].y - e[0].y, e[1].z - e[0].z};
        const P3 bc{e[2].x - e[1].x, e[2].y - e[1].y, e[2].z - e[1].z};
        // (b-a)×(c-b) points along the centroid only when the corners run counterclockwise seen
        // from outside.
        EXPECT_GT(punkt(kreuz(ab, bc), mitte), 0) << "Dreieck " << t;
    }
}

TEST(TexturKugel, KartenkoordinatenNullmeridianInDerMitteNordenOben) {
    const KugelNetz netz = kugelNetz(kugelZellen(100));
    for (int v = 0; v < netz.ecken(); ++v) {
        const float* o = &netz.orte[3 * v];
        const float* k = &netz.karte[2 * v];
        // Longitude and latitude from the unit position; the clamp keeps asin defined when float
        // rounding pushes |z| just past 1.
        const double lambda = std::atan2(o[1], o[0]), theta = std::asin(std::clamp(o[2], -1.0f, 1.0f));
        // The texture row runs 0 at the north pole, 0.5 at the equator and 1 at the south pole, so
        // north is at the top.
        EXPECT_NEAR(k[1], 0.5 - theta / std::numbers::pi, 1e-5);
        // Longitude has no meaning at the poles, so the s check is skipped there.
        if (std::abs(o[2]) < 0.999) {
            // s - 0.5 is the longitude in turns, up to whole turns (the texture repeats)
            double d = k[0] + 0.5 - lambda / (2 * std::numbers::pi);
            // Removes whole turns: d = 1.0000003 becomes 0.0000003.
            d -= std::round(d);
            EXPECT_NEAR(d, 0.0, 1e-5);
        }
    }
}

TEST(TexturKugel, PolEntlangZWirdNichtGekippt) {
    for (double dec : {90.0, -90.0}) {
        for (double ra : {0.0, 123.0}) {
            SCOPED_TRACE(testing::Message() << ra << " " << dec);
            // At jd 2451545 no time has passed, so the rotation angle is just the 10 given,
            // whatever the rate 5.
            const Drehmatrix m = koerperAusrichtung(ra, dec, 10, 5, 2451545.0);
            const P3 z = mal(m, {0, 0, 1});
            // The body's z axis stays on the reference z axis, with no tilt.
            EXPECT_NEAR(z.z, 1.0, 1e-12);
            // Only the turn about z: the prime meridian stays in the xy plane at w.
            const P3 x = mal(m, {1, 0, 0});
            const double w = drehwinkel(ra, 10, 5, 2451545.0);
            EXPECT_NEAR(x.x, std::cos(w * GRAD), 1e-12);
            EXPECT_NEAR(x.y, std::sin(w * GRAD), 1e-12);
        }
    }
}

// The prime meridian lies W east of the node of the body's equator, measured about the pole
// kept in the table, for prograde and retrograde bodies alike.
TEST(TexturKugel, NullmeridianLiegtWOestlichVomKnoten) {
    // Each name must be in the table, else the assert stops the test.
    for (const char* name : {"Mars", "Venus", "Uranus", "Pluto", "Jupiter", "Mond", "Sonne"}) {
        const SonnenSystemEintrag* e = sonnenSystemEintrag(name);
        ASSERT_NE(e, nullptr);
        for (double jd : {2451545.0, 2460000.25}) {
            SCOPED_TRACE(testing::Message() << name << " JD " << jd);
            const Drehmatrix m =
                koerperAusrichtung(e->polRektaszension, e->polDeklination, e->nullMeridian, e->rotation, jd);
            const P3 p = pol(e->polRektaszension, e->polDeklination);
            const P3 z = mal(m, {0, 0, 1});
            // The body's z axis must map onto the tabulated pole direction.
            EXPECT_NEAR(punkt(z, p), 1.0, 1e-12);
            // Ascending node of the body's equator on the reference xy plane: z × p divided by cos
            // dec.
            const P3 knoten{-std::sin(e->polRektaszension * GRAD), std::cos(e->polRektaszension * GRAD), 0};
            const P3 meridian = mal(m, {1, 0, 0});
            // Signed angle from node to meridian, measured about p: atan2 of (knoten × meridian)·p
            // and knoten·meridian, in degrees.
            double winkel = std::atan2(punkt(kreuz(knoten, meridian), p), punkt(knoten, meridian)) / GRAD;
            // Expected W = W0 + rate * days since 2451545.0, reduced below one turn.
            double w = std::fmod(e->nullMeridian + e->rotation * (jd - 2451545.0), 360.0);
            // winkel lies in (-180, 180] and w in (-360, 360), so adding 720 keeps the fmod
            // argument positive. The difference then folds into (-180, 180]; winkel -0.1 against w
            // 359.9 gives 360 → 0.
            double d = std::fmod(winkel - w + 720.0, 360.0);
            if (d > 180) d -= 360;
            EXPECT_NEAR(d, 0.0, 1e-6);
        }
    }
}

// `texturTonen` scales the eye colour by each pixel's grey level out of 255.
TEST(TexturBild, TonungNachGrauwertUndAugenfarbe) {
    QImage bild(3, 1, QImage::Format_RGB32);
    bild.setPixel(0, 0, qRgb(255, 255, 255));
    bild.setPixel(1, 0, qRgb(10, 20, 31));  // grey level 20 (integer)
    bild.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage links = texturTonen(bild, {255, 0, 0});
    const QImage rechts = texturTonen(bild, {100, 200, 50});
    EXPECT_EQ(links.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(links.pixel(1, 0), qRgb(20, 0, 0));
    EXPECT_EQ(rechts.pixel(0, 0), qRgb(100, 200, 50));
    // Integer arithmetic truncates: 2000/255 → 7, 4000/255 → 15, 1000/255 → 3.
    EXPECT_EQ(rechts.pixel(1, 0), qRgb(100 * 20 / 255, 200 * 20 / 255, 50 * 20 / 255));
    // Black stays black for every colour.
    EXPECT_EQ(rechts.pixel(2, 0), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace umw
