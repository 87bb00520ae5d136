#pragma once

// Reading the orbit files that "KleinPlanetenLaden", "KometenLaden" and "ErdSatellitenLaden" load:
// fixed-column minor-planet and comet element lists and two-line element sets of Earth satellites.
// Pure functions: they know neither the document nor the translator; the caller says which body
// names are taken and turns the records into bodies.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Kalenderdatum.h"
#include "model/massekoerper.h"

namespace umw {

enum class BahnDateiArt { kleinplaneten, kometen, satelliten };

// "tolerant": a faulty record is reported and skipped; "streng": reading stops at it (satellite
// files: skipped in both modes; "streng" only keeps the command counted as faulty).
enum class LeseModus { tolerant, streng };

// The mode word of the three commands; false for anything but "tolerant" and "streng" (case-sensitive).
bool leseModusAusWort(std::string_view wort, LeseModus& modus);

// At most this many lines of a minor-planet file are read.
inline constexpr int KLEINPLANETEN_HOECHSTZEILEN = 3000;

// One orbit as read from a file; the element fields are those of massekoerper.
struct BahnDatensatz {
    std::string name;
    int zeile = 0;               // line of the record; for satellites its name line
    int art = ART_ELLIPSE;       // 16 elliptic, 17 near-parabolic, 19 Earth satellite
    double grosseHalbachse = 0;  // AU (0 for a parabola)
    double perihelAbstand = 0;   // AU
    double exzentrizitaet = 0;
    double inklination = 0;  // degrees
    double perihel = 0;      // degrees; argument of perigee for satellites
    double knoten = 0;       // degrees; right ascension of the node for satellites
    double perihelZeit = 0;  // JD
    // Two-line element terms (satellites only).
    double epoche = 0;            // JD
    double mittlereAnomalie = 0;  // degrees
    double mittlereBewegung = 0;  // revolutions per day
};

struct BahnMeldung {
    int zeile = 0;     // line the message is about (0: the whole file)
    std::string text;  // as shown to the user, line number included
};

struct BahnDateiErgebnis {
    std::vector<BahnDatensatz> datensaetze;
    std::vector<BahnMeldung> meldungen;
    // Reading stopped at an error (mode "streng", an unreadable file, a broken satellite record,
    // memory); the command then counts as failed. Skipped records in mode "tolerant" do not set it.
    bool abgebrochen = false;
    int gelesenZeilen = 0;
};

// True when a body of that name exists already. Names of earlier records of the same file are
// checked by the reader itself.
using NamensPruefung = std::function<bool(const std::string&)>;

BahnDateiErgebnis bahnDateiLesen(BahnDateiArt art, std::istream& ein, LeseModus modus,
                                 const NamensPruefung& vergeben = {});
BahnDateiErgebnis bahnTextLesen(BahnDateiArt art, std::string_view text, LeseModus modus,
                                const NamensPruefung& vergeben = {});
// Opens the file itself; a file that cannot be opened or read gives
// "Datei lässt sich nicht öffnen oder lesen".
BahnDateiErgebnis bahnDateiLesen(BahnDateiArt art, const std::string& pfad, LeseModus modus,
                                 const NamensPruefung& vergeben = {});

// Semi-major axis, perihelion distance and perihelion time of an Earth satellite from its epoch,
// mean anomaly, mean motion and eccentricity, the way "ErdSatellit" derives them.
void erdSatellitenBahn(BahnDatensatz& d);

// A body for the record: at the origin at rest, mass 0, radius 0.5 m, moved by its elements.
std::unique_ptr<massekoerper> koerperAusDatensatz(const BahnDatensatz& d, int zeitZone, const Kalenderdatum& datum);

}  // namespace umw
