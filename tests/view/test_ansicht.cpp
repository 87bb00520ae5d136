/*
 * Tests check three things. The first is which bindings a view drops in each Loesen mode. The
 * second is what zuruecksetzen resets and what it keeps. The third is how AnsichtenVerwaltung
 * numbers its views, tracks focus and passes redraw requests on. Each view case starts from
 * allesGebunden, so every binding begins set and the test can see any binding that gets cleared.
 */
#include <gtest/gtest.h>

#include "view/AnsichtenVerwaltung.h"

using namespace umw;

namespace {

// A view with every binding set, a running transition and running movement ticks.
void allesGebunden(CumlaufrechenwerkView& v) {
    v.richtungsObjekt = "Mond";
    v.kameraObjekt = "Erde";
    v.kameraVorn = true;
    v.horizontAktiv = true;
    v.einstellungen.immerAutoBild = true;
    // Depending on view 2 comes with a non-default tilt, origin flag and aperture ratio. This lets
    // the checks in the loop see whether those values return to their defaults when the dependency
    // is dropped.
    v.einstellungen.ansichtAbhaengigVon = 2;
    v.einstellungen.dreheVertikal = 0.5;
    v.einstellungen.sichtZumUrsprung = false;
    v.oeffnungsVerhaeltnis = 10;
    // Starts a camera transition, so uebergangLaeuft begins true and a mode that stops transitions
    // shows up as a change.
    v.kamera.uebergangStarten(10, true, false);
    v.bewegung.vorwaertsLaeuft = v.bewegung.seitwaertsLaeuft = v.bewegung.vertikalLaeuft = true;
}

}  // namespace

TEST(Ansicht, BindungenLoesenNachModus) {
    struct Fall {
        Loesen modus;
        // Each flag is true where the test expects that binding cleared. bewegung stands for all
        // three movement ticks together: it is true only if every one of them has stopped.
        bool richtung, position, vorn, autoBild, abhaengig, horizont, uebergang, bewegung;  // true: cleared
    };
    const Fall faelle[] = {
        {Loesen::Richtung, true, false, false, true, true, false, false, true},
        {Loesen::VornUndAuto, false, false, true, true, true, false, false, false},
        {Loesen::AutoUndAbhaengig, false, false, false, true, true, false, false, true},
        {Loesen::Position, false, true, false, true, true, true, true, false},
        {Loesen::Objekte, true, true, true, true, false, false, true, true},
        {Loesen::ObjekteUndAbh, true, true, true, false, true, false, true, true},
        {Loesen::RichtungUndVorn, true, false, true, true, true, false, true, false},
        {Loesen::Horizont, false, false, true, true, true, false, false, true},
        {Loesen::AbhaengigUndAuto, false, false, false, true, true, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.modus));
        // A fresh view per case, so no mode sees what an earlier mode left behind.
        CumlaufrechenwerkView v(1);
        allesGebunden(v);
        v.bindungenLoesen(f.modus);
        EXPECT_EQ(v.richtungsObjekt.empty(), f.richtung);
        EXPECT_EQ(v.kameraObjekt.empty(), f.position);
        EXPECT_EQ(!v.kameraVorn, f.vorn);
        EXPECT_EQ(!v.einstellungen.immerAutoBild, f.autoBild);
        EXPECT_EQ(!v.abhaengig(), f.abhaengig);
        EXPECT_EQ(!v.horizontAktiv, f.horizont);
        EXPECT_EQ(!v.kamera.uebergangLaeuft, f.uebergang);
        EXPECT_EQ(!v.bewegung.vorwaertsLaeuft && !v.bewegung.seitwaertsLaeuft && !v.bewegung.vertikalLaeuft,
                  f.bewegung);
        // When the mode drops the dependency, the test expects the dependency's settings back at
        // 0, true and 1.0 as well. The values 0.5, false and 10 set earlier would otherwise
        // survive.
        if (f.abhaengig) {
            EXPECT_EQ(v.einstellungen.dreheVertikal, 0);
            EXPECT_TRUE(v.einstellungen.sichtZumUrsprung);
            EXPECT_EQ(v.oeffnungsVerhaeltnis, 1.0);
        }
    }
}

TEST(Ansicht, ZuruecksetzenBehaeltAbhaengigkeitRecorderSchalterUndFarben) {
    CumlaufrechenwerkView v(3);
    allesGebunden(v);
    AnsichtEinstellungen& a = v.einstellungen;
    a.anzeigeSpuren = false;
    a.horizontModusErlaubt = true;
    a.ansichtsName = "x";
    a.beschleunigung = 3;
    a.kameraRecord = true;
    a.kameraPlay = true;
    a.farben[FARBE_SPUREN] = {10, 200, 30};
    a.anzeigeDatum = true;
    v.kamera.position = {1, 2, 3};
    v.kamera.oeffnungSetzen(0.1, 0.1);
    v.recorder.posen.resize(4);
    v.recorder.index = 2;
    v.gewaehlt = true;
    v.statusTexte[3] = true;

    // Reset clears bindings, camera pose, recorder poses, the selection and the status texts. It
    // keeps the view's number, its dependency settings, the recorder switches and the colour
    // table.
    v.zuruecksetzen();
    EXPECT_TRUE(a.anzeigeSpuren);
    EXPECT_FALSE(a.horizontModusErlaubt);
    EXPECT_FALSE(a.immerAutoBild);
    EXPECT_EQ(a.ansichtsName, "");
    EXPECT_EQ(a.beschleunigung, 1.0);
    EXPECT_EQ(v.kameraObjekt, "");
    EXPECT_EQ(v.richtungsObjekt, "");
    EXPECT_FALSE(v.kameraVorn);
    EXPECT_FALSE(v.gewaehlt);
    EXPECT_FALSE(v.statusTexte[3]);
    // After the reset the camera is back at the default pose, at z = -500 with aperture 1.0.
    EXPECT_EQ(v.kamera.position.z, -500);
    EXPECT_EQ(v.kamera.oeffnungH, 1.0);
    EXPECT_FALSE(v.kamera.uebergangLaeuft);
    EXPECT_TRUE(v.recorder.posen.empty());
    EXPECT_EQ(v.recorder.index, 0);
    EXPECT_EQ(v.nummer, 3);
    // kept
    EXPECT_TRUE(a.anzeigeDatum);
    EXPECT_EQ(a.ansichtAbhaengigVon, 2);
    EXPECT_EQ(a.dreheVertikal, 0.5);
    EXPECT_FALSE(a.sichtZumUrsprung);
    EXPECT_EQ(v.oeffnungsVerhaeltnis, 10);
    EXPECT_TRUE(a.kameraRecord);
    EXPECT_TRUE(a.kameraPlay);
    EXPECT_EQ(a.farben[FARBE_SPUREN], (Farbe{10, 200, 30}));
}

TEST(AnsichtenVerwaltung, NummernFokusUndNeuzeichnen) {
    AnsichtenVerwaltung a;
    // Only numbers 1 to 4 name a view. 0, 5 and -1 all yield a null pointer.
    for (int n : {0, 5, -1}) EXPECT_EQ(a.ansicht(n), nullptr);
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(a.ansicht(n), nullptr);
        EXPECT_EQ(a.ansicht(n)->nummer, n);
    }

    a.fokusErhalten(2);
    EXPECT_EQ(a.aktiveAnsicht, 2);
    // Losing focus sets the active view back to 0 and also leaves dragging switched off for that
    // view.
    a.fokusVerloren(2);
    EXPECT_EQ(a.aktiveAnsicht, 0);
    EXPECT_FALSE(a.ansicht(2)->ziehenErlaubt);

    // The redraw tick of a view marks those that draw cameras or follow another view.
    for (int n = 1; n <= 4; ++n) a.ansicht(n)->neuZeichnen = false;
    a.ansicht(3)->einstellungen.kameraZeichnen = true;
    a.ansicht(4)->einstellungen.ansichtAbhaengigVon = 1;
    // No redraw has been requested, so the tick reports nothing to do.
    EXPECT_FALSE(a.neuZeichnenTakt(1));
    a.ansicht(1)->neuZeichnenAnfordern();
    // The tick clears view 1's own request. It marks view 3, which draws cameras, and view 4,
    // which follows view 1. View 2 does neither and stays unmarked.
    EXPECT_TRUE(a.neuZeichnenTakt(1));
    EXPECT_FALSE(a.ansicht(1)->neuZeichnen);
    EXPECT_FALSE(a.ansicht(2)->neuZeichnen);
    EXPECT_TRUE(a.ansicht(3)->neuZeichnen);
    EXPECT_TRUE(a.ansicht(4)->neuZeichnen);

    a.dokumentAktualisiert(4);  // neither bit 0 nor bit 1
    EXPECT_FALSE(a.ansicht(2)->neuZeichnen);
    // The value 2 has bit 1 set, which is enough to mark view 2 for redrawing.
    a.dokumentAktualisiert(2);
    EXPECT_TRUE(a.ansicht(2)->neuZeichnen);
}
