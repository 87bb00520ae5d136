/*
 * Reads and writes the camera-position file of the view's recorder. A file is a series of lines
 * ">value< label": the reader takes the text between a line's first ">" and its last "<", fills
 * the fields of a pose in order, starting from the current camera, and keeps the pose once all 21
 * fields are set. The writer puts out a fixed header, then per pose a numbered ">Kameraposition<"
 * line and the fields in the same order. Both sides reach number fields 4-18 through the shared
 * zahlFeld. Loading checks size and UTF-16 before parsing, and replaces the recorder's poses only
 * when at least one complete pose was read.
 */
#include "files/Kamerapositionen.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "files/Dateien.h"
#include "model/Zahlen.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Recorder.h"

namespace umw {

namespace {

// Values per pose: the reader keeps a pose when its field counter reaches this, and BESCHRIFTUNG
// holds one label per field.
constexpr int FELDER = 21;
// Bound of the direction, up and position fields, which have no limit of their own.
constexpr double GROSS = 1e100;
constexpr const char* NUR_TRUE_FALSE = "Wert darf nur true oder false sein";
constexpr const char* ZAHL_UNGUELTIG = "Parameter kann nicht in eine Zahl umgewandelt werden";

// Written once before the poses; none of its lines holds a ">" or a "<", so the reader skips it
// like any comment line.
constexpr const char* KOPF =
    "Kamerapositionen Umlaufrechenwerk\r\n\r\n"
    "Komplette Positionen können gelöscht oder ergänzt werden\r\n"
    "Innerhalb einer Position Reihenfolge nicht verändern und keine Zeilen löschen\r\n\r\n";

// Labels written after the closing "<" of each value line, indexed by field. The reader ignores
// everything after the last "<", so they only guide people editing the file; a "<" inside a label
// would move the end of the value.
constexpr const char* BESCHRIFTUNG[FELDER] = {
    "KameraPlanet",      "KameraRichtungsPlanet",   "KameraVorn",
    "StandpunktGesetzt", "BeobachterLaenge",        "BeobachterBreite",
    "Azimut",            "Hoehe",                   "x - BlickRichtung",
    "y - BlickRichtung", "z - BlickRichtung",       "x - oben",
    "y - oben",          "z - oben",                "x - Entfernung Ursprung",
    "y - Entfernung Ursprung", "z - Entfernung Ursprung", "Horizontaler Zoom",
    "Vertikaler Zoom",   "Dauer SanftModus",        "KameraRichtungDirekt"};

// Bounds of the number fields 5-19 (index 4-18).
struct Grenzen {
    double unten, oben;
};
// Indexed by field minus 4: field 6 (Azimut) uses entry 2, -360..360, and the two zoom fields 17
// and 18 use entries 13 and 14, 0..10.
constexpr Grenzen ZAHLGRENZEN[15] = {{-180, 180},   {-90, 90},     {-360, 360},   {-90, 90},     {-GROSS, GROSS},
                                     {-GROSS, GROSS}, {-GROSS, GROSS}, {-GROSS, GROSS}, {-GROSS, GROSS}, {-GROSS, GROSS},
                                     {-GROSS, GROSS}, {-GROSS, GROSS}, {-GROSS, GROSS}, {0, 10},        {0, 10}};

// Start of each pose. Every member copied here is set again by fields 8-18, and a pose is kept
// only after all 21 fields, so kept poses always carry the file's values in them.
CPosition frischePose(const Kamera& k) {
    CPosition p;
    p.richtung = k.sicht;
    p.oben = k.unten;
    p.position = k.position;
    p.oeffnungH = k.oeffnungH;
    p.oeffnungV = k.oeffnungV;
    return p;
}

// Address of number field 4-18 of p; for a const pose it yields a const pointer, so the writer can
// use it too. Fields 4-7 map onto werte[0..3]; any number not listed falls to oeffnungV.
template <typename Pose>
auto* zahlFeld(Pose& p, int feld) {
    switch (feld) {
        case 4: case 5: case 6: case 7:
            return &p.werte[feld - 4];
        case 8: return &p.richtung.x;
        case 9: return &p.richtung.y;
        case 10: return &p.richtung.z;
        case 11: return &p.oben.x;
        case 12: return &p.oben.y;
        case 13: return &p.oben.z;
        case 14: return &p.position.x;
        case 15: return &p.position.y;
        case 16: return &p.position.z;
        case 17: return &p.oeffnungH;
        default: return &p.oeffnungV;
    }
}

// Stores one value into field feld (0-based); the reader's message on a faulty value.
std::string feldSetzen(CPosition& p, int feld, const std::string& wert) {
    std::string meldung;
    // Accepts only the exact words; any other spelling leaves ziel unchanged and sets the message.
    auto schalter = [&wert, &meldung](bool& ziel) {
        if (wert == "true") {
            ziel = true;
        } else if (wert == "false") {
            ziel = false;
        } else {
            meldung = NUR_TRUE_FALSE;
        }
    };
    switch (feld) {
        case 0: p.positionsObjekt = wert; break;
        case 1: p.richtungsObjekt = wert; break;
        case 2: schalter(p.flag1); break;
        case 3: schalter(p.flag2); break;
        // Dauer SanftModus: an integer 0-1000, stored only when it converts without a message.
        case 19: {
            const int d = TextZuGanzzahl(wert, 0, 1000, meldung);
            if (meldung.empty()) p.ganzzahl = d;
            break;
        }
        case 20: schalter(p.flag3); break;
        default: {
            // Reached only for fields 4-18, because the reader resets feld at 21, so feld - 4
            // stays within the 15 bounds.
            const Grenzen g = ZAHLGRENZEN[feld - 4];
            const double v = TextZuZahl(wert, true, g.unten, g.oben, meldung);
            // NaN slips past a bounds check.
            if (meldung.empty() && !std::isfinite(v)) meldung = ZAHL_UNGUELTIG;
            if (meldung.empty()) *zahlFeld(p, feld) = v;
            break;
        }
    }
    return meldung;
}

void zahlAnhaengen(std::string& out, double v) {
    char puffer[64];
    // Twenty significant digits are more than the 17 a double needs, so reading the text back
    // restores the same value.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, 20);
    out.append(puffer, r.ptr);
}

// Writes ">wert< label" as one CR LF line. A "<" or ">" inside wert survives a round trip, because
// the reader takes the first ">" and the last "<".
void zeile(std::string& out, const std::string& wert, int feld) {
    std::string w = wert;
    for (char& c : w) {
        if (c == '\r' || c == '\n') c = ' ';  // a line break in a name would end the value
    }
    out += '>';
    out += w;
    out += "< ";
    out += BESCHRIFTUNG[feld];
    out += "\r\n";
}

}  // namespace

std::string kamerapositionenAusText(const std::string& bytes, const Kamera& kamera, std::vector<CPosition>& posen) {
    const std::string text = textDekodieren(bytes);
    CPosition p = frischePose(kamera);
    int feld = 0;
    int nummer = 0;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        // Lines end at "\n"; a CR before it lies after the closing "<" and so never reaches the
        // value.
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string_view z(text.data() + anfang, ende - anfang);
        anfang = ende + 1;
        // nummer counts every line, comments and blanks included, so a message names the line as
        // an editor shows it.
        ++nummer;
        const std::size_t auf = z.find('>');
        const std::size_t zu = z.rfind('<');
        // Header, comment and blank lines lack a ">" before a "<" and are skipped. Example:
        // ">true< StandpunktGesetzt\r" gives auf 0, zu 5 and wert "true".
        if (auf == std::string_view::npos || zu == std::string_view::npos || zu < auf) continue;
        const std::string wert(z.substr(auf + 1, zu - auf - 1));
        if (wert == "Kameraposition") {
            // A new pose begins: values of an unfinished one are dropped.
            feld = 0;
            p = frischePose(kamera);
            continue;
        }
        const std::string meldung = feldSetzen(p, feld, wert);
        // Stops at the first faulty value. Poses already appended to posen stay there; the pose
        // being filled is dropped.
        if (!meldung.empty()) return "Zeile " + std::to_string(nummer) + ": " + textKuerzen(wert) + " " + meldung;
        // The 21st value completes the pose; a pose cut off by the end of the text is never
        // appended.
        if (++feld == FELDER) {
            posen.push_back(p);
            p = frischePose(kamera);
            feld = 0;
        }
    }
    return {};
}

std::string kamerapositionenAlsText(const std::vector<CPosition>& posen) {
    std::string out = KOPF;
    int n = 0;
    for (const CPosition& p : posen) {
        // The number after "<" is only for people reading the file; the reader compares just the
        // value "Kameraposition".
        out += ">Kameraposition< " + std::to_string(++n) + "\r\n\r\n";
        zeile(out, p.positionsObjekt, 0);
        zeile(out, p.richtungsObjekt, 1);
        zeile(out, p.flag1 ? "true" : "false", 2);
        zeile(out, p.flag2 ? "true" : "false", 3);
        // Fields 4-18 go through the same zahlFeld mapping the reader uses.
        for (int f = 4; f <= 18; ++f) {
            std::string w;
            zahlAnhaengen(w, *zahlFeld(p, f));
            zeile(out, w, f);
        }
        zeile(out, std::to_string(p.ganzzahl), 19);
        zeile(out, p.flag3 ? "true" : "false", 20);
    }
    return textKodieren(out);
}

std::string kamerapositionenSchreiben(const std::string& pfad, const std::vector<CPosition>& posen) {
    // schreibGrund strips the file name from the atomic writer's message, so the text names the
    // camera file in its own words.
    if (const std::string m = dateiAtomarSchreiben(pfad, kamerapositionenAlsText(posen)); !m.empty())
        return std::string(MELDUNG_KAMERADATEI_SCHREIBEN) + ": " + schreibGrund(m);
    return {};
}

std::string kamerapositionenLaden(const std::string& pfad, CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc,
                                  const AnsichtenVerwaltung& ansichten) {
    std::string bytes;
    // The size check comes first, so an oversized file gets its own message; dateiLesen's own
    // error text is replaced by the fixed one.
    if (std::string m = dateiZuGross(pfad, KAMERADATEI_HOECHSTENS); !m.empty()) return m;
    if (!dateiLesen(pfad, bytes, KAMERADATEI_HOECHSTENS).empty()) return MELDUNG_KAMERADATEI_OEFFNEN;
    if (istUtf16(bytes)) return utf16Meldung(pfad);
    std::vector<CPosition> posen;
    std::string meldung = kamerapositionenAusText(bytes, v.kamera, posen);
    // Without a complete pose the recorder keeps its poses. The result is the parse message if
    // there is one, otherwise the empty-file message.
    if (posen.empty()) return meldung.empty() ? MELDUNG_KAMERADATEI_LEER : meldung;
    v.recorder.posen = std::move(posen);
    // Recorder index and zurPoseGehen both get 1, the first loaded pose. A parse message after
    // some complete poses is still returned, with those poses loaded.
    v.recorder.index = 1;
    zurPoseGehen(v, doc, ansichten.werte, 1);
    return meldung;
}

}  // namespace umw
