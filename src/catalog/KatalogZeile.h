#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog/Spaltenwahl.h"
#include "model/CHimmelsObjekt.h"
#include "model/CStern.h"
#include "model/GeteilterText.h"
#include "model/massekoerper.h"

namespace umw {

// Metres per parsec, the distance of a parallax of one arcsecond.
inline constexpr double PARSEC = 3.0856776e16;
// Where a star without a parallax is put.
inline constexpr double OHNE_PARALLAXE_ABSTAND = 1e30;
// Bodies of minor-planet and comet catalogues.
inline constexpr double KATALOG_KOERPER_MASSE = 500;      // kg
inline constexpr double KATALOG_KOERPER_RADIUS = 100000;  // m

// What the import needs besides the line: the kind, the column of each parameter, the size of
// the parallax unit in arcseconds and the catalogue's column list.
struct KatalogEinstellungen {
    Spaltenwahl wahl;
    double parallaxeEinheit = 1.0;
    int spaltenAnzahl = 0;
    GeteilterText spaltenListe;  // given to every object alike
};

// One converted line: exactly one object, or the German error text.
struct KatalogObjekt {
    std::unique_ptr<CStern> stern;
    std::unique_ptr<CHimmelsObjekt> himmelsObjekt;
    std::unique_ptr<massekoerper> koerper;
    std::string fehler;
};

// zeilenNummer is the line's number in the file, for the message.
KatalogObjekt katalogZeileUmwandeln(const KatalogEinstellungen& e, std::string_view zeile, int zeilenNummer);

// The parallax unit as page 3 holds it: a number greater than 0. Empty on success.
std::string parallaxeEinheitLesen(const std::string& text, double& einheit);

}  // namespace umw
