/*
 * Formats a deep star's catalogue record for the properties pane and computes its mean place of a
 * date. ortVon turns a direction into right ascension in hours from 0 to 24 and declination in
 * degrees. tiefOrtDesDatums applies proper motion to the J2000 direction, then the precession from
 * J2000 to jd. The two text functions round once to the shown digits in integer arithmetic.
 * tiefSternEigenschaften builds rows in the groups catalogue, J2000 place, place of the date and
 * proper motion.
 */
#include "files/TiefSternDaten.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/Eigenbewegung.h"
#include "astro/Rahmen.h"
#include "astro/Textformat.h"
#include "astro/Zeittexte.h"
#include "model/Konstanten.h"

namespace umw {

namespace {

constexpr const char* FEHLT = "keine Angabe in den Daten";
constexpr double LICHTJAHRE_PRO_PARSEC = 3.26156;

struct Ort {
    double stunden, grad;
};

Ort ortVon(const vektor& v) {
    // Dividing z by the length still gives a declination when a float direction is not exactly of
    // unit length. The clamp keeps rounding from pushing asin out of its domain.
    const double r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    double ra = std::atan2(v.y, v.x) * STUNDEN_PRO_RAD;
    if (ra < 0) ra += 24;
    return {ra, std::asin(std::clamp(v.z / r, -1.0, 1.0)) * GRAD_PRO_RAD};
}

}  // namespace

Aequatorial tiefOrtDesDatums(const TiefStern& s, double jd) {
    const vektor bewegt = eigenbewegt(vektor(s.jx, s.jy, s.jz), s.pmRa, s.pmDe, jd);
    const Ort o = ortVon(drehen(praezessionsMatrix(J2000, jd), bewegt));
    return {o.stunden, o.grad};
}

std::string rektaszensionText(double stunden) {
    // Rounded once to the shown hundredth of a second, so 59.995 s carries into the minute.
    long long h = std::llround(stunden * 360000.0) % (24LL * 360000);
    // The modulo wraps a value that rounds up to 24h back to 0h, so 23.999999 h gives "0h 00m
    // 00.00s". A negative input leaves a negative remainder in C++, and adding one day brings it
    // back into range.
    if (h < 0) h += 24LL * 360000;
    return formatiert("%lldh %02lldm %02lld.%02llds", h / 360000, h / 6000 % 60, h / 100 % 60, h % 100);
}

std::string deklinationText(double grad) {
    // The size is in tenths of an arcsecond and the sign is written on its own, so -0.5° gives
    // "-00° 30' 00.0\"" and keeps its sign although the degrees are zero. Rounding once carries
    // 59.95" into the next minute.
    const long long z = std::llround(std::fabs(grad) * 36000.0);
    return formatiert("%c%02lld° %02lld' %02lld.%01lld\"", grad < 0 ? '-' : '+', z / 36000, z / 600 % 60, z / 10 % 60,
                      z % 10);
}

std::vector<Eigenschaft> tiefSternEigenschaften(const TiefStern& s, double jd, bool voll) {
    std::vector<Eigenschaft> p;
    const char* katalog = "Katalog";
    p.push_back({katalog, "Katalognummer",
                 s.hip() ? "HIP " + std::to_string(s.hip())
                         : std::string("keine (die Quelle führt keine Tycho-Nummer; Name nach dem J2000-Ort)"),
                 "Nummer im Hipparcos-Katalog"});
    p.push_back({katalog, "Farbindex B−V", s.hatFarbe() ? formatiert("%.2f", s.bv()) : FEHLT,
                 "Farbindex B−V (mag)"});
    // A zero parallax means none, so both rows say the value is missing instead of dividing by
    // zero.
    if (s.parallaxe > 0) {
        // The parallax is stored in 0.1 mas, so 1234 becomes 123.4 mas. That gives 1000 / 123.4 ≈
        // 8.10 pc, about 26.4 light years.
        const double mas = s.parallaxe * 0.1;
        const double parsec = 1000.0 / mas;
        p.push_back({katalog, "Parallaxe (mas)", formatiert("%.1f", mas), "Jährliche Parallaxe, Millibogensekunden"});
        p.push_back({katalog, "Entfernung (Lichtjahre)", zahlText(parsec * LICHTJAHRE_PRO_PARSEC, voll),
                     "Entfernung aus der Parallaxe"});
    } else {
        p.push_back({katalog, "Parallaxe (mas)", FEHLT, "Jährliche Parallaxe, Millibogensekunden"});
        p.push_back({katalog, "Entfernung (Lichtjahre)", FEHLT, "Entfernung aus der Parallaxe"});
    }

    const vektor j2000(s.jx, s.jy, s.jz);
    // The J2000 place comes straight from the stored direction, while the place of the date also
    // applies motion and precession.
    const Ort o2000 = ortVon(j2000);
    const char* g2000 = "Ort J2000";
    p.push_back({g2000, "Rektaszension", rektaszensionText(o2000.stunden), "Rektaszension J2000 (Äquinoktium und Epoche)"});
    p.push_back({g2000, "Deklination", deklinationText(o2000.grad), "Deklination J2000 (Äquinoktium und Epoche)"});
    const Aequatorial datum = tiefOrtDesDatums(s, jd);
    const char* gDatum = "Ort des Datums";
    p.push_back({gDatum, "Rektaszension", rektaszensionText(datum.rektaszension),
                 "Mittlerer Ort zum angezeigten Datum: Eigenbewegung und Präzession"});
    p.push_back({gDatum, "Deklination", deklinationText(datum.deklination),
                 "Mittlerer Ort zum angezeigten Datum: Eigenbewegung und Präzession"});

    const char* g = "Eigenbewegung";
    p.push_back({g, "pmRA (mas/Jahr)", zahlText(s.pmRa, voll),
                 "Eigenbewegung in Rektaszension mal cos(Deklination), Millibogensekunden pro Jahr"});
    p.push_back({g, "pmDE (mas/Jahr)", zahlText(s.pmDe, voll),
                 "Eigenbewegung in Deklination, Millibogensekunden pro Jahr"});
    return p;
}

}  // namespace umw
