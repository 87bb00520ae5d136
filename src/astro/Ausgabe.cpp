#include "astro/Ausgabe.h"

#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"

namespace umw {

Bewegung ausgabeTransformieren(const Bewegung& simulation, double jd, const AusgabeArt& art, const vektor& erdOrt) {
    Bewegung b = simulation;
    if (art.geozentrisch) {
        b.ort.x -= erdOrt.x;
        b.ort.y -= erdOrt.y;
        b.ort.z -= erdOrt.z;
    }
    // Equinox of date: precess the J2000 equator first, so that with the ecliptic chosen too the
    // result is the ecliptic of date, not ecliptic coordinates turned by the equator's precession.
    if (art.datumsAequinoktium) {
        const Drehmatrix p = praezessionsMatrix(J2000, jd);
        b.ort = drehen(p, b.ort);
        b.geschwindigkeit = drehen(p, b.geschwindigkeit);
    }
    if (art.ekliptikal) {
        // The obliquity belongs to the equator the coordinates now refer to.
        const Drehmatrix e = aequatorZuEkliptikMatrix(mittlereSchiefe(art.datumsAequinoktium ? jd : J2000));
        b.ort = drehen(e, b.ort);
        b.geschwindigkeit = drehen(e, b.geschwindigkeit);
    }
    return b;
}

vektor inEinheit(const vektor& v, double einheit, bool kugel) {
    if (!kugel) return {v.x / einheit, v.y / einheit, v.z / einheit};
    const Kugel k = rechtwinkligZuKugel(v.x, v.y, v.z);
    return {k.laenge, k.breite, k.radius / einheit};
}

}  // namespace umw
