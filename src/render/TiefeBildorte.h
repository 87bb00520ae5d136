#pragma once

#include "render/Treffer.h"
#include "view/Bildorte.h"

namespace umw {

class TiefeSterne;

// Fills orte from a frame's hit lists, for the clicks and the hover pick after it: the objects at
// their points, the deep stars (tief: the data the frame drew them from, may be nullptr) with
// their places as well, since the view's tools know no deep-star data.
void bildorteFuellen(const BildAusgabe& aus, const TiefeSterne* tief, Bildorte& orte);

}  // namespace umw
