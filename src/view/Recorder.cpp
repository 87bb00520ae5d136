/*
 * Keeps a per-view list of camera poses with a 1-based cursor: index k means pose k was reached
 * last, and 0 means none. Recording appends a pose after cutting off the poses past the cursor.
 * Playback goes from pose to pose, starting each one's transition from recorderTakt, which the
 * transition timer calls on every tick. Play and record switch each other off.
 */
#include "view/Recorder.h"

#include "sim/CumlaufrechenwerkDoc.h"
#include "view/ObjektSuche.h"

namespace umw {

CPosition poseVonAnsicht(const CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, int dauer, bool richtungSofort) {
    CPosition p;
    p.positionsObjekt = v.kameraObjekt;
    p.richtungsObjekt = v.richtungsObjekt;
    p.flag1 = v.kameraVorn;
    p.richtung = v.kamera.sicht;
    p.oben = v.kamera.unten;
    p.position = v.kamera.position;
    p.oeffnungH = v.kamera.oeffnungH;
    p.oeffnungV = v.kamera.oeffnungV;
    p.ganzzahl = dauer;
    p.flag3 = richtungSofort;
    Fundstelle f;
    // The observer angles are stored (flag2) only when the camera stands on a body found by that
    // name.
    if (const massekoerper* k = koerperFinden(doc, v.kameraObjekt, f)) {
        const int n = v.nummer;
        p.flag2 = true;
        p.werte[0] = k->beobachterLaenge[n];
        p.werte[1] = k->beobachterBreite[n];
        p.werte[2] = k->beobachterAzimut[n];
        p.werte[3] = k->beobachterHoehe[n];
    }
    return p;
}

void poseAufzeichnen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, int dauer, bool richtungSofort) {
    KameraRecorder& r = v.recorder;
    // Recording after stepping back drops the later poses. Example: 5 poses with index 2 keep the
    // first 2, add one, and set index to 3.
    if (r.index < static_cast<int>(r.posen.size())) r.posen.resize(r.index < 0 ? 0 : r.index);
    r.posen.push_back(poseVonAnsicht(v, doc, dauer < 0 ? 0 : dauer, richtungSofort));
    r.index = static_cast<int>(r.posen.size());
    v.neuZeichnenAnfordern();
}

void zurPoseGehen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w, int nummer) {
    KameraRecorder& r = v.recorder;
    // nummer is 1-based; out-of-range numbers are ignored.
    if (nummer < 1 || nummer > static_cast<int>(r.posen.size())) return;
    const CPosition p = r.posen[nummer - 1];
    v.kameraObjekt = p.positionsObjekt;
    v.richtungsObjekt = p.richtungsObjekt;
    v.kameraVorn = p.flag1;
    // Marks the coming transition as a jump to a stored pose, so recorderTakt does not record it
    // again when it ends.
    r.zielErreichen = true;
    v.uebergangStarten(w, p.ganzzahl, p.flag3);
    Kamera& k = v.kamera;
    k.sichtUndUntenSanftSetzen(p.richtung, p.oben);
    k.positionSetzen(p.position);
    // The window's shape decides the vertical aperture.
    k.oeffnungSanftSetzen(p.oeffnungH, p.oeffnungH * (k.oeffnungV / k.oeffnungH));
    Fundstelle f;
    if (massekoerper* b = koerperFinden(doc, p.positionsObjekt, f); b && p.flag2) {
        const int n = v.nummer;
        b->beobachterLaenge[n] = p.werte[0];
        b->beobachterBreite[n] = p.werte[1];
        b->beobachterAzimut[n] = p.werte[2];
        b->beobachterHoehe[n] = p.werte[3];
    }
    v.neuZeichnenAnfordern();
}

bool vorigePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    KameraRecorder& r = v.recorder;
    // Index 1 cannot go back; index 2 goes to pose 1.
    if (r.posen.empty() || r.index <= 1) return false;
    --r.index;
    zurPoseGehen(v, doc, w, r.index);
    return true;
}

bool naechstePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    KameraRecorder& r = v.recorder;
    if (r.index >= static_cast<int>(r.posen.size())) return false;
    zurPoseGehen(v, doc, w, r.index + 1);
    ++r.index;
    return true;
}

void erstePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    while (vorigePose(v, doc, w)) {
    }
}

void letztePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    while (naechstePose(v, doc, w)) {
    }
}

void aktuellePoseLoeschen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    KameraRecorder& r = v.recorder;
    if (r.index <= 0 || r.posen.empty()) return;
    if (r.index > static_cast<int>(r.posen.size())) r.index = static_cast<int>(r.posen.size());
    r.posen.erase(r.posen.begin() + (r.index - 1));
    if (r.index > static_cast<int>(r.posen.size())) r.index = static_cast<int>(r.posen.size());
    // The cursor keeps its number, so it shows the following pose. Example: with 3 poses and index
    // 3, the third is erased, index becomes 2 and pose 2 is shown.
    if (!r.posen.empty()) zurPoseGehen(v, doc, w, r.index < 1 ? 1 : r.index);
    v.neuZeichnenAnfordern();
}

void allePosenLoeschen(CumlaufrechenwerkView& v) {
    v.recorder.posen.clear();
    v.recorder.index = 0;
    v.neuZeichnenAnfordern();
}

void recorderAbspielen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    AnsichtEinstellungen& e = v.einstellungen;
    e.kameraPlay = !e.kameraPlay;
    if (e.kameraPlay) e.kameraRecord = false;
    // From index 0 or 1 playback steps to the next pose, otherwise it restarts at pose 1.
    if (v.recorder.index < 2) {
        naechstePose(v, doc, w);
    } else {
        v.recorder.index = 1;
        zurPoseGehen(v, doc, w, 1);
    }
}

void recorderStoppen(CumlaufrechenwerkView& v) {
    v.einstellungen.kameraPlay = false;
}

void aufzeichnenUmschalten(CumlaufrechenwerkView& v) {
    AnsichtEinstellungen& e = v.einstellungen;
    e.kameraRecord = !e.kameraRecord;
    if (e.kameraRecord) e.kameraPlay = false;
}

bool recorderTakt(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w) {
    v.neuZeichnenAnfordern();
    // While the transition runs the timer keeps going; at its end the step count becomes the
    // recorded duration of the move.
    if (v.kamera.uebergangTakt()) return true;
    const int schritte = v.kamera.schritteGesamt;
    v.kamera.uebergangBeenden();
    const bool zumZiel = v.recorder.zielErreichen;
    v.recorder.zielErreichen = false;
    // Records the finished move only when it was not a jump to a stored pose.
    if (v.einstellungen.kameraRecord && !zumZiel) poseAufzeichnen(v, doc, schritte, true);
    if (v.einstellungen.kameraPlay) {
        if (naechstePose(v, doc, w)) return true;
        v.einstellungen.kameraPlay = false;
    }
    v.uebergangsTaktAn = false;
    // False stops the transition timer.
    return false;
}

}  // namespace umw
