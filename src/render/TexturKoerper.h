#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "render/Projektion.h"
#include "render/Szene.h"

namespace umw {

// Everything needed to draw one textured body into its screen square.
struct TexturAuftrag {
    QPainter& maler;
    QImage& ziel;
    int mitteX, mitteY, radius;  // screen centre and apparent radius, px
    const Kamera& kamera;    // pose, apertures, mirrored/upside-down signs, stereo shift
    int durchgang;               // 0 normal, 1 left eye, 2 right eye
    QColor augenFarbe;           // the eye's colour in stereo passes
    const KoerperStand& koerper; // position, radius, pole, rotation, texture number
    vektor sonne;                // lights the body
    double jd;                   // universal Julian Date (rotation angle)
    int texturFeinheit;          // percent
    QColor fuellung;             // the plain disc, when no texture can be drawn
    QPen umrandung;
    int nachtseitenHelligkeit = 34;  // percent of the map's brightness on the unlit side
};

// The body pass calls this for a body with a texture when textures are allowed. Draws the
// plain disc until textured rendering is available.
void texturKoerperZeichnen(const TexturAuftrag& a);

}  // namespace umw
