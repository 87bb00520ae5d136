#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/TiefeSterne.h"
#include "model/AstroObject.h"
#include "render/Projektion.h"

namespace umw {

enum class TrefferArt { Koerper, Spurpunkt, Stern, HimmelsObjekt, Text, Linie };

// Where one object landed in one view's frame. Hover picking and the line tool read these
// instead of fields on the objects, which every view would overwrite in turn.
struct Treffer {
    const AstroObject* objekt = nullptr;  // valid until the document's lists change
    TrefferArt art = TrefferArt::Koerper;
    Bildpunkt punkt;
    Bildpunkt ende;             // lines: the screen point of the end
    int bildRadius = 0;         // bodies: apparent radius, px
    double kameraAbstand = 0;   // bodies: distance from the camera, m
};

using Trefferliste = std::vector<Treffer>;

// The data of the object marked as picked, filled while the frame draws it; the properties
// window reads it after the frame.
struct GepicktesObjekt {
    const AstroObject* objekt = nullptr;
    TrefferArt art = TrefferArt::Koerper;
    std::string name;
    double x = 0, y = 0, z = 0, vx = 0, vy = 0, vz = 0;
    double helligkeit = 0;  // stars and deep-sky objects
    double pmRektaszension = 0, pmDeklination = 0;  // stars, mas/yr
    int typ = 0;            // deep-sky objects
    double radius = 0;      // deep-sky objects and bodies, m
    double masse = 0;       // bodies
    int bewegungsArt = 0;
    double grosseHalbachse = 0, exzentrizitaet = 0, inklination = 0, perihel = 0, knoten = 0;
    double perihelZeit = 0, perihelAbstand = 0;
    double polRektaszension = 0, polDeklination = 0;
    std::optional<TiefStern> tief;  // a deep star: its catalogue data
};

}  // namespace umw

namespace umw {

// What a frame hands back besides the picture.
struct BildAusgabe {
    Trefferliste treffer;
    bool hatGepickt = false;
    GepicktesObjekt gepickt;
    bool sammeln = true;  // only one pass of a stereo frame fills the list
    // The deep stars drawn, by their index in the deep-star data (they are no document objects).
    struct TiefTreffer {
        std::uint32_t index;
        Bildpunkt punkt;
    };
    std::vector<TiefTreffer> tiefeTreffer;
    void tiefTreffen(std::uint32_t index, Bildpunkt p) {
        if (sammeln) tiefeTreffer.push_back({index, p});
    }
    void treffen(const AstroObject* o, TrefferArt art, Bildpunkt p, Bildpunkt ende = {}, int radius = 0,
                 double abstand = 0) {
        if (sammeln) treffer.push_back({o, art, p, ende, radius, abstand});
    }
};

}  // namespace umw
