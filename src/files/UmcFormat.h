#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/UmcEinstellungen.h"

#include "model/AstroObject.h"
#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/CStern.h"
#include "model/Linie.h"
#include "model/Listen.h"

namespace umw {

class CumlaufrechenwerkDoc;

// The translated simulation file (".umc"): a version-stamped binary snapshot of the objects.
inline constexpr std::string_view UMC_KOPF = "compilierte Umlaufrechenwerk-Datei ";
// The version this program writes; files above it are refused.
inline constexpr std::string_view UMC_VERSION = "5.21";
// Marker of the block of stars' proper motions after the settings block (written only when a star
// has one; the stars' records hold their J2000 places either way).
inline constexpr std::string_view UMC_EIGENBEWEGUNG_MARKE = "Umlaufrechenwerk-Eigenbewegung 1";
// Marker of the block of column lists behind the proper motions: a list that several catalogue
// objects hold is stored there once, with the runs of objects that hold it, and their records
// keep an empty list. A list only one object holds stays in its record, so a file without shared
// lists is the one of before.
inline constexpr std::string_view UMC_SPALTENLISTEN_MARKE = "Umlaufrechenwerk-Spaltenlisten 1";

inline constexpr const char* MELDUNG_UMC_UNGUELTIG = "Ungültige oder veränderte *.umc-Datei\t";
inline constexpr const char* MELDUNG_UMC_NEUERE_VERSION =
    "Die Datei wurde mit einer höheren Umlaufrechenwerk-Version erstellt    ";

// Version texts compare character by character ("3.10" is below "3.2", "10.0" below "5.21"):
// the files of all versions rely on this order.
inline bool versionUeber(std::string_view version, std::string_view grenze) {
    return version > grenze;
}

// The objects of one file, in the lists they go to.
struct UmcInhalt {
    std::string version;
    Besitzliste<Linie> linien;
    Besitzliste<Bogen> boegen;
    Besitzliste<AstroObject> texte;
    Besitzliste<CStern> sterne;
    Besitzliste<CHimmelsObjekt> himmelsObjekte;
    Besitzliste<AstroObject> spurPunkte;
    KoerperListe koerper;
    std::optional<UmcEinstellungen> einstellungen;  // none in files of the form without them
};

enum class UmcStatus {
    Gelesen,          // inhalt holds the file's objects
    UngueltigerKopf,  // not a translated simulation: nothing read
    NeuereVersion,    // written by a newer version: nothing read
};

// Reads a file's bytes by the rules of the version that wrote it. Throws UmcFormatFehler when
// the bytes end early or hold an impossible count or value (inhalt is then incomplete and is to
// be discarded), std::bad_alloc when memory runs out. Target and swing-by bodies are left
// unresolved (only zielName and swingByName are set).
UmcStatus umcLesen(std::string_view bytes, UmcInhalt& inhalt);

// The bytes of the newest form, with the document's clock and settings after the objects. The names of zielKoerper and
// swingByKoerper are written for bodies in steering mode 3 (zielName and swingByName where the body is unresolved).
std::string umcBytes(const CumlaufrechenwerkDoc& doc);
std::string umcBytes(const UmcInhalt& inhalt);
// The same bytes handed to senke piece by piece, for files too large to build in memory.
void umcSchreiben(const CumlaufrechenwerkDoc& doc, const std::function<void(std::string_view)>& senke);

}  // namespace umw
