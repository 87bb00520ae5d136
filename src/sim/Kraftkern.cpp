// Inner loops of the force laws. Built with -fno-math-errno and reassociation allowed (see
// src/CMakeLists.txt), so sqrt and the force sums vectorise; one clone per vector width is chosen at run
// time, so the program still runs on processors without AVX.
#include "sim/Kraftkern.h"

#include <cmath>

#include "model/Konstanten.h"

// Not under ThreadSanitizer: it instruments the clones' resolver, which runs before it is set up.
// GCC only: clang (the fuzzing builds) rejects clones together with noinline.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define UMW_VEKTOR_KLONE __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
// For loops of a dozen elements: the 512-bit root and division take so long that 256 bits win.
#define UMW_KURZ_VEKTOR_KLONE __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define UMW_VEKTOR_KLONE
#define UMW_KURZ_VEKTOR_KLONE
#endif
// The loops take restrict parameters: pointers copied out of a struct leave GCC guessing about aliasing.
#define UMW_IMMER_INLINE inline __attribute__((always_inline))

namespace umw {

namespace {

UMW_IMMER_INLINE void paarKraefte(const double* __restrict x, const double* __restrict y, const double* __restrict z,
                                  const double* __restrict m, const double* __restrict rad, double* __restrict fx,
                                  double* __restrict fy, double* __restrict fz, std::size_t nBewegt, std::size_t n) {
    for (std::size_t i = 0; i < nBewegt; ++i) {
        const double xi = x[i], yi = y[i], zi = z[i], mi = m[i], ri = rad[i];
        double sx = 0, sy = 0, sz = 0;
        for (std::size_t j = i + 1; j < n; ++j) {
            double dx = xi - x[j];
            const double dy = yi - y[j], dz = zi - z[j];
            double r2 = dx * dx + dy * dy + dz * dz;
            // Coincident bodies: both are pushed the same way along x, as each sees +1e-50 there.
            const bool gleich = r2 < KLEINSTES_ABSTANDSQUADRAT;
            r2 = gleich ? KLEINSTES_ABSTANDSQUADRAT : r2;
            const double dxj = gleich ? -KLEINSTER_X_ABSTAND : dx;
            dx = gleich ? KLEINSTER_X_ABSTAND : dx;
            const double rs = ri + rad[j];
            const double rr = rs * rs;
            const double r = std::sqrt(r2);
            // Apart: G m m / r2; touching: a repulsion of constant size. Both divided by r for the direction.
            const bool frei = rr < r2;
            const double zaehler = frei ? GRAVITATION : -KONTAKT_KONSTANTE;
            const double nenner = frei ? r2 * r : rr * r;
            const double s = zaehler * mi * m[j] / nenner;
            sx -= dx * s;
            sy -= dy * s;
            sz -= dz * s;
            fx[j] += dxj * s;
            fy[j] += dy * s;
            fz[j] += dz * s;
        }
        fx[i] += sx;
        fy[i] += sy;
        fz[i] += sz;
    }
}

// m / |d|^3 from the squared distance r2, as m / r2^2 * sqrt(r2): the root and the division do not
// wait for each other. Exact to a few units in the last place, as m / (r2 * sqrt(r2)). A pair at
// distance zero has no direction and contributes no force (as a body exerts none on itself), where
// the formula would give 0 * infinity.
UMW_IMMER_INLINE double durchKubus(double m, double r2) {
    return r2 > 0 ? m / (r2 * r2) * std::sqrt(r2) : 0.0;
}

// The indirect term: the Sun is pulled by the perturbers too and the frame follows it.
UMW_IMMER_INLINE void indirekterTerm(const double* __restrict px, const double* __restrict py,
                                     const double* __restrict pz, const double* __restrict mu, std::size_t nStoerer,
                                     double* __restrict summe) {
    double ix = 0, iy = 0, iz = 0;
    for (std::size_t s = 0; s < nStoerer; ++s) {
        const double f = durchKubus(mu[s], px[s] * px[s] + py[s] * py[s] + pz[s] * pz[s]);
        ix += f * px[s];
        iy += f * py[s];
        iz += f * pz[s];
    }
    summe[0] = ix;
    summe[1] = iy;
    summe[2] = iz;
}

// The direct terms of all perturbers on one body, summed; with indirekt also the indirect term in
// the same pass, so that the two chains of root and division overlap. Out of line, so that the
// compiler vectorises the loop over the perturbers, not the caller's loop over the few bodies.
UMW_KURZ_VEKTOR_KLONE __attribute__((noinline)) void stoererTerme(
    double xi, double yi, double zi, const double* __restrict px, const double* __restrict py,
    const double* __restrict pz, const double* __restrict mu, std::size_t nStoerer, double* __restrict direkt,
    double* __restrict indirekt) {
    double sx = 0, sy = 0, sz = 0;
    if (indirekt != nullptr) {
        double ix = 0, iy = 0, iz = 0;
        for (std::size_t s = 0; s < nStoerer; ++s) {
            const double dx = xi - px[s], dy = yi - py[s], dz = zi - pz[s];
            const double d = durchKubus(mu[s], dx * dx + dy * dy + dz * dz);
            const double f = durchKubus(mu[s], px[s] * px[s] + py[s] * py[s] + pz[s] * pz[s]);
            sx += d * dx;
            sy += d * dy;
            sz += d * dz;
            ix += f * px[s];
            iy += f * py[s];
            iz += f * pz[s];
        }
        indirekt[0] = ix;
        indirekt[1] = iy;
        indirekt[2] = iz;
    } else {
        for (std::size_t s = 0; s < nStoerer; ++s) {
            const double dx = xi - px[s], dy = yi - py[s], dz = zi - pz[s];
            const double d = durchKubus(mu[s], dx * dx + dy * dy + dz * dz);
            sx += d * dx;
            sy += d * dy;
            sz += d * dz;
        }
    }
    direkt[0] = sx;
    direkt[1] = sy;
    direkt[2] = sz;
}

UMW_IMMER_INLINE void helio(const double* __restrict x, const double* __restrict y, const double* __restrict z,
                            double* __restrict ax, double* __restrict ay, double* __restrict az, std::size_t n,
                            const double* __restrict px, const double* __restrict py, const double* __restrict pz,
                            const double* __restrict mu, std::size_t nStoerer, double gmSonne, double* __restrict ind,
                            bool indBekannt) {
    // Few bodies (a probe among the planets): the loop over the perturbers is the long one.
    if (n < nStoerer) {
        for (std::size_t i = 0; i < n; ++i) {
            const double xi = x[i], yi = y[i], zi = z[i];
            const double f = -durchKubus(gmSonne, xi * xi + yi * yi + zi * zi);
            double s[3];
            // The same indirect term for all bodies: computed along with the first one's terms.
            stoererTerme(xi, yi, zi, px, py, pz, mu, nStoerer, s, i == 0 && !indBekannt ? ind : nullptr);
            ax[i] = f * xi - ind[0] - s[0];
            ay[i] = f * yi - ind[1] - s[1];
            az[i] = f * zi - ind[2] - s[2];
        }
        return;
    }
    if (!indBekannt) indirekterTerm(px, py, pz, mu, nStoerer, ind);
    for (std::size_t i = 0; i < n; ++i) {
        const double f = -durchKubus(gmSonne, x[i] * x[i] + y[i] * y[i] + z[i] * z[i]);
        ax[i] = f * x[i] - ind[0];
        ay[i] = f * y[i] - ind[1];
        az[i] = f * z[i] - ind[2];
    }
    for (std::size_t s = 0; s < nStoerer; ++s) {
        const double sx = px[s], sy = py[s], sz = pz[s], m = mu[s];
        for (std::size_t i = 0; i < n; ++i) {
            const double dx = x[i] - sx, dy = y[i] - sy, dz = z[i] - sz;
            const double direkt = durchKubus(m, dx * dx + dy * dy + dz * dz);
            ax[i] -= direkt * dx;
            ay[i] -= direkt * dy;
            az[i] -= direkt * dz;
        }
    }
}

}  // namespace

UMW_VEKTOR_KLONE
void nKoerperPaarKraefte(const NKoerperFelder& k, std::size_t nBewegt, std::size_t n) {
    paarKraefte(k.x, k.y, k.z, k.masse, k.radius, k.fx, k.fy, k.fz, nBewegt, n);
}

UMW_VEKTOR_KLONE
void helioBeschleunigungen(const HelioFelder& k, std::size_t n, const StoererFelder& p, std::size_t nStoerer,
                           double gmSonne, double indirekt[3], bool indirektBekannt) {
    helio(k.x, k.y, k.z, k.ax, k.ay, k.az, n, p.x, p.y, p.z, p.mu, nStoerer, gmSonne, indirekt, indirektBekannt);
}

}  // namespace umw
