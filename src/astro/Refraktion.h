#pragma once

#include "model/vektor.h"

// Atmospheric refraction at standard pressure (1010 mbar) and temperature (10 degrees C),
// Meeus ch. 16. Altitudes and results in degrees.
namespace umw {

// Saemundsson: how much a body at true altitude h appears raised. Fades to 0 between 2 and 5
// degrees below the horizon, where the formula loses its meaning, so the mapping stays monotonic.
double refraktionAusWahrerHoehe(double h);
// Bennett: the refraction of a body seen at apparent altitude h0.
double refraktionAusScheinbarerHoehe(double h0);

// A unit direction raised toward the unit zenith by the refraction of its altitude, and back.
vektor refraktionAnwenden(const vektor& richtung, const vektor& zenit);
vektor refraktionEntfernen(const vektor& richtung, const vektor& zenit);

}  // namespace umw
