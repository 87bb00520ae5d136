#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/Konstanten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Kameraplatzierung.h"

using namespace umw;

namespace {

double abstand(const vektor& a, const vektor& b) {
    return betrag(a.x - b.x, a.y - b.y, a.z - b.z);
}

vektor einheit(vektor v) {
    normieren(v);
    return v;
}

struct Szene {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;

    massekoerper& koerper(const std::string& name, vektor p, vektor v = {0, 0, 0}, double radius = 1e6) {
        auto k = std::make_unique<massekoerper>(name, p.x, p.y, p.z, v.x, v.y, v.z, 1e20, radius);
        massekoerper& r = *k;
        doc.beschriftungen.push_back(k.get());
        doc.koerper.push_back(std::move(k));
        return r;
    }
    CStern& stern(const std::string& name, vektor p) {
        doc.sterne.push_back(std::make_unique<CStern>(name, p.x, p.y, p.z, 1.0));
        doc.beschriftungen.push_back(doc.sterne.back().get());
        return *doc.sterne.back();
    }
    CumlaufrechenwerkView& ansicht(int n) { return *ansichten.ansicht(n); }
    bool platzieren(int n, int breite = 400, int hoehe = 400) {
        return kameraPlatzieren(ansicht(n), ansichten, doc, breite, hoehe);
    }
};

}  // namespace

TEST(Platzierung, FensterformUndVorzeichen) {
    Szene s;
    CumlaufrechenwerkView& v = s.ansicht(1);
    v.kamera.oeffnungSetzen(1.2, 1.2);
    s.platzieren(1, 800, 400);
    EXPECT_EQ(v.kamera.breite, 800);
    EXPECT_DOUBLE_EQ(v.kamera.oeffnungV, 0.6);
    EXPECT_NEAR(v.kamera.tanHalbV, std::tan(0.3), 1e-15);
    v.einstellungen.anzeigeSpiegelVerkehrt = true;
    s.platzieren(1, 300, 600);
    EXPECT_DOUBLE_EQ(v.kamera.oeffnungV, 2.4);
    EXPECT_EQ(v.kamera.vorzeichenH, -1);
    EXPECT_EQ(v.kamera.vorzeichenV, 1);
}

TEST(Platzierung, AbhaengigeAnsicht) {
    Szene s;
    Kamera& m = s.ansicht(1).kamera;
    m.positionSetzen(100, 200, -300);
    m.sichtSetzen(1, 0, 0);
    m.oeffnungSetzen(0.8, 0.8);

    // Looking at the origin from the master's position, rotations 0.
    CumlaufrechenwerkView& v = s.ansicht(2);
    v.einstellungen.ansichtAbhaengigVon = 1;
    EXPECT_FALSE(s.platzieren(2, 400, 200));
    EXPECT_LT(abstand(v.kamera.position, m.position), 1e-9);
    EXPECT_LT(abstand(v.kamera.sicht, einheit({-100, -200, 300})), 1e-12);
    EXPECT_DOUBLE_EQ(v.kamera.oeffnungH, 0.8);
    EXPECT_DOUBLE_EQ(v.kamera.oeffnungV, 0.4);

    // Looking like the master, magnified 10 times; a turn by pi looks backwards.
    v.einstellungen.sichtZumUrsprung = false;
    v.oeffnungsVerhaeltnis = 10;
    s.platzieren(2, 400, 200);
    EXPECT_LT(abstand(v.kamera.sicht, m.sicht), 1e-12);
    EXPECT_LT(abstand(v.kamera.unten, m.unten), 1e-12);
    EXPECT_DOUBLE_EQ(v.kamera.oeffnungH, 0.08);
    v.einstellungen.dreheHorizontal = PI;
    s.platzieren(2, 400, 200);
    EXPECT_LT(abstand(v.kamera.sicht, {-1, 0, 0}), 1e-12);

    // Orbiting the master's position about the origin keeps its distance.
    v.einstellungen.rotierePositionVertikal = PI / 2;
    s.platzieren(2);
    EXPECT_NEAR(betrag(v.kamera.position), betrag(m.position), 1e-6);
    EXPECT_GT(abstand(v.kamera.position, m.position), 100);
}

TEST(Platzierung, GebundeneKameraUndRichtung) {
    Szene s;
    s.koerper("Sonne", {0, 0, 0});
    s.koerper("Sonde", {1e9, 0, 0}, {0, 3e4, 0});
    s.stern("Wega", {0, 0, 1e30});
    CumlaufrechenwerkView& v = s.ansicht(1);
    v.kameraObjekt = "Sonde";
    v.richtungsObjekt = "Sonne";
    s.platzieren(1);
    EXPECT_LT(abstand(v.kamera.position, {1e9, 0, 0}), 1e-6);
    EXPECT_LT(abstand(v.kamera.sicht, {-1, 0, 0}), 1e-12);

    // A remaining forward speed places the camera along the velocity.
    v.bewegung.vorwaertsTempo = 500;
    s.platzieren(1);
    EXPECT_LT(abstand(v.kamera.position, {1e9, 500, 0}), 1e-6);
    v.bewegung.vorwaertsTempo = 0;

    // "KameraVorn" looks along the velocity of a body; a star has none and frees the camera.
    v.richtungsObjekt.clear();
    v.kameraVorn = true;
    s.platzieren(1);
    EXPECT_LT(abstand(v.kamera.sicht, {0, 1, 0}), 1e-12);
    v.kameraObjekt = "Wega";
    s.platzieren(1);
    EXPECT_EQ(v.kameraObjekt, "");

    // An unknown camera object stays and leaves the camera where it is; an unknown direction
    // object is forgotten.
    v.kameraVorn = false;
    v.kameraObjekt = "Phobos";
    v.richtungsObjekt = "Deimos";
    const vektor vorher = v.kamera.position;
    s.platzieren(1);
    EXPECT_EQ(v.kameraObjekt, "Phobos");
    EXPECT_EQ(v.richtungsObjekt, "");
    EXPECT_LT(abstand(v.kamera.position, vorher), 1e-9);

    // A body deleted after it was found is not used from a stale place.
    v.kameraObjekt = "Sonde";
    s.platzieren(1);
    s.doc.beschriftungen.pop_back();
    s.doc.beschriftungen.pop_back();
    s.doc.koerper.pop_back();
    v.kamera.position = {5, 5, 5};
    s.platzieren(1);
    EXPECT_LT(abstand(v.kamera.position, {5, 5, 5}), 1e-9);
}

TEST(Platzierung, HorizontmodusBehaeltVerschwundenesRichtungsobjekt) {
    Szene s;
    massekoerper& erde = s.koerper("Erde", {1.5e11, 0, 0}, {0, 3e4, 0}, 6.4e6);
    erde.hatBeobachter = true;
    erde.polDeklination = 90;
    erde.rotation = 360;
    erde.beobachterBreite[2] = 45;
    CumlaufrechenwerkView& v = s.ansicht(2);
    v.kameraObjekt = "Erde";
    v.richtungsObjekt = "Gibtsnicht";
    v.einstellungen.horizontModusErlaubt = true;
    v.einstellungen.immerAutoBild = true;
    v.kameraVorn = true;
    s.platzieren(2);
    EXPECT_TRUE(v.horizontAktiv);
    EXPECT_EQ(v.richtungsObjekt, "Gibtsnicht");
    EXPECT_EQ(erde.beobachterAzimut[2], 0);
    EXPECT_EQ(erde.beobachterHoehe[2], 0);
    EXPECT_FALSE(v.einstellungen.immerAutoBild);  // released in horizon mode
    EXPECT_FALSE(v.kameraVorn);
    // On the surface, looking at the horizon (altitude 0): view perpendicular to the zenith.
    EXPECT_NEAR(abstand(v.kamera.position, {1.5e11, 0, 0}), 6.4e6, 1e-3);
    EXPECT_NEAR(std::fabs(v.kamera.sicht.x * v.beobachterVersatz.x + v.kamera.sicht.y * v.beobachterVersatz.y +
                          v.kamera.sicht.z * v.beobachterVersatz.z),
                0, 1e-6);
    // The observer's latitude: 45 degrees from the equator.
    EXPECT_NEAR(std::asin(v.beobachterVersatz.z / 6.4e6) * GRAD_PRO_RAD, 45, 1e-9);

    // Without the switch the camera is a point camera at the body again.
    v.einstellungen.horizontModusErlaubt = false;
    s.platzieren(2);
    EXPECT_FALSE(v.horizontAktiv);
    EXPECT_EQ(v.richtungsObjekt, "");
}

TEST(Platzierung, AutomatischeAnsichtNaehertSich) {
    Szene s;
    s.ansicht(1).einstellungen.immerAutoBild = true;
    s.koerper("A", {0, 0, 0});
    EXPECT_FALSE(s.platzieren(1));  // one body: switched off
    EXPECT_FALSE(s.ansicht(1).einstellungen.immerAutoBild);

    s.koerper("B", {1000, 0, 0});
    s.koerper("C", {0, 400, 0});
    CumlaufrechenwerkView& v = s.ansicht(1);
    v.einstellungen.immerAutoBild = true;
    v.kamera.oeffnungSetzen(0.3, 0.3);
    bool weiter = false;
    for (int i = 0; i < 600; ++i) weiter = s.platzieren(1);
    EXPECT_TRUE(weiter);  // the simulation stands: the view asks for the next frame itself
    const vektor mitte{500, 200, 0};
    EXPECT_NEAR(abstand(v.kamera.position, mitte), 4000, 1);
    vektor zurMitte{mitte.x - v.kamera.position.x, mitte.y - v.kamera.position.y, mitte.z - v.kamera.position.z};
    normieren(zurMitte);
    EXPECT_LT(abstand(v.kamera.sicht, zurMitte), 1e-6);
    EXPECT_NEAR(v.kamera.oeffnungH, 1, 1e-6);
    s.doc.laeuft = true;
    EXPECT_FALSE(s.platzieren(1));
}

TEST(Platzierung, StereoAugen) {
    Kamera k;
    AnsichtsWerte w;
    w.basisAbstand = 10;
    w.augenAbstandsFaktor = 0.4;
    augeSetzen(k, w, 375, Auge::Links);  // 1920 px on 537 mm: 1920 * 105 / 537
    EXPECT_EQ(k.position.x, -5);
    EXPECT_EQ(k.xVersatz, -75);
    augeBeenden(k);
    augeSetzen(k, w, 375, Auge::Rechts);
    EXPECT_EQ(k.position.x, 5);
    EXPECT_EQ(k.xVersatz, 75);
    augeBeenden(k);
    EXPECT_EQ(k.position.x, 0);
    EXPECT_EQ(k.xVersatz, 0);
}

// A single picture runs the automatic view to its fixed point: from 1e15 m away the framing of
// the window's last frames, and the next placement moves the picture by less than a pixel.
TEST(Platzierung, AutomatischeAnsichtBisZumFixpunkt) {
    Szene s;
    s.koerper("B", {1000, 0, 0});
    s.koerper("C", {0, 400, 0});
    CumlaufrechenwerkView& v = s.ansicht(1);
    v.einstellungen.immerAutoBild = true;
    v.kamera.positionSetzen(0, 0, -1e15);
    v.kamera.oeffnungSetzen(0.3, 0.3);
    EXPECT_TRUE(autoBildVollenden(v, s.ansichten, s.doc, 400, 400));
    const vektor mitte{500, 200, 0};
    EXPECT_NEAR(abstand(v.kamera.position, mitte), 4000, 4000.0 / 400);  // a pixel at 1 radian
    EXPECT_NEAR(v.kamera.oeffnungH, 1, 2.0 / 400);
    const Kamera vorher = v.kamera;
    s.platzieren(1);
    EXPECT_LT(abstand(v.kamera.position, vorher.position), 4000.0 / 400);

    // A bound on the steps: not reached after 10 placements.
    v.kamera.positionSetzen(0, 0, -1e15);
    EXPECT_FALSE(autoBildVollenden(v, s.ansichten, s.doc, 400, 400, 10));
    // Without the automatic view nothing moves.
    v.einstellungen.immerAutoBild = false;
    v.kamera.positionSetzen(0, 0, -1e15);
    EXPECT_TRUE(autoBildVollenden(v, s.ansichten, s.doc, 400, 400));
    EXPECT_EQ(v.kamera.position.z, -1e15);
}

// The views a dependent view is placed from, its master's master first; a cycle ends the chain.
TEST(Platzierung, MasterAnsichtenInDerReihenfolgeDesPlatzierens) {
    Szene s;
    auto folgt = [&s](int n, int master) { s.ansicht(n).einstellungen.ansichtAbhaengigVon = master; };
    auto nummern = [&s](int n) {
        std::vector<int> r;
        for (const CumlaufrechenwerkView* m : masterAnsichten(s.ansicht(n), s.ansichten)) r.push_back(m->nummer);
        return r;
    };
    EXPECT_EQ(nummern(1), std::vector<int>{});
    folgt(2, 1);
    folgt(4, 2);
    EXPECT_EQ(nummern(4), (std::vector<int>{1, 2}));
    EXPECT_EQ(nummern(2), std::vector<int>{1});
    folgt(1, 4);  // 1 -> 4 -> 2 -> 1
    EXPECT_EQ(nummern(4), (std::vector<int>{1, 2}));
    folgt(3, 3);
    EXPECT_EQ(nummern(3), std::vector<int>{});
}
