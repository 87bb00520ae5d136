#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Readers of files get the encodings with it.
#include "model/Kodierung.h"

namespace umw {

// Text files in UTF-16 cannot be read; the message names the file between "Datei" and "ist".
inline constexpr const char* MELDUNG_UTF16 = "Datei ist UTF-16 kodiert; bitte als UTF-8 oder ISO 8859-1 speichern";
std::string utf16Meldung(const std::string& pfad);
// True for UTF-16 text: a byte-order mark, or the NUL byte of every second byte that ASCII
// characters leave in it.
bool istUtf16(std::string_view bytes);

// The German name of an operating-system error (errno value).
std::string systemFehlerText(int fehler);

// Reads a whole file. Returns the German error text, empty on success.
std::string dateiLesen(const std::string& pfad, std::string& inhalt);
// The same for a file of at most hoechstens bytes: a larger one is refused ("ist zu groß")
// before it is read.
std::string dateiLesen(const std::string& pfad, std::string& inhalt, std::uint64_t hoechstens);
// The message dateiLesen gives a file larger than hoechstens bytes; empty for any other file.
std::string dateiZuGross(const std::string& pfad, std::uint64_t hoechstens);
// The first bytes of a file (fewer when it is shorter), to check a header before the rest.
std::string dateiAnfangLesen(const std::string& pfad, std::string& inhalt, std::size_t bytes);

// The checks every writer makes before it writes (and before a long run that ends in writing):
// the target, when it exists, is a regular file the user may write (a device or pipe would be
// replaced by a file), and its folder exists and is writable. Returns the German error text.
std::string ausgabeZielPruefen(const std::string& pfad);

// Replaces the file by the given bytes through a temporary file in the same folder and a rename,
// so a failure half-way leaves the previous file as it was. Refuses what opening the file for
// writing would refuse (no write permission) and anything that is not a regular file (a device
// or pipe, also behind a link, would be replaced by a file). A failed write, flush or close
// (a full disk) removes the temporary and leaves the previous file. Returns the German error text.
std::string dateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt);
// The same for bytes made piece by piece: erzeugen hands each piece to the function it gets. An
// exception from erzeugen removes the temporary and passes on.
using Stueckschreiber = std::function<void(std::string_view)>;
std::string dateiAtomarSchreiben(const std::string& pfad, const std::function<void(const Stueckschreiber&)>& erzeugen);

// The reason in a message of dateiAtomarSchreiben or ausgabeZielPruefen without the file's name
// ("Datenträger voll", "Datei ist schreibgeschützt"), for messages that name the file their own way.
std::string schreibGrund(std::string_view meldung);

// File name proposed in a save dialog: cut before the first of " #%;/\".
std::string namenKuerzen(const std::string& name);
// Proposal from a document title: the title up to its first ".", cut as above, with endung appended.
std::string namenVorschlag(const std::string& titel, const std::string& endung);

}  // namespace umw
