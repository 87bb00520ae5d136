#pragma once

#include <vector>

#include "view/AnsichtenVerwaltung.h"

namespace umw {

class CumlaufrechenwerkDoc;

// Places a view's camera for the next frame, before anything is drawn: drawing area and
// apertures, then a dependent view follows its master, or a view in horizon mode stands on its
// body's observer, or the camera follows its bound object; then it turns toward its direction
// object and takes one automatic-view step. Takes the document's lock while it reads positions
// (the caller may hold it already). Returns true when the automatic view wants another frame in
// 100 ms although the simulation stands still.
bool kameraPlatzieren(CumlaufrechenwerkView& ansicht, AnsichtenVerwaltung& ansichten, CumlaufrechenwerkDoc& doc,
                      int breite, int hoehe);

// One step of the automatic view toward a camera 4 box sizes from the centre of all bodies and
// trace points. Switches the automatic view off with fewer than two bodies. Returns true when a
// follow-up frame is wanted (the simulation timer does not run).
bool autoBildSchritt(CumlaufrechenwerkView& ansicht, const CumlaufrechenwerkDoc& doc);

// The views a dependent view is placed from, in the order to place them: the master last, its
// own master before it, and so on (a cycle ends the chain; a view that follows none gets none).
// The window places its views frame by frame; a single picture or film frame of the dependent
// view places these first, so that it follows their pose of the same instant.
std::vector<CumlaufrechenwerkView*> masterAnsichten(const CumlaufrechenwerkView& ansicht,
                                                    AnsichtenVerwaltung& ansichten);

// Runs the automatic view to its fixed point, as frame after frame of the window would while the
// simulation stands: places the camera again until the way left moves the picture by less than a
// pixel, at most hoechstens times. True when the fixed point was reached (or the view has no
// automatic view).
bool autoBildVollenden(CumlaufrechenwerkView& ansicht, AnsichtenVerwaltung& ansichten, CumlaufrechenwerkDoc& doc,
                       int breite, int hoehe, int hoechstens = 20000);

// Stereo: the camera moves half the base distance to the left or right along its right axis and
// shifts its picture by half the eye distance; augeBeenden puts it back. pixelProMass is the
// screen's horizontal resolution in pixels x 105 / its width in millimetres.
enum class Auge { Links, Rechts };
void augeSetzen(Kamera& kamera, const AnsichtsWerte& werte, int pixelProMass, Auge auge);
void augeBeenden(Kamera& kamera);

}  // namespace umw
