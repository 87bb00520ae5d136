#pragma once

#include <cstddef>

namespace umw {

// Contact force constant of the N-body law (used with a negative sign: overlapping bodies repel).
inline constexpr double KONTAKT_KONSTANTE = 6.67e-9;
// Floor of the squared distance; coincident bodies then push each other along x.
inline constexpr double KLEINSTES_ABSTANDSQUADRAT = 1e-100;
inline constexpr double KLEINSTER_X_ABSTAND = 1e-50;

// Bodies as a structure of arrays, so the inner loops of the force laws vectorise.
struct NKoerperFelder {
    const double* x;
    const double* y;
    const double* z;
    const double* masse;
    const double* radius;
    double* fx;  // summed into; the caller clears it
    double* fy;
    double* fz;
};

// N-body forces. The first nBewegt bodies are the integrated ones; every pair with at least one of them
// is evaluated once, its force added to both with opposite sign. Pairs of two bodies that do not move are
// skipped: nobody needs their force.
void nKoerperPaarKraefte(const NKoerperFelder& k, std::size_t nBewegt, std::size_t n);

struct HelioFelder {
    const double* x;
    const double* y;
    const double* z;
    double* ax;  // written
    double* ay;
    double* az;
};

struct StoererFelder {
    const double* x;
    const double* y;
    const double* z;
    const double* mu;  // GM of the perturber, m^3/s^2
};

// Heliocentric accelerations: the Sun at the origin, then per perturber the direct and indirect term.
// The indirect term depends on the perturbers alone: with indirektBekannt it is taken from indirekt,
// otherwise computed and stored there for the next call with the same perturbers.
void helioBeschleunigungen(const HelioFelder& k, std::size_t n, const StoererFelder& p, std::size_t nStoerer,
                           double gmSonne, double indirekt[3], bool indirektBekannt);

}  // namespace umw
