/*
 * Tests keyboard, mouse-wheel, drag, menu, picking and multi-view commands. Each test drives an
 * Eingabe bound to view 1 of an AnsichtenVerwaltung and a document, then checks the view's camera
 * and settings and the bodies' observer angles. Every test or case builds a fresh Bedienung, so no
 * state carries over between cases. Value keys change their value only on wertTakt ticks between
 * press and release. Motion keys act on bewegungsTakt ticks, and a drag must run ziehenBeginnen,
 * ziehenTakt and ziehenEnde in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "model/Konstanten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Ansichtsbefehle.h"
#include "view/Auswahl.h"
#include "view/Navigation.h"

using namespace umw;

namespace {

// Members are initialized in declaration order, so ansichten exists before e and v read its view
// 1; e and v refer to the same view.
struct Bedienung {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    Eingabe e{*ansichten.ansicht(1), ansichten, doc};
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);

    // Builds a body with mass 1e20 and radius 1e6. The document owns it through its unique_ptr,
    // while beschriftungen, which the pick functions search, holds a raw pointer. The returned
    // reference stays valid when the vectors grow, because the body itself stays on the heap.
    massekoerper& koerper(const std::string& name, vektor p, vektor geschw = {0, 0, 0}) {
        auto k = std::make_unique<massekoerper>(name, p.x, p.y, p.z, geschw.x, geschw.y, geschw.z, 1e20, 1e6);
        massekoerper& r = *k;
        doc.beschriftungen.push_back(k.get());
        doc.koerper.push_back(std::move(k));
        return r;
    }
};

}  // namespace

// Pressing a letter key only shows its status text; the value moves once per wertTakt tick and
// stops on release.
TEST(Navigation, BuchstabentasteWirktJeTaktNichtBeimDruecken) {
    // takte is how many ticks run while the key is held; wert reads the value the key should
    // change.
    struct Fall {
        Taste taste;
        int takte;
        std::function<double(const Bedienung&)> wert;
        double erwartet;
    };
    // Worked values: Q multiplies the eye-distance factor by 1.05 per tick, so five ticks from 0.4
    // give about 0.5105. S divides the base distance by 1.1 per tick, so two ticks from 10 give
    // about 8.264. E and F scale by 1.2 and 1/1.2 in one tick. T and J show the colour channels
    // clamped at 255 and 0.
    const Fall faelle[] = {
        // held for 1.1 s: five ticks of 200 ms
        {Taste::Q, 5, [](const Bedienung& b) { return b.ansichten.werte.augenAbstandsFaktor; }, 0.4 * std::pow(1.05, 5)},
        {Taste::S, 2, [](const Bedienung& b) { return b.ansichten.werte.basisAbstand; }, 10 / 1.1 / 1.1},
        {Taste::E, 1, [](const Bedienung& b) { return b.doc.zeitSchritt; }, 1.2},
        {Taste::F, 1, [](const Bedienung& b) { return b.v.einstellungen.beschleunigung; }, 1 / 1.2},
        {Taste::T, 3, [](const Bedienung& b) { return double(b.ansichten.werte.farbe3D.rot); }, 255},  // at most 255
        {Taste::J, 2, [](const Bedienung& b) { return double(b.ansichten.werte.farbe3D.blau); }, 0},   // at least 0
        {Taste::Z, 1, [](const Bedienung& b) { return double(b.ansichten.werte.farbe3D.gruen); }, 181},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.taste));
        Bedienung b;
        // Taken before the press so the next check proves the press alone changes nothing.
        const double vorher = f.wert(b);
        tasteGedrueckt(b.e, f.taste);
        EXPECT_EQ(f.wert(b), vorher);
        // The status text stays shown while the key is held and is checked again as hidden after
        // the release.
        EXPECT_TRUE(b.v.statusTexte[statusTextVon(f.taste)]);
        tasteGedrueckt(b.e, Taste::W);  // a second key while one is held is ignored
        for (int i = 0; i < f.takte; ++i) wertTakt(b.e, f.taste);
        tasteLosgelassen(b.e, f.taste);
        EXPECT_NEAR(f.wert(b), f.erwartet, 1e-12);
        EXPECT_FALSE(b.v.statusTexte[statusTextVon(f.taste)]);
        // Only S may touch the base distance, so for every other key it must still be 10; this
        // also shows the ignored W press changed nothing.
        EXPECT_EQ(b.ansichten.werte.basisAbstand == 10.0, f.taste != Taste::S);
    }
    // The tick period depends on the key: 200 ms for Q, 250 ms for U, and 0 for keypad 8, which
    // moves by bewegungsTakt instead.
    EXPECT_EQ(wertTaktMs(Taste::Q), 200);
    EXPECT_EQ(wertTaktMs(Taste::U), 250);
    EXPECT_EQ(wertTaktMs(Taste::Num8), 0);
}

// A motion key first brakes any drift against its direction, then accelerates, and frees a camera
// bound to a body.
TEST(Navigation, BewegungBremstErstUndBefreitGebundeneKamera) {
    Bedienung b;
    b.koerper("A", {0, 0, 0}, {0, 1, 0});
    b.koerper("B", {1e7, 0, 0});
    b.v.kameraObjekt = "A";
    b.v.bewegung.vorwaertsTempo = -100;  // drifting backwards
    tasteGedrueckt(b.e, Taste::Num8);
    EXPECT_EQ(b.v.kameraObjekt, "");  // the key frees the camera first
    EXPECT_TRUE(b.v.bremsen);
    EXPECT_TRUE(bewegungLaeuft(b.v));
    bewegungsTakt(b.e);
    // The first tick divides the backward speed by 1.5: -100 becomes about -66.7.
    EXPECT_NEAR(b.v.bewegung.vorwaertsTempo, -100 / 1.5, 1e-9);  // braking, not yet forward
    int takte = 1;
    // Bounded at 100 ticks so a braking flag that never clears fails the test instead of hanging
    // it.
    while (b.v.bremsen && takte < 100) {
        bewegungsTakt(b.e);
        ++takte;
    }
    // Read after braking ends, so the next tick must carry the camera forward from here.
    const double z = b.v.kamera.position.z;
    bewegungsTakt(b.e);
    EXPECT_GT(b.v.bewegung.vorwaertsTempo, 0);
    EXPECT_GT(b.v.kamera.position.z, z);  // along the view axis
    // Released: the camera drifts on at the reached speed.
    tasteLosgelassen(b.e, Taste::Num8);
    // After release the speed must survive a tick unchanged: no friction slows the drift.
    const double tempo = b.v.bewegung.vorwaertsTempo;
    bewegungsTakt(b.e);
    EXPECT_EQ(b.v.bewegung.vorwaertsTempo, tempo);
    // Keypad 5 stops everything.
    tasteGedrueckt(b.e, Taste::Num5);
    tasteLosgelassen(b.e, Taste::Num5);
    EXPECT_FALSE(bewegungLaeuft(b.v));
    EXPECT_EQ(b.v.bewegung.vorwaertsTempo, 0);
}

// Dragging turns the free camera; in horizon mode on a bound body it changes the observer's
// azimuth and altitude instead.
TEST(Navigation, ZiehenDrehtUndFolgtImHorizontDemBeobachter) {
    Bedienung b;
    ASSERT_TRUE(ziehenBeginnen(b.e));
    // A second begin while a drag is active is refused.
    EXPECT_FALSE(ziehenBeginnen(b.e));  // not released yet
    const vektor vorher = b.v.kamera.sicht;
    ziehenTakt(b.e, 400, 200, 400, 400);  // mouse at the right edge: turn right
    EXPECT_GT(b.v.kamera.sicht.x, vorher.x);
    ziehenEnde(b.e);

    massekoerper& erde = b.koerper("Erde", {0, 0, 0});
    b.v.kameraObjekt = "Erde";
    b.v.horizontAktiv = true;
    // Slot 1 of the observer arrays belongs to view 1. The azimuth starts just below 360, so the
    // drag must wrap it.
    erde.beobachterAzimut[1] = 359.9;
    erde.beobachterHoehe[1] = 89.8;
    ASSERT_TRUE(ziehenBeginnen(b.e));
    ziehenTakt(b.e, 400, 0, 400, 400);
    EXPECT_LT(erde.beobachterAzimut[1], 10);  // wrapped into [0, 360)
    // A drag toward the top from 89.8 is expected to end at exactly 89.9.
    EXPECT_EQ(erde.beobachterHoehe[1], 89.9);
}

// In a view that depends on another, the wheel changes only the orbit angles, leaves the position
// and frees the camera object.
TEST(Navigation, MausradInAbhaengigerAnsichtAendertNurDieWinkel) {
    Bedienung b;
    b.v.einstellungen.ansichtAbhaengigVon = 2;
    b.v.kameraObjekt = "A";
    const vektor p = b.v.kamera.position;
    mausrad(b.e, 120, true, false);
    mausrad(b.e, -240, false, true);
    // One wheel unit is 1/600 radian: 120 gives 0.2 on the vertical angle, and -240 gives -0.4 on
    // the horizontal one.
    EXPECT_NEAR(b.v.einstellungen.rotierePositionVertikal, 0.2, 1e-15);
    EXPECT_NEAR(b.v.einstellungen.rotierePositionHorizontal, -0.4, 1e-15);
    EXPECT_EQ(b.v.kamera.position.z, p.z);
    EXPECT_EQ(b.v.kameraObjekt, "");

    // Plain wheel: turned away from the user it zooms in, the option keeps the former direction;
    // an independent view orbits the origin.
    Bedienung c;
    // Smooth mode off, so each zoom takes effect at once rather than over a transition.
    c.ansichten.werte.sanftModeErlaubt = false;
    mausrad(c.e, 120, false, false);
    // A plain wheel step of 120 narrows the horizontal opening to 0.76. With the reversed option
    // the same step widens it by 1.24, to about 0.942.
    EXPECT_NEAR(c.v.kamera.oeffnungH, 0.76, 1e-12);
    c.ansichten.werte.mausradZoomUmgekehrt = true;
    mausrad(c.e, 120, false, false);
    EXPECT_NEAR(c.v.kamera.oeffnungH, 0.76 * 1.24, 1e-12);
    // Zooming out stops at 180 degrees, by wheel, keypad and menu alike.
    c.v.kamera.oeffnungSetzen(3.0, 1.5);
    mausrad(c.e, 120, false, false);
    EXPECT_NEAR(c.v.kamera.oeffnungH, PI, 1e-12);
    EXPECT_NEAR(c.v.kamera.oeffnungV, PI / 2, 1e-12);
    zoomen(c.e, true);
    EXPECT_NEAR(c.v.kamera.oeffnungH, PI, 1e-12);
    c.ansichten.werte.mausradZoomUmgekehrt = false;
    // An independent view orbits: the distance 500 from the origin stays, and the angle from the
    // -z axis becomes 1 radian.
    mausrad(c.e, 600, true, false);  // one radian
    EXPECT_NEAR(betrag(c.v.kamera.position), 500, 1e-9);
    EXPECT_NEAR(std::acos(-c.v.kamera.position.z / 500), 1.0, 1e-9);
}

// One menu turn moves the sight by a fifth of the opening: with opening 1 that is 0.2 rad, and
// zooming in once gives 0.8.
TEST(Navigation, MenueDrehtUmEinFuenftelDerOeffnung) {
    Bedienung b;
    b.ansichten.werte.sanftModeErlaubt = false;
    b.v.richtungsObjekt = "x";
    navigationDrehen(b.e, 1, 0);
    // A menu turn drops the direction object, which would otherwise pull the sight back.
    EXPECT_EQ(b.v.richtungsObjekt, "");
    EXPECT_NEAR(std::atan2(b.v.kamera.sicht.x, b.v.kamera.sicht.z), 0.2, 1e-12);
    zoomen(b.e, false);
    EXPECT_NEAR(b.v.kamera.oeffnungH, 0.8, 1e-15);

    massekoerper& erde = b.koerper("Erde", {0, 0, 0});
    b.v.kameraObjekt = "Erde";
    b.v.horizontAktiv = true;
    erde.beobachterHoehe[1] = 0;
    // Five downward steps from altitude 0 go below -10, so the final value shows the clamp.
    for (int i = 0; i < 5; ++i) navigationDrehen(b.e, 0, -1);
    EXPECT_EQ(erde.beobachterHoehe[1], -10);  // the menu stops at -10 degrees
    himmelsrichtung(b.e, 270);
    EXPECT_EQ(erde.beobachterAzimut[1], 270);
}

// The hover pick takes the nearest visible body within 10 pixels: Nah is 5 pixels away and Fern 9.
// The invisible body sits exactly at the mouse and is still skipped.
TEST(Navigation, SchwebeAuswahlNimmtDasNaechsteSichtbareObjekt) {
    Bedienung b;
    massekoerper& nah = b.koerper("Nah", {0, 0, 0});
    massekoerper& fern = b.koerper("Fern", {0, 0, 0});
    massekoerper& unsichtbar = b.koerper("Unsichtbar", {0, 0, 0});
    nah.bildX = 103, nah.bildY = 104;
    fern.bildX = 100, fern.bildY = 109;
    unsichtbar.bildX = 100, unsichtbar.bildY = 100;
    unsichtbar.sichtbar = false;
    // Picking in view 1 clears the selection in view 3, so only one view is selected at a time.
    b.ansichten.ansicht(3)->gewaehlt = true;
    EXPECT_EQ(schwebeAuswahl(b.ansichten, 1, b.doc, 100, 100), &nah);
    EXPECT_TRUE(nah.markiert);
    EXPECT_TRUE(b.v.gewaehlt);
    EXPECT_TRUE(b.v.einstellungen.anzeigeSterne);
    EXPECT_FALSE(b.ansichten.ansicht(3)->gewaehlt);
    // Nothing within 10 pixels: marks and the data display go.
    EXPECT_EQ(schwebeAuswahl(b.ansichten, 1, b.doc, 300, 300), nullptr);
    EXPECT_FALSE(nah.markiert);
    EXPECT_FALSE(b.v.einstellungen.anzeigeSterne);

    // A click projects anew: the body straight ahead of the camera sits in the middle.
    b.v.kamera.groesseSetzen(400, 400);
    EXPECT_EQ(objektUnterMaus(b.v, b.doc, 200, 200), "Nah");  // of equally near ones the first
    EXPECT_EQ(objektUnterMaus(b.v, b.doc, 200, 200, "Nah"), "Fern");
    EXPECT_EQ(objektUnterMaus(b.v, b.doc, 230, 200), "");
}

// Wega lies on the +z axis and projects near the centre. A click one pixel away aims at it instead
// of copying the camera.
TEST(Ansichtsbefehle, ShiftZiehenVonEinemSternZieltStattZuKopieren) {
    Bedienung b;
    b.ansichten.werte.sanftModeErlaubt = false;
    b.v.kamera.groesseSetzen(400, 400);
    b.doc.sterne.push_back(std::make_unique<CStern>("Wega", 0, 0, 1e30, 0));
    b.doc.beschriftungen.push_back(b.doc.sterne.back().get());
    zielKlick(b.e, 201, 199);
    EXPECT_EQ(b.v.richtungsObjekt, "Wega");
    EXPECT_FALSE(b.ansichten.kopie.vorhanden);

    // On empty sky the camera is copied, and a Shift-release in another view takes it over.
    b.v.kamera.position = {7, 8, 9};
    // On empty sky the click copies the camera and arms the copy for another view.
    zielKlick(b.e, 10, 10);
    ASSERT_TRUE(b.ansichten.kopie.scharf);
    Eingabe zwei{*b.ansichten.ansicht(2), b.ansichten, b.doc};
    zwei.ansicht.kameraObjekt = "Wega";
    // Releasing in view 2 takes over the copied position, frees its bound camera and disarms the
    // copy.
    kopieLoslassen(zwei);
    EXPECT_EQ(zwei.ansicht.kamera.position.z, 9);
    EXPECT_EQ(zwei.ansicht.kameraObjekt, "");
    EXPECT_FALSE(b.ansichten.kopie.scharf);
    kopieLoslassen(b.e);  // its own copy: nothing
}

// Deep stars are no document objects: Shift and Ctrl clicks find them in the frame's points, after
// every document object, and pick them as the hover pick does.
TEST(Ansichtsbefehle, KlickWaehltTiefenStern) {
    // The deep star, numbered 4711, is placed in the frame at (300, 260) and lies at 3e29, 1e30.
    Bedienung b;
    b.ansichten.werte.sanftModeErlaubt = false;
    b.v.kamera.groesseSetzen(400, 400);
    Bildorte orte;
    const vektor ort{0, 3e29, 1e30};
    orte.tiefSetzen(4711, {300, 260}, ort, {0, 3e29, 1e30});
    b.v.richtungsObjekt = "Mars";
    b.ansichten.ansicht(2)->tiefGewaehlt = 12;
    b.ansichten.ansicht(2)->gewaehlt = true;

    // The click is off by 10 and 9 pixels, a distance of sqrt(181), about 13.45, which is within
    // the 15-pixel reach.
    zielKlick(b.e, 310, 251, &orte);  // 13.5 pixels
    EXPECT_EQ(b.v.tiefGewaehlt, 4711);
    EXPECT_TRUE(b.v.gewaehlt);
    EXPECT_TRUE(b.v.einstellungen.anzeigeSterne);
    EXPECT_EQ(b.ansichten.ansicht(2)->tiefGewaehlt, -1);  // one pick at a time
    EXPECT_FALSE(b.ansichten.ansicht(2)->gewaehlt);
    EXPECT_EQ(b.v.richtungsObjekt, "");
    EXPECT_FALSE(b.ansichten.kopie.vorhanden);
    vektor r = ort;
    normieren(r);
    // After the pick the sight points exactly at the star: the dot product with its unit direction
    // is 1.
    EXPECT_NEAR(b.v.kamera.sicht.x * r.x + b.v.kamera.sicht.y * r.y + b.v.kamera.sicht.z * r.z, 1, 1e-12);

    // Ctrl: the camera sits only on document objects, so it stays and the star is picked.
    b.v.tiefGewaehlt = -1;
    b.v.kamera.position = {1, 2, 3};
    flugKlick(b.e, 300, 260, &orte);
    EXPECT_EQ(b.v.tiefGewaehlt, 4711);
    EXPECT_EQ(b.v.kameraObjekt, "");
    EXPECT_EQ(b.v.kamera.position.z, 3);

    // A document star under the mouse wins over a deep star there; beyond 15 pixels nothing is hit.
    b.v.kamera.sichtSetzen(0, 0, 1);
    b.doc.sterne.push_back(std::make_unique<CStern>("Wega", 0, 0, 1e30, 0));
    b.doc.beschriftungen.push_back(b.doc.sterne.back().get());
    orte.tiefSetzen(5, {202, 200}, {0, 0, 1e30}, {0, 0, 1e30});
    b.v.tiefGewaehlt = -1;
    zielKlick(b.e, 201, 200, &orte);
    EXPECT_EQ(b.v.richtungsObjekt, "Wega");
    EXPECT_EQ(b.v.tiefGewaehlt, -1);
    // The click is 20 pixels from the deep star, beyond 15, so it counts as empty sky and copies
    // the camera.
    zielKlick(b.e, 300, 280, &orte);
    EXPECT_EQ(b.v.tiefGewaehlt, -1);
    EXPECT_TRUE(b.ansichten.kopie.vorhanden);
}

// Preset layouts: three views, a view with a rear view, then telescope views, and finally all
// dependencies are ended.
TEST(Ansichtsbefehle, DreiAnsichtenRueckansichtTeleskop) {
    AnsichtenVerwaltung a;
    a.ansicht(1)->kamera.position = {0, 0, -100};
    a.ansicht(4)->einstellungen.anzeigeSpiegelVerkehrt = true;
    dreiAnsichtsModus(a);
    EXPECT_EQ(a.ansicht(2)->kamera.position.z, -500);
    EXPECT_NEAR(a.ansicht(2)->kamera.sicht.z, 1, 1e-15);
    EXPECT_TRUE(a.ansicht(2)->einstellungen.kameraZeichnen);
    EXPECT_FALSE(a.ansicht(2)->einstellungen.kameraZeichnenErlauben);
    EXPECT_EQ(a.ansicht(3)->einstellungen.ansichtAbhaengigVon, 1);
    // View 3 orbits view 1 at 89.91 degrees vertically, just short of a view straight down the
    // pole.
    EXPECT_NEAR(a.ansicht(3)->einstellungen.rotierePositionVertikal * GRAD_PRO_RAD, 89.91, 1e-9);
    EXPECT_TRUE(a.ansicht(4)->einstellungen.sichtZumUrsprung);
    EXPECT_FALSE(a.ansicht(4)->einstellungen.anzeigeSpiegelVerkehrt);
    EXPECT_EQ(a.angeforderteAufteilung, Aufteilung::AlleVier);

    ansichtMitRueckansicht(a);
    EXPECT_EQ(a.ansicht(3)->einstellungen.ansichtAbhaengigVon, 0);
    // The rear view is view 2 turned by PI; view 3 no longer depends on another view.
    EXPECT_EQ(a.ansicht(2)->einstellungen.dreheHorizontal, PI);
    EXPECT_EQ(a.angeforderteAufteilung, Aufteilung::Ansichten1Und2);

    teleskopansichten(a);
    EXPECT_EQ(a.ansicht(3)->oeffnungsVerhaeltnis, 250);
    EXPECT_TRUE(a.ansicht(2)->einstellungen.anzeigeKopfStehend);
    alleAbhaengigkeitenBeenden(a);
    // After ending the dependencies, no view may still depend on another or show a mirrored
    // picture.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(a.ansicht(n)->abhaengig());
        EXPECT_FALSE(a.ansicht(n)->einstellungen.anzeigeSpiegelVerkehrt);
    }
}
