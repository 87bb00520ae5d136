/*
 * Builds the single table of configuration keys that both reading and writing walk. Each entry
 * names a key and gives its value type, section, bounds and an accessor that points into a
 * Konfiguration, the values shared by the views, or one view's settings. The table is built once,
 * on first use, in a fixed order: application, document, view, retired print colours, view header.
 * That order is also the order in which keys are written within each section.
 * konfigSchluesselSuchen adds a name index over the same entries for the reader; entries without
 * an accessor are accepted when read but stored nowhere.
 */
#include "files/KonfigurationSchluessel.h"

#include <cfloat>
#include <unordered_map>

namespace umw {

namespace {

// Accessors built from a member pointer: dok reaches Konfiguration, gem the values shared by all
// views, ans one view's settings. The unused parameters give them all one signature, so each
// instantiation can sit in a table entry.
template <auto Feld>
KonfigZiel dok(Konfiguration& k, AnsichtsWerte&, AnsichtEinstellungen&, int) {
    return &(k.*Feld);
}

template <auto Feld>
KonfigZiel gem(Konfiguration&, AnsichtsWerte& w, AnsichtEinstellungen&, int) {
    return &(w.*Feld);
}

// For arrays of three channels: kanal comes from the entry's index, 0-2 for Rot, Grün, Blau.
template <auto Feld>
KonfigZiel gemFarbe(Konfiguration&, AnsichtsWerte& w, AnsichtEinstellungen&, int kanal) {
    return &(w.*Feld)[kanal];
}

template <auto Feld>
KonfigZiel ans(Konfiguration&, AnsichtsWerte&, AnsichtEinstellungen& a, int) {
    return &(a.*Feld);
}

// index packs colour and channel as colour * 3 + channel; index 7 gives farben[2][1], the Grün
// channel of the third colour.
KonfigZiel ansFarbe(Konfiguration&, AnsichtsWerte&, AnsichtEinstellungen& a, int index) {
    return &a.farben[index / 3][index % 3];
}

using K = Konfiguration;
using W = AnsichtsWerte;
using A = AnsichtEinstellungen;
using T = KonfigTyp;
using B = KonfigBereich;

constexpr const char* KANAL[3] = {"Rot", "Grün", "Blau"};
constexpr double GROSS = 1e50;

// Bounds apply only to the numeric types; Bool and Text entries pass 0, 0, and the reader ignores
// them.
KonfigSchluessel eintrag(const char* name, T typ, B bereich, double unten, double oben, KonfigZugriff z,
                         int index = 0) {
    KonfigSchluessel s;
    s.name = name;
    s.typ = typ;
    s.bereich = bereich;
    s.unten = unten;
    s.oben = oben;
    s.zugriff = z;
    s.index = index;
    return s;
}

KonfigSchluessel schalter(const char* name, B bereich, KonfigZugriff z) {
    return eintrag(name, T::Bool, bereich, 0, 0, z);
}

KonfigSchluessel text(const char* name, B bereich, KonfigZugriff z) {
    return eintrag(name, T::Text, bereich, 0, 0, z);
}

// The document section mixes keys stored in Konfiguration (dok) with values shared by the views
// (gem). The section decides only under which header a key is written; the accessor decides where
// its value goes.
void dokumentSchluessel(std::vector<KonfigSchluessel>& t) {
    const B D = B::Dokument;
    KonfigSchluessel zeit = eintrag("ZeitIntervall", T::Reell, D, 0.00001, 100000000, dok<&K::schrittweite>);
    // Written in fixed notation with six decimals and as an absolute value, so 0.00001 appears as
    // 0.000010 rather than 1e-05.
    zeit.festkomma = true;
    t.push_back(zeit);
    t.push_back(eintrag("ZwischenRechnungen", T::Ganz, D, 1, 100000, dok<&K::spurIntervall>));
    t.push_back(schalter("Karthesisch", D, dok<&K::karthesisch>));
    t.push_back(schalter("AnzeigeKarthesisch", D, dok<&K::anzeigeKarthesisch>));
    t.push_back(eintrag("AugenAbstandsFaktor", T::Reell, D, 0, 2, gem<&W::augenAbstandsFaktor>));
    t.push_back(eintrag("BasisAbstand", T::Reell, D, 0, GROSS, gem<&W::basisAbstand>));
    t.push_back(schalter("3D-Darstellung", D, gem<&W::darstellung3D>));
    // The plain keys Rot, Grün and Blau hold the 3D colour; the channel index picks the array
    // element.
    for (int c = 0; c < 3; ++c) t.push_back(eintrag(KANAL[c], T::Ganz, D, 0, 255, gemFarbe<&W::farbe3D>, c));
    t.push_back(eintrag("RaketenMotorGasGeschwindigkeit", T::Reell, D, 0, 300000000, dok<&K::motorGasGeschwindigkeit>));
    t.push_back(eintrag("ZeitFaktor", T::Reell, D, 0, GROSS, dok<&K::zeitEinheit>));
    t.push_back(eintrag("LaengeFaktor", T::Reell, D, 0, GROSS, dok<&K::laengenEinheit>));
    t.push_back(eintrag("GeschwindigkeitFaktor", T::Reell, D, 0, GROSS, dok<&K::geschwEinheit>));
    t.push_back(text("ZeitEinheit", D, dok<&K::zeitEinheitName>));
    t.push_back(text("LaengeEinheit", D, dok<&K::laengenEinheitName>));
    t.push_back(text("GeschwindigkeitEinheit", D, dok<&K::geschwEinheitName>));
    t.push_back(eintrag("RechenVerfahren", T::Ganz, D, 1, 10000, dok<&K::verfahren>));
    t.push_back(eintrag("AnzeigeGenau", T::Ganz, D, 0, 10000, dok<&K::anzeigeGenau>));
    t.push_back(schalter("SexagesimalAnzeige", D, dok<&K::sexagesimalAnzeige>));
    t.push_back(eintrag("StandPunktLänge", T::Reell, D, 0, 360, dok<&K::standpunktLaenge>));
    t.push_back(eintrag("StandPunktBreite", T::Reell, D, -90, 90, dok<&K::standpunktBreite>));
    t.push_back(eintrag("ZeitZone", T::Ganz, D, -12, 23, dok<&K::zeitZone>));
    t.push_back(schalter("ZeitZoneFest", D, dok<&K::zeitZoneFest>));
    t.push_back(schalter("AnzeigeEquinDat", D, dok<&K::anzeigeEquinDat>));
    t.push_back(schalter("AnzeigeEkliptik", D, dok<&K::anzeigeEkliptik>));
    t.push_back(schalter("AnzeigeGeoZentrisch", D, dok<&K::anzeigeGeoZentrisch>));
    t.push_back(schalter("AnzeigeOrbitDatum", D, gem<&W::anzeigeOrbitDatum>));
    t.push_back(schalter("OrbitAufEkliptik", D, gem<&W::orbitAufEkliptik>));
    t.push_back(eintrag("EphemAnzahl", T::Ganz, D, 1, 100000000, dok<&K::punkteJeLauf>));
    t.push_back(eintrag("EphemZwischenRechnungen", T::Ganz, D, 1, 10000000, dok<&K::rechenschritteJePunkt>));
    t.push_back(eintrag("EphemZeitIntervall", T::Reell, D, 0.00001, 10000000, dok<&K::rechenschritt>));
    t.push_back(schalter("SanftModeErlaubt", D, gem<&W::sanftModeErlaubt>));
    KonfigSchluessel sanft = eintrag("SanftModeDauer", T::Ganz, D, 1, 5000, gem<&W::sanftModeDauer>);
    // Integer keys with zehntelZugabe get 0.1 added before truncation: 12.95 is stored as 13,
    // 12.85 as 12.
    sanft.zehntelZugabe = true;
    t.push_back(sanft);
    for (int c = 0; c < 3; ++c) {
        t.push_back(eintrag((std::string("Links3D") + KANAL[c]).c_str(), T::Ganz, D, 0, 255, gemFarbe<&W::links3D>, c));
    }
    for (int c = 0; c < 3; ++c) {
        t.push_back(
            eintrag((std::string("Rechts3D") + KANAL[c]).c_str(), T::Ganz, D, 0, 255, gemFarbe<&W::rechts3D>, c));
    }
    t.push_back(
        eintrag("MinimalSternHelligkeitDarstellung", T::Reell, D, -10, 25, gem<&W::minimalSternHelligkeitDarstellung>));
    t.push_back(eintrag("MinimalSternHelligkeitName", T::Reell, D, -10, 25, gem<&W::minimalSternHelligkeitName>));
    t.push_back(schalter("TiefeSterne", D, gem<&W::tiefeSterne>));
    t.push_back(eintrag("TiefeSterneHelligkeit", T::Reell, D, -10, 25, gem<&W::tiefeSterneHelligkeit>));
    t.push_back(schalter("OpenGlErlaubt", D, gem<&W::openGlErlaubt>));
    KonfigSchluessel textur = eintrag("TexturFeinheit", T::Ganz, D, 1, 5000, gem<&W::texturFeinheit>);
    textur.zehntelZugabe = true;
    t.push_back(textur);
    t.push_back(eintrag("NachtseitenHelligkeit", T::Ganz, D, 0, 100, dok<&K::nachtseitenHelligkeit>));
    t.push_back(eintrag("Ansichten", T::Ganz, D, 1, 4, gem<&W::ansichten>));
    // Reserved splitter ratios: the main frame keeps its layout elsewhere.
    for (const char* teil : {"RechtsOben", "RechtsUnten", "Gesamt", "Rechts", "Links"}) {
        // No accessor: a value in a file is checked against the whole double range and dropped,
        // and the writer puts out 0.5 for each of these keys.
        t.push_back(
            eintrag((std::string("TeilungsVerhältnis") + teil).c_str(), T::Reell, D, -DBL_MAX, DBL_MAX, nullptr));
    }
    t.push_back(schalter("Aberration", D, dok<&K::aberration>));
    t.push_back(schalter("Refraktion", D, dok<&K::refraktion>));
}

void ansichtSchluessel(std::vector<KonfigSchluessel>& t) {
    const B V = B::Ansicht;
    // Marks the entry pushed just before, so it must follow its push_back. A faulty value of such
    // a key is still stored, false for a switch or 0 for a number, while the message is returned.
    // Example: "AnzeigeSpuren ja" reports the error and leaves anzeigeSpuren false.
    auto faul = [&t] { t.back().regel = Speicherregel::AuchMitMeldung; };
    t.push_back(schalter("AnzeigeSpuren", V, ans<&A::anzeigeSpuren>));
    faul();
    t.push_back(schalter("AnzeigeNamen", V, ans<&A::anzeigeNamen>));
    faul();
    t.push_back(schalter("AnzeigePlanetDaten", V, ans<&A::anzeigePlanetDaten>));
    faul();
    t.push_back(schalter("AnzeigeHimmelsKoor", V, ans<&A::anzeigeHimmelsKoor>));
    faul();
    t.push_back(schalter("AnzeigeEkKoor", V, ans<&A::anzeigeEkKoor>));
    faul();
    t.push_back(schalter("AnzeigeHoKoor", V, ans<&A::anzeigeHoKoor>));
    faul();
    t.push_back(schalter("ImmerAutoBild", V, ans<&A::immerAutoBild>));
    faul();
    t.push_back(eintrag("Beschleunigung", T::Reell, V, -GROSS, GROSS, ans<&A::beschleunigung>));
    faul();
    t.push_back(text("AnsichtsName", V, ans<&A::ansichtsName>));
    t.push_back(schalter("AnzeigeSterne", V, ans<&A::anzeigeSterne>));
    faul();
    t.push_back(schalter("AnzeigeSternBilder", V, ans<&A::anzeigeSternBilder>));
    faul();
    t.push_back(schalter("AnzeigeSternBildGrenzen", V, ans<&A::anzeigeSternBildGrenzen>));
    t.push_back(schalter("HorizontModusErlaubt", V, ans<&A::horizontModusErlaubt>));
    faul();
    t.push_back(eintrag("AnsichtAbhängigVon", T::Ganz, V, 0, 4, ans<&A::ansichtAbhaengigVon>));
    t.push_back(eintrag("RotierePositionHorizontal", T::Reell, V, -1000, 1000, ans<&A::rotierePositionHorizontal>));
    t.push_back(eintrag("RotierePositionVertikal", T::Reell, V, -1000, 1000, ans<&A::rotierePositionVertikal>));
    t.push_back(eintrag("DreheHorizontal", T::Reell, V, -1000, 1000, ans<&A::dreheHorizontal>));
    t.push_back(eintrag("DreheVertikal", T::Reell, V, -1000, 1000, ans<&A::dreheVertikal>));
    t.push_back(schalter("SichtZumUrsprung", V, ans<&A::sichtZumUrsprung>));
    t.push_back(schalter("AnzeigeSpiegelVerkehrt", V, ans<&A::anzeigeSpiegelVerkehrt>));
    t.push_back(schalter("AnzeigeKopfStehend", V, ans<&A::anzeigeKopfStehend>));
    t.push_back(schalter("KameraZeichnen", V, ans<&A::kameraZeichnen>));
    t.push_back(schalter("KameraZeichnenErlauben", V, ans<&A::kameraZeichnenErlauben>));
    t.push_back(eintrag("KleinkörperNamen", T::Ganz, V, -1, 1000000000, ans<&A::kleinkoerperNamen>));
    t.push_back(schalter("AnzeigeDatum", V, ans<&A::anzeigeDatum>));
    for (int f = 0; f < FARBEN_ANZAHL; ++f) {
        for (int c = 0; c < 3; ++c) {
            // One key per colour and channel, named by FARBTABELLE's name plus the channel word;
            // ansFarbe unpacks f * 3 + c.
            t.push_back(eintrag((std::string(FARBTABELLE[f].name) + KANAL[c]).c_str(), T::Ganz, V, 0, 255, ansFarbe,
                                f * 3 + c));
        }
    }
    t.push_back(schalter("KameraRecord", V, ans<&A::kameraRecord>));
    t.push_back(schalter("KameraPlay", V, ans<&A::kameraPlay>));
}

std::vector<KonfigSchluessel> tabelleBauen() {
    std::vector<KonfigSchluessel> t;
    t.reserve(207);
    t.push_back(schalter("SimulationStändigAnzeigen", B::Applikation, dok<&K::simulationStaendigAnzeigen>));
    t.push_back(schalter("DebugModus", B::Applikation, dok<&K::debugModus>));
    t.push_back(schalter("MausradZoomUmgekehrt", B::Applikation, gem<&W::mausradZoomUmgekehrt>));
    dokumentSchluessel(t);
    ansichtSchluessel(t);
    // Colour keys of a former print set: files of older versions carry them.
    for (int f = 0; f < FARBEN_ANZAHL; ++f) {
        for (int c = 0; c < 3; ++c) {
            // Section Ignoriert is never written, since the writer emits only the application,
            // document and view sections. When read, a value is checked against 0-255 and dropped.
            t.push_back(eintrag((std::string("Print") + FARBTABELLE[f].name + KANAL[c]).c_str(), T::Ganz, B::Ignoriert,
                                0, 255, nullptr));
        }
    }
    // Matches a header line such as "[Einstellungen Ansicht 2]": the reader splits at the first
    // blank, finds this key, and takes the first digit 1-4 of "Ansicht 2]" as the current view.
    // The writer puts out the header text itself.
    t.push_back(eintrag("[Einstellungen", T::AnsichtKopf, B::Ignoriert, 1, 4, nullptr));
    return t;
}

}  // namespace

const std::vector<KonfigSchluessel>& konfigSchluessel() {
    // Built on the first call. A function-local static is initialised once, even with several
    // threads, and the const entries never change afterwards, so pointers to them stay valid.
    static const std::vector<KonfigSchluessel> tabelle = tabelleBauen();
    return tabelle;
}

const KonfigSchluessel* konfigSchluesselSuchen(const std::string& name) {
    // Index of the table's entries by exact name. It calls konfigSchluessel(), so the first lookup
    // also builds the table; if two entries share a name, emplace keeps the earlier one.
    static const std::unordered_map<std::string, const KonfigSchluessel*> verzeichnis = [] {
        std::unordered_map<std::string, const KonfigSchluessel*> m;
        for (const KonfigSchluessel& s : konfigSchluessel()) m.emplace(s.name, &s);
        return m;
    }();
    auto it = verzeichnis.find(name);
    // An unknown key yields nullptr, which the reader treats as a line to skip.
    return it == verzeichnis.end() ? nullptr : it->second;
}

}  // namespace umw
