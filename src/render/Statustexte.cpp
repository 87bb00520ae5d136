/*
 * Formats the text of one status value for the display shown while a key is held.
 */
#include "render/Statustexte.h"

#include "astro/Textformat.h"

namespace umw {

std::string statusText(int nr, const AnsichtsWerte& w, double zeitSchritt, double beschleunigung) {
    // The %LG conversions expect long double, so the doubles are widened first.
    auto ld = [](double v) { return static_cast<long double>(v); };
    switch (nr) {
        // The factor is stored as a fraction: 0.065 is shown as 6.5 percent.
        case 0: return formatiert("Augenabstand = %-.3LG Prozent", ld(w.augenAbstandsFaktor * 100));
        case 1: return formatiert("Basisweite = %-.3LG m", ld(w.basisAbstand));
        case 2: return formatiert("Zeitintervall = %-.3LG sec", ld(zeitSchritt));
        case 3: return formatiert("Beschleunigung = %-.3LG ", ld(beschleunigung));
        case 4: return formatiert("rot = %-.3i (0 - 255) ", int{w.farbe3D.rot});
        case 5: return formatiert("grün = %-.3i (0 - 255)", int{w.farbe3D.gruen});
        case 6: return formatiert("blau = %-.3i (0 - 255)", int{w.farbe3D.blau});
        default: return {};
    }
}

}  // namespace umw
