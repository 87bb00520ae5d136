#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "RenderHilfen.h"
#include "astro/Parabelnaehe.h"
#include "model/Konstanten.h"
#include "render/BahnZeichnen.h"
#include "render/Bahnkurven.h"
#include "sim/Bahnen.h"

namespace umw::test {
namespace {

KoerperStand komet(double q, double e) {
    KoerperStand k;
    k.name = "Komet";
    k.hatBahnelemente = true;
    k.bahnSichtbar = true;
    k.bewegungsArt = BEWEGUNG_ELEMENTE;
    k.art = e < 0.98 ? ART_ELLIPSE : ART_PARABEL;
    k.exzentrizitaet = e;
    k.perihelAbstand = q;
    k.grosseHalbachse = e < 1 ? q / (1 - e) : 0;
    k.inklination = 30;
    k.perihel = 40;
    k.knoten = 50;
    k.perihelZeit = J2000;
    return k;
}

vektor bezier(const vektor& p0, const Bahnkurve::Segment& s, double t) {
    const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * s.c1.x + c * s.c2.x + d * s.ende.x, a * p0.y + b * s.c1.y + c * s.c2.y + d * s.ende.y,
            a * p0.z + b * s.c1.z + c * s.c2.z + d * s.ende.z};
}

// Largest distance (AU) of the drawn curve from the true orbit, within r < 3 AU of the Sun.
double groessteAbweichung(const KoerperStand& k, const Bahnkurve& b, double spanneTage) {
    const Bahnelemente el = bahnelementeVon(k);
    std::vector<vektor> wahr;
    for (double t = -spanneTage; t <= spanneTage; t += 0.02) {
        const BahnErgebnis e = fastParabolischerOrt(el, J2000 + t);
        wahr.push_back({e.x * AE, e.y * AE, e.z * AE});
    }
    double groesste = 0;
    vektor p0 = b.start;
    for (const auto& s : b.segmente) {
        for (double t = 0; t <= 1; t += 0.05) {
            const vektor p = bezier(p0, s, t);
            if (betrag(p) > 3 * AE) continue;
            double naechste = 1e300;
            for (const vektor& w : wahr) naechste = std::min(naechste, betrag(p.x - w.x, p.y - w.y, p.z - w.z));
            groesste = std::max(groesste, naechste);
        }
        p0 = s.ende;
    }
    return groesste / AE;
}

TEST(Bahnkurven, FastParabolischeBahnFolgtDemPerihel) {
    for (double q : {0.3, 1.0}) {
        SCOPED_TRACE(q);
        const KoerperStand k = komet(q, 1.0);
        const Bahnkurve b = parabelKurve(k);
        ASSERT_FALSE(b.segmente.empty());
        EXPECT_LT(groessteAbweichung(k, b, 800), 0.002);
        // The span stays T +- 8000 days and the yearly boundaries keep their dates.
        EXPECT_NEAR(b.segmente.back().jdEnde, J2000 - 8000 + 44 * 365.25, 1e-6);
        int jahre = 0;
        for (const auto& s : b.segmente) jahre += s.markiert;
        EXPECT_EQ(jahre, 44);
        // Far from the Sun the yearly steps are not cut.
        EXPECT_TRUE(b.segmente.front().markiert);
        EXPECT_NEAR(b.segmente.front().jdEnde, J2000 - 8000 + 365.25, 1e-6);
        EXPECT_LT(b.segmente.size(), 400u);
    }
}

TEST(Bahnkurven, EllipseSchliesstSich) {
    KoerperStand k = komet(1.0, 0.5);  // a = 2 AU, period 2.83 years
    const Bahnkurve b = ellipsenKurve(k);
    ASSERT_FALSE(b.segmente.empty());
    EXPECT_EQ(b.segmente.size(), 70u);  // n = 60 e + 40 steps of the mean perimeter speed
    const vektor& e = b.segmente.back().ende;
    EXPECT_LT(betrag(e.x - b.start.x, e.y - b.start.y, e.z - b.start.z), 1e-3 * AE);
    EXPECT_NEAR(betrag(b.start), 1.0 * AE, 1e-6 * AE);
    const double periode = std::sqrt(std::pow(2 * AE, 3) * 4 * PI * PI / 1.32712e20) / 86400;
    EXPECT_NEAR(b.segmente.back().jdEnde, J2000 + periode + 1e-6, 1e-9);
}

TEST(Bahnkurven, UnmoeglicheElementeGebenKeineKurve) {
    KoerperStand k = komet(1.0, 0.5);
    k.grosseHalbachse = 0;
    EXPECT_TRUE(ellipsenKurve(k).segmente.empty());
    KoerperStand p = komet(0, 1.0);
    EXPECT_TRUE(parabelKurve(p).segmente.empty());
    KoerperStand nan = komet(1, 0.5);
    nan.inklination = std::nan("");
    EXPECT_TRUE(ellipsenKurve(nan).segmente.empty());
}

TEST(Bahnkurven, ElementkurvenWerdenWiederverwendet) {
    const KoerperStand k = komet(1.0, 0.5);
    const auto a = elementKurve(k);
    EXPECT_EQ(a, elementKurve(k));
    KoerperStand anders = k;
    anders.exzentrizitaet = 0.51;
    EXPECT_NE(a, elementKurve(anders));
}

// Theory orbits are kept for the frame's instant: the same curve as computed afresh, shared by
// the views and the eyes that draw that instant, and a new one for another instant.
TEST(Bahnkurven, TheoriekurvenJeZeitpunktWiederverwendet) {
    KoerperStand mars;
    mars.art = ART_MARS;
    mars.bewegungsArt = BEWEGUNG_THEORIE;
    mars.grosseHalbachse = 1.5237;
    const double jd = J2000 + 1234.5;
    const auto a = theorieKurveBei(mars, jd);
    const Bahnkurve frisch = theorieKurve(mars, jd);
    ASSERT_EQ(a->segmente.size(), frisch.segmente.size());
    ASSERT_FALSE(frisch.segmente.empty());
    for (std::size_t i = 0; i < frisch.segmente.size(); ++i) {
        EXPECT_EQ(a->segmente[i].ende.x, frisch.segmente[i].ende.x);
        EXPECT_EQ(a->segmente[i].c1.y, frisch.segmente[i].c1.y);
        EXPECT_EQ(a->segmente[i].jdEnde, frisch.segmente[i].jdEnde);
    }
    EXPECT_EQ(a, theorieKurveBei(mars, jd));
    EXPECT_NE(a, theorieKurveBei(mars, jd + 1));
    KoerperStand venus = mars;
    venus.art = ART_VENUS;
    venus.grosseHalbachse = 0.7233;
    EXPECT_NE(a, theorieKurveBei(venus, jd));
}

TEST(Bahnkurven, PunktAufEkliptikBehaeltAbstandUndLaenge) {
    const vektor p{0.3 * AE, 0.8 * AE, 0.5 * AE};
    const vektor e = aufEkliptik(p);
    EXPECT_NEAR(betrag(e), betrag(p), 1);
    const double eps = 23.4392911 * RAD_PRO_GRAD;
    // Ecliptic latitude 0: the point lies in the plane with normal (0, -sin eps, cos eps).
    EXPECT_NEAR(-std::sin(eps) * e.y + std::cos(eps) * e.z, 0, 1);
}

TEST(Bahnzeichnen, BahnNurWennSichtbarOderGepickt) {
    struct Fall {
        const char* name;
        bool bahnSichtbar, markiert, gepickt, sichtbar, zeichnet;
    } faelle[] = {{"eingeschaltet", true, false, false, true, true},
                  {"markiert und gepickt", false, true, true, true, true},
                  {"markiert, nicht gepickt", false, true, false, true, false},
                  {"aus", false, false, false, true, false},
                  {"unsichtbarer Körper", true, false, false, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TestSzene t;
        // Looking down on the ecliptic region from 5 AU.
        t.s.kamera.position = {0, 0, 5 * AE};
        t.s.kamera.sicht = {0, 0, -1};
        t.s.kamera.unten = {0, 1, 0};
        t.s.kamera.rechts = {-1, 0, 0};
        KoerperStand k = komet(1.0, 0.5);
        k.bahnSichtbar = f.bahnSichtbar;
        k.markiert = f.markiert;
        k.sichtbar = f.sichtbar;
        t.s.ansicht.gepickt = f.gepickt;
        t.s.koerper.push_back(k);
        const QImage b = t.zeichnen();
        const int bahn = zaehlen(b, farbe(FARBTABELLE[FARBE_KLEINPLANETEN_BAHNEN].standard));
        const int ekliptik = zaehlen(b, farbe(FARBTABELLE[FARBE_KLEINPLANETEN_EKLIPTIK].standard));
        if (f.zeichnet) {
            EXPECT_GT(bahn, 200);
            EXPECT_GT(ekliptik, 50);
        } else {
            EXPECT_EQ(bahn + ekliptik, 0);
        }
    }
}

TEST(Bahnzeichnen, DatumAnDerBahnUndKeineEkliptiklinien) {
    TestSzene t;
    t.s.kamera.position = {0, 0, 5 * AE};
    t.s.kamera.sicht = {0, 0, -1};
    t.s.kamera.unten = {0, 1, 0};
    t.s.kamera.rechts = {-1, 0, 0};
    t.s.optionen.orbitAufEkliptik = false;
    t.s.koerper.push_back(komet(1.0, 0.5));
    const int ohne = nichtSchwarz(t.zeichnen(), 0, 0, 400, 400);
    EXPECT_EQ(zaehlen(t.zeichnen(), farbe(FARBTABELLE[FARBE_KLEINPLANETEN_EKLIPTIK].standard)), 0);
    t.s.optionen.anzeigeOrbitDatum = true;
    const int mit = nichtSchwarz(t.zeichnen(), 0, 0, 400, 400);
    EXPECT_GT(mit, ohne + 500);  // 70 date labels in the orbit's colour
}

TEST(Bahnzeichnen, GanzeBahnFaelltNurWegWennJederPunktJenseitsEinesRandesLiegt) {
    // Cameras all around some orbits, looking every way, narrow and wide, mirrored and upside
    // down, with the first stereo eye's wider strip: whenever a whole curve is passed over, every
    // point and every foot on the ecliptic projects beyond one and the same edge (or off every
    // picture), so nothing of it could have shown.
    std::vector<Bahnkurve> kurven;
    for (double e : {0.0, 0.3, 0.9}) {
        KoerperStand k = komet(1.5, e);
        k.inklination = 70 * e + 5;
        kurven.push_back(ellipsenKurve(k));
    }
    kurven.push_back(parabelKurve(komet(0.8, 1.0)));
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> gleich(-1, 1);
    int weg = 0, gezeichnet = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        const Bahnkurve& b = kurven[fall % kurven.size()];
        Kamera k;
        k.groesseSetzen(640, 360);
        // Inside the curve's sphere now and then, mostly a few of its radii off.
        const double r = b.radius * (fall % 3 == 0 ? 0.5 : 4);
        k.positionSetzen(b.mitte.x + r * gleich(zufall), b.mitte.y + r * gleich(zufall), b.mitte.z + r * gleich(zufall));
        const double oeffnung = std::pow(10.0, -2 + 2.5 * (gleich(zufall) + 1) / 2);
        // Every other camera looks near the curve, so that it lies about an edge.
        vektor sicht{gleich(zufall), gleich(zufall), gleich(zufall)};
        if (fall % 2 == 0) {
            const vektor d{b.mitte.x - k.position.x, b.mitte.y - k.position.y, b.mitte.z - k.position.z};
            const double w = std::atan2(b.radius, betrag(d)) + oeffnung / 2;
            const double l = betrag(d);
            sicht = {d.x / l + w * sicht.x, d.y / l + w * sicht.y, d.z / l + w * sicht.z};
        }
        k.sichtSetzen(sicht);
        k.oeffnungSetzen(oeffnung, oeffnung * 360 / 640);
        k.vorzeichenSetzen(fall % 5 == 1, fall % 7 == 2);
        k.xVersatzSetzen(fall % 4 == 3 ? -12 : 0);
        const int links = fall % 4 == 3 ? -24 : 0, rechts = 640;
        if (!bahnJenseits(b, k, links, rechts, 360)) {
            ++gezeichnet;
            continue;
        }
        ++weg;
        int gemeinsam = 0xf;
        auto pruefen = [&](const Bahnkurve::Punkte& p) {
            for (std::size_t i = 0; i < p.x.size(); ++i) {
                const Bildpunkt q = k.projizieren(p.x[i], p.y[i], p.z[i]);
                gemeinsam &= (q.x < links) | (q.x >= rechts) << 1 | (q.y < 0) << 2 | (q.y >= 360) << 3;
            }
        };
        pruefen(b.punkte);
        pruefen(b.fuesse);
        ASSERT_NE(gemeinsam, 0) << "Fall " << fall;
    }
    // Both answers come up often enough for the check to mean something.
    EXPECT_GT(weg, 200);
    EXPECT_GT(gezeichnet, 1000);
}

}  // namespace
}  // namespace umw::test
