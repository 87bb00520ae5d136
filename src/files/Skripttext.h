#pragma once

#include <string>
#include <string_view>

namespace umw {

// Simulation scripts (".umw"): plain text, inside the program UTF-8 with LF line ends.

// Reads a script file. text gets every line followed by one LF (CR LF and LF end a line);
// the bytes are taken as UTF-8 when they are valid UTF-8 with a non-ASCII character, else as
// ISO 8859-1. Returns the German error text (text empty) or an empty text on success.
std::string skripttextLesen(const std::string& pfad, std::string& text);
std::string skripttextAusBytes(std::string_view bytes);

// Writes a script atomically with CR LF line ends, as ISO 8859-1 when every character fits,
// otherwise as UTF-8. Returns the German error text, empty on success.
std::string skripttextSchreiben(const std::string& pfad, const std::string& text, bool* utf8Geschrieben = nullptr);
std::string skripttextAlsBytes(const std::string& text, bool* utf8Geschrieben = nullptr);

// Texts of the open and save dialogs of script files; the application keeps one.
struct speichernoeffnen {
    std::string endung = "umw";  // without its dot
    std::string vorschlag = "Umlaufrechenwerk.umw";
    std::string pfad;  // current script file; empty until a dialog chose one
    std::string titelOeffnen = "Simulationstext öffnen";
    std::string titelSpeichern = "Simulationstext speichern unter";
    std::string beschreibung = "Umlaufrechenwerk-Skript";  // as the installed MIME type names it

    // "Umlaufrechenwerk-Skript (*.umw)"
    std::string filter() const { return beschreibung + " (*." + endung + ")"; }
    std::string muster() const { return "*." + endung; }
    // Name proposed in the dialogs.
    std::string vorgeschlagenerName() const;
    // After a dialog's OK.
    void gewaehlt(const std::string& vollerPfad);
};

}  // namespace umw
