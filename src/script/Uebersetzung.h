#pragma once

#include <string>

#include "script/parser/CParser.h"

namespace umw {

class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
class massekoerper;

// Translation context: kept by the editor for one translation and its continuations.
struct UebersetzungsKontext {
    double zeitFaktor = 1.0;
    double laengenFaktor = 1.0;
    double geschwFaktor = 1.0;
    massekoerper* relativKoerper = nullptr;  // "Relativ"; none = absolute coordinates
    double pos1Pos2 = 0.0;                   // two-position interval in s; 0 = off
};

// What a command handler works with: the parser positioned on its command, the document, the
// context and the range variables for its own messages.
struct Uebersetzung {
    CParser& parser;
    CumlaufrechenwerkDoc& doc;
    UebersetzungsKontext& kontext;
    std::string programmOrdner;      // files named by loader commands are looked up here
    AnsichtenVerwaltung& ansichten;  // the views the camera commands set
    int anzahl = 0;                  // parameters of the current command
    int befehlAnfang = 0, befehlEnde = 0;
    int feldAnfang = 0, feldEnde = 0;  // the field fetched last
    bool fortsetzung = false;          // a batch after "WeiterNach": bodies have running copies
    bool stop = false;                 // set by "WeiterNach"
    int autoStart = 0;                 // "DateiAutoStart": 1 real time, 2 animation

    std::string text(int n) { return parser.ParsGetParameter(n, feldAnfang, feldEnde); }
    double zahl(int n, double unten, double oben, bool sexagesimal = true) {
        return parser.ParsGetNumber(n, feldAnfang, feldEnde, unten, oben, sexagesimal);
    }
    int ganzzahl(int n, int unten, int oben) { return parser.ParsGetInteger(n, feldAnfang, feldEnde, unten, oben); }
    // A handler's own message, over the field fetched last.
    void fehler(std::string meldung) {
        parser.ParsAddError(std::move(meldung), feldAnfang, feldEnde, befehlAnfang, befehlEnde);
    }
    // An information line of the command, over the field fetched last.
    void hinweis(std::string meldung) {
        parser.ParsAddHinweis(std::move(meldung), feldAnfang, feldEnde, befehlAnfang, befehlEnde);
    }
    bool fehlerGesetzt() const { return parser.fehlerGesetzt(); }
};

// Command groups: each handles its command numbers and returns false for any other.
bool einstellungsBefehl(int nummer, Uebersetzung& u);  // settings and coordinate modes
bool koerperBefehl(int nummer, Uebersetzung& u);       // bodies and sky objects
bool raketenBefehl(int nummer, Uebersetzung& u);       // engines, steering, "WeiterNach"
bool kameraBefehl(int nummer, Uebersetzung& u);        // cameras, views, configuration
bool ladeBefehl(int nummer, Uebersetzung& u);          // orbit files and translated simulations

}  // namespace umw
