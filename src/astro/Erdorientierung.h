#pragma once

#include "astro/Rahmen.h"
#include "model/vektor.h"

// The Earth's orientation of date in the simulation frame (FK5 equator J2000): the true pole from
// precession and nutation, the rotation from the Earth rotation angle.
namespace umw {

// Orientation of a rotating body in the simulation frame: pole and rotation angle W, counted
// along the body's equator from its ascending node on the J2000 equator (at right ascension of
// the pole + 90 degrees). Degrees.
struct Rotationslage {
    double polRektaszension = 0;
    double polDeklination = 90;
    double w = 0;
};

// Earth rotation angle for the universal Julian Date jd, degrees 0..360.
double erdrotationswinkel(double jd);

// Nutation (Meeus ch. 22) as a rotation from the mean to the true equator and equinox of jde.
Drehmatrix nutationsMatrix(double jde);
// From the simulation frame to the true equator and equinox of jde (precession, then nutation).
Drehmatrix wahrerAequatorMatrix(double jde);

// Unit vectors in the simulation frame: the mean pole (precession only) and the true pole of jde.
vektor mittlererPol(double jde);
vektor wahrerPol(double jde);

// The Earth at the universal Julian Date jd: the true pole of date (dynamical time) and W from the
// Earth rotation angle. Counted from the node of the equator of date, the meridian then lies where
// the apparent sidereal time puts it.
Rotationslage erdeRotationslage(double jd);

}  // namespace umw
