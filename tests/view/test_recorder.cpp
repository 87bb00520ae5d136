/*
 * Tests the camera pose recorder of view 2: recording, stepping back and forth, deleting and
 * playback. Each step starts a camera transition that recorderTakt advances until it returns
 * false. The recorder's index is 1-based for the current pose, and 0 means none. Recording while
 * stepped back discards the later poses, and reaching a recorded pose records nothing new.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Recorder.h"

using namespace umw;

namespace {

// Fixture bound to view 2; v refers to the view the recorder calls read and change.
struct Aufnahme {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    CumlaufrechenwerkView& v = *ansichten.ansicht(2);

    // Records poses at x = 100, 200, ... (one per call).
    void aufzeichnen(int anzahl) {
        // Each pass moves the camera 100 along x before recording, so from x 0 three calls store
        // poses at 100, 200 and 300.
        for (int i = 0; i < anzahl; ++i) {
            v.kamera.position.x += 100;
            poseAufzeichnen(v, doc);
        }
    }
    // Runs the transition tick until it stops; the number of ticks.
    int takteBisEnde() {
        // Counts the true returns plus the final false call. The bound of 100000 ends a transition
        // that never finishes.
        int n = 0;
        while (recorderTakt(v, doc, ansichten.werte) && n < 100000) ++n;
        return n + 1;
    }
};

}  // namespace

TEST(Recorder, AufzeichnenNachZurueckgehenVerwirftDieFolgenden) {
    Aufnahme a;
    a.aufzeichnen(3);
    EXPECT_EQ(a.v.recorder.posen.size(), 3u);
    EXPECT_EQ(a.v.recorder.index, 3);
    // Two steps back go from index 3 to 1; a third is refused at the first pose.
    EXPECT_TRUE(vorigePose(a.v, a.doc, a.ansichten.werte));
    EXPECT_TRUE(vorigePose(a.v, a.doc, a.ansichten.werte));
    EXPECT_EQ(a.v.recorder.index, 1);
    EXPECT_FALSE(vorigePose(a.v, a.doc, a.ansichten.werte));
    // Recording at index 1 drops poses 2 and 3 and appends: two poses, index 2.
    poseAufzeichnen(a.v, a.doc);
    EXPECT_EQ(a.v.recorder.posen.size(), 2u);
    EXPECT_EQ(a.v.recorder.index, 2);
}

TEST(Recorder, GehenLoeschenUndErsteLetzte) {
    Aufnahme a;
    a.aufzeichnen(3);
    // The camera is moved away so that reaching pose 1 must actually carry it back to x 100.
    a.v.kamera.position.x = 0;
    erstePose(a.v, a.doc, a.ansichten.werte);
    a.takteBisEnde();
    EXPECT_EQ(a.v.recorder.index, 1);
    EXPECT_NEAR(a.v.kamera.position.x, 100, 1e-9);
    letztePose(a.v, a.doc, a.ansichten.werte);
    a.takteBisEnde();
    EXPECT_EQ(a.v.recorder.index, 3);
    EXPECT_NEAR(a.v.kamera.position.x, 300, 1e-9);
    EXPECT_FALSE(naechstePose(a.v, a.doc, a.ansichten.werte));

    aktuellePoseLoeschen(a.v, a.doc, a.ansichten.werte);  // the last: index drops to the new last
    EXPECT_EQ(a.v.recorder.posen.size(), 2u);
    EXPECT_EQ(a.v.recorder.index, 2);
    // Deleting all poses resets the index to 0; the next delete and step then have nothing to act
    // on.
    allePosenLoeschen(a.v);
    EXPECT_EQ(a.v.recorder.index, 0);
    aktuellePoseLoeschen(a.v, a.doc, a.ansichten.werte);  // nothing left: nothing happens
    EXPECT_FALSE(naechstePose(a.v, a.doc, a.ansichten.werte));
}

// Starting playback at the last pose restarts from pose 1. This is run both with and without
// smooth transitions.
TEST(Recorder, AbspielenVomEndeBeginntBeiEins) {
    struct Fall {
        bool sanft;
    };
    for (const Fall f : {Fall{true}, Fall{false}}) {
        SCOPED_TRACE(f.sanft);
        Aufnahme a;
        a.ansichten.werte.sanftModeErlaubt = f.sanft;
        a.aufzeichnen(3);
        a.v.einstellungen.kameraRecord = true;
        recorderAbspielen(a.v, a.doc, a.ansichten.werte);
        EXPECT_TRUE(a.v.einstellungen.kameraPlay);
        EXPECT_FALSE(a.v.einstellungen.kameraRecord);  // playing stops recording
        EXPECT_EQ(a.v.recorder.index, 1);
        EXPECT_TRUE(a.v.uebergangsTaktAn);
        int takte = 0;
        // Bounded so a playback that never stops fails the test instead of hanging it.
        while (recorderTakt(a.v, a.doc, a.ansichten.werte)) {
            ASSERT_LT(++takte, 10000);
        }
        EXPECT_FALSE(a.v.einstellungen.kameraPlay);  // stopped after the last pose
        EXPECT_FALSE(a.v.uebergangsTaktAn);
        EXPECT_EQ(a.v.recorder.index, 3);
        EXPECT_NEAR(a.v.kamera.position.x, 300, 1e-9);
        EXPECT_EQ(a.v.recorder.posen.size(), 3u);  // reaching recorded poses records nothing
        if (!f.sanft) {
            EXPECT_EQ(takte, 2);  // one pose per tick: 1 -> 2 -> 3, then the end
        }
    }
}

// With recording on, the end of a transition records a pose with the transition's arguments. The
// position is set after the start, and the pose stores it as 50.
TEST(Recorder, AutomatischAufzeichnenAmEndeEinesUebergangs) {
    Aufnahme a;
    a.v.einstellungen.kameraRecord = true;
    a.v.kamera.uebergangStarten(8, true, false);
    a.v.kamera.positionSetzen(50, 0, 0);
    a.takteBisEnde();
    ASSERT_EQ(a.v.recorder.posen.size(), 1u);
    EXPECT_EQ(a.v.recorder.posen[0].ganzzahl, 8);
    EXPECT_TRUE(a.v.recorder.posen[0].flag3);
    EXPECT_EQ(a.v.recorder.posen[0].position.x, 50);
}

// A pose taken while the camera is bound to a body also stores that body's observer azimuth for
// view 2 (slot 2). Going to the pose restores both the binding and the azimuth.
TEST(Recorder, BeobachterWirdMitGespeichertUndZurueckgegeben) {
    Aufnahme a;
    auto erde = std::make_unique<massekoerper>("Erde", 0, 0, 0, 0, 0, 0, 6e24, 6.4e6);
    massekoerper& e = *erde;
    a.doc.koerper.push_back(std::move(erde));
    a.v.kameraObjekt = "Erde";
    e.beobachterAzimut[2] = 123;
    poseAufzeichnen(a.v, a.doc);
    ASSERT_TRUE(a.v.recorder.posen[0].flag2);
    EXPECT_EQ(a.v.recorder.posen[0].werte[2], 123);
    e.beobachterAzimut[2] = 0;
    a.v.kameraObjekt.clear();
    // Index 0 means no current pose, so the next step goes to pose 1.
    a.v.recorder.index = 0;
    EXPECT_TRUE(naechstePose(a.v, a.doc, a.ansichten.werte));
    EXPECT_EQ(a.v.kameraObjekt, "Erde");
    EXPECT_EQ(e.beobachterAzimut[2], 123);
}
