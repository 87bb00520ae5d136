/*
 * Evaluates mean planetary elements as cubic polynomials in Julian centuries from J2000. The
 * coefficients are read once per table into a static array. Two tables, for the J2000 equinox and
 * the equinox of date, share one loader and one evaluator.
 */
#include "astro/MittlereElemente.h"

#include <array>
#include <string>

#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

enum Element { L, A, E, I, KNOTEN, PERIHEL, ELEMENTE };

// Polynomial coefficients c0..c3 per planet and element; absent rows stay 0.
using Polynome = std::array<std::array<std::array<double, 4>, ELEMENTE>, PLANETEN_ANZAHL>;

// Rows with an unknown planet or element name are skipped. A repeated pair overwrites the earlier
// one, and pairs that are absent stay zero.
Polynome laden(const char* name) {
    static const char* const planeten[PLANETEN_ANZAHL] = {"mercury", "venus",  "earth",  "mars",
                                                          "jupiter", "saturn", "uranus", "neptune"};
    static const char* const elemente[ELEMENTE] = {"L", "a", "e", "i", "Omega", "pi"};
    const Tabelle& t = astroTabelle(name);
    const int sp = pflichtSpalte(t, "planet"), se = pflichtSpalte(t, "element");
    const int sc[4] = {pflichtSpalte(t, "c0"), pflichtSpalte(t, "c1"), pflichtSpalte(t, "c2"), pflichtSpalte(t, "c3")};
    Polynome p{};
    for (int z = 0; z < t.zeilen; ++z) {
        int pl = -1, el = -1;
        for (int i = 0; i < PLANETEN_ANZAHL; ++i)
            if (std::string(t.text(z, sp)) == planeten[i]) pl = i;
        for (int i = 0; i < ELEMENTE; ++i)
            if (std::string(t.text(z, se)) == elemente[i]) el = i;
        if (pl < 0 || el < 0) continue;
        for (int k = 0; k < 4; ++k) p[pl][el][k] = t.wert(z, sc[k]);
    }
    return p;
}

MittlereElemente auswerten(const Polynome& p, Planet planet, double jd) {
    const double T = (jd - J2000) / 36525.0;
    const auto& q = p[static_cast<int>(planet)];
    // Horner form: c0 + T(c1 + T(c2 + T c3)).
    auto wert = [&](int el) { return q[el][0] + T * (q[el][1] + T * (q[el][2] + T * q[el][3])); };
    // Order follows the struct: a, e, i, then perihel, knoten and laenge reduced to 0..360. The
    // inclination is not reduced.
    return MittlereElemente{
        wert(A), wert(E), wert(I), reduziere360(wert(PERIHEL)), reduziere360(wert(KNOTEN)), reduziere360(wert(L))};
}

}  // namespace

MittlereElemente mittlereElementeJ2000(Planet p, double jd) {
    static const Polynome polynome = laden("elements_31B");
    return auswerten(polynome, p, jd);
}

MittlereElemente mittlereElementeDatum(Planet p, double jd) {
    static const Polynome polynome = laden("elements_31A");
    return auswerten(polynome, p, jd);
}

}  // namespace umw
