#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/Konstanten.h"
#include "view/Kamera.h"
#include "view/KameraFeld.h"

using namespace umw;

namespace {

double abstand(const vektor& a, const vektor& b) {
    return betrag(a.x - b.x, a.y - b.y, a.z - b.z);
}

double skalar(const vektor& a, const vektor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The three axes are unit vectors, mutually perpendicular and right-handed (right = down x view).
void rechtwinklig(const Kamera& k) {
    EXPECT_NEAR(betrag(k.rechts), 1, 1e-12);
    EXPECT_NEAR(betrag(k.unten), 1, 1e-12);
    EXPECT_NEAR(betrag(k.sicht), 1, 1e-12);
    EXPECT_NEAR(skalar(k.rechts, k.unten), 0, 1e-12);
    EXPECT_NEAR(skalar(k.rechts, k.sicht), 0, 1e-12);
    EXPECT_NEAR(skalar(k.unten, k.sicht), 0, 1e-12);
    vektor r;
    kreuzprodukt(k.unten, k.sicht, r);
    EXPECT_LT(abstand(r, k.rechts), 1e-12);
}

// A point at the given screen angles from the view axis, 1000 m in front of the camera.
vektor punktBei(const Kamera& k, double ah, double av) {
    const vektor d = k.richtungBeiBildwinkeln(ah, av);
    return {k.position.x + 1000 * d.x, k.position.y + 1000 * d.y, k.position.z + 1000 * d.z};
}

}  // namespace

TEST(Kamera, StandardPoseUndMitteDesBildes) {
    Kamera k;
    EXPECT_EQ(k.position.z, -500);
    EXPECT_EQ(k.breite, 400);
    EXPECT_EQ(k.oeffnungH, 1.0);
    EXPECT_NEAR(k.tanHalbH, std::tan(0.5), 1e-15);
    struct Fall {
        int breite, hoehe, versatz;
    };
    for (const Fall f : {Fall{400, 400, 0}, Fall{640, 480, 0}, Fall{640, 480, -37}, Fall{801, 333, 12}}) {
        SCOPED_TRACE(f.breite);
        k.groesseSetzen(f.breite, f.hoehe);
        k.xVersatzSetzen(f.versatz);
        Bildpunkt b;
        ASSERT_TRUE(k.projizierenFallsSichtbar(0, 0, 1e6, b));
        EXPECT_EQ(b.x, f.breite / 2 + f.versatz);
        EXPECT_EQ(b.y, f.hoehe / 2);
        const Bildpunkt p = k.projizieren(0, 0, 1e35);  // a star on the celestial sphere
        EXPECT_EQ(p.x, f.breite / 2 + f.versatz);
    }
}

TEST(Kamera, SpiegelnUndKopfstehenVertauschenSeitenNichtDrehrichtungen) {
    struct Fall {
        bool gespiegelt, kopfstehend;
        int x, y;  // screen point of the probe, width and height 400
    };
    // The probe sits at a quarter of the width and height: at -0.25 rad with a 1 rad aperture.
    const Fall faelle[] = {{false, false, 100, 100}, {true, false, 300, 100}, {false, true, 100, 300},
                           {true, true, 300, 300}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespiegelt * 2 + f.kopfstehend);
        Kamera k;
        k.vorzeichenSetzen(f.gespiegelt, f.kopfstehend);
        const vektor probe{std::tan(-0.25) * 1000, std::tan(-0.25) * 1000, 1000 - 500};
        const Bildpunkt b = k.projizieren(probe);
        EXPECT_NEAR(b.x, f.x, 1);
        EXPECT_NEAR(b.y, f.y, 1);

        // A turn to the right and upwards moves a point ahead to the left and down on the screen.
        const vektor vorn = punktBei(k, 0, 0);
        k.drehen(0.1, 0.1);
        const Bildpunkt nach = k.projizieren(vorn);
        EXPECT_LT(nach.x, 200);
        EXPECT_GT(nach.y, 200);
        rechtwinklig(k);
    }
}

TEST(Kamera, SichtbarkeitUndAusserhalb) {
    Kamera k;
    k.position = {0, 0, 0};
    Bildpunkt b{7, 7};
    EXPECT_FALSE(k.projizierenFallsSichtbar(0.6, 0, 1, b));  // beyond half the aperture
    EXPECT_EQ(b.x, 7);
    EXPECT_TRUE(k.projizierenFallsSichtbar(0.5, 0.5, 1, b));
    // Behind the camera: passes the test, lands off the picture.
    EXPECT_TRUE(k.projizierenFallsSichtbar(0, 0, -1, b));
    EXPECT_TRUE(b.x < 0 || b.x >= 400 || b.y < 0 || b.y >= 400);
    // Beyond 32700 pixels the point is marked off every picture.
    k.oeffnungSetzen(1e-6, 1e-6);
    const Bildpunkt weit = k.projizieren(1, 0, 1);
    EXPECT_EQ(weit.x, BILD_AUSSERHALB);
    EXPECT_EQ(weit.y, BILD_AUSSERHALB);
    // A wide angle beyond 180 degrees sees everything in front.
    k.oeffnungSetzen(4, 4);
    EXPECT_TRUE(k.projizierenFallsSichtbar(1e9, 0, 1, b));
}

TEST(Kamera, AchsenBleibenRechtwinklig) {
    const vektor richtungen[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {3, -4, 12}, {-1e-30, 0, 5}};
    for (const vektor& v : richtungen) {
        SCOPED_TRACE(v.x + 10 * v.y + 100 * v.z);
        Kamera k;
        k.sichtSetzen(v);
        rechtwinklig(k);
        vektor n = v;
        normieren(n);
        EXPECT_LT(abstand(k.sicht, n), 1e-12);
        k.untenSetzen(0, 0, 1);
        rechtwinklig(k);
        k.rechtsSetzen(1, 1, 0);
        rechtwinklig(k);
        k.rollen(0.3);
        k.drehen(1.2, -0.4);
        rechtwinklig(k);
    }
    // Degenerate input leaves the axes alone.
    Kamera k;
    k.sichtSetzen(0, 0, 0);
    k.untenSetzen(0, 0, 5);  // parallel to the view axis
    k.rechtsSetzen(0, 0, 0);
    EXPECT_EQ(k.sicht.z, 1);
    EXPECT_EQ(k.unten.y, 1);
    EXPECT_EQ(k.rechts.x, 1);
}

TEST(Kamera, DrehenRollenUmkreisen) {
    Kamera k;
    k.drehen(PI / 2, 0);  // a quarter turn to the right: the view axis becomes the old right axis
    EXPECT_LT(abstand(k.sicht, {1, 0, 0}), 1e-12);
    k = Kamera{};
    k.drehen(0, PI / 2);  // up: toward -down
    EXPECT_LT(abstand(k.sicht, {0, -1, 0}), 1e-12);
    k = Kamera{};
    k.rollen(PI / 2);
    EXPECT_LT(abstand(k.rechts, {0, 1, 0}), 1e-12);

    // Orbiting keeps the distance from the origin and turns about it.
    k = Kamera{};
    k.position = {0, 0, -500};
    const vektor p = k.umkreisen(PI / 2, 0);
    EXPECT_NEAR(betrag(p), 500, 1e-9);
    EXPECT_NEAR(std::fabs(p.x), 500, 1e-9);
    const vektor q = k.umkreisen(0, 0.3);
    EXPECT_NEAR(betrag(q), 500, 1e-9);
    EXPECT_NEAR(std::acos(-q.z / 500), 0.3, 1e-12);
}

TEST(Kamera, DrehenZuFolgtDemGrosskreis) {
    struct Fall {
        vektor s, t;
    };
    const Fall faelle[] = {
        {{1, 0, 0}, {0, 1, 0}},       // 90 degrees
        {{1, 0, 0}, {1, 0.1, 0}},     // 5.7 degrees
        {{0, 0, 2}, {0, 3, -3}},      // 135 degrees, unnormalised
        {{1, 0, 0}, {-1, 0, 0}},      // opposite
        {{0.6, 0.8, 0}, {0.6, 0.8, 0}},
    };
    for (const Fall& f : faelle) {
        vektor t = f.t;
        normieren(t);
        const vektor ende = Kamera::drehenZu(f.s, f.t, 1.0);
        EXPECT_LT(abstand(ende, t), 1e-9);
        // Half way: half the angle from both ends.
        const vektor mitte = Kamera::drehenZu(f.s, f.t, 0.5);
        EXPECT_NEAR(betrag(mitte), 1, 1e-12);
        EXPECT_NEAR(winkel(f.s, mitte), winkel(f.s, f.t) / 2, 1e-6);
        EXPECT_NEAR(winkel(mitte, f.t), winkel(f.s, f.t) / 2, 1e-6);
    }
}

TEST(Kamera, SanfterUebergang) {
    Kamera k;
    k.uebergangStarten(10, true, false);
    k.positionSetzen(1000, 0, -500);
    k.sichtSanftSetzen(1, 0, 0, false);
    k.oeffnungSanftSetzen(0.5, 0.5);
    EXPECT_EQ(k.position.x, 0);  // nothing moves before the first step
    double vorher = 0;
    int takte = 0;
    while (k.uebergangTakt()) {
        ++takte;
        EXPECT_GT(k.position.x, vorher);
        vorher = k.position.x;
        rechtwinklig(k);
    }
    EXPECT_EQ(takte, 9);  // the tenth step reports the end
    EXPECT_NEAR(k.position.x, 1000, 1e-9);
    EXPECT_LT(abstand(k.sicht, {1, 0, 0}), 1e-12);
    EXPECT_NEAR(k.oeffnungH, 0.5, 1e-15);
    EXPECT_NEAR(k.tanHalbH, std::tan(0.25), 1e-15);
    k.uebergangBeenden();
    EXPECT_FALSE(k.uebergangLaeuft);
    EXPECT_EQ(k.schritteUebrig, -1);

    // Ease in and out: slow at both ends, half way at half time.
    EXPECT_NEAR(Kamera::sanftAnteil(0), 0, 1e-15);
    EXPECT_NEAR(Kamera::sanftAnteil(0.5), 0.5, 1e-15);
    EXPECT_NEAR(Kamera::sanftAnteil(1), 1, 1e-15);
}

TEST(Kamera, UebergangOhneErlaubnisOderOhneSchritteWirktSofort) {
    struct Fall {
        bool erlaubt;
        int schritte;
    };
    for (const Fall f : {Fall{false, 10}, Fall{true, 0}}) {
        SCOPED_TRACE(f.schritte);
        Kamera k;
        k.uebergangStarten(f.schritte, f.erlaubt, false);
        k.positionSetzen(5, 6, 7);
        k.sichtSanftSetzen(0, 1, 0, true);
        k.oeffnungSanftSetzen(0.2, 0);
        EXPECT_EQ(k.position.z, 7);
        EXPECT_LT(abstand(k.sicht, {0, 1, 0}), 1e-12);
        EXPECT_EQ(k.oeffnungH, 0.2);
        EXPECT_EQ(k.oeffnungV, 1.0);
        EXPECT_TRUE(std::isfinite(k.rechts.x));
        EXPECT_FALSE(k.uebergangTakt());  // the transition tick stops at once
    }
}

TEST(Kamera, PoseSichernUndWiederherstellen) {
    Kamera k;
    k.poseSichern();
    k.verschieben(1, 2, 3);
    k.drehen(0.5, 0.5);
    k.poseWiederherstellen();
    EXPECT_EQ(k.position.z, -500);
    EXPECT_EQ(k.sicht.z, 1);
}

TEST(Kamera, WinkelWieAtan2) {
    // The projection's angles against the library's atan2, in front, to the side and behind.
    Kamera k;
    k.position = {0, 0, 0};
    const double werte[] = {-1e30, -3, -1.0000001, -1, -0.7, -1e-9, -1e-300, 1e-12, 0.3, 0.99999, 1, 1.5, 7, 1e20};
    for (double a : werte) {
        for (double c : {1e-5, 0.5, 1.0, 123.0, -1.0, 0.0}) {
            double ah, av;
            k.punktWinkel(a, -a, c, ah, av);
            const double soll = std::atan2(a, c);
            EXPECT_NEAR(ah, soll, 3e-9 * std::fabs(soll) + 1e-300) << a << " " << c;
            EXPECT_NEAR(av, -soll, 3e-9 * std::fabs(soll) + 1e-300) << a << " " << c;
        }
    }
}

TEST(Kamera, FeldProjektionGibtJedemPunktDasPixelDerEinzelprojektion) {
    // Random points all around a camera, plus the awkward ones: on the camera's plane, at the
    // camera, behind it, at the clamp to BILD_AUSSERHALB, not a number. Mirrored, shifted and
    // narrow cameras as well, and counts that leave one, two or three points after the long lanes.
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> gleich(-1, 1);
    Kamera k;
    k.positionSetzen(1e11, -2e11, 3e10);
    k.sichtSetzen(-1, 2, -0.3);
    k.groesseSetzen(1280, 720);
    std::vector<double> x, y, z;
    auto dazu = [&](double a, double b, double c) {
        x.push_back(k.position.x + a);
        y.push_back(k.position.y + b);
        z.push_back(k.position.z + c);
    };
    for (int i = 0; i < 2001; ++i) {
        const double r = std::pow(10.0, 3 + 12 * (gleich(zufall) + 1) / 2);
        dazu(r * gleich(zufall), r * gleich(zufall), r * gleich(zufall));
    }
    dazu(0, 0, 0);
    dazu(k.rechts.x, k.rechts.y, k.rechts.z);  // cz = 0
    dazu(-k.sicht.x, -k.sicht.y, -k.sicht.z);  // straight behind
    dazu(std::nan(""), 0, 0);
    struct Fall {
        double oeffnung;
        bool gespiegelt, kopfstehend;
        int versatz;
    } faelle[] = {{1.0, false, false, 0}, {3.0, true, false, -17}, {0.001, false, true, 40}, {6.5, true, true, 3}};
    for (const Fall& f : faelle) {
        k.oeffnungSetzen(f.oeffnung, f.oeffnung * 720 / 1280);
        k.vorzeichenSetzen(f.gespiegelt, f.kopfstehend);
        k.xVersatzSetzen(f.versatz);
        for (std::size_t n : {x.size(), x.size() - 1, x.size() - 2}) {
            std::vector<Bildpunkt> feld(n);
            feldProjizieren(k, n, x.data(), y.data(), z.data(), feld.data());
            for (std::size_t i = 0; i < n; ++i) {
                const Bildpunkt e = k.projizieren(x[i], y[i], z[i]);
                ASSERT_TRUE(e.x == feld[i].x && e.y == feld[i].y)
                    << "Punkt " << i << " Oeffnung " << f.oeffnung << ": " << feld[i].x << "," << feld[i].y
                    << " statt " << e.x << "," << e.y;
            }
        }
    }
}
