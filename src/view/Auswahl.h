#pragma once

#include <cstdint>
#include <string>

#include "view/AnsichtenVerwaltung.h"
#include "view/Bildorte.h"

namespace umw {

class AstroObject;
class CumlaufrechenwerkDoc;

// The object under the mouse for clicks: bodies, then text labels, then stars, then deep-sky
// objects; the first list with an object nearer than 15 pixels (projected anew with the view's
// camera) wins. The excluded name is skipped. Empty when there is none.
std::string objektUnterMaus(const CumlaufrechenwerkView& v, const CumlaufrechenwerkDoc& doc, int mx, int my,
                            const std::string& ausgenommen = {});

// Hover pick after the mouse rested: marks the visible object of the label list nearest to the
// mouse in its cached screen point (below 10 pixels), else the nearest trace point, and shows its
// data in view n. Clears the marks and picked flags of every view first. The object found, or none.
AstroObject* schwebeAuswahl(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, int mx, int my);
// The same with the screen points of view n's last frame instead of the points cached on the
// objects (which every view overwrites in turn): objects not drawn there cannot be picked. When
// no object is near, a deep star of that frame is picked (view n's tiefGewaehlt; returns none).
AstroObject* schwebeAuswahl(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, int mx, int my,
                            const Bildorte& orte);

// A click on a deep star (no document object) picks it the way the hover pick does: view n marks
// it (tiefGewaehlt), every other mark and pick is cleared, and its next frame hands the star's
// data to the properties window.
void tiefenSternWaehlen(AnsichtenVerwaltung& ansichten, int nummer, CumlaufrechenwerkDoc& doc, std::uint32_t index);

}  // namespace umw
