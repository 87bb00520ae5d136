/*
 * Draws up to three coordinate grids, each by turning the camera into that grid's axes and letting
 * one Koordinatensystem draw lines, labels and names. The equatorial grid uses the world axes, the
 * horizontal grid the scene's south, east and zenith vectors, and the ecliptic grid the world axes
 * turned about x by the mean obliquity at the scene's date. The stereo record orte is passed
 * through unchanged.
 */
#include "render/Gitter.h"

#include <cmath>

#include "astro/Rahmen.h"
#include "model/Konstanten.h"
#include "render/Koordinatensystem.h"

namespace umw {

namespace {

// Every grid: lines every 30 degrees, every crossing labelled, refined when zoomed, 3 pieces.
void einGitter(Leinwand& l, const Kamera& gedreht, QPen gitter, QPen bezug, QColor text, bool sexagesimal,
               bool rueckwaerts, const std::array<std::string, 6>& namen, const char* laenge, const char* breite,
               AugenOrte* orte) {
    Koordinatensystem k;
    k.konfigurieren(gedreht, 6, 6, 1, 1, true, gitter, bezug, text, true, sexagesimal);
    // Only the first three of the six names are passed with the count 3; rueckwaerts is true only
    // for the horizon grid.
    k.namenSetzen(rueckwaerts, namen, 3);
    k.koordinatenNamenSetzen(laenge, breite);
    k.zeichnen(l, orte);
}

}  // namespace

void gitterZeichnen(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, AugenOrte* orte) {
    const AnsichtEinstellungen& e = s.ansicht.einstellungen;
    if (e.anzeigeHimmelsKoor)
        einGitter(l, imRahmen(kamera, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), pal.aequatorGitter, pal.aequatorLinie,
                  pal.textAequator, s.optionen.sexagesimalAnzeige, false,
                  {"Himmelsnordpol", "Himmelssüdpol", "", "", "Frühlingspunkt", ""}, "RA", "DE", orte);
    if (e.anzeigeHoKoor && s.ansicht.horizontAktiv)
        einGitter(l, imRahmen(kamera, s.ansicht.horizontSued, s.ansicht.horizontOst, s.ansicht.horizontZenit),
                  pal.horizontGitter, pal.horizontLinie, pal.textHorizont, false, true,
                  {"Zenit", "Nadir", "Osten", "Westen", "Süden", "Norden"}, "Az", "Hö", orte);
    if (e.anzeigeEkKoor) {
        // Obliquity for the scene's own date, so the ecliptic grid follows its slow change. It is
        // converted from degrees to radians for cos and sin.
        const double eps = mittlereSchiefe(s.jd) * RAD_PRO_GRAD;
        einGitter(l, imRahmen(kamera, {1, 0, 0}, {0, std::cos(eps), std::sin(eps)}, {0, -std::sin(eps), std::cos(eps)}),
                  pal.ekliptikGitter, pal.ekliptikLinie, pal.textEkliptik, false, false,
                  {"Nordpol Ekliptik", "Südpol Ekliptik", "", "", "", ""}, "L", "B", orte);
    }
}

}  // namespace umw
