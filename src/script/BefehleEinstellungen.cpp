// Commands that set the translation context and the document's simulation and display settings.
#include <array>
#include <cmath>
#include <string>

#include "astro/Kalender.h"
#include "script/Uebersetzung.h"
#include "script/parser/BefehlsTabelle.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

constexpr const char* UNBEKANNTER_RELATIVPLANET = "unbekannter Relativplanet";
constexpr const char* REFORM_LUECKE = "Datum existiert durch gregorianische Kalenderreform nicht";
constexpr const char* NUR_ECHTZEIT_ANIMATION = "Parameter kann nur den Wert 'Echtzeit' oder 'Animation' haben";

constexpr double FAKTOR_UNTEN = -1e10;
constexpr double FAKTOR_OBEN = 1e15;

// A time as written in the script's time unit, in seconds. The bounds are in seconds and checked
// against the value as written; a negative factor turns them round, so every value is refused.
double zeitLesen(Uebersetzung& u, int n, double unten, double oben) {
    const double f = u.kontext.zeitFaktor;
    return u.zahl(n, unten / f, oben / f) * f;
}

void einheiten(Uebersetzung& u) {
    const std::string zeitName = u.text(1);
    const double zeit = u.zahl(2, FAKTOR_UNTEN, FAKTOR_OBEN);
    const std::string laengeName = u.text(3);
    const double laenge = u.zahl(4, FAKTOR_UNTEN, FAKTOR_OBEN);
    const std::string geschwName = u.text(5);
    const double geschw = u.zahl(6, FAKTOR_UNTEN, FAKTOR_OBEN);
    if (u.fehlerGesetzt()) return;
    u.kontext.zeitFaktor = zeit;
    u.kontext.laengenFaktor = laenge;
    u.kontext.geschwFaktor = geschw;
    u.doc.zeitEinheit = zeit;
    u.doc.laengenEinheit = laenge;
    u.doc.geschwEinheit = geschw;
    u.doc.zeitEinheitName = zeitName;
    u.doc.laengenEinheitName = laengeName;
    u.doc.geschwEinheitName = geschwName;
}

void relativ(Uebersetzung& u) {
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    for (const auto& k : u.doc.koerper) {
        if (k->name == name) {
            u.kontext.relativKoerper = k.get();
            return;
        }
    }
    u.kontext.relativKoerper = nullptr;
    u.fehler(UNBEKANNTER_RELATIVPLANET);
}

void impulsAusgleich(CumlaufrechenwerkDoc& doc) {
    if (doc.koerper.size() < 2) return;
    double px = 0, py = 0, pz = 0, masse = 0;
    for (const auto& k : doc.koerper) {
        px += k->masse * k->vx;
        py += k->masse * k->vy;
        pz += k->masse * k->vz;
        masse += k->masse;
    }
    // Massless bodies only: there is no centre of mass to come to rest.
    if (masse == 0 || !std::isfinite(px / masse + py / masse + pz / masse)) return;
    for (const auto& k : doc.koerper) {
        k->vx -= px / masse;
        k->vy -= py / masse;
        k->vz -= pz / masse;
    }
}

void startDatum(Uebersetzung& u) {
    const int tag = u.ganzzahl(1, 1, 31);
    const int monat = u.ganzzahl(2, 1, 12);
    const int jahr = u.ganzzahl(3, -4700, 9999);
    const int stunde = u.ganzzahl(4, 0, 23);
    const int minute = u.ganzzahl(5, 0, 59);
    const int sekunde = u.ganzzahl(6, 0, 59);
    if (u.fehlerGesetzt()) return;
    if (inReformLuecke(tag, monat, jahr)) {
        u.fehler(REFORM_LUECKE);
        return;
    }
    CumlaufrechenwerkDoc& doc = u.doc;
    doc.startDatum = ausKalender(jahr, monat, tag, stunde, minute, sekunde, gregorianischesDatum(tag, monat, jahr));
    doc.datenBerechnen();
    const double weltJD = doc.startDatum.jd - doc.zeitZone / 24.0;
    const Kalenderdatum welt{weltJD, gregorianischeJD(weltJD)};
    for (const auto& k : doc.koerper) {
        // With their instantaneous velocity, as their commands create them: the order of the
        // commands must not change the physics of a body given relative to them.
        if (k->bewegungsArt == BEWEGUNG_THEORIE) {
            ausTheorie(*k, weltJD, 0);
        } else if (k->bewegungsArt == BEWEGUNG_ELEMENTE) {
            // Else they keep the place of the old date until the first tick jumps them away.
            ausElementen(*k, weltJD, 0);
        }
        k->zeitZone = doc.zeitZone;
        k->datum = welt;
    }
}

void dateiAutoStart(Uebersetzung& u) {
    const std::string modus = u.text(1);
    if (u.fehlerGesetzt()) return;
    if (modus == "Echtzeit") {
        u.autoStart = 1;
    } else if (modus == "Animation") {
        u.autoStart = 2;
    } else {
        u.fehler(NUR_ECHTZEIT_ANIMATION);
    }
}

void ephemeride(Uebersetzung& u) {
    const int punkte = u.ganzzahl(1, 5, 100000);
    const double schritt = zeitLesen(u, 2, 0.001, 1e8);
    const int schritteJePunkt = u.ganzzahl(3, 1, 100000);
    if (u.fehlerGesetzt()) return;
    u.doc.punkteJeLauf = punkte;
    u.doc.rechenschritt = schritt;
    u.doc.rechenschritteJePunkt = schritteJePunkt;
}

// One keyword of "Koordinaten": the allowed words and the value each stands for.
struct Schluessel {
    std::array<const char*, 3> worte;
    std::array<int, 3> werte;
    const char* meldung;
};

constexpr std::array<Schluessel, 6> KOORDINATEN_WORTE{{
    {{"heliozentrisch", "geozentrisch", nullptr}, {0, 1, 0}, "nur heliozentrisch oder geozentrisch erlaubt"},
    {{"Äquatorebene", "Ekliptik", nullptr}, {0, 1, 0}, "nur Äquatorebene oder Ekliptik erlaubt"},
    {{"Jahr2000", "aktuellDatum", nullptr}, {0, 1, 0}, "nur Jahr2000 oder aktuellDatum erlaubt"},
    {{"karthesisch", "polar", nullptr}, {1, 0, 0}, "nur karthesisch oder polar erlaubt"},
    {{"dezimal", "sexagesimal", nullptr}, {0, 1, 0}, "nur dezimal oder sexagesimal erlaubt"},
    {{"genau", "Minute", "Sekunde"}, {0, 2, 1}, "nur genau, Minute oder Sekunde erlaubt"},
}};

// Each word takes effect as soon as it is read, so a wrong word keeps the ones before it.
void koordinaten(Uebersetzung& u) {
    ListenEinstellungen& e = u.doc.listenEinstellungen;
    for (int n = 1; n <= 6; ++n) {
        const std::string wort = u.text(n);
        if (u.fehlerGesetzt()) return;
        const Schluessel& s = KOORDINATEN_WORTE[n - 1];
        int wert = -1;
        for (int i = 0; i < 3; ++i)
            if (s.worte[i] != nullptr && wort == s.worte[i]) wert = s.werte[i];
        if (wert < 0) {
            u.fehler(s.meldung);
            return;
        }
        switch (n) {
            case 1:
                e.geozentrisch = wert != 0;
                break;
            case 2:
                e.ekliptikal = wert != 0;
                break;
            case 3:
                e.datumsAequinoktium = wert != 0;
                break;
            case 4:
                e.karthesisch = wert != 0;
                break;
            case 5:
                e.sexagesimal = wert != 0;
                break;
            default:
                e.genauigkeit = wert;
                break;
        }
    }
}

}  // namespace

bool einstellungsBefehl(int nummer, Uebersetzung& u) {
    CumlaufrechenwerkDoc& doc = u.doc;
    switch (nummer) {
        case befehl::Einheiten:
            einheiten(u);
            return true;
        case befehl::Karthesisch:
            doc.karthesisch = true;
            return true;
        case befehl::Polar:
            doc.karthesisch = false;
            return true;
        case befehl::Relativ:
            relativ(u);
            return true;
        case befehl::Absolut:
            u.kontext.relativKoerper = nullptr;
            return true;
        case befehl::Pos1Pos2: {
            const double intervall = zeitLesen(u, 1, 0, 1e10);
            if (!u.fehlerGesetzt()) u.kontext.pos1Pos2 = intervall;
            return true;
        }
        case befehl::ZeitIntervall: {
            const double schritt = zeitLesen(u, 1, 1e-5, 1e8);
            if (u.fehlerGesetzt()) return true;
            doc.schrittweite = schritt;
            // A batch after "WeiterNach" changes the pace of the run under way, as its author
            // means; the run commands take the remembered step only when they start a run.
            if (u.fortsetzung && doc.laeuft && (doc.laufModus == LAUF_VORWAERTS || doc.laufModus == LAUF_RUECKWAERTS))
                doc.zeitSchritt = std::copysign(schritt, doc.zeitSchritt);
            return true;
        }
        case befehl::ZwischenRechnungen: {
            const int ticks = u.ganzzahl(1, 1, 100000);
            if (!u.fehlerGesetzt()) doc.spurIntervall = ticks;
            return true;
        }
        case befehl::Euler:
            doc.verfahren = 1;
            return true;
        case befehl::RungeKutta4:
            doc.verfahren = 2;
            return true;
        case befehl::ImpulsAusgleich:
            impulsAusgleich(doc);
            return true;
        case befehl::DateiAutoStart:
            dateiAutoStart(u);
            return true;
        case befehl::StartDatum:
            startDatum(u);
            return true;
        case befehl::ZeitZone: {
            const int zone = u.ganzzahl(1, -12, 23);  // -12..-1: zones west of Greenwich
            if (u.fehlerGesetzt()) return true;
            doc.zeitZone = zone;
            doc.datenBerechnen();
            return true;
        }
        case befehl::Pause: {
            // Not before the time the simulation has reached when the command is translated.
            const double t = zeitLesen(u, 1, doc.laufzeit, 1e20);
            if (!u.fehlerGesetzt()) doc.pauseZeit = t;
            return true;
        }
        case befehl::Ephemeride:
            ephemeride(u);
            return true;
        case befehl::Koordinaten:
            koordinaten(u);
            return true;
        default:
            return false;
    }
}

}  // namespace umw
