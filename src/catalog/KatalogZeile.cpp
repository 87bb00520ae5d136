/*
 * Converts one catalogue data line into a star, a deep-sky object or an orbiting body, depending
 * on the chosen kind. Felder splits the line into reused per-thread buffers, maps each parameter
 * to its chosen column, parses and bounds the numbers, and keeps only the first error as "Zeile
 * n…" text. Each kind's reader reads all its parameters first and builds the object only when no
 * error was set. katalogZeileUmwandeln ties these steps together and turns a memory shortage into
 * a message; parallaxeEinheitLesen checks the unit factor for the parallax.
 */
#include "catalog/KatalogZeile.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "astro/Eigenbewegung.h"
#include "astro/Kalender.h"
#include "catalog/KatalogDatei.h"
#include "catalog/KatalogMeldungen.h"
#include "model/Konstanten.h"
#include "model/Textzeilen.h"
#include "model/Zahlen.h"
#include "sim/SternBewegung.h"

namespace umw {

namespace {

constexpr double PI_KATALOG = 3.141592653589793;
constexpr double PARALLAXE_MIN = 1e-7;  // arcseconds
constexpr double PARALLAXE_MAX = 500;
// An eccentricity up to 0.98 counts as an ellipse and anything above it as a parabola, although
// the readers accept e up to 1.02.
constexpr double GRENZE_PARABEL = 0.98;

struct DeepSkyTyp {
    const char* kuerzel;
    int typ;
};
// Matched exactly and case-sensitively; any other code becomes ALLGEMEIN.
constexpr DeepSkyTyp DEEP_SKY_TYPEN[] = {
    {"Gx", GALAXIE},         {"OC", OFFENER_STERNHAUFEN}, {"Gb", KUGELSTERNHAUFEN},
    {"Nb", DIFFUSER_NEBEL}, {"Pl", PLANETARISCHER_NEBEL},
};

// The field list and the number buffer live on from line to line: a catalogue of 100,000 lines
// would otherwise allocate both for every line.
struct Zeilenpuffer {
    std::vector<std::string_view> felder;
    std::u32string zahl;
};

Zeilenpuffer& zeilenpuffer() {
    // There is one buffer set per thread. The field views point into the line being converted and
    // are stale once it is gone.
    thread_local Zeilenpuffer p;
    return p;
}

// Reads the fields of one line and collects the first error.
class Felder {
public:
    Felder(const KatalogEinstellungen& e, std::string_view zeile, int nummer)
        : e_(e), nummer_(nummer), felder_(zeilenpuffer().felder), puffer_(zeilenpuffer().zahl) {
        felderTeilen(zeile, felder_);
        // The field count must match exactly. For example, a 7-column header and a line with one
        // empty cell, which collapses to 6 fields, give "Zeile n: 6 Spalten, die Kopfzeile nennt
        // 7". Every later read then returns early.
        if (static_cast<int>(felder_.size()) != e.spaltenAnzahl) {
            char text[160];
            std::snprintf(text, sizeof text, katalogmeldung::SPALTENZAHL_FORMAT, static_cast<int>(felder_.size()),
                          e.spaltenAnzahl);
            fehler = meldung(text);
        }
    }

    // Text fields have no caption of their own for messages; `titel` names them.
    std::string text(int p, const char* titel) {
        const std::string_view f = feld(p);
        // The text is returned even when an error is already set, but only the first error is
        // kept.
        if (fehler.empty() && f.empty()) fehlerSetzen(p, katalogmeldung::LEERES_FELD, titel);
        return std::string(f);
    }

    double zahl(int p, double unten, double oben) {
        if (!fehler.empty()) return 0;
        const std::string_view f = feld(p);
        if (f.empty()) {
            fehlerSetzen(p, katalogmeldung::LEERES_FELD);
            return 0;
        }
        puffer_.clear();
        // ASCII fields are widened byte by byte. A byte of 0x80 or more makes the whole field
        // decode as UTF-8, replacing what was pushed so far.
        for (char c : f) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                puffer_ = utf8ZuText(f);
                break;
            }
            puffer_.push_back(static_cast<char32_t>(c));
        }
        std::string m;
        const double w = zahlLesen(puffer_, false, unten, oben, m);
        if (!m.empty()) fehlerSetzen(p, m);
        return w;
    }

    // The parallax in arcseconds: the unit applies before the bound, so milliarcseconds of the
    // nearest stars (above 500) still fit.
    double parallaxe(int p) {
        // Read without bounds, because the range check applies only after the unit. Example: 768
        // with unit 0.001 gives 0.768 arcseconds. The negated comparisons also reject NaN.
        const double roh = zahl(p, -DBL_MAX, DBL_MAX);
        if (!fehler.empty()) return 0;
        const double w = roh * e_.parallaxeEinheit;
        const char* zusatz = e_.parallaxeEinheit != 1.0 ? " (in Bogensekunden)" : "";
        if (!(w >= PARALLAXE_MIN)) fehlerSetzen(p, untereGrenzeMeldung(PARALLAXE_MIN) + zusatz);
        else if (!(w <= PARALLAXE_MAX)) fehlerSetzen(p, obereGrenzeMeldung(PARALLAXE_MAX) + zusatz);
        return w;
    }

    double datum(int p) {
        if (!fehler.empty()) return 0;
        const std::string f(feld(p));
        std::string m;
        int jahr = 0, monat = 0, tag = 0;
        // The layout is the year in the first four characters, the month at positions 5 and 6, and
        // the day in the last two, with at least 9 characters in all; the separators are not
        // checked.
        bool gut = f.size() >= 9;
        if (gut) jahr = TextZuGanzzahl(f.substr(0, 4), -999, 9999, m), gut = m.empty();
        if (gut) monat = TextZuGanzzahl(f.substr(5, 2), 1, 12, m), gut = m.empty();
        if (gut) tag = TextZuGanzzahl(f.substr(f.size() - 2), 1, 31, m), gut = m.empty();
        if (gut) gut = tag <= tageImMonat(jahr, monat, true);
        if (!gut) {
            fehlerSetzen(p, katalogmeldung::DATUM_NICHT_ERKANNT);
            return 0;
        }
        return kalenderZuJD(jahr, monat, tag, true);
    }

    std::string fehler;

private:
    std::string_view feld(int p) const {
        // A parameter with no column chosen, or a column beyond this line's fields, reads as empty
        // and so reports "leeres Feld".
        const int s = e_.wahl.spalte[p];
        if (s < 0 || s >= static_cast<int>(felder_.size())) return {};
        return beschnitten(felder_[s]);
    }
    std::string meldung(const std::string& rest) const { return "Zeile " + std::to_string(nummer_) + rest; }
    void fehlerSetzen(int p, const std::string& m, const char* ersatz = "") {
        if (!fehler.empty()) return;
        const char* feld = katalogParameter(e_.wahl.art)[p].feld;
        // The prefix is the parameter's caption, or the substitute from text() for text fields;
        // for example "Zeile 12" + " Name: " + "leeres Feld".
        fehler = meldung(std::string(*feld != '\0' ? feld : ersatz) + m);
    }

    const KatalogEinstellungen& e_;
    int nummer_;
    std::vector<std::string_view>& felder_;
    std::u32string& puffer_;
};

void aufHimmel(double ra, double de, double abstand, double& x, double& y, double& z) {
    // Degrees become radians; x points to right ascension 0 on the equator and z to declination
    // +90.
    const double a = ra * PI_KATALOG / 180, d = de * PI_KATALOG / 180;
    x = std::cos(a) * std::cos(d) * abstand;
    y = std::sin(a) * std::cos(d) * abstand;
    z = std::sin(d) * abstand;
}

int deepSkyTyp(std::string_view kuerzel) {
    for (const DeepSkyTyp& t : DEEP_SKY_TYPEN)
        if (kuerzel == t.kuerzel) return t.typ;
    return ALLGEMEIN;
}

std::unique_ptr<massekoerper> bahnKoerper(const std::string& name, double e) {
    // The position stays zero here; the orbital elements set afterwards place the body.
    auto k = std::make_unique<massekoerper>(name, 0, 0, 0, 0, 0, 0, KATALOG_KOERPER_MASSE, KATALOG_KOERPER_RADIUS);
    k->hatBahnelemente = true;
    k->bewegungsArt = BEWEGUNG_ELEMENTE;
    k->art = e <= GRENZE_PARABEL ? ART_ELLIPSE : ART_PARABEL;
    return k;
}

void sternLesen(const KatalogEinstellungen& e, Felder& f, std::string_view zeile, KatalogObjekt& o) {
    using namespace sternParameter;
    const double ra = f.zahl(RA, -360, 360);
    const double de = f.zahl(DE, -90, 90);
    const double mag = f.zahl(HELLIGKEIT, -10, 30);
    const std::string name = f.text(NAME, " Name: ");
    // Example: a parallax of 0.5 arcseconds gives 2 × PARSEC. A failed parallax returns 0 and the
    // quotient is not finite, but the error return below discards it.
    const double abstand = e.wahl.mitParallaxe ? PARSEC / f.parallaxe(PARALLAXE) : OHNE_PARALLAXE_ABSTAND;
    double pmRa = 0, pmDe = 0;
    if (e.wahl.mitEigenbewegung) {
        pmRa = f.zahl(PM_RA, -EIGENBEWEGUNG_HOECHSTENS, EIGENBEWEGUNG_HOECHSTENS);
        pmDe = f.zahl(PM_DE, -EIGENBEWEGUNG_HOECHSTENS, EIGENBEWEGUNG_HOECHSTENS);
    }
    if (!f.fehler.empty()) return;
    double x, y, z;
    aufHimmel(ra, de, abstand, x, y, z);
    o.stern = std::make_unique<CStern>(name, x, y, z, mag);
    // Proper motion is applied only when at least one component is nonzero.
    if (pmRa != 0 || pmDe != 0) eigenbewegungSetzen(*o.stern, pmRa, pmDe);
    o.stern->katalogSpalten = e.spaltenListe;
    // The raw line and the column list stay with the object as its catalogue text.
    o.stern->katalogZeile = zeile;
}

void himmelsObjektLesen(const KatalogEinstellungen& e, Felder& f, std::string_view zeile, KatalogObjekt& o) {
    using namespace himmelsParameter;
    const double ra = f.zahl(RA, -360, 360);
    const double de = f.zahl(DE, -90, 90);
    const double mag = f.zahl(HELLIGKEIT, -10, 30);
    const std::string name = f.text(NAME, " Name: ");
    const double dimension = f.zahl(DIMENSION, 1e-4, 600);
    const std::string typ = f.text(TYP, " Typ: ");
    const double abstand = e.wahl.mitParallaxe ? PARSEC / f.parallaxe(PARALLAXE) : OHNE_PARALLAXE_ABSTAND;
    if (!f.fehler.empty()) return;
    double x, y, z;
    aufHimmel(ra, de, abstand, x, y, z);
    // The dimension is in arcminutes: /60 gives degrees, then radians, and half the chord is the
    // size. Example: 60' at distance d gives sin(1°) · d / 2 ≈ 0.0087 d.
    const double groesse = std::sin(dimension / 60 * PI_KATALOG / 180) * abstand / 2;
    o.himmelsObjekt = std::make_unique<CHimmelsObjekt>(name, x, y, z, mag, groesse, deepSkyTyp(typ));
    o.himmelsObjekt->katalogSpalten = e.spaltenListe;
    o.himmelsObjekt->katalogZeile = zeile;
}

void kleinplanetLesen(Felder& f, KatalogObjekt& o) {
    using namespace kleinplanetParameter;
    const std::string name = f.text(NAME, " Name: ");
    const double m = f.zahl(M, -360, 360);
    const double omega = f.zahl(OMEGA, -360, 360);
    const double knoten = f.zahl(KNOTEN, -360, 360);
    const double i = f.zahl(I, 0, 180);
    const double e = f.zahl(E, 0, 1.02);
    const double a = f.zahl(A, 0, 1000);
    const double epoche = f.datum(DATUM);
    if (!f.fehler.empty()) return;
    o.koerper = bahnKoerper(name, e);
    massekoerper& k = *o.koerper;
    k.bahnSetzen(a, e);
    k.inklination = i;
    k.knoten = knoten;
    k.perihel = omega;
    // The mean anomaly in radians, divided by the mean motion GAUSS_K / a^1.5, gives the time
    // since perihelion. Example: a = 1 and M = 90° give an epoch minus (π/2) / GAUSS_K.
    k.perihelZeit = epoche - m * PI_KATALOG / 180 * std::sqrt(a * a * a / (GAUSS_K * GAUSS_K));
}

void kometLesen(Felder& f, KatalogObjekt& o) {
    using namespace kometParameter;
    const std::string name = f.text(NAME, " Name: ");
    const double omega = f.zahl(OMEGA, -360, 360);
    const double knoten = f.zahl(KNOTEN, -360, 360);
    const double i = f.zahl(I, 0, 180);
    const double e = f.zahl(E, 0, 1.02);
    const double q = f.zahl(Q, 0, 1000);
    const double t0 = f.zahl(T0, 0, 2500000);
    if (!f.fehler.empty()) return;
    o.koerper = bahnKoerper(name, e);
    massekoerper& k = *o.koerper;
    k.exzentrizitaet = e;
    k.perihelAbstand = q;
    // A parabola has no semi-major axis.
    k.grosseHalbachse = e != 1 ? q / (1 - e) : 0;
    k.inklination = i;
    k.knoten = knoten;
    k.perihel = omega;
    k.perihelZeit = t0;
}

}  // namespace

KatalogObjekt katalogZeileUmwandeln(const KatalogEinstellungen& e, std::string_view zeile, int zeilenNummer) {
    KatalogObjekt o;
    // A line containing a NUL byte is rejected as a whole, before any field is split.
    if (zeile.find('\0') != std::string_view::npos) {
        o.fehler = "Zeile " + std::to_string(zeilenNummer) + katalogmeldung::NULLZEICHEN;
        return o;
    }
    Felder f(e, zeile, zeilenNummer);
    // A bad_alloc while building strings or objects discards any partial object, so only the
    // message returns.
    try {
        switch (e.wahl.art) {
            case KatalogArt::Sterne:
                sternLesen(e, f, zeile, o);
                break;
            case KatalogArt::HimmelsObjekte:
                himmelsObjektLesen(e, f, zeile, o);
                break;
            case KatalogArt::Kleinplaneten:
                kleinplanetLesen(f, o);
                break;
            case KatalogArt::Kometen:
                kometLesen(f, o);
                break;
        }
    } catch (const std::bad_alloc&) {
        o = KatalogObjekt{};
        o.fehler = katalogmeldung::KEIN_ARBEITSSPEICHER;
        return o;
    }
    // On error the readers returned before building anything, so the object is empty and only the
    // message is set.
    o.fehler = std::move(f.fehler);
    return o;
}

std::string parallaxeEinheitLesen(const std::string& text, double& einheit) {
    std::string m;
    // The unit must be a number above 0, which also rejects NaN and blank text. einheit is changed
    // only on success.
    const double w = TextZuZahl(std::string(beschnitten(text)), false, -DBL_MAX, DBL_MAX, m);
    if (!m.empty() || !(w > 0) || beschnitten(text).empty()) return katalogmeldung::EINHEIT_UNGUELTIG;
    einheit = w;
    return "";
}

}  // namespace umw
