#pragma once

// schnellSinCosKern four arguments at a time in AVX2 registers, for loops that keep their
// arguments in registers. Only on x86-64 (not under ThreadSanitizer); callers ask mitAvx2()
// at run time and keep the scalar kernel as the other path.

namespace umw {

// schnellSinCosKern keeps its accuracy (about 2e-16) well beyond the 1e5 at which schnellSinCos
// hands over to the library: q * P1 stays exact while q < 2^22 (P1 has 31 significant bits),
// that is up to about 4.1e5 rad. Series whose arguments grow with time may use it up to here.
inline constexpr double SCHNELL_WEIT = 4e5;

}  // namespace umw

#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define UMW_SINCOS_AVX2 1

#include <immintrin.h>

#include "astro/SinCos.h"

namespace umw {

inline bool mitAvx2() {
    static const bool ja = __builtin_cpu_supports("avx2");
    return ja;
}

// Multiplications and additions stay separate (no FMA), in the scalar kernel's order, so every
// lane gives the same bits as schnellSinCosKern. Only for |x| <= SCHNELL_WEIT.
__attribute__((target("avx2"), always_inline)) inline void schnellSinCosVier(__m256d x, __m256d& s, __m256d& c) {
    const __m256d K = _mm256_set1_pd(10.185916357881301489);
    const __m256d RUNDUNG = _mm256_set1_pd(6755399441055744.0);
    const __m256d P1 = _mm256_set1_pd(1.57079632673412561417e+00 / 16);
    const __m256d P2 = _mm256_set1_pd(6.07710050630396597660e-11 / 16);
    const __m256d P3 = _mm256_set1_pd(2.02226624871116645580e-21 / 16);
    const __m256d S3 = _mm256_set1_pd(-1.0 / 6), S5 = _mm256_set1_pd(1.0 / 120), S7 = _mm256_set1_pd(-1.0 / 5040),
                  S9 = _mm256_set1_pd(1.0 / 362880);
    const __m256d C2 = _mm256_set1_pd(-0.5), C4 = _mm256_set1_pd(1.0 / 24), C6 = _mm256_set1_pd(-1.0 / 720),
                  C8 = _mm256_set1_pd(1.0 / 40320), EINS = _mm256_set1_pd(1.0);
    const __m256i MASKE = _mm256_set1_epi64x(63), VIERTEL = _mm256_set1_epi64x(16);
    const double* tafel = sinus_detail::SIN_TABELLE.data();
    const __m256d summe = _mm256_add_pd(_mm256_mul_pd(x, K), RUNDUNG);
    const __m256d q = _mm256_sub_pd(summe, RUNDUNG);
    const __m256i j = _mm256_and_si256(_mm256_castpd_si256(summe), MASKE);
    const __m256i jc = _mm256_and_si256(_mm256_add_epi64(j, VIERTEL), MASKE);
    __m256d r = _mm256_sub_pd(x, _mm256_mul_pd(q, P1));
    r = _mm256_sub_pd(r, _mm256_mul_pd(q, P2));
    r = _mm256_sub_pd(r, _mm256_mul_pd(q, P3));
    const __m256d r2 = _mm256_mul_pd(r, r);
    __m256d ps = _mm256_add_pd(S7, _mm256_mul_pd(r2, S9));
    ps = _mm256_add_pd(S5, _mm256_mul_pd(r2, ps));
    ps = _mm256_add_pd(S3, _mm256_mul_pd(r2, ps));
    const __m256d sr = _mm256_add_pd(r, _mm256_mul_pd(_mm256_mul_pd(r, r2), ps));
    __m256d pc = _mm256_add_pd(C6, _mm256_mul_pd(r2, C8));
    pc = _mm256_add_pd(C4, _mm256_mul_pd(r2, pc));
    pc = _mm256_add_pd(C2, _mm256_mul_pd(r2, pc));
    const __m256d cr = _mm256_add_pd(EINS, _mm256_mul_pd(r2, pc));
    const __m256d sj = _mm256_i64gather_pd(tafel, j, 8);
    const __m256d cj = _mm256_i64gather_pd(tafel, jc, 8);
    s = _mm256_add_pd(_mm256_mul_pd(sj, cr), _mm256_mul_pd(cj, sr));
    c = _mm256_sub_pd(_mm256_mul_pd(cj, cr), _mm256_mul_pd(sj, sr));
}

}  // namespace umw

#endif
