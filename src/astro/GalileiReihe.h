#pragma once

#include <cstdint>
#include <vector>

namespace umw {

// One periodic sum of the Galilean satellites' theory: the sum over its terms of
// koeffizient * sin or cos(konstante + faktor1 * w[slot1] + ... + faktor4 * w[slot4]).
// The terms are kept in blocks of four as a structure of arrays, so the arguments, their
// sines and cosines and the products come out of one pass in vector registers.
class GalileiReihe {
public:
    static constexpr int MAX_WINKEL = 4;
    static constexpr int MAX_TERME = 64;

    // Appends a term with `winkel` angles (at most MAX_WINKEL, slots strictly ascending);
    // konstante in radians. Returns false, leaving the sum unchanged, when it is full or the
    // angles do not fit.
    [[nodiscard]] bool anhaengen(double koeffizient, bool kosinus, double konstante, const int* slot,
                                 const double* faktor, int winkel);

    int terme() const { return terme_; }

    // The sum at the angles w (radians). Bit for bit the same on every path: each argument adds
    // its angles in the slots' order, the sum adds the terms in the order appended.
    double summe(const double* w) const;
    // The same without vector registers.
    double summeSkalar(const double* w) const;

private:
    struct alignas(32) Block {
        double konstante[4];
        double koeffizient[4];
        std::uint64_t kosinus[4];  // all bits set for a cosine term
        // The block's angles: every slot that one of its four terms uses, ascending, with each
        // term's factor (0 where it does not use the slot, which adds nothing); padded with a
        // zero entry to an even count, so the vector loop takes them in pairs.
        int erster = 0, anzahl = 0;
        bool polster = false;
    };
    struct alignas(32) Winkel {
        double faktor[4];
        int slot;
    };
    std::vector<Block> bloecke_;
    std::vector<Winkel> winkel_;
    int terme_ = 0;
};

}  // namespace umw
