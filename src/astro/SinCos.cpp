/*
 * Fills arrays of sines and cosines. If every argument is within 1e5, it runs the branch-free
 * kernel, four lanes at a time when AVX2 is built in and present on the CPU. Otherwise each
 * element goes through the checked scalar path.
 */
#include "astro/SinCos.h"

#include "astro/SinCosVier.h"

namespace umw {

namespace {

#ifdef UMW_SINCOS_AVX2
__attribute__((target("avx2"))) void feldAvx2(const double* x, int n, double* s, double* c) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m256d sv, cv;
        schnellSinCosVier(_mm256_loadu_pd(x + i), sv, cv);
        _mm256_storeu_pd(s + i, sv);
        _mm256_storeu_pd(c + i, cv);
    }
    for (; i < n; ++i) schnellSinCosKern(x[i], s[i], c[i]);
}
#endif

}  // namespace

void schnellSinCosFeld(const double* x, int n, double* s, double* c) {
    bool klein = true;
    // A NaN fails this test too.
    for (int i = 0; i < n; ++i) klein &= std::fabs(x[i]) <= 1e5;
    if (!klein) {
        for (int i = 0; i < n; ++i) schnellSinCos(x[i], s[i], c[i]);
        return;
    }
#ifdef UMW_SINCOS_AVX2
    if (mitAvx2()) {
        feldAvx2(x, n, s, c);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) schnellSinCosKern(x[i], s[i], c[i]);
}

}  // namespace umw
