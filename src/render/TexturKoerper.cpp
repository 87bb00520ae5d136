/*
 * Draws one textured body by converting its TexturAuftrag into the drawer's body, camera and
 * display values and asking it to render into the body's screen square. If that call returns
 * false, it draws a plain outlined disc instead.
 */
#include "render/TexturKoerper.h"

#include "render/opengl/TexturZeichner.h"

namespace umw {

void texturKoerperZeichnen(const TexturAuftrag& a) {
    const KoerperStand& k = a.koerper;
    const TexturKoerper koerper{k.ort, k.radius, k.polRektaszension, k.polDeklination, k.nullMeridian, k.rotation,
                                k.texturNummer};
    TexturKamera kamera;
    kamera.position = a.kamera.position;
    kamera.rechts = a.kamera.rechts;
    kamera.unten = a.kamera.unten;
    kamera.sicht = a.kamera.sicht;
    // Negative signs mean a mirrored or upside-down picture and are passed on as flags.
    kamera.gespiegelt = a.kamera.vorzeichenH < 0;
    kamera.kopfstehend = a.kamera.vorzeichenV < 0;
    const Augenfarbe auge{a.augenFarbe.red(), a.augenFarbe.green(), a.augenFarbe.blue()};
    const TexturDarstellung darstellung{a.jd,     a.durchgang, auge, auge, a.texturFeinheit,
                                        a.sonne, a.nachtseitenHelligkeit / 100.0};
    // The square of side 2r around the centre: centre (100, 80) with r = 20 gives l = 80, o = 60
    // and d = 40.
    const int l = a.mitteX - a.radius, o = a.mitteY - a.radius, d = 2 * a.radius;
    if (texturZeichner().zeichnen(a.ziel, l, o, d, d, koerper, kamera, darstellung)) return;
    // No OpenGL: the plain disc, so the body never leaves a hole.
    a.maler.save();
    a.maler.setPen(a.umrandung);
    a.maler.setBrush(a.fuellung);
    a.maler.drawEllipse(QRect(l, o, d, d));
    a.maler.restore();
}

}  // namespace umw
