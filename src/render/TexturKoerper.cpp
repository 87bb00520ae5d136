#include "render/TexturKoerper.h"

namespace umw {

void texturKoerperZeichnen(const TexturAuftrag& a) {
    a.maler.save();
    a.maler.setPen(a.umrandung);
    a.maler.setBrush(a.fuellung);
    a.maler.drawEllipse(QRect(a.mitteX - a.radius, a.mitteY - a.radius, 2 * a.radius, 2 * a.radius));
    a.maler.restore();
}

}  // namespace umw
