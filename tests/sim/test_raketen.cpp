#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/Konstanten.h"
#include "model/Listen.h"
#include "model/vektor.h"
#include "sim/Raketen.h"

using namespace umw;

namespace {

std::unique_ptr<massekoerper> koerper(const char* name, double x, double y, double z, double masse = 1e20) {
    return std::make_unique<massekoerper>(name, x, y, z, 0, 0, 0, masse, 1.0);
}

// 1000 kg with 10 kg fuel, 3000 N, 3000 m/s exhaust: 1 kg per second.
std::unique_ptr<massekoerper> rakete(int modus, double vx, double vy, double vz) {
    auto r = std::make_unique<massekoerper>("Sonde", 0, 0, 0, vx, vy, vz, 1000.0, 1.0);
    r->istRakete = true;
    r->motorAn = true;
    r->steuerModus = modus;
    r->schub = 3000;
    r->gasGeschwindigkeit = 3000;
    r->treibstoff = 10;
    return r;
}

double geschw(const massekoerper& k) {
    return betrag(k.vx, k.vy, k.vz);
}

}  // namespace

// Fixed, forward and backward thrust over the whole fuel supply: the tenth step still
// accelerates, then the engine stops without touching mass and fuel.
TEST(Raketen, TreibstoffVerbrauchBisMotorAus) {
    struct Fall {
        int modus;
        double vorzeichen;
    };
    for (const Fall f : {Fall{0, 1.0}, Fall{1, 1.0}, Fall{4, -1.0}}) {
        SCOPED_TRACE(f.modus);
        auto r = rakete(f.modus, 0, 1000, 0);
        r->schubX = 0;
        r->schubY = 1;
        r->schubZ = 0;
        KoerperZeiger liste{r.get()};

        raketenSchritt(liste, 1.0);
        EXPECT_DOUBLE_EQ(r->vy, 1000 + f.vorzeichen * 3.0);
        EXPECT_DOUBLE_EQ(r->masse, 999);
        EXPECT_DOUBLE_EQ(r->treibstoff, 9);

        double erwartet = 1000 + f.vorzeichen * 3.0;
        for (int i = 1; i < 9; ++i) {
            erwartet += f.vorzeichen * 3000.0 / (1000 - i);
            raketenSchritt(liste, 1.0);
        }
        EXPECT_DOUBLE_EQ(r->treibstoff, 1);
        EXPECT_DOUBLE_EQ(r->masse, 991);
        EXPECT_TRUE(r->motorAn);

        raketenSchritt(liste, 1.0);  // fuel 1 kg, consumption 1 kg
        erwartet += f.vorzeichen * 3000.0 / 991;
        EXPECT_FALSE(r->motorAn);
        EXPECT_DOUBLE_EQ(r->treibstoff, 1);
        EXPECT_DOUBLE_EQ(r->masse, 991);
        EXPECT_NEAR(r->vy, erwartet, 1e-9);
        EXPECT_EQ(r->vx, 0);
        EXPECT_EQ(r->vz, 0);

        raketenSchritt(liste, 1.0);
        EXPECT_NEAR(r->vy, erwartet, 1e-9);
    }
}

TEST(Raketen, VornUndHintenFolgenDerBahn) {
    auto r = rakete(1, 300, 400, 0);
    KoerperZeiger liste{r.get()};
    raketenSchritt(liste, 1.0);
    EXPECT_DOUBLE_EQ(r->schubX, 0.6);
    EXPECT_DOUBLE_EQ(r->schubY, 0.8);
    EXPECT_NEAR(geschw(*r), 503, 1e-9);

    r->steuerModus = 4;
    raketenSchritt(liste, 1.0);
    EXPECT_NEAR(r->schubX, -0.6, 1e-15);
    EXPECT_NEAR(r->schubY, -0.8, 1e-15);
    EXPECT_NEAR(geschw(*r), 503 - 3000.0 / 999, 1e-9);
}

// At rest modes 1 and 4 keep the previous direction instead of dividing by zero.
TEST(Raketen, OhneGeschwindigkeitBleibtAlteRichtung) {
    for (int modus : {1, 4}) {
        auto r = rakete(modus, 0, 0, 0);
        r->schubZ = 1;
        KoerperZeiger liste{r.get()};
        raketenSchritt(liste, 2.0);
        EXPECT_EQ(r->schubZ, 1) << modus;
        EXPECT_DOUBLE_EQ(r->vz, 6.0) << modus;
        EXPECT_EQ(r->vx, 0);
        EXPECT_DOUBLE_EQ(r->treibstoff, 8.0);
    }
}

TEST(Raketen, SteuerungQuerZurBahnZumZiel) {
    struct Fall {
        double zx, zy, zz;
        vektor richtung;
    };
    const Fall faelle[] = {
        {1000, 1000, 0, {0, 1, 0}},  // ahead to the left: turn left
        {-5, 0, -7, {0, 0, -1}},     // behind and below: only the part across v counts
        {2000, 0, 0, {0, 0, 0}},     // straight ahead: nothing to turn
        {-2000, 0, 0, {0, 0, 0}},    // straight behind
    };
    for (const Fall& f : faelle) {
        auto ziel = koerper("Ziel", f.zx, f.zy, f.zz);
        auto r = rakete(2, 100, 0, 0);
        r->schubX = 1;  // stale direction from an earlier mode
        r->zielKoerper = ziel.get();
        KoerperZeiger liste{r.get(), ziel.get()};
        raketenSchritt(liste, 1.0);
        SCOPED_TRACE(f.zx);
        EXPECT_NEAR(r->schubX, f.richtung.x, 1e-12);
        EXPECT_NEAR(r->schubY, f.richtung.y, 1e-12);
        EXPECT_NEAR(r->schubZ, f.richtung.z, 1e-12);
        EXPECT_NEAR(r->vx, 100, 1e-12);
        EXPECT_NEAR(r->vy, 3 * f.richtung.y, 1e-12);
        EXPECT_NEAR(r->vz, 3 * f.richtung.z, 1e-12);
        EXPECT_DOUBLE_EQ(r->treibstoff, 9);  // burns even when the direction is zero
        EXPECT_TRUE(r->motorAn);
    }
}

// A negative steering thrust pushes away from the target; fuel must still fall.
TEST(Raketen, NegativerSchubVerbrauchtTreibstoff) {
    auto ziel = koerper("Ziel", 1000, 1000, 0);
    auto r = rakete(2, 100, 0, 0);
    r->schub = -3000;
    r->zielKoerper = ziel.get();
    KoerperZeiger liste{r.get(), ziel.get()};
    raketenSchritt(liste, 1.0);
    EXPECT_DOUBLE_EQ(r->vy, -3);
    EXPECT_DOUBLE_EQ(r->treibstoff, 9);
    EXPECT_DOUBLE_EQ(r->masse, 999);
}

// During a run the target's copy holds the current position, not the master.
TEST(Raketen, ZielUeberKopie) {
    auto ziel = koerper("Ziel", 1000, 1000, 0);
    auto zielKopie = koerper("Ziel", 1000, -1000, 0);
    ziel->kopie = zielKopie.get();
    auto r = rakete(2, 100, 0, 0);
    r->zielKoerper = ziel.get();
    KoerperZeiger liste{r.get(), zielKopie.get()};
    raketenSchritt(liste, 1.0);
    EXPECT_NEAR(r->schubY, -1, 1e-12);
}

// A body created after the run started has no copy and is moved by the user-interface thread:
// the engine step must not read it and keeps the previous direction, still firing. In the stepped
// list itself (no run) it stands for itself.
TEST(Raketen, ZielOhneKopieAusserhalbDerListeWirdNichtGelesen) {
    struct Fall {
        const char* name;
        int modus;
        bool zielInListe, swingByInListe;
        vektor richtung;
    };
    const vektor vorher(0, 0, 1);
    const Fall faelle[] = {
        {"Steuerung, Ziel fremd", 2, false, true, vorher},
        {"Steuerung, Ziel in der Liste", 2, true, true, {0, 1, 0}},
        {"SwingBy, Ziel fremd", 3, false, true, vorher},
        {"SwingBy, SwingBy-Körper fremd", 3, true, false, vorher},
        {"SwingBy, beide in der Liste", 3, true, true, {-1, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto sb = koerper("Jupiter", 0, 1e6, 0);
        auto ziel = koerper("Saturn", 1e6, 0, 0);
        auto r = rakete(f.modus, 0, 1000, 0);
        if (f.modus == 2) {
            r->vx = 100;
            r->vy = 0;
            ziel->y = 1000;
            ziel->x = 1000;
        }
        r->zielKoerper = ziel.get();
        r->swingByKoerper = sb.get();
        r->swingByWinkel = 30;
        r->schubX = vorher.x;
        r->schubY = vorher.y;
        r->schubZ = vorher.z;
        KoerperZeiger liste{r.get()};
        if (f.zielInListe) liste.push_back(ziel.get());
        if (f.swingByInListe) liste.push_back(sb.get());
        raketenSchritt(liste, 1.0);
        EXPECT_NEAR(r->schubX, f.richtung.x, 1e-12);
        EXPECT_NEAR(r->schubY, f.richtung.y, 1e-12);
        EXPECT_NEAR(r->schubZ, f.richtung.z, 1e-12);
        EXPECT_NEAR(r->vz, 3 * f.richtung.z, 1e-12);
        EXPECT_TRUE(r->motorAn);
        EXPECT_DOUBLE_EQ(r->treibstoff, 9);
    }
}

// Swing-by geometry: s toward +y, target toward +x, so the aim turns away from the target (-x).
TEST(Raketen, SwingByZieltNebenDenKoerper) {
    struct Fall {
        double winkel;
        double schubX;
    };
    for (const Fall f : {Fall{30, -1}, Fall{-30, 1}}) {
        auto sb = koerper("Jupiter", 0, 1e6, 0);
        auto ziel = koerper("Saturn", 1e6, 0, 0);
        auto r = rakete(3, 0, 1000, 0);
        r->swingByKoerper = sb.get();
        r->zielKoerper = ziel.get();
        r->swingByWinkel = f.winkel;
        KoerperZeiger liste{r.get(), sb.get(), ziel.get()};
        raketenSchritt(liste, 1.0);
        SCOPED_TRACE(f.winkel);
        EXPECT_NEAR(r->schubX, f.schubX, 1e-12);
        EXPECT_NEAR(r->schubY, 0, 1e-12);
        EXPECT_NEAR(r->vx, 3 * f.schubX, 1e-12);
        EXPECT_TRUE(r->motorAn);
    }
}

// Turns the velocity step by step onto the aim; the engine goes off exactly in the first step
// that starts within 0.01 degrees of it, and that step still fires.
TEST(Raketen, SwingByAbschaltenAmZiel) {
    auto sb = koerper("Jupiter", 0, 1e6, 0);
    auto ziel = koerper("Saturn", 1e6, 0, 0);
    const double w = 30 * RAD_PRO_GRAD;
    const vektor ziel_richtung(-std::sin(w), std::cos(w), 0);
    const double start = w + 0.5 * RAD_PRO_GRAD;
    auto r = rakete(3, -1000 * std::sin(start), 1000 * std::cos(start), 0);
    r->schub = 100;  // 0.1 m/s per step, fine enough to land inside 0.01 degrees
    r->treibstoff = 500;
    r->swingByKoerper = sb.get();
    r->zielKoerper = ziel.get();
    r->swingByWinkel = 30;
    KoerperZeiger liste{r.get(), sb.get(), ziel.get()};

    int schritte = 0;
    for (; schritte < 1000 && r->motorAn; ++schritte) {
        const vektor v(r->vx, r->vy, r->vz);
        const double vorher = winkel(ziel_richtung, v);
        const double dv = r->schub / r->masse;
        raketenSchritt(liste, 1.0);
        EXPECT_EQ(r->motorAn, vorher >= 0.01) << "Schritt " << schritte << ", " << vorher << " Grad";
        EXPECT_NEAR(betrag(r->vx - v.x, r->vy - v.y, r->vz - v.z), dv, 1e-12);
    }
    EXPECT_FALSE(r->motorAn);
    EXPECT_GT(schritte, 50);
    EXPECT_LT(winkel(ziel_richtung, vektor(r->vx, r->vy, r->vz)), 0.02);
}

// Engines that cannot or may not fire leave the body alone; broken fields never give NaN.
TEST(Raketen, NichtFeuerndeKoerperUnveraendert) {
    struct Fall {
        const char* name;
        void (*einrichten)(massekoerper&);
        bool motorDanach;
    };
    const Fall faelle[] = {
        {"keine Rakete", [](massekoerper& r) { r.istRakete = false; }, true},
        {"Motor aus", [](massekoerper& r) { r.motorAn = false; }, false},
        {"Gasgeschwindigkeit 0", [](massekoerper& r) { r.gasGeschwindigkeit = 0; }, false},
        {"Masse 0", [](massekoerper& r) { r.masse = 0; }, false},
        {"Steuerung ohne Ziel",
         [](massekoerper& r) {
             r.steuerModus = 2;
             r.schub = 0;
         },
         true},
        {"SwingBy ohne Ziel",
         [](massekoerper& r) {
             r.steuerModus = 3;
             r.schub = 0;
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto r = rakete(0, 10, 20, 30);
        r->schubX = 1;
        f.einrichten(*r);
        const double masseVorher = r->masse;
        KoerperZeiger liste{r.get()};
        raketenSchritt(liste, 1.0);
        EXPECT_EQ(r->vx, 10);
        EXPECT_EQ(r->vy, 20);
        EXPECT_EQ(r->vz, 30);
        EXPECT_EQ(r->schubX, 1);
        EXPECT_EQ(r->masse, masseVorher);
        EXPECT_EQ(r->motorAn, f.motorDanach);
        EXPECT_EQ(r->treibstoff, 10);
    }
}

// Only firing rockets in the list are touched, each with its own fields.
TEST(Raketen, MehrereRaketenInReihenfolge) {
    auto a = rakete(0, 0, 0, 0);
    a->schubX = 1;
    auto planet = koerper("Erde", 5, 5, 5);
    auto b = rakete(0, 0, 0, 0);
    b->schubZ = -1;
    b->schub = 6000;
    KoerperZeiger liste{a.get(), planet.get(), b.get()};
    raketenSchritt(liste, 1.0);
    EXPECT_DOUBLE_EQ(a->vx, 3);
    EXPECT_DOUBLE_EQ(b->vz, -6);
    EXPECT_DOUBLE_EQ(b->treibstoff, 8);
    EXPECT_EQ(planet->vx, 0);
    EXPECT_EQ(planet->masse, 1e20);
}
