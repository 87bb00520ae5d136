#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "astro/Beispiele.h"
#include "astro/DeltaT.h"
#include "astro/GalileischeMonde.h"
#include "astro/Geozentrisch.h"
#include "astro/Mond.h"
#include "astro/Nutation.h"
#include "astro/Planeten.h"
#include "astro/Pluto.h"
#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "model/Listen.h"
#include "sim/Bahnen.h"
#include "sim/TheorieStand.h"

using namespace umw;

namespace {

constexpr double BOGENSEKUNDE = 1.0 / 3600.0;  // degrees

std::unique_ptr<massekoerper> theorieKoerper(int art) {
    auto k = std::make_unique<massekoerper>("K", 0, 0, 0, 0, 0, 0, 1e20, 1.0);
    k->art = art;
    k->bewegungsArt = BEWEGUNG_THEORIE;
    return k;
}

struct Elemente {
    double a, e, i, perihel, knoten, perihelZeit;
};

std::unique_ptr<massekoerper> elementKoerper(int art, const Elemente& el) {
    auto k = std::make_unique<massekoerper>("E", 0, 0, 0, 0, 0, 0, 0, 1.0);
    k->art = art;
    k->bewegungsArt = BEWEGUNG_ELEMENTE;
    k->grosseHalbachse = el.a;
    k->exzentrizitaet = el.e;
    k->perihelAbstand = (1 - el.e) * el.a;
    k->inklination = el.i;
    k->perihel = el.perihel;
    k->knoten = el.knoten;
    k->perihelZeit = el.perihelZeit;
    return k;
}

// As the satellite command derives them: a from the mean motion (revolutions per day).
std::unique_ptr<massekoerper> satellit(double umlaeufeProTag, double e, double i, double epoche) {
    const double w0 = 2 * PI / (86400 / umlaeufeProTag);
    const double a = std::cbrt(3.986005e14 / (w0 * w0)) / AE;
    auto k = elementKoerper(ART_ERDSATELLIT, {a, e, i, 30, 40, epoche});
    k->radius = 1;
    return k;
}

vektor ort(const massekoerper& k) {
    return {k.x, k.y, k.z};
}
vektor geschw(const massekoerper& k) {
    return {k.vx, k.vy, k.vz};
}
vektor minus(const vektor& a, const vektor& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double abstand(const vektor& a, const vektor& b) {
    return betrag(minus(a, b));
}

}  // namespace

// The Sun stays at the origin at rest; a placement one day later gives the mean velocity over the day.
TEST(Bahnen, SonneRuhtUndMittlereGeschwindigkeitUeberEinenTag) {
    auto sonne = theorieKoerper(ART_SONNE);
    auto erde = theorieKoerper(ART_ERDE);
    const KoerperZeiger liste{sonne.get(), erde.get()};
    alleAusTheorie(liste, J2000, 0);
    const vektor erde0 = ort(*erde);
    alleAusTheorie(liste, J2000 + 1, 86400);
    EXPECT_EQ(betrag(ort(*sonne)), 0.0);
    EXPECT_EQ(betrag(geschw(*sonne)), 0.0);
    const vektor weg = minus(ort(*erde), erde0);
    EXPECT_NEAR(erde->vx, weg.x / 86400, 1e-9);
    EXPECT_NEAR(erde->vy, weg.y / 86400, 1e-9);
    EXPECT_NEAR(erde->vz, weg.z / 86400, 1e-9);
    EXPECT_NEAR(betrag(geschw(*erde)), 30.29e3, 0.05e3);  // near perihelion
}

// Right after creation (dt 0) every body moves: the Earth with 29.3 to 30.3 km/s, and the
// velocity is the derivative of the positions (compared with a difference over one minute).
TEST(Bahnen, DtNullGibtMomentaneGeschwindigkeit) {
    for (double jd : {2433282.5, J2000, 2461000.5, 2469807.5}) {
        auto erde = theorieKoerper(ART_ERDE);
        ausTheorie(*erde, jd, 0);
        EXPECT_GT(betrag(geschw(*erde)), 29.28e3) << jd;
        EXPECT_LT(betrag(geschw(*erde)), 30.30e3) << jd;
        const vektor v0 = geschw(*erde), p0 = ort(*erde);
        ausTheorie(*erde, jd + 60.0 / 86400, 60);
        EXPECT_NEAR(abstand(geschw(*erde), v0), 0, 0.3) << jd;  // 0.006 m/s^2 over 30 s
        EXPECT_GT(abstand(ort(*erde), p0), 1.7e6);
    }
}

// The Earth's placement is the geocentric origin of the output, so the Earth seen from itself is 0.
TEST(Bahnen, ErdeIstDerUrsprungDerGeozentrischenAusgabe) {
    const double jd = 2461022.25;
    auto erde = theorieKoerper(ART_ERDE);
    auto mond = theorieKoerper(ART_MOND);
    alleAusTheorie({erde.get(), mond.get()}, jd, 0);
    double x = erde->x, y = erde->y, z = erde->z;
    heliozentrischZuGeozentrisch(x, y, z, dynamischeTage(jd));  // the theories run on dynamical time
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

// The Earth against an independent road: the series of the date, precessed by the spherical
// formulae, then the theory matrix; and the published J2000 coordinates of the Sun.
TEST(Bahnen, ErdeStimmtMitUnabhaengigemWegUeberein) {
    for (double jahr = 1950; jahr <= 2050; jahr += 12.5) {
        const double jd = J2000 + (jahr - 2000) * 365.25;
        auto erde = theorieKoerper(ART_ERDE);
        ausTheorie(*erde, jd, 0);
        const double te = dynamischeZeit(jd);
        const Kugel datum = planetOrt(Planet::Erde, te);
        const Ekliptikal j2000 = praezessionEkliptikal(datum.laenge, datum.breite, te, J2000);
        const vektor erwartet = theorieZuSimulation(j2000.laenge, j2000.breite, datum.radius);
        EXPECT_LT(winkel(ort(*erde), erwartet), 0.1 * BOGENSEKUNDE) << jahr;
        EXPECT_NEAR(betrag(ort(*erde)) / betrag(erwartet), 1.0, 1e-7) << jahr;
    }
    auto erde = theorieKoerper(ART_ERDE);
    ausTheorie(*erde, 2448908.5 - deltaT(2448908.5) / 86400, 0);  // 1992 Oct 13.0 TD
    EXPECT_TRUE(test::wieVeroeffentlicht("26.b", "X", -erde->x / AE));
    EXPECT_TRUE(test::wieVeroeffentlicht("26.b", "Y", -erde->y / AE));
    EXPECT_TRUE(test::wieVeroeffentlicht("26.b", "Z", -erde->z / AE, 1.0));  // the book is 0.7 units off
}

TEST(Bahnen, ErdeUndMondBeiJ2000) {
    auto erde = theorieKoerper(ART_ERDE);
    auto mond = theorieKoerper(ART_MOND);
    alleAusTheorie({erde.get(), mond.get()}, J2000, 0);
    EXPECT_NEAR(betrag(ort(*erde)) / AE, 0.98333, 0.000005);
    EXPECT_NEAR(abstand(ort(*mond), ort(*erde)) / AE, 0.0026, 0.0001);
    const double relativ = abstand(geschw(*mond), geschw(*erde));
    EXPECT_GT(relativ, 0.95e3);
    EXPECT_LT(relativ, 1.10e3);
}

// The Moon's geocentric place is a mean one: on a date with 15" of nutation in longitude, its
// direction is the mean longitude of the date precessed to J2000, not the true one.
TEST(Bahnen, MondOhneNutationAufJ2000Praezediert) {
    const double jd = 2452200.5;  // 2001 Oct, node near 90 degrees
    ASSERT_GT(std::fabs(nutationInLaenge(jd)), 10.0);
    auto erde = theorieKoerper(ART_ERDE);
    auto mond = theorieKoerper(ART_MOND);
    alleAusTheorie({erde.get(), mond.get()}, jd, 0);
    const double te = dynamischeZeit(jd);
    const MondErgebnis m = mondOrt(te);
    const Ekliptikal mittel = praezessionEkliptikal(m.laengeMittel, m.breite, te, J2000);
    const vektor geozentrisch = minus(ort(*mond), ort(*erde));
    EXPECT_LT(winkel(geozentrisch, theorieZuSimulation(mittel.laenge, mittel.breite, 1)), 0.5 * BOGENSEKUNDE);
    EXPECT_NEAR(betrag(geozentrisch), m.abstand * 1000, 1e-3);
}

// Every kind takes its own theory (the right planet of the series, Pluto without precession),
// and the list placement gives the same as one body at a time.
TEST(Bahnen, JedeArtIhreTheorieEinzelnWieInDerListe) {
    const double jd = 2461022.75, te = dynamischeZeit(jd);
    struct Fall {
        int art;
        Planet planet;
    };
    const Fall planeten[] = {{ART_MERKUR, Planet::Merkur},   {ART_VENUS, Planet::Venus},   {ART_MARS, Planet::Mars},
                             {ART_JUPITER, Planet::Jupiter}, {ART_SATURN, Planet::Saturn}, {ART_URANUS, Planet::Uranus},
                             {ART_NEPTUN, Planet::Neptun}};
    for (const Fall& f : planeten) {
        auto k = theorieKoerper(f.art);
        ausTheorie(*k, jd, 0);
        const Kugel l = planetOrt(f.planet, te);
        const vektor erwartet = theorieDatumZuSimulation(l.laenge, l.breite, l.radius, te);
        EXPECT_LT(abstand(ort(*k), erwartet), 1.0) << f.art;
    }
    auto pluto = theorieKoerper(ART_PLUTO);
    ausTheorie(*pluto, jd, 0);
    const Kugel p = plutoOrt(te);
    EXPECT_LT(abstand(ort(*pluto), theorieZuSimulation(p.laenge, p.breite, p.radius)), 1.0);

    KoerperListe alle;
    for (int art = 0; art < THEORIE_ARTEN; ++art) alle.push_back(theorieKoerper(art));
    alleAusTheorie(zeigerVon(alle), jd, 0);
    for (int art = 0; art < THEORIE_ARTEN; ++art) {
        auto einzeln = theorieKoerper(art);
        ausTheorie(*einzeln, jd, 0);
        EXPECT_LT(abstand(ort(*einzeln), ort(*alle[art])), 1e-3) << art;
        EXPECT_LT(abstand(geschw(*einzeln), geschw(*alle[art])), 1e-6) << art;
    }
}

// The Galilean moons in space: at the instant itself (not shifted by the light time from the
// Earth), in the theory's unit of 71398 km per Jupiter radius, moving at their orbital speeds.
TEST(Bahnen, GalileischeMondeAmOrtImRaum) {
    const double jd = 2448972.50068, te = dynamischeZeit(jd);
    auto jupiter = theorieKoerper(ART_JUPITER);
    KoerperListe monde;
    for (int k = 0; k < 4; ++k) monde.push_back(theorieKoerper(ART_IO + k));
    KoerperZeiger liste = zeigerVon(monde);
    liste.push_back(jupiter.get());
    alleAusTheorie(liste, jd, 0);

    const GalileiErgebnis raum = galileischeMonde(te, GalileiOptionen{false, false});
    const GalileiErgebnis gesehen = galileischeMonde(te, GalileiOptionen{});
    const double umlaufGeschw[4] = {17.33e3, 13.74e3, 10.88e3, 8.20e3};
    for (int k = 0; k < 4; ++k) {
        const vektor relativ = minus(ort(*monde[k]), ort(*jupiter));
        EXPECT_NEAR(betrag(relativ), raum.mond[k].radius * 71398e3, 1.0) << k;
        const GalileiMond& m = raum.mond[k];
        const vektor erwartet =
            datumEkliptikZuSimulation(vektor{m.ekliptikX * 71398e3, m.ekliptikY * 71398e3, m.ekliptikZ * 71398e3}, te);
        EXPECT_LT(abstand(relativ, erwartet), 1.0) << k;
        const GalileiMond& g = gesehen.mond[k];
        const vektor lichtzeit =
            datumEkliptikZuSimulation(vektor{g.ekliptikX * 71398e3, g.ekliptikY * 71398e3, g.ekliptikZ * 71398e3}, te);
        EXPECT_GT(abstand(relativ, lichtzeit), 1e7) << k;
        EXPECT_NEAR(abstand(geschw(*monde[k]), geschw(*jupiter)), umlaufGeschw[k], 0.03 * umlaufGeschw[k]) << k;
    }
}

// The theories run on dynamical time. Formed as one Julian Date, jd + Delta T rounds to the JD's
// 40 µs, and where that rounding flips the fast bodies jump by up to two metres, which no fit of the
// orbit cache can follow. Around such an instant (2005, where Delta T grows by 0.2 s a year) the
// placements 0.66 s apart stay smooth: their third differences are millimetres of arithmetic.
TEST(Bahnen, DynamischeZeitOhneRundungsspruenge) {
    // Steps of whole multiples of a JD's last bit, so the universal times themselves are exact.
    const double grob = std::ldexp(1.0, -10), fein = std::ldexp(1.0, -17);  // 84 s, 0.66 s
    double jd = 2453371.5;
    auto verschoben = [](double t) { return dynamischeZeit(t) - t; };
    int suche = 0;
    while (verschoben(jd + grob) == verschoben(jd) && ++suche < 10000) jd += grob;
    ASSERT_LT(suche, 10000) << "keine Stelle, an der die Rundung kippt";

    for (const int art : {ART_IO, ART_MERKUR, ART_MOND, ART_ERDE}) {
        SCOPED_TRACE(art);
        auto k = theorieKoerper(art);
        std::vector<vektor> p;
        for (int i = -200; i <= 200; ++i) {
            ausTheorie(*k, jd + i * fein, 1);
            p.push_back(ort(*k));
        }
        double groesste = 0;
        for (std::size_t i = 0; i + 3 < p.size(); ++i) {
            const vektor d{p[i + 3].x - 3 * p[i + 2].x + 3 * p[i + 1].x - p[i].x,
                           p[i + 3].y - 3 * p[i + 2].y + 3 * p[i + 1].y - p[i].y,
                           p[i + 3].z - 3 * p[i + 2].z + 3 * p[i + 1].z - p[i].z};
            groesste = std::max(groesste, betrag(d));
        }
        EXPECT_LT(groesste, 0.05);
    }
}

// Element bodies: position and speed (vis-viva) at and away from the perihelion, elliptic and
// near-parabolic, and the orbit referred to the J2000 ecliptic ends up on the equatorial frame.
TEST(Bahnen, ElementKoerper) {
    const double jd = 2460000.5;
    struct Fall {
        int art;
        Elemente el;
        double r;  // expected distance from the Sun (AU), 0: only vis-viva
    };
    const Fall faelle[] = {
        {ART_ELLIPSE, {1.0, 0.5, 10, 20, 30, jd}, 0.5},         {ART_ELLIPSE, {2.7, 0.1, 5, 70, 80, jd - 400}, 0},
        {ART_ELLIPSE, {17.8, 0.967, 162, 111, 58, jd + 30}, 0}, {ART_PARABEL, {0, 1.0, 40, 50, 60, jd}, 1.0},
        {ART_PARABEL, {100.0, 0.99, 40, 50, 60, jd - 200}, 0},
    };
    for (const Fall& f : faelle) {
        auto k = elementKoerper(f.art, f.el);
        if (f.el.e == 1.0) k->perihelAbstand = 1.0;
        ausElementen(*k, jd, 0);
        const double r = betrag(ort(*k)) / AE;
        if (f.r > 0) {
            EXPECT_NEAR(r, f.r, 1e-9) << f.art;
        }
        const double kehrA = f.el.e == 1.0 ? 0.0 : 1.0 / f.el.a;
        const double visViva = 42.1219e3 * std::sqrt(1.0 / r - kehrA / 2.0);
        EXPECT_NEAR(betrag(geschw(*k)), visViva, 2e-4 * visViva) << f.art << " r=" << r;
    }

    // a circle in the ecliptic, a quarter turn after the perihelion: at ecliptic longitude 90
    const double periode = 360.0 / 0.9856076686;
    auto kreis = elementKoerper(ART_ELLIPSE, {1.0, 0.0, 0, 0, 0, dynamischeZeit(jd) - periode / 4});
    ausElementen(*kreis, jd, 0);
    const double eps = mittlereSchiefe(J2000) * RAD_PRO_GRAD;
    EXPECT_NEAR(kreis->x / AE, 0, 1e-9);
    EXPECT_NEAR(kreis->y / AE, std::cos(eps), 1e-9);
    EXPECT_NEAR(kreis->z / AE, std::sin(eps), 1e-9);
}

// An Earth satellite of 15 revolutions per day circles the Earth at 6945 km with 7.58 km/s
// relative to it, in the plane of its inclination on the equator, and carries the Earth's velocity.
TEST(Bahnen, ErdSatellit) {
    const double epoche = 2461000.5;
    auto erde = theorieKoerper(ART_ERDE);
    auto sat = satellit(15, 0.0, 51.6, epoche);
    const double kreisGeschw = 2 * PI * 6945.0e3 / 5760.0;
    for (int schritt = 0; schritt <= 6; ++schritt) {
        const double t = schritt * 0.01;
        ausTheorie(*erde, epoche + t, 0);
        ausElementen(*sat, epoche + t, 0);
        const vektor relativ = minus(ort(*sat), ort(*erde));
        EXPECT_NEAR(betrag(relativ), 6945.0e3, 1e3) << t;
        EXPECT_LE(std::fabs(relativ.z) / betrag(relativ), std::sin(51.6 * RAD_PRO_GRAD) + 1e-12);
        EXPECT_NEAR(abstand(geschw(*sat), geschw(*erde)), kreisGeschw, 0.01e3) << t;
    }
    // a tenth of a revolution later, with dt: the displacement over the step
    const vektor vorher = ort(*sat);
    alleAusElementen({sat.get()}, epoche + 0.06 + 576.0 / 86400, 576);
    EXPECT_NEAR(betrag(geschw(*sat)), abstand(ort(*sat), vorher) / 576, 1e-6);

    // in a list the Earth's positions are shared: the same as one satellite at a time
    auto zweiter = satellit(2.0, 0.3, 98.0, epoche);
    auto einzeln = satellit(2.0, 0.3, 98.0, epoche);
    alleAusElementen({sat.get(), zweiter.get()}, epoche + 0.5, 0);
    ausElementen(*einzeln, epoche + 0.5, 0);
    EXPECT_LT(abstand(ort(*zweiter), ort(*einzeln)), 1e-3);
    EXPECT_LT(abstand(geschw(*zweiter), geschw(*einzeln)), 1e-6);
}

// Other bodies are left alone, and elements without a finite orbit put no NaN into the simulation.
TEST(Bahnen, FremdeKoerperUndUnbrauchbareElemente) {
    auto frei = std::make_unique<massekoerper>("Frei", 1, 2, 3, 4, 5, 6, 1e3, 1.0);
    auto rakete = theorieKoerper(ART_FREI);  // bewegungsArt 1 but no theory for the kind
    rakete->x = 7;
    rakete->vx = 8;
    auto nullAchse = elementKoerper(ART_ELLIPSE, {0.0, 0.5, 0, 0, 0, J2000});
    auto stillstand = satellit(0, 0.0, 0, J2000);  // mean motion 0: infinite axis
    stillstand->x = 5;
    const KoerperZeiger liste{frei.get(), rakete.get(), nullAchse.get(), stillstand.get()};
    for (double dt : {0.0, 60.0}) {
        alleAusTheorie(liste, J2000 + 1, dt);
        alleAusElementen(liste, J2000 + 1, dt);
    }
    EXPECT_EQ(frei->x, 1);
    EXPECT_EQ(frei->vz, 6);
    EXPECT_EQ(rakete->x, 7);
    EXPECT_EQ(rakete->vx, 8);
    for (const massekoerper* k : {nullAchse.get(), stillstand.get()}) {
        EXPECT_TRUE(std::isfinite(k->x) && std::isfinite(k->y) && std::isfinite(k->z));
        EXPECT_TRUE(std::isfinite(k->vx) && std::isfinite(k->vy) && std::isfinite(k->vz));
    }
    EXPECT_EQ(stillstand->x, 5);
}
