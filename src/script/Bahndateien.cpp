#include "script/Bahndateien.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
#include <sstream>
#include <unordered_set>

#include "astro/Kalender.h"
#include "files/Dateien.h"
#include "model/Zeilenlesen.h"
#include "model/Konstanten.h"
#include "model/Zahlen.h"
#include "script/BahndateienFelder.h"

namespace umw {

namespace {

// Messages as the user sees them; a line number is appended as digits and a line feed.
constexpr const char* DATEI_FEHLER = "Datei lässt sich nicht öffnen oder lesen";
constexpr const char* F_EPOCHE = "Lesefehler in Datei bei Bahnelement Epoche in Zeile";
constexpr const char* F_ANOMALIE = "Lesefehler in Datei bei Bahnelement Mittlere Anomalie in Zeile";
constexpr const char* F_PERIHEL = "Lesefehler in Datei bei Bahnelement Argument des Perihels Zeile";
constexpr const char* F_KNOTEN = "Lesefehler in Datei bei Bahnelement Länge aufsteig. Knoten Zeile";
constexpr const char* F_INKLINATION = "Lesefehler in Datei bei Bahnelement Inklination Zeile";
constexpr const char* F_EXZENTRIZITAET = "Lesefehler in Datei bei Bahnelement Exzentrizität Zeile";
constexpr const char* F_BEWEGUNG = "Lesefehler in Datei bei Bahnelement Änderung de Mittleren Anomalie Zeile";
constexpr const char* F_HALBACHSE = "Lesefehler in Datei bei Bahnelement große Halbachse Zeile";
constexpr const char* F_PERIHELABSTAND = "Lesefehler in Datei bei Bahnelement Perihelabstand in Zeile";
// Element line 2 of a two-line element set.
constexpr const char* F_SAT_KNOTEN = "Lesefehler in Datei bei Bahnelement Rektaszension aufsteig. Knoten Zeile";
constexpr const char* F_SAT_PERIGAEUM = "Lesefehler in Datei bei Bahnelement Argument des Perigäums Zeile";
constexpr const char* F_SAT_BEWEGUNG = "Lesefehler in Datei bei Bahnelement Mittlere Bewegung Zeile";
constexpr const char* EXZENTRIZITAET_ZU_GROSS = "Exzentrizität > 1.02 nicht erlaubt";
constexpr const char* NEUDEFINITION = "unerlaubte Neudefinition in Datei  Zeile: ";
constexpr const char* KEIN_SPEICHER = "kein freier Arbeitsspeicher ab Zeile";
constexpr const char* SAT_KEIN_NAME = "Fehler:Satellitenname in Zeile 1 ist nicht vorhanden";
constexpr const char* SAT_ZEILE1_KURZ =
    "Fehler:Zeile 1 des Two-Line Element-Formats ist kürzer als 69 Zeichen, Zeilennummer:";
constexpr const char* SAT_ZEILE2_KURZ =
    "Fehler:Zeile 2 des Two-Line Element-Formats ist kürzer als 69 Zeichen, Zeilennummer:";

constexpr double EXZENTRIZITAET_GRENZE = 1.02;
constexpr double PARABEL_AB = 0.98;      // above: near-parabolic method
constexpr double DATEI_RADIUS = 0.5;     // m
constexpr double GM_ERDE = 3.986005e14;  // m^3/s^2, as the two-line element sets assume
constexpr std::size_t KLEINPLANET_MINDESTLAENGE = 170;
constexpr std::size_t KLEINPLANET_NAME_AB = 166;
constexpr std::size_t KOMET_MINDESTLAENGE = 104;
constexpr std::size_t TLE_MINDESTLAENGE = 69;

std::string mitZeile(const char* text, int zeile) {
    return text + std::to_string(zeile) + "\n";
}

BahnMeldung zeilenMeldung(const char* text, int zeile) {
    return {zeile, mitZeile(text, zeile)};
}

std::string neudefinition(int zeile, const std::string& name) {
    return NEUDEFINITION + std::to_string(zeile) + "\nName: " + name;
}

std::string koerperName(std::string_view feld) {
    const std::string_view n = bahnfeld::trimmen(feld);
    return n.empty() ? std::string("???") : bahnfeld::alsUtf8(n);
}

// A line longer than this is faulty; the rest of it is skipped, not kept.
constexpr std::size_t ZEILE_HOECHSTENS = 65536;
constexpr const char* ZEILE_ZU_LANG = "Fehler:Zeile ist länger als 65536 Zeichen, Zeilennummer:";

// Reads line after line and counts them, also the attempt past the end (a missing line is empty).
class ZeilenLeser {
public:
    explicit ZeilenLeser(std::istream& ein) : ein_(ein) {}

    // The next line without its CR LF or LF, cut to ZEILE_HOECHSTENS characters (zuLang tells).
    // False when the file is over or a read failed.
    bool naechste(std::string& zeile) {
        ++nummer_;
        zeile.clear();
        zuLang_ = false;
        if (!ende_ && begrenzteZeile(ein_, zeile, ZEILE_HOECHSTENS, zuLang_)) return true;
        ende_ = true;
        if (ein_.bad()) lesefehler_ = true;
        zeile.clear();
        return false;
    }
    int nummer() const { return nummer_; }
    bool lesefehler() const { return lesefehler_; }
    bool zuLang() const { return zuLang_; }

private:
    std::istream& ein_;
    int nummer_ = 0;
    bool ende_ = false;
    bool lesefehler_ = false;
    bool zuLang_ = false;
};

// Shared bookkeeping of one load: messages, the stop, the names already given out.
class Lauf {
public:
    Lauf(LeseModus modus, const NamensPruefung& vergeben) : modus_(modus), vergeben_(vergeben) {}

    bool nameVergeben(const std::string& name) const {
        return neueNamen_.count(name) > 0 || (vergeben_ && vergeben_(name));
    }
    void melden(int zeile, std::string text) { ergebnis_.meldungen.push_back({zeile, std::move(text)}); }
    void abbrechen(int zeile, std::string text) {
        melden(zeile, std::move(text));
        ergebnis_.abgebrochen = true;
    }
    // Takes the record or its messages. False when reading must stop.
    bool abschliessen(BahnDatensatz&& d, std::vector<BahnMeldung>& fehler) {
        if (!fehler.empty()) {
            for (auto& f : fehler) ergebnis_.meldungen.push_back(std::move(f));
            fehler.clear();
            if (modus_ == LeseModus::streng) {
                ergebnis_.abgebrochen = true;
                return false;
            }
            return true;
        }
        neueNamen_.insert(d.name);
        ergebnis_.datensaetze.push_back(std::move(d));
        return true;
    }
    BahnDateiErgebnis ergebnis() { return std::move(ergebnis_); }

private:
    LeseModus modus_;
    const NamensPruefung& vergeben_;
    std::unordered_set<std::string> neueNamen_;
    BahnDateiErgebnis ergebnis_;
};

// What a field may hold beyond being a number: a negative eccentricity, or a semi-major axis,
// perihelion distance or mean motion of 0, would give positions that are not numbers.
enum class Grenze { keine, nichtNegativ, positiv };

void feldLesen(std::string_view zeile, std::size_t start, std::size_t laenge, double& wert, const char* meldung,
               int nummer, std::vector<BahnMeldung>& fehler, Grenze grenze = Grenze::keine) {
    bool gut = bahnfeld::zahl(bahnfeld::ausschnitt(zeile, start, laenge), wert);
    if (gut && grenze == Grenze::nichtNegativ) gut = wert >= 0;
    if (gut && grenze == Grenze::positiv) gut = wert > 0;
    if (!gut) fehler.push_back(zeilenMeldung(meldung, nummer));
}

void elementeAbschliessen(BahnDatensatz& d, int nummer, std::vector<BahnMeldung>& fehler) {
    // On one line, with the number set apart.
    if (d.exzentrizitaet > EXZENTRIZITAET_GRENZE)
        fehler.push_back({nummer, std::string(EXZENTRIZITAET_ZU_GROSS) + " (Zeile " + std::to_string(nummer) + ")"});
    d.art = d.exzentrizitaet <= PARABEL_AB ? ART_ELLIPSE : ART_PARABEL;
}

// Minor-planet line: MPCORB columns.
void kleinplanetZerlegen(std::string_view zeile, int nummer, BahnDatensatz& d, std::vector<BahnMeldung>& fehler) {
    double epoche = 0, m = 0, n = 0;
    if (!bahnfeld::gepackteEpoche(bahnfeld::ausschnitt(zeile, 20, 5), epoche))
        fehler.push_back(zeilenMeldung(F_EPOCHE, nummer));
    feldLesen(zeile, 26, 9, m, F_ANOMALIE, nummer, fehler);
    feldLesen(zeile, 37, 9, d.perihel, F_PERIHEL, nummer, fehler);
    feldLesen(zeile, 48, 9, d.knoten, F_KNOTEN, nummer, fehler);
    feldLesen(zeile, 59, 9, d.inklination, F_INKLINATION, nummer, fehler);
    feldLesen(zeile, 70, 9, d.exzentrizitaet, F_EXZENTRIZITAET, nummer, fehler, Grenze::nichtNegativ);
    feldLesen(zeile, 80, 11, n, F_BEWEGUNG, nummer, fehler, Grenze::positiv);
    feldLesen(zeile, 92, 11, d.grosseHalbachse, F_HALBACHSE, nummer, fehler, Grenze::positiv);
    d.perihelAbstand = (1.0 - d.exzentrizitaet) * d.grosseHalbachse;
    if (n > 0) d.perihelZeit = epoche - m / n;
    // A tiny motion against a large anomaly overflows.
    if (!std::isfinite(d.perihelZeit)) fehler.push_back(zeilenMeldung(F_BEWEGUNG, nummer));
    d.name = koerperName(bahnfeld::ausschnitt(zeile, KLEINPLANET_NAME_AB));
    elementeAbschliessen(d, nummer, fehler);
}

// Comet line: columns of the published comet element list.
void kometZerlegen(std::string_view zeile, int nummer, BahnDatensatz& d, std::vector<BahnMeldung>& fehler) {
    if (!bahnfeld::periheldatum(bahnfeld::ausschnitt(zeile, 14, 16), d.perihelZeit))
        fehler.push_back(zeilenMeldung(F_EPOCHE, nummer));
    feldLesen(zeile, 30, 9, d.perihelAbstand, F_PERIHELABSTAND, nummer, fehler, Grenze::positiv);
    feldLesen(zeile, 41, 8, d.exzentrizitaet, F_EXZENTRIZITAET, nummer, fehler, Grenze::nichtNegativ);
    feldLesen(zeile, 51, 8, d.perihel, F_PERIHEL, nummer, fehler);
    feldLesen(zeile, 61, 8, d.knoten, F_KNOTEN, nummer, fehler);
    feldLesen(zeile, 71, 8, d.inklination, F_INKLINATION, nummer, fehler);
    d.grosseHalbachse = d.exzentrizitaet != 1.0 ? d.perihelAbstand / (1.0 - d.exzentrizitaet) : 0.0;
    if (!std::isfinite(d.grosseHalbachse)) fehler.push_back(zeilenMeldung(F_PERIHELABSTAND, nummer));
    d.name = koerperName(bahnfeld::ausschnitt(zeile, 102, 40));
    elementeAbschliessen(d, nummer, fehler);
}

void bahnenLesen(BahnDateiArt art, ZeilenLeser& leser, Lauf& lauf) {
    const bool kleinplaneten = art == BahnDateiArt::kleinplaneten;
    const std::size_t mindestlaenge = kleinplaneten ? KLEINPLANET_MINDESTLAENGE : KOMET_MINDESTLAENGE;
    std::string zeile;
    std::vector<BahnMeldung> fehler;
    for (;;) {
        leser.naechste(zeile);
        const int nummer = leser.nummer();
        if (leser.lesefehler()) {
            lauf.abbrechen(nummer, DATEI_FEHLER);
            return;
        }
        if (leser.zuLang()) {
            fehler.push_back(zeilenMeldung(ZEILE_ZU_LANG, nummer));
            if (!lauf.abschliessen(BahnDatensatz{}, fehler)) return;
        } else if (bahnfeld::zeichenAnzahl(zeile) >= mindestlaenge) {
            BahnDatensatz d;
            d.zeile = nummer;
            if (kleinplaneten)
                kleinplanetZerlegen(zeile, nummer, d, fehler);
            else
                kometZerlegen(zeile, nummer, d, fehler);
            if (lauf.nameVergeben(d.name)) fehler.push_back({nummer, neudefinition(nummer, d.name)});
            if (!lauf.abschliessen(std::move(d), fehler)) return;
        }
        // An empty line ends the file as well as its real end.
        if (zeile.empty()) return;
        if (kleinplaneten && nummer >= KLEINPLANETEN_HOECHSTZEILEN) return;
    }
}

// A field of a two-line element set, read like every number of the script: trailing blanks
// cut, then the whole rest within the bounds. An empty field is no number here.
bool tleZahl(std::string_view feld, double unten, double oben, double& wert) {
    while (!feld.empty() && feld.back() == ' ') feld.remove_suffix(1);
    if (feld.empty()) return false;
    std::string meldung;
    const double v = TextZuZahl(std::string(feld), false, unten, oben, meldung);
    if (!meldung.empty()) return false;
    wert = v;
    return true;
}

// Element line 2 at the published two-line element columns.
void tleZeile2Zerlegen(std::string_view z2, int nummer, BahnDatensatz& d, std::vector<BahnMeldung>& fehler) {
    auto lesen = [&](std::size_t start, std::size_t laenge, double unten, double oben, double& wert,
                     const char* meldung) {
        const bool gut = tleZahl(bahnfeld::ausschnitt(z2, start, laenge), unten, oben, wert);
        if (!gut) fehler.push_back(zeilenMeldung(meldung, nummer));
        return gut;
    };
    lesen(8, 8, 0, 180, d.inklination, F_INKLINATION);
    lesen(17, 8, -360, 360, d.knoten, F_SAT_KNOTEN);
    // Eccentricity with an implied leading decimal point: digits only.
    const std::string_view eFeld = bahnfeld::ausschnitt(z2, 26, 7);
    bool eGut = !eFeld.empty();
    for (char c : eFeld) eGut = eGut && c >= '0' && c <= '9';
    if (!eGut || !tleZahl("0." + std::string(eFeld), 0, 0.9999, d.exzentrizitaet))
        fehler.push_back(zeilenMeldung(F_EXZENTRIZITAET, nummer));
    lesen(34, 8, -360, 360, d.perihel, F_SAT_PERIGAEUM);
    lesen(43, 8, -360, 360, d.mittlereAnomalie, F_ANOMALIE);
    // A mean motion of 0 would give an infinite orbit.
    if (lesen(52, 11, 0, 500, d.mittlereBewegung, F_SAT_BEWEGUNG) && d.mittlereBewegung == 0)
        fehler.push_back(zeilenMeldung(F_SAT_BEWEGUNG, nummer));
}

// Epoch from element line 1: two-digit year at 18, day of the year with fraction at 20.
bool tleEpoche(std::string_view z1, double& jd) {
    std::string meldung;
    int jahr = TextZuGanzzahl(std::string(bahnfeld::ausschnitt(z1, 18, 2)), 0, 100, meldung);
    if (!meldung.empty()) return false;
    const double tag = TextZuZahl(std::string(bahnfeld::ausschnitt(z1, 20, 12)), false, 0, 367, meldung);
    if (!meldung.empty()) return false;
    jahr += jahr > 56 ? 1900 : 2000;
    if (jahr > 2100) return false;
    jd = kalenderZuJD(jahr, 1, 1.0, true) + tag - 1.0;
    return true;
}

void satellitenLesen(ZeilenLeser& leser, Lauf& lauf) {
    std::string name, z1, z2;
    std::vector<BahnMeldung> fehler;
    for (;;) {
        leser.naechste(name);
        const int nameZeile = leser.nummer();
        if (leser.lesefehler()) {
            lauf.abbrechen(nameZeile, DATEI_FEHLER);
            return;
        }
        if (name.empty()) {
            if (nameZeile == 1) lauf.abbrechen(1, SAT_KEIN_NAME);
            return;
        }
        // A record is three lines; after a faulty one the next record cannot be found.
        if (leser.zuLang()) {
            lauf.abbrechen(nameZeile, mitZeile(ZEILE_ZU_LANG, nameZeile));
            return;
        }
        leser.naechste(z1);
        if (leser.lesefehler()) {
            lauf.abbrechen(leser.nummer(), DATEI_FEHLER);
            return;
        }
        if (leser.zuLang()) {
            lauf.abbrechen(leser.nummer(), mitZeile(ZEILE_ZU_LANG, leser.nummer()));
            return;
        }
        if (bahnfeld::zeichenAnzahl(z1) < TLE_MINDESTLAENGE) {
            lauf.abbrechen(leser.nummer(), mitZeile(SAT_ZEILE1_KURZ, leser.nummer()));
            return;
        }
        leser.naechste(z2);
        const int letzteZeile = leser.nummer();
        if (leser.lesefehler()) {
            lauf.abbrechen(letzteZeile, DATEI_FEHLER);
            return;
        }
        if (leser.zuLang()) {
            lauf.abbrechen(letzteZeile, mitZeile(ZEILE_ZU_LANG, letzteZeile));
            return;
        }
        if (bahnfeld::zeichenAnzahl(z2) < TLE_MINDESTLAENGE) {
            lauf.abbrechen(letzteZeile, mitZeile(SAT_ZEILE2_KURZ, letzteZeile));
            return;
        }
        BahnDatensatz d;
        d.zeile = nameZeile;
        d.art = ART_ERDSATELLIT;
        d.name = koerperName(name);
        if (!tleEpoche(z1, d.epoche)) fehler.push_back(zeilenMeldung(F_EPOCHE, letzteZeile));
        tleZeile2Zerlegen(z2, letzteZeile, d, fehler);
        if (fehler.empty()) {
            erdSatellitenBahn(d);
            if (!std::isfinite(d.grosseHalbachse) || !std::isfinite(d.perihelZeit))
                fehler.push_back(zeilenMeldung(F_SAT_BEWEGUNG, letzteZeile));
        }
        if (lauf.nameVergeben(d.name)) fehler.push_back({nameZeile, neudefinition(nameZeile, d.name)});
        if (!lauf.abschliessen(std::move(d), fehler)) return;
    }
}

}  // namespace

bool leseModusAusWort(std::string_view wort, LeseModus& modus) {
    if (wort == "tolerant") {
        modus = LeseModus::tolerant;
        return true;
    }
    if (wort == "streng") {
        modus = LeseModus::streng;
        return true;
    }
    return false;
}

BahnDateiErgebnis bahnDateiLesen(BahnDateiArt art, std::istream& ein, LeseModus modus, const NamensPruefung& vergeben) {
    // For satellites the mode word is checked but does not change the reading: a faulty record
    // is skipped in both modes (the command decides whether its messages count as errors).
    Lauf lauf(art == BahnDateiArt::satelliten ? LeseModus::tolerant : modus, vergeben);
    ZeilenLeser leser(ein);
    try {
        if (art == BahnDateiArt::satelliten)
            satellitenLesen(leser, lauf);
        else
            bahnenLesen(art, leser, lauf);
    } catch (const std::bad_alloc&) {
        // Records read so far stay; the message itself needs little memory.
        try {
            lauf.abbrechen(leser.nummer(), mitZeile(KEIN_SPEICHER, leser.nummer()));
        } catch (const std::bad_alloc&) {
        }
    }
    return lauf.ergebnis();
}

BahnDateiErgebnis bahnTextLesen(BahnDateiArt art, std::string_view text, LeseModus modus,
                                const NamensPruefung& vergeben) {
    std::istringstream ein{std::string(text)};
    return bahnDateiLesen(art, ein, modus, vergeben);
}

BahnDateiErgebnis bahnDateiLesen(BahnDateiArt art, const std::string& pfad, LeseModus modus,
                                 const NamensPruefung& vergeben) {
    std::error_code ec;
    std::ifstream ein;
    // Folders, devices and pipes are no orbit files (a device would never end).
    if (std::filesystem::is_regular_file(pfad, ec)) ein.open(pfad, std::ios::binary);
    BahnDateiErgebnis e;
    if (!ein.is_open()) {
        e.meldungen.push_back({0, DATEI_FEHLER});
        e.abgebrochen = true;
        return e;
    }
    // Read as 8-bit text every line would be faulty.
    std::string anfang(1024, '\0');
    ein.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
    anfang.resize(static_cast<std::size_t>(ein.gcount()));
    if (istUtf16(anfang)) {
        e.meldungen.push_back({0, utf16Meldung(pfad)});
        e.abgebrochen = true;
        return e;
    }
    ein.clear();
    ein.seekg(0);
    return bahnDateiLesen(art, ein, modus, vergeben);
}

void erdSatellitenBahn(BahnDatensatz& d) {
    const double omega0 = 2.0 * PI / (SEKUNDEN_PRO_TAG / d.mittlereBewegung);  // rad/s
    const double a = std::cbrt(GM_ERDE / (omega0 * omega0)) / AE;
    d.grosseHalbachse = a;
    d.perihelAbstand = (1.0 - d.exzentrizitaet) * a;
    d.perihelZeit = d.epoche - d.mittlereAnomalie / (omega0 * GRAD_PRO_RAD * SEKUNDEN_PRO_TAG);
}

std::unique_ptr<massekoerper> koerperAusDatensatz(const BahnDatensatz& d, int zeitZone, const Kalenderdatum& datum) {
    auto k = std::make_unique<massekoerper>(d.name, 0, 0, 0, 0, 0, 0, 0.0, DATEI_RADIUS);
    k->grosseHalbachse = d.grosseHalbachse;
    k->perihelAbstand = d.perihelAbstand;
    k->exzentrizitaet = d.exzentrizitaet;
    k->inklination = d.inklination;
    k->perihel = d.perihel;
    k->knoten = d.knoten;
    k->perihelZeit = d.perihelZeit;
    k->art = d.art;
    // Satellites are placed like "ErdSatellit" bodies, which carry no heliocentric element set.
    k->hatBahnelemente = d.art != ART_ERDSATELLIT;
    k->bewegungsArt = BEWEGUNG_ELEMENTE;
    k->zeitZone = zeitZone;
    k->datum = datum;
    return k;
}

}  // namespace umw
