#include "astro/GalileiReihe.h"

#include "astro/SinCos.h"
#include "astro/SinCosVier.h"

namespace umw {

namespace {

#ifdef UMW_SINCOS_AVX2
// GCC 12 takes the gather's undefined start value for an uninitialised one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// False if an argument lies beyond 1e5 (or is NaN): then the scalar path hands those to the library.
template <class Block>
__attribute__((target("avx2"))) bool summeAvx2(const Block* b, std::size_t bloecke, const double* w, double& ergebnis) {
    const __m256d GRENZE = _mm256_set1_pd(1e5);
    const __m256d BETRAG = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    __m256d ausserhalb = _mm256_setzero_pd();
    __m128d summe = _mm_setzero_pd();
    for (std::size_t i = 0; i < bloecke; ++i) {
        const Block& k = b[i];
        // Unused places of a term multiply w[0] by 0, which adds nothing.
        __m256d a = _mm256_load_pd(k.konstante);
#pragma GCC unroll 4
        for (int j = 0; j < GalileiReihe::MAX_WINKEL; ++j) {
            const __m128i slot = _mm_load_si128(reinterpret_cast<const __m128i*>(k.slot[j]));
            a = _mm256_add_pd(a, _mm256_mul_pd(_mm256_load_pd(k.faktor[j]), _mm256_i32gather_pd(w, slot, 8)));
        }
        ausserhalb = _mm256_or_pd(ausserhalb, _mm256_cmp_pd(_mm256_and_pd(a, BETRAG), GRENZE, _CMP_NLE_UQ));
        __m256d s, c;
        schnellSinCosVier(a, s, c);
        const __m256d kosinus = _mm256_castsi256_pd(_mm256_load_si256(reinterpret_cast<const __m256i*>(k.kosinus)));
        const __m256d p = _mm256_mul_pd(_mm256_load_pd(k.koeffizient), _mm256_blendv_pd(s, c, kosinus));
        // Added one by one in the terms' order; the padding's products are +0.
        const __m128d unten = _mm256_castpd256_pd128(p), oben = _mm256_extractf128_pd(p, 1);
        summe = _mm_add_sd(summe, unten);
        summe = _mm_add_sd(summe, _mm_unpackhi_pd(unten, unten));
        summe = _mm_add_sd(summe, oben);
        summe = _mm_add_sd(summe, _mm_unpackhi_pd(oben, oben));
    }
    if (_mm256_movemask_pd(ausserhalb) != 0) return false;
    ergebnis = _mm_cvtsd_f64(summe);
    return true;
}
#pragma GCC diagnostic pop
#endif

}  // namespace

bool GalileiReihe::anhaengen(double koeffizient, bool kosinus, double konstante, const int* slot, const double* faktor,
                             int winkel) {
    if (terme_ >= MAX_TERME || winkel < 0 || winkel > MAX_WINKEL) return false;
    const int spur = terme_ % 4;
    if (spur == 0) bloecke_.push_back(Block{});
    Block& b = bloecke_.back();
    b.konstante[spur] = konstante;
    b.koeffizient[spur] = koeffizient;
    b.kosinus[spur] = kosinus ? ~std::uint64_t{0} : 0;
    for (int j = 0; j < winkel; ++j) {
        b.slot[j][spur] = slot[j];
        b.faktor[j][spur] = faktor[j];
    }
    ++terme_;
    return true;
}

double GalileiReihe::summe(const double* w) const {
#ifdef UMW_SINCOS_AVX2
    double ergebnis;
    if (mitAvx2() && summeAvx2(bloecke_.data(), bloecke_.size(), w, ergebnis)) return ergebnis;
#endif
    return summeSkalar(w);
}

double GalileiReihe::summeSkalar(const double* w) const {
    if (terme_ == 0) return 0;
    double argument[MAX_TERME], s[MAX_TERME], c[MAX_TERME];
    for (int i = 0; i < terme_; ++i) {
        const Block& b = bloecke_[static_cast<std::size_t>(i / 4)];
        const int n = i % 4;
        argument[i] = b.konstante[n] + b.faktor[0][n] * w[b.slot[0][n]] + b.faktor[1][n] * w[b.slot[1][n]] +
                      b.faktor[2][n] * w[b.slot[2][n]] + b.faktor[3][n] * w[b.slot[3][n]];
    }
    schnellSinCosFeld(argument, terme_, s, c);
    double summe = 0;
    for (int i = 0; i < terme_; ++i) {
        const Block& b = bloecke_[static_cast<std::size_t>(i / 4)];
        const int n = i % 4;
        summe += b.koeffizient[n] * (b.kosinus[n] != 0 ? c[i] : s[i]);
    }
    return summe;
}

}  // namespace umw
