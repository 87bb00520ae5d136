#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/CPosition.h"

namespace umw {

class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
class CumlaufrechenwerkView;
class Kamera;

// A larger file is refused before it is read (some 16000 positions fit).
inline constexpr std::uint64_t KAMERADATEI_HOECHSTENS = 16u << 20;
inline constexpr const char* MELDUNG_KAMERADATEI_OEFFNEN = "Datei lässt sich nicht öffnen oder lesen";
inline constexpr const char* MELDUNG_KAMERADATEI_SCHREIBEN = "Fehler beim Schreiben der Kamerapositionsdatei";
inline constexpr const char* MELDUNG_KAMERADATEI_LEER = "Datei enthält keine vollständige Kameraposition";

// The poses of a camera-position file. Values stand between ">" and "<" on their lines, 21 per
// pose; everything else is comment. Fields the file leaves out of an incomplete pose are dropped
// with that pose; poses start from the given camera. Returns the German message ("Zeile n: ..."
// for a faulty value), empty on success; the poses complete before a faulty line are kept.
std::string kamerapositionenAusText(const std::string& bytes, const Kamera& kamera, std::vector<CPosition>& posen);
// The file's bytes: ISO 8859-1 when every character fits, else UTF-8; CR LF line ends.
std::string kamerapositionenAlsText(const std::vector<CPosition>& posen);

// Writes the poses atomically (the previous file survives any failure). Returns the message.
std::string kamerapositionenSchreiben(const std::string& pfad, const std::vector<CPosition>& posen);

// Reads a file into the view's recorder and goes to its first pose. The recorder keeps its
// poses unless the file yields at least one complete pose. Returns the message, empty on success.
std::string kamerapositionenLaden(const std::string& pfad, CumlaufrechenwerkView& ansicht, CumlaufrechenwerkDoc& doc,
                                  const AnsichtenVerwaltung& ansichten);

}  // namespace umw
