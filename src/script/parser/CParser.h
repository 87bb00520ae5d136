#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/parser/CError.h"

namespace umw {

// Where an error is, without its message: the editor colours every error of a long script from
// these, also those beyond the bound of the listed records.
struct Fehlerstelle {
    Bereich parameter;
    Bereich befehl;
};

// Scanner and parameter reader of the script language. ParsInit strips the comments and finds the commands;
// the translator then walks command by command and asks for parameter n as text, number or integer with
// bounds. Every problem becomes a CError with the message and the ranges of the field and the command.
//
// The error flag gives one error per command: the first failing fetch reports, later fetches of the same
// command return at once, and the caller clears the flag (fehlerZuruecksetzen) before the next command.
//
// "start"/"ende" out-parameters receive the half-open range [start, ende) of the field just fetched, or of
// the command where no field applies; the translator uses them for its own messages.
class CParser {
public:
    // A command must fit the work buffer of this many characters, its terminator included.
    static constexpr int ARBEITSPUFFER = 50000;

    // Empties the error list and preprocesses the script (UTF-8). May report "Semikolon fehlt"; the error
    // flag is clear afterwards, so the first command is translated all the same.
    void ParsInit(std::string_view text);
    // The same for a text already in the editor's form (see editorText): no second decoding.
    void ParsInit(std::u32string editortext);

    bool ParsHasCommand() const { return aktuell_ < ende_; }
    // Returns 1..55, 0 for an unknown word ("kein gültiger Befehl") or -1 for no word / error flag set.
    // anzahl receives the number of parameters, start/ende the range of the command word.
    int ParsGetCommand(int& anzahl, int& start, int& ende);
    // Moves to the command after the current terminator; true while there is one.
    bool ParsNextCommand();
    // Parameter n (from 1), trimmed; empty after an error.
    std::string ParsGetParameter(int n, int& start, int& ende);
    double ParsGetNumber(int n, int& start, int& ende, double unten, double oben, bool sexagesimalErlaubt = true);
    int ParsGetInteger(int n, int& start, int& ende, int unten, int oben);
    void ParsAddError(std::string meldung, int parameterAnfang, int parameterEnde, int befehlAnfang, int befehlEnde);
    // An information line: listed with the errors, but it neither sets the error flag nor counts.
    void ParsAddHinweis(std::string meldung, int parameterAnfang, int parameterEnde, int befehlAnfang, int befehlEnde);
    // First non-blank character of the current command, and its terminator.
    int ParsCommandStart() const;
    int ParsCommandEnd() const;
    // Case-insensitive lookup for the editor's help: slot index 0..54, or -1.
    static int ParsFindCommand(std::string_view wort);
    static int ParsFindCommand(std::u32string_view wort);

    bool fehlerGesetzt() const { return fehlerFlag_; }
    void fehlerZuruecksetzen() { fehlerFlag_ = false; }
    // The first FEHLERZEILEN_HOECHSTENS records (errors and notes); fehlerAnzahl counts every
    // error reported (notes not), ausgelassen the records beyond the bound.
    const std::vector<CError>& fehler() const { return fehler_; }
    int fehlerAnzahl() const { return fehlerAnzahl_; }
    int ausgelassen() const { return ausgelassen_; }
    // Hands the error records over (to the output window) and empties the list and the count.
    std::vector<CError> fehlerAbgeben();
    // The places of all records since ParsInit or the last call, in the order reported.
    std::vector<Fehlerstelle> fehlerstellenAbgeben() { return std::exchange(stellen_, {}); }
    const std::string& letzteMeldung() const { return letzteMeldung_; }
    int letzterAnfang() const { return letzterAnfang_; }
    int letztesEnde() const { return letztesEnde_; }

    // The preprocessed text: comments, line breaks and tabs blanked; offsets as in the editor.
    const std::u32string& text() const { return text_; }
    int laenge() const { return static_cast<int>(text_.size()); }
    // The comments found by ParsInit, each from its first slash through its line break or closing "*/".
    const std::vector<Bereich>& kommentare() const { return kommentare_; }

private:
    int terminator() const;
    // Cuts the current command into fields (kept until the command changes); false after reporting a
    // command that does not fit the work buffer.
    bool teilen();
    bool feldHolen(int n, int& start, int& ende);
    void eintragen(CError e);

    std::vector<CError> fehler_;
    std::vector<Fehlerstelle> stellen_;
    int fehlerAnzahl_ = 0;
    int ausgelassen_ = 0;
    std::u32string text_;
    std::vector<int> semikolons_;
    std::vector<Bereich> kommentare_;
    std::string letzteMeldung_;
    int letzterAnfang_ = 0;
    int letztesEnde_ = 0;
    bool fehlerFlag_ = false;
    int ende_ = -1;      // the last semicolon, -1 when there is none
    int aktuell_ = 0;    // first character of the current command
    size_t befehl_ = 0;  // index of the current command's terminator in semikolons_
    int geteilt_ = -1;   // aktuell_ of the command that felder_ belongs to
    std::vector<Bereich> felder_;
};

}  // namespace umw
