#include <gtest/gtest.h>

#include <cmath>

#include "Beispiele.h"
#include "astro/Eigenbewegung.h"
#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"

using namespace umw;

namespace {

constexpr double BOGENSEKUNDE_RAD = RAD_PRO_GRAD / 3600;

vektor kugel(double ra, double dek, double r) {
    vektor v;
    kugelZuRechtwinklig(ra, dek, r, v.x, v.y, v.z);
    return v;
}

// Independent: the star goes along the great circle at position angle theta; a straight path
// across the tangent plane reaches the angular distance atan(mu t).
vektor grosskreis(double ra, double dek, double pmRa, double pmDek, double jahre, double r) {
    const double mu = std::hypot(pmRa, pmDek) * BOGENSEKUNDE_RAD / 1000;
    const double theta = std::atan2(pmRa, pmDek);
    const double rho = std::atan(mu * jahre);
    const double d = dek * RAD_PRO_GRAD;
    const double sinD = std::sin(d) * std::cos(rho) + std::cos(d) * std::sin(rho) * std::cos(theta);
    const double dA = std::atan2(std::sin(theta) * std::sin(rho) * std::cos(d), std::cos(rho) - std::sin(d) * sinD);
    return kugel(ra + dA * GRAD_PRO_RAD, std::asin(sinD) * GRAD_PRO_RAD, r);
}

double abstandBogensekunden(const vektor& a, const vektor& b) {
    vektor k;
    kreuzprodukt(a, b, k);
    return std::atan2(betrag(k), skalarprodukt(a, b)) / BOGENSEKUNDE_RAD;
}

}  // namespace

// The book's example: proper motion over 28.87 years, before precession.
TEST(Eigenbewegung, ThetaPerseiWieVeroeffentlicht) {
    const double ra0 = gradMinutenSekunden(2, 44, 11.986, false) * 15;
    const double dek0 = gradMinutenSekunden(49, 13, 42.48, false);
    // +0.03425 s of time per year in right ascension, -0.0895" per year in declination.
    const double pmRa = 0.03425 * 15 * 1000 * std::cos(dek0 * RAD_PRO_GRAD);
    const vektor p = eigenbewegt(kugel(ra0, dek0, 1), pmRa, -89.5, 2462088.69);
    EXPECT_TRUE(test::wieVeroeffentlicht("21.b", "ra_pm", std::atan2(p.y, p.x) * GRAD_PRO_RAD, 1));
    EXPECT_TRUE(test::wieVeroeffentlicht("21.b", "dec_pm", std::asin(p.z) * GRAD_PRO_RAD, 1));
}

// Fast stars at 1900 and 2100 against the great-circle computation; the distance stays.
TEST(Eigenbewegung, SchnelleSterne1900Und2100) {
    struct Fall {
        const char* name;
        double ra, dek, pmRa, pmDek;  // degrees; mas/yr
        double r;                     // m
    };
    const Fall faelle[] = {
        {"alpha Cen A", 219.90085, -60.83562, -3679.25, 473.67, 4.1e16},
        {"Barnards Stern", 269.45402, 4.66828, -798.58, 10328.12, 5.6e16},
        {"Arktur", 213.91530, 19.18241, -1093.39, -1999.40, 3.4e17},
        {"Sirius", 101.28716, -16.71612, -546.01, -1223.07, 8.1e16},
        {"61 Cyg A", 316.72475, 38.74942, 4168.34, 3249.99, 1.1e17},
        {"am Pol vorbei", 10.0, 89.99, 5000.0, -3000.0, 1e18},
        {"ohne Bewegung", 123.0, -45.0, 0.0, 0.0, 1.0},
    };
    for (const Fall& f : faelle) {
        for (double jd : {2415020.0, 2488070.0}) {
            SCOPED_TRACE(std::string(f.name) + (jd < J2000 ? " 1900" : " 2100"));
            const double jahre = (jd - J2000) / 365.25;
            const vektor p0 = kugel(f.ra, f.dek, f.r);
            const vektor p = eigenbewegt(p0, f.pmRa, f.pmDek, jd);
            const vektor erwartet = grosskreis(f.ra, f.dek, f.pmRa, f.pmDek, jahre, f.r);
            EXPECT_LT(abstandBogensekunden(p, erwartet), 1e-4);
            EXPECT_NEAR(betrag(p), f.r, f.r * 1e-13);
            // And it did move by the full amount (positive control against a motionless result).
            EXPECT_NEAR(abstandBogensekunden(p, p0), std::atan(std::hypot(f.pmRa, f.pmDek) / 1000 * BOGENSEKUNDE_RAD * std::fabs(jahre)) / BOGENSEKUNDE_RAD, 1e-4);
        }
    }
    // alpha Cen: about 3.7"/yr, so 6' off by 1900.
    const vektor a0 = kugel(219.90085, -60.83562, 1);
    EXPECT_NEAR(abstandBogensekunden(eigenbewegt(a0, -3679.25, 473.67, 2415020.0), a0), 371.0, 1.0);
}

// At a pole east is taken at right ascension 0: motion in right ascension goes towards +y.
TEST(Eigenbewegung, AmPol) {
    const vektor v = eigenbewegungsGeschwindigkeit({0, 0, 2}, 1000, 0);
    EXPECT_NEAR(v.x, 0, 1e-20);
    EXPECT_NEAR(v.y, 2 * 1000 * RAD_PRO_MILLIBOGENSEKUNDE, 1e-20);
    EXPECT_NEAR(v.z, 0, 1e-20);
    const vektor n = eigenbewegungsGeschwindigkeit({0, 0, 2}, 0, 1000);
    EXPECT_LT(n.x, 0);  // north from the north pole: towards right ascension 180
    const vektor null = eigenbewegt({0, 0, 0}, 1000, 1000, 2488070.0);
    EXPECT_EQ(betrag(null), 0);
}
