#pragma once

#include <set>
#include <string>
#include <tuple>

namespace umw {

class CumlaufrechenwerkDoc;
class Linie;
class massekoerper;

// Script text written for the user: the example, "Planet" commands from the state of bodies and
// "Linie" commands from the lines drawn in a view. Lines end with CR LF as in the editor.

// "Beispiel laden": nine commands of a small three-body system.
extern const char* const BEISPIEL_SKRIPT;

inline constexpr const char* MELDUNG_KEIN_KOERPER =
    "Kein Himmelskörper ausgewählt oder Planet existiert nicht in Simulation";

// The "Planet" command of a body with its position, velocity and mass (1 kg below 1e-5 kg, which
// "Planet" refuses).
std::string planetBefehl(const massekoerper& k);
// The same for the body of that name (the last of equal names); meldung is set when there is none.
std::string planetBefehl(const CumlaufrechenwerkDoc& doc, const std::string& name, std::string& meldung);

// "Initbefehle erzeugen": the standard set-up block put in front of the generated text.
std::string initBefehle();

// Appended commands are written in metres, m/s and cartesian coordinates without a relative body;
// a script may have left other units or modes in force, so this block sets that context first.
std::string kontextBlock(bool polar);

// Appends the generated "Planet" commands to a script: the context block first unless the script
// is empty (a new text starts in that context anyway).
std::string planetBefehleAnhaengen(const std::string& skript, const std::string& befehle);

// Which lines of the document are in the script already. Remembered by line, not by a position
// in the list, so deleting a line does not stop a later one from being transferred.
class LinienZaehler {
public:
    // "Linienzähler zurücksetzen" (also after every successful translation): every present line
    // counts as transferred.
    void zuruecksetzen(const CumlaufrechenwerkDoc& doc);
    // "Linien in Quelltext übernehmen": the script with every line not yet transferred appended as
    // a "Linie" command in polar form, behind the context block; the block ends in the coordinate
    // mode the script had (skriptKarthesisch). Then resets.
    std::string uebernehmen(const CumlaufrechenwerkDoc& doc, const std::string& skript, bool skriptKarthesisch);

private:
    // A line is known by its object and its end points: an object of a deleted line reused for a
    // new one at other points is new.
    using Kennung = std::tuple<const Linie*, double, double, double, double, double, double>;
    static Kennung kennung(const Linie& l);
    std::set<Kennung> uebertragen_;
};

}  // namespace umw
