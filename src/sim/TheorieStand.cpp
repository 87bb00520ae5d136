#include "sim/TheorieStand.h"

#include <bit>

#include "astro/GalileischeMonde.h"
#include "astro/Geozentrisch.h"
#include "astro/Mond.h"
#include "astro/Planeten.h"
#include "astro/Pluto.h"
#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"
#include "model/massekoerper.h"

namespace umw {
namespace {

// Planet of the series for art 1..9 (the Moon's slot 4 has none).
constexpr int KEIN_PLANET = -1;
constexpr int PLANET_VON_ART[10] = {KEIN_PLANET,
                                    static_cast<int>(Planet::Merkur),
                                    static_cast<int>(Planet::Venus),
                                    static_cast<int>(Planet::Erde),
                                    KEIN_PLANET,
                                    static_cast<int>(Planet::Mars),
                                    static_cast<int>(Planet::Jupiter),
                                    static_cast<int>(Planet::Saturn),
                                    static_cast<int>(Planet::Uranus),
                                    static_cast<int>(Planet::Neptun)};

constexpr std::uint32_t GALILEI =
    theorieBit(ART_IO) | theorieBit(ART_EUROPA) | theorieBit(ART_GANYMED) | theorieBit(ART_KALLISTO);
// Planets taken from the series of the date. The Earth is not among them: it comes from its
// J2000 series, the same path as the geocentric output, so the Earth seen from itself is 0.
constexpr std::uint32_t DATUMSPLANETEN = theorieBit(ART_MERKUR) | theorieBit(ART_VENUS) | theorieBit(ART_MARS) |
                                         theorieBit(ART_JUPITER) | theorieBit(ART_SATURN) | theorieBit(ART_URANUS) |
                                         theorieBit(ART_NEPTUN);

vektor rechtwinklig(const Kugel& k, double faktor) {
    vektor v;
    kugelZuRechtwinklig(k.laenge, k.breite, k.radius * faktor, v.x, v.y, v.z);
    return v;
}

vektor plus(const vektor& a, const vektor& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

}  // namespace

void theorieStandBerechnen(TDTage t, std::uint32_t arten, TheorieStand& stand) {
    arten &= ALLE_THEORIE_ARTEN;
    stand.zeit = t;
    const double jd = t.jd();  // for the frames, which turn slowly
    stand.arten = arten;

    std::uint32_t planeten = arten & DATUMSPLANETEN;
    if (arten & GALILEI) planeten |= theorieBit(ART_JUPITER);
    const bool mond = arten & theorieBit(ART_MOND);
    const bool erde = mond || (arten & theorieBit(ART_ERDE));

    // Of-date ecliptic positions precessed to J2000 before the theory matrix.
    Drehmatrix datum{};
    if (planeten || mond) datum = theorieDatumZuSimulationMatrix(jd);

    if (std::popcount(planeten) > 1) {
        std::array<Kugel, PLANETEN_ANZAHL> orte;
        allePlaneten(t, orte);  // shared frequencies make all eight cheaper than two alone
        for (int art = 1; art < 10; ++art)
            if (planeten & theorieBit(art)) stand.ort[art] = drehen(datum, rechtwinklig(orte[PLANET_VON_ART[art]], AE));
    } else if (planeten) {
        const int art = std::countr_zero(planeten);
        stand.ort[art] = drehen(datum, rechtwinklig(planetOrt(static_cast<Planet>(PLANET_VON_ART[art]), t), AE));
    }

    if (arten & theorieBit(ART_SONNE)) stand.ort[ART_SONNE] = vektor{0, 0, 0};
    if (erde) stand.ort[ART_ERDE] = erdeImSimulationssystem(t);
    if (mond) {
        // The mean longitude (without the nutation) is referred to the mean ecliptic of the date.
        const MondErgebnis m = mondOrt(t, false);
        const Kugel geozentrisch{m.laengeMittel, m.breite, m.abstand};
        stand.ort[ART_MOND] = plus(stand.ort[ART_ERDE], drehen(datum, rechtwinklig(geozentrisch, 1000.0)));
    }
    if (arten & theorieBit(ART_PLUTO)) stand.ort[ART_PLUTO] = theorieZuSimulation(rechtwinklig(plutoOrt(t), AE));

    if (arten & GALILEI) {
        const std::array<vektor, 4> relativ = galileiRelativ(t);
        for (int k = 0; k < 4; ++k) stand.ort[ART_IO + k] = plus(stand.ort[ART_JUPITER], relativ[k]);
    }
}

std::array<vektor, 4> galileiRelativ(TDTage t) {
    // Their places in space at t itself, in the theory's unit of length.
    const GalileiErgebnis g = galileischeMonde(t, GalileiOptionen{false, false, true});
    const Drehmatrix ekliptik = datumEkliptikZuSimulationMatrix(t.jd());
    std::array<vektor, 4> r;
    for (int k = 0; k < 4; ++k) {
        const GalileiMond& m = g.mond[k];
        const vektor relativ{m.ekliptikX * JUPITERRADIUS_THEORIE, m.ekliptikY * JUPITERRADIUS_THEORIE,
                             m.ekliptikZ * JUPITERRADIUS_THEORIE};
        r[k] = drehen(ekliptik, relativ);
    }
    return r;
}

vektor theorieOrt(int art, TDTage t) {
    if (!istTheorieArt(art)) return vektor{0, 0, 0};
    TheorieStand stand;
    theorieStandBerechnen(t, theorieBit(art), stand);
    return stand.ort[art];
}

vektor theorieOrt(int art, double jde) {
    return theorieOrt(art, TDTage::ausJD(jde));
}

}  // namespace umw
