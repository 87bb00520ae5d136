#include "astro/GalileiReihe.h"

#include "astro/SinCos.h"
#include "astro/SinCosVier.h"

namespace umw {

namespace {

#ifdef UMW_SINCOS_AVX2
#define UMW_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Each angle is broadcast to the four lanes; a gather would wait for the angles just stored.
template <class Block, class Winkel>
UMW_AVX2_INLINE __m256d argumente(const Block& k, const Winkel* winkel, const double* w) {
    __m256d a = _mm256_load_pd(k.konstante);
    for (const Winkel *v = winkel + k.erster, *ende = v + k.anzahl; v != ende; v += 2) {
        a = _mm256_add_pd(a, _mm256_mul_pd(_mm256_load_pd(v[0].faktor), _mm256_broadcast_sd(w + v[0].slot)));
        a = _mm256_add_pd(a, _mm256_mul_pd(_mm256_load_pd(v[1].faktor), _mm256_broadcast_sd(w + v[1].slot)));
    }
    return a;
}

UMW_AVX2_INLINE __m256d ausserhalb(__m256d a) {
    const __m256d BETRAG = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    return _mm256_cmp_pd(_mm256_and_pd(a, BETRAG), _mm256_set1_pd(SCHNELL_WEIT), _CMP_NLE_UQ);
}

template <class Block>
UMW_AVX2_INLINE __m256d produkte(const Block& k, __m256d a) {
    __m256d s, c;
    schnellSinCosVier(a, s, c);
    const __m256d kosinus = _mm256_castsi256_pd(_mm256_load_si256(reinterpret_cast<const __m256i*>(k.kosinus)));
    return _mm256_mul_pd(_mm256_load_pd(k.koeffizient), _mm256_blendv_pd(s, c, kosinus));
}

// Added one by one in the terms' order; the padding's products are +0.
UMW_AVX2_INLINE __m128d addieren(__m128d summe, __m256d p) {
    const __m128d unten = _mm256_castpd256_pd128(p), oben = _mm256_extractf128_pd(p, 1);
    summe = _mm_add_sd(summe, unten);
    summe = _mm_add_sd(summe, _mm_unpackhi_pd(unten, unten));
    summe = _mm_add_sd(summe, oben);
    return _mm_add_sd(summe, _mm_unpackhi_pd(oben, oben));
}

// False if an argument lies beyond SCHNELL_WEIT (or is NaN): then the scalar path hands the large
// ones to the library. Two blocks at a time, so their long chains of dependent steps overlap.
template <class Block, class Winkel>
__attribute__((target("avx2"))) bool summeAvx2(const Block* b, std::size_t bloecke, const Winkel* winkel,
                                               const double* w, double& ergebnis) {
    __m256d fern = _mm256_setzero_pd();
    __m128d summe = _mm_setzero_pd();
    std::size_t i = 0;
    for (; i + 2 <= bloecke; i += 2) {
        const __m256d a0 = argumente(b[i], winkel, w), a1 = argumente(b[i + 1], winkel, w);
        fern = _mm256_or_pd(fern, _mm256_or_pd(ausserhalb(a0), ausserhalb(a1)));
        const __m256d p0 = produkte(b[i], a0), p1 = produkte(b[i + 1], a1);
        summe = addieren(addieren(summe, p0), p1);
    }
    if (i < bloecke) {
        const __m256d a = argumente(b[i], winkel, w);
        fern = _mm256_or_pd(fern, ausserhalb(a));
        summe = addieren(summe, produkte(b[i], a));
    }
    if (_mm256_movemask_pd(fern) != 0) return false;
    ergebnis = _mm_cvtsd_f64(summe);
    return true;
}
#undef UMW_AVX2_INLINE
#endif

}  // namespace

bool GalileiReihe::anhaengen(double koeffizient, bool kosinus, double konstante, const int* slot, const double* faktor,
                             int winkel) {
    if (terme_ >= MAX_TERME || winkel < 0 || winkel > MAX_WINKEL) return false;
    for (int j = 1; j < winkel; ++j)
        if (slot[j] <= slot[j - 1]) return false;
    const int spur = terme_ % 4;
    if (spur == 0) bloecke_.push_back(Block{{}, {}, {}, static_cast<int>(winkel_.size()), 0, false});
    Block& b = bloecke_.back();
    if (b.polster) {
        winkel_.pop_back();
        --b.anzahl;
        b.polster = false;
    }
    b.konstante[spur] = konstante;
    b.koeffizient[spur] = koeffizient;
    b.kosinus[spur] = kosinus ? ~std::uint64_t{0} : 0;
    // Merge the term's slots into the block's ascending list (the block's angles are the last ones).
    for (int j = 0; j < winkel; ++j) {
        auto v = winkel_.begin() + b.erster;
        while (v != winkel_.end() && v->slot < slot[j]) ++v;
        if (v == winkel_.end() || v->slot != slot[j]) {
            v = winkel_.insert(v, Winkel{{}, slot[j]});
            ++b.anzahl;
        }
        v->faktor[spur] = faktor[j];
    }
    if (b.anzahl % 2 != 0) {
        winkel_.push_back(Winkel{{}, 0});
        ++b.anzahl;
        b.polster = true;
    }
    ++terme_;
    return true;
}

double GalileiReihe::summe(const double* w) const {
#ifdef UMW_SINCOS_AVX2
    double ergebnis;
    if (mitAvx2() && summeAvx2(bloecke_.data(), bloecke_.size(), winkel_.data(), w, ergebnis)) return ergebnis;
#endif
    return summeSkalar(w);
}

double GalileiReihe::summeSkalar(const double* w) const {
    if (terme_ == 0) return 0;
    double argument[MAX_TERME], s[MAX_TERME], c[MAX_TERME];
    for (int i = 0; i < terme_; ++i) {
        const Block& b = bloecke_[static_cast<std::size_t>(i / 4)];
        const int n = i % 4;
        double a = b.konstante[n];
        for (int j = b.erster; j < b.erster + b.anzahl; ++j) {
            const Winkel& v = winkel_[static_cast<std::size_t>(j)];
            a += v.faktor[n] * w[v.slot];
        }
        argument[i] = a;
    }
    // The same rule as the vector path: the kernel for all while every argument is within its
    // reach (the angles of Io pass 1e5 rad from 2015 on), else the library for the large ones.
    bool weit = true;
    for (int i = 0; i < terme_; ++i) weit &= std::fabs(argument[i]) <= SCHNELL_WEIT;
    for (int i = 0; i < terme_; ++i) {
        if (weit) {
            schnellSinCosKern(argument[i], s[i], c[i]);
        } else {
            schnellSinCos(argument[i], s[i], c[i]);
        }
    }
    double summe = 0;
    for (int i = 0; i < terme_; ++i) {
        const Block& b = bloecke_[static_cast<std::size_t>(i / 4)];
        const int n = i % 4;
        summe += b.koeffizient[n] * (b.kosinus[n] != 0 ? c[i] : s[i]);
    }
    return summe;
}

}  // namespace umw
