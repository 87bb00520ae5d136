/*
 * Builds two document views for display. The coordinate listing first refreshes the document's
 * computed data. It then hands the listing settings, units, drawn bodies and, for geocentric
 * output only, the Earth's place to koordinatenListe. The shown time text is built from lokalDatum
 * and the zone name.
 */
#include "sim/DokumentListe.h"

#include "astro/DeltaT.h"
#include "astro/Geozentrisch.h"
#include "astro/Zeittexte.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Koordinatenliste.h"

namespace umw {

std::vector<std::string> dokumentKoordinatenListe(CumlaufrechenwerkDoc& doc) {
    // This must run first, because the dates and bodies read below come from it.
    doc.datenBerechnen();
    ListenEinheiten einheiten;
    einheiten.laenge = doc.laengenEinheit;
    einheiten.geschwindigkeit = doc.geschwEinheit;
    einheiten.laengeName = doc.laengenEinheitName;
    einheiten.geschwindigkeitName = doc.geschwEinheitName;
    // The heliocentric listing needs no Earth; the series are not cheap.
    const vektor erdOrt =
        doc.listenEinstellungen.geozentrisch ? erdeImSimulationssystem(dynamischeTage(doc.weltDatum.jd)) : vektor(0, 0, 0);
    return koordinatenListe(doc.listenEinstellungen, einheiten, doc.startDatum, doc.laufzeit, doc.zeitZone,
                            doc.gezeichneteKoerper, erdOrt);
}

std::string angezeigteZeit(const CumlaufrechenwerkDoc& doc) {
    std::string t = datumText(doc.lokalDatum, false);
    const std::string zone = zeitZonenName(doc.zeitZone);
    // An empty zone name adds nothing, not even the separating space.
    if (!zone.empty()) t += " " + zone;
    if (doc.laeuft && doc.laufModus == LAUF_ECHTZEIT) t += " (Echtzeit)";
    return t;
}

}  // namespace umw
