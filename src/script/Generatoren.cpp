/*
 * Builds script text with CR LF line ends: the example script, "Planet" commands from a body's
 * position, velocity and mass, a set-up block, a context block, and "Linie" commands for drawn
 * lines. Generated commands are written in metres, m/s and without a relative body, so both
 * appending paths put kontextBlock in front of them to undo units or modes an earlier part of the
 * script may have set. LinienZaehler keeps a set of line identities: uebernehmen appends every
 * line not in the set, then zuruecksetzen records all current lines, so the next call adds only
 * lines drawn since.
 */
#include "script/Generatoren.h"

#include <cmath>

#include "astro/Textformat.h"
#include "astro/Zeittexte.h"
#include "model/Linie.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

const char* const BEISPIEL_SKRIPT =
    "Ansichten,1,1;\r\nKameraReset,1;\r\nPlanet,Sonne,0,0,0,0,0,0,3e7;\r\nPlanet,Venus,0,50,0,0.006,0,0,400000;\r\n"
    "Planet,Erde,0,0,50,0.005,0,0,530000;\r\nImpulsAusgleich;\r\nZeitIntervall,500;\r\nZwischenRechnungen, "
    "1;\r\nEphemeride, 5000, 1, 100;\r\n";

std::string planetBefehl(const massekoerper& k) {
    // Masses up to 1e-5 kg are replaced by 1 kg, so 0 or 3e-6 is written as 1 while 2e-5 stays.
    const double masse = k.masse > 1e-5 ? k.masse : 1.0;
    // A body at rest negated ("Impulse negieren") has -0 components: written as 0.
    const auto n = [](double v) { return v == 0 ? 0.0 : v; };
    // %.16g writes up to 16 significant digits, so the script holds the stored doubles nearly
    // unrounded.
    return formatiert("Planet,%s, %.16g, %.16g, %.16g, %.16g, %.16g, %.16g, %.16g;\r\n", k.name.c_str(), n(k.x), n(k.y),
                      n(k.z), n(k.vx), n(k.vy), n(k.vz), masse);
}

std::string planetBefehl(const CumlaufrechenwerkDoc& doc, const std::string& name, std::string& meldung) {
    const massekoerper* gefunden = doc.koerperNamens(name);
    // An unknown name gives an empty command and a message for the caller.
    if (gefunden == nullptr) {
        meldung = MELDUNG_KEIN_KOERPER;
        return "";
    }
    // Cleared on success so a message from an earlier failed call does not remain.
    meldung.clear();
    return planetBefehl(*gefunden);
}

std::string initBefehle() {
    return "Ephemeride, 50000, 100, 1000 ;\r\nZwischenRechnungen, 10;\r\nZeitIntervall, 10000;\r\n"
           "KameraReset,1;\r\nKameraPosition, 0, 0,-3e12, 1;\r\nKameraRichtung, 0, 0, 1, 1;\r\n"
           "KameraWinkel,90,1;\r\n";
}

std::string kontextBlock(bool polar) {
    return std::string("// erzeugte Befehle: Meter, m/s, ohne Bezugskörper\r\n"
                       "Einheiten, s, 1, m, 1, m/s, 1;\r\nAbsolut;\r\nPos1Pos2, 0;\r\n") +
           (polar ? "Polar;\r\n" : "Karthesisch;\r\n");
}

std::string planetBefehleAnhaengen(const std::string& skript, const std::string& befehle) {
    // A script of only blanks and line breaks needs no context block; its whitespace is kept in
    // front of the commands.
    if (skript.find_first_not_of(" \t\r\n") == std::string::npos) return skript + befehle;
    std::string s = skript;
    // The context block must start on a line of its own: a script ending in "Absolut;" gets CR LF
    // first.
    if (!s.empty() && s.back() != '\n') s += "\r\n";
    return s + kontextBlock(false) + befehle;
}

namespace {

// Longitude, latitude and distance of a point, the angles as texts the parser reads back.
std::string polarText(double x, double y, double z) {
    // Angles in degrees from atan2, so (0, 1, 0) gives longitude 90, latitude 0 and distance 1.
    const double lambda = std::atan2(y, x) * 180.0 / M_PI;
    const double phi = std::atan2(z, std::sqrt(x * x + y * y)) * 180.0 / M_PI;
    const double r = std::sqrt(x * x + y * y + z * z);
    return stundenText(lambda, 1) + "," + gradText(phi, 1) + "," + formatiert("%.8G", r);
}

}  // namespace

LinienZaehler::Kennung LinienZaehler::kennung(const Linie& l) {
    // std::set orders these tuples lexicographically: by object address first, then by the six end
    // coordinates.
    return {&l, l.x, l.y, l.z, l.x2, l.y2, l.z2};
}

void LinienZaehler::zuruecksetzen(const CumlaufrechenwerkDoc& doc) {
    uebertragen_.clear();
    for (const auto& l : doc.linien) uebertragen_.insert(kennung(*l));
}

std::string LinienZaehler::uebernehmen(const CumlaufrechenwerkDoc& doc, const std::string& skript,
                                       bool skriptKarthesisch) {
    // The block switches to "Polar" so the angle texts below are read as polar coordinates.
    std::string s = skript + "\r\n" + kontextBlock(true);
    for (const auto& l : doc.linien) {
        // Lines already recorded are skipped.
        if (uebertragen_.count(kennung(*l)) != 0) continue;
        s += "Linie," + l->name + "," + polarText(l->x, l->y, l->z) + "," + polarText(l->x2, l->y2, l->z2) + ";\r\n";
    }
    // Restores cartesian mode for text the user writes after the appended block.
    if (skriptKarthesisch) s += "Karthesisch;\r\n";
    // All lines present now count as transferred, including the ones just appended.
    zuruecksetzen(doc);
    return s;
}

}  // namespace umw
