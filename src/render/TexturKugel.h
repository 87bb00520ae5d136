#pragma once

#include <array>
#include <vector>

namespace umw {

// Latitude and longitude bands of the textured sphere for a "TexturFeinheit" in percent:
// 100 gives 36 x 72 cells, below 3 none.
struct KugelZellen {
    int breiten = 0;
    int laengen = 0;
};
KugelZellen kugelZellen(int texturFeinheit);

// The unit sphere as a triangle list, two triangles per cell, wound counter-clockwise seen from
// outside, each corner with the sphere's outward normal. Per vertex: position, normal, texture
// coordinate (s, t); t = 0 is the north pole, the first row of the map; s = 0.5 the prime meridian.
struct KugelNetz {
    std::vector<float> orte;      // 3 per vertex
    std::vector<float> normalen;  // 3 per vertex
    std::vector<float> karte;     // 2 per vertex
    int ecken() const { return static_cast<int>(orte.size() / 3); }
};
KugelNetz kugelNetz(KugelZellen z);

// Orientation of a body's sphere at a Julian Date: its z axis on the pole, its prime meridian
// turned by w about the pole. Row-major 3 x 3 matrix from body to world directions.
using Drehmatrix = std::array<double, 9>;

// w in degrees, [0, 360): the pole's right ascension + 90 (the node of the body's equator)
// + prime meridian + rotation rate x days since J2000.
double drehwinkel(double polRektaszension, double nullMeridian, double rotation, double jd);

Drehmatrix koerperAusrichtung(double polRektaszension, double polDeklination, double nullMeridian, double rotation,
                              double jd);

}  // namespace umw
