// Feeds arbitrary bytes as a catalogue text: the header reader, the column assignment with its
// moves, the preview and the line converter of every kind. Every line either gives one object
// with finite values or a message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "catalog/KatalogDatei.h"
#include "catalog/KatalogKopf.h"
#include "catalog/KatalogZeile.h"
#include "catalog/Spaltenwahl.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

bool endlich(const umw::AstroObject& o) {
    return std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace umw;
    if (groesse < 1) return 0;
    const uint8_t wahl = daten[0];
    const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    std::istringstream ein(text);
    const KatalogKopf kopf = katalogKopfLesen(ein);

    KatalogEinstellungen e;
    e.wahl.art = static_cast<KatalogArt>(wahl % KATALOG_ARTEN);
    e.wahl.mitParallaxe = (wahl & 4) != 0;
    e.parallaxeEinheit = (wahl & 8) != 0 ? 0.001 : 1.0;
    spaltenZuordnen(e.wahl, kopf);
    nachRechts(e.wahl, (wahl >> 4) % PARAMETER_HOECHSTENS, kopf.spaltenAnzahl());
    nachLinks(e.wahl, (wahl >> 5) % PARAMETER_HOECHSTENS);
    const Vorschau v = vorschauBauen(e.wahl, wahl % PARAMETER_HOECHSTENS, kopf);
    pruefen(v.marke >= 0 && static_cast<std::size_t>(v.marke) <= v.text.size());
    e.spaltenAnzahl = kopf.spaltenAnzahl();
    e.spaltenListe = kopf.spaltenListe;

    // Without a usable header every line still goes through the converter.
    std::istringstream zeilen(text);
    KatalogZeilenLeser leser(zeilen);
    std::string zeile;
    bool zuLang = false;
    for (int nummer = 1; leser.naechste(zeile, zuLang); ++nummer) {
        KatalogObjekt o = katalogZeileUmwandeln(e, zeile, nummer);
        const int objekte = (o.stern != nullptr) + (o.himmelsObjekt != nullptr) + (o.koerper != nullptr);
        pruefen(objekte == (o.fehler.empty() ? 1 : 0));
        if (o.stern) pruefen(endlich(*o.stern) && std::isfinite(o.stern->helligkeit));
        if (o.himmelsObjekt) pruefen(endlich(*o.himmelsObjekt) && std::isfinite(o.himmelsObjekt->radius));
        if (o.koerper) {
            const massekoerper& k = *o.koerper;
            pruefen(std::isfinite(k.perihelZeit) && std::isfinite(k.grosseHalbachse) &&
                    std::isfinite(k.perihelAbstand) && k.exzentrizitaet >= 0 && k.exzentrizitaet <= 1.02);
        }
    }
    return 0;
}
