/*
 * Converts scripts between file bytes and the program's text, which has only LF line ends. Reading
 * decodes the bytes, splits them at LF and drops a CR that stands before an LF. Writing turns each
 * bare LF into CR LF, encodes the text and writes the file atomically. The dialog struct keeps the
 * chosen path and proposes its file name.
 */
#include "files/Skripttext.h"

#include <filesystem>

#include "files/Dateien.h"

namespace umw {

// Every line, the last one too, ends with exactly one LF, so "a\r\nb" becomes "a\nb\n" and empty
// input gives an empty text. A CR is dropped only before an LF, so a CR at the very end of the
// bytes is kept.
std::string skripttextAusBytes(std::string_view bytes) {
    const std::string ein = textDekodieren(bytes);
    std::string text;
    text.reserve(ein.size() + 1);
    std::size_t anfang = 0;
    while (anfang < ein.size()) {
        std::size_t ende = ein.find('\n', anfang);
        const bool letzte = ende == std::string::npos;
        if (letzte) ende = ein.size();
        std::size_t laenge = ende - anfang;
        if (!letzte && laenge > 0 && ein[ende - 1] == '\r') --laenge;
        text.append(ein, anfang, laenge);
        text += '\n';
        anfang = ende + 1;
    }
    return text;
}

std::string skripttextLesen(const std::string& pfad, std::string& text) {
    std::string bytes;
    // The text is cleared first, so every failing return leaves it empty.
    text.clear();
    std::string meldung = dateiLesen(pfad, bytes);
    if (!meldung.empty()) return meldung;
    if (istUtf16(bytes)) return utf16Meldung(pfad);
    text = skripttextAusBytes(bytes);
    return {};
}

std::string skripttextAlsBytes(const std::string& text, bool* utf8Geschrieben) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR LF already in the text stays one line end.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) aus += '\r';
        aus += text[i];
    }
    return textKodieren(aus, utf8Geschrieben);
}

std::string skripttextSchreiben(const std::string& pfad, const std::string& text, bool* utf8Geschrieben) {
    return dateiAtomarSchreiben(pfad, skripttextAlsBytes(text, utf8Geschrieben));
}

std::string speichernoeffnen::vorgeschlagenerName() const {
    return namenKuerzen(vorschlag);
}

void speichernoeffnen::gewaehlt(const std::string& vollerPfad) {
    pfad = vollerPfad;
    // Only the file name is kept as the next proposal, while pfad keeps the full path.
    vorschlag = std::filesystem::path(vollerPfad).filename().string();
}

}  // namespace umw
