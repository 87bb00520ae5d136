/*
 * A deep-sky object is a CStern with an extent in metres and a type code from HimmelsObjektTyp, so
 * it keeps the star's place, magnitude and proper motion; new ones default to ALLGEMEIN.
 */
#pragma once

#include "model/CStern.h"

namespace umw {

// Deep-sky object types (field typ).
enum HimmelsObjektTyp : int {
    KUGELSTERNHAUFEN = 0,
    OFFENER_STERNHAUFEN = 1,
    GALAXIE = 2,
    PLANETARISCHER_NEBEL = 3,
    DIFFUSER_NEBEL = 4,
    ALLGEMEIN = 5
};

class CHimmelsObjekt : public CStern {
public:
    CHimmelsObjekt() = default;
    CHimmelsObjekt(std::string name_, double x_, double y_, double z_, double helligkeit_, double radius_, int typ_)
        : CStern(std::move(name_), x_, y_, z_, helligkeit_), radius(radius_), typ(typ_) {}

    double radius = 0;  // m
    int typ = ALLGEMEIN;
};

}  // namespace umw
