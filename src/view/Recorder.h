#pragma once

#include "model/CPosition.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {

class CumlaufrechenwerkDoc;

// The camera recorder of a view: stored poses, stepping through them with smooth transitions,
// playback and automatic recording. The index counts from 1 (the pose last reached or recorded),
// 0 with none. Every operation that starts a transition wants the caller's 30 ms transition tick
// (recorderTakt) until it reports the end.

// A pose of the camera as it is now, with the view's bindings and, when the camera sits on a
// body, this view's observer on it.
CPosition poseVonAnsicht(const CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, int dauer, bool richtungSofort);

// Records the camera; poses ahead of the index are dropped first.
void poseAufzeichnen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, int dauer = 10, bool richtungSofort = false);
// Starts the transition to pose p (1-based) and makes it the view's bindings.
void zurPoseGehen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w, int p);
// False when there is no pose to go to.
bool vorigePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);
bool naechstePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);
void erstePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);
void letztePose(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);
void aktuellePoseLoeschen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);
void allePosenLoeschen(CumlaufrechenwerkView& v);
// "Kamerarecorder abspielen": toggles playback, then goes to the first pose (or the next while
// the index is below 2).
void recorderAbspielen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);
void recorderStoppen(CumlaufrechenwerkView& v);
// "Kamerarecorder zeichnet auf": toggles recording; on stops playback.
void aufzeichnenUmschalten(CumlaufrechenwerkView& v);

// The transition tick of a view (every 30 ms while it runs). At the end of a transition it
// records automatically while recording (unless a recorded pose was being reached) and goes on
// to the next pose while playing. False: stop the tick.
bool recorderTakt(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, const AnsichtsWerte& w);

}  // namespace umw
