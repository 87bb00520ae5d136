/*
 * Checks the configuration file against its key table. Kfg puts the Konfiguration record and an
 * AnsichtenVerwaltung in one object, so a write takes everything from it, a read fills all of it,
 * and == compares all of it. konfigurationAlsText and konfigurationSchreiben produce the text;
 * konfigurationAusText and konfigurationLesen fill a Kfg and return either an empty string or an
 * error naming the key. The round trip changes every stored key through the table's own access
 * functions, so each key in the table takes part.
 */
#include <cstdio>
#include <functional>
#include <set>

#include "DateiHilfen.h"
#include "files/Dateien.h"
#include "files/Konfiguration.h"
#include "files/KonfigurationSchluessel.h"

using namespace umw;

namespace {

// Everything a configuration file sets: its own record, the views' shared and per-view settings.
struct Kfg : Konfiguration {
    AnsichtenVerwaltung a;
    // index counts from 0, while ansicht counts views from 1.
    AnsichtEinstellungen& v(int index) { return a.ansicht(index + 1)->einstellungen; }
    const AnsichtEinstellungen& v(int index) const { return a.ansicht(index + 1)->einstellungen; }
    bool operator==(const Kfg& b) const {
        // Equal only if the record, the shared view values and every view's settings all match.
        if (!(static_cast<const Konfiguration&>(*this) == b) || !(a.werte == b.a.werte)) return false;
        for (int i = 0; i < ANSICHTEN_ANZAHL; ++i)
            if (!(v(i) == b.v(i))) return false;
        return true;
    }
};

std::string lesenAusText(const std::string& text, Kfg& k) {
    return konfigurationAusText(text, k, k.a);
}
std::string alsText(const Kfg& k) {
    return konfigurationAlsText(k, k.a);
}

// Rebuilds the reader's bounds message, including its two blanks and %G. untereGrenze(0.00001)
// gives "… unteren Grenze  1E-05 sein", and obereGrenze(255) gives "… oberen Grenze  255 sein".
std::string untereGrenze(double g) {
    char b[120];
    std::snprintf(b, sizeof b, "Parameter muß größer oder gleich der unteren Grenze  %LG sein", (long double)g);
    return b;
}
std::string obereGrenze(double g) {
    char b[120];
    std::snprintf(b, sizeof b, "Parameter muß kleiner oder gleich der oberen Grenze  %LG sein", (long double)g);
    return b;
}
// A reader error puts the key and its reason after a first line.
std::string fehler(const std::string& schluessel, const std::string& meldung) {
    return std::string("Fehler in Konfigurationsdatei\n") + schluessel + ": " + meldung;
}

// Written text as UTF-8, for comparing lines.
std::string geschrieben(const Kfg& k) {
    return textDekodieren(alsText(k));
}

// A CR LF before and after means only a whole line matches, so "Rot 255" is not found inside
// "Links3DRot 255". The first and last line of a text cannot be matched this way.
bool hatZeile(const std::string& text, const std::string& zeile) {
    return text.find("\r\n" + zeile + "\r\n") != std::string::npos;
}

}  // namespace

TEST(KonfigSchluessel, TabelleVollstaendigUndEindeutig) {
    const auto& t = konfigSchluessel();
    // the 203 of the format, "MausradZoomUmgekehrt", "AnzeigeDatum", "Aberration", "Refraktion", the deep
    // stars' two, "KleinkörperNamen", "NachtseitenHelligkeit" and "ZeitZoneFest"
    EXPECT_EQ(t.size(), 212u);
    std::set<std::string> namen;
    int anzahl[4] = {0, 0, 0, 0};
    for (const auto& s : t) {
        // Each key name appears once, and the lookup finds that same table entry.
        EXPECT_TRUE(namen.insert(s.name).second) << "doppelt: " << s.name;
        EXPECT_EQ(konfigSchluesselSuchen(s.name), &s);
        // bereich serves as an index from 0 to 3.
        ++anzahl[static_cast<int>(s.bereich)];
    }
    EXPECT_EQ(anzahl[0], 3);                                      // application
    EXPECT_EQ(anzahl[1], 55);                                     // document, with the five reserved keys
    EXPECT_EQ(anzahl[2], 90);                                     // per view
    EXPECT_EQ(anzahl[3], 64);                                     // old print colours and the view header
    EXPECT_EQ(konfigSchluesselSuchen("zeitintervall"), nullptr);  // case matters

    // Every stored key reaches a field of its own, in every view.
    Kfg k;
    std::set<const void*> ziele;
    int gespeichert = 0;
    for (int v = 0; v < ANSICHTEN_ANZAHL; ++v) {
        for (const auto& s : t) {
            // Keys without zugriff are not stored. From the second view on, only per-view keys are
            // visited, each reaching that view's own settings.
            if (!s.zugriff || (v > 0 && s.bereich != KonfigBereich::Ansicht)) continue;
            // zugriff yields a variant holding a pointer to the field, or monostate when there is
            // no field.
            const KonfigZiel z = s.zugriff(k, k.a.werte, k.v(v), s.index);
            const void* adresse = std::visit(
                [](auto p) -> const void* {
                    if constexpr (std::is_same_v<decltype(p), std::monostate>) {
                        return nullptr;
                    } else {
                        return p;
                    }
                },
                z);
            ASSERT_NE(adresse, nullptr) << s.name;
            // Distinct addresses across all four views mean no two keys write the same field and
            // no view writes into another view.
            EXPECT_TRUE(ziele.insert(adresse).second) << "Feld doppelt belegt: " << s.name;
            ++gespeichert;
        }
    }
    // 3 application keys, 50 document keys (55 less the five reserved) and 90 for each of the four
    // views: 413.
    EXPECT_EQ(gespeichert, 3 + 50 + 4 * 90);
}

TEST(KonfigSchreiben, AufbauDerStandardDatei) {
    const std::string bytes = alsText(Kfg{});
    // ISO 8859-1 on disk: "Ä" of "SimulationStändigAnzeigen" is one byte.
    EXPECT_NE(bytes.find("SimulationSt\xE4ndigAnzeigen false\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos);

    // The further checks read the text as UTF-8.
    const std::string t = textDekodieren(bytes);
    EXPECT_EQ(t.rfind("[Konfigurationsdatei Umlaufrechenwerk.exe]\r\n\r\n[Applikationsweite Einstellungen]\r\n\r\n"
                      "SimulationStändigAnzeigen false\r\nDebugModus false\r\nMausradZoomUmgekehrt false\r\n\r\n"
                      "[Dokumentweite Einstellungen]\r\n\r\n"
                      "ZeitIntervall 1.000000\r\nZwischenRechnungen 100\r\nKarthesisch true\r\n",
                      0),
              0u);
    for (const char* zeile :
         {"AugenAbstandsFaktor 0.4", "BasisAbstand 10", "Rot 255", "Grün 180", "Blau 0", "ZeitEinheit s",
          "GeschwindigkeitEinheit m/s", "StandPunktLänge 13.4", "StandPunktBreite 52.5333", "EphemAnzahl 5000",
          "EphemZeitIntervall 1000", "Links3DRot 255", "Rechts3DGrün 255", "Ansichten 1", "AnsichtsName ",
          "PlanetFüllungGrün 150", "ÄquatorÄquatorialKoordinatensystemBlau 240"}) {
        EXPECT_TRUE(hatZeile(t, zeile)) << zeile;
    }
    // The splitter ratios follow the view count directly.
    EXPECT_NE(t.find("Ansichten 1\r\nTeilungsVerhältnisRechtsOben "), std::string::npos);
    EXPECT_NE(t.find("\r\n\r\n[Einstellungen Ansicht 3]\r\n\r\nAnzeigeSpuren true\r\nAnzeigeNamen true\r\n"),
              std::string::npos);
    EXPECT_TRUE(t.ends_with("\r\nKameraRecord false\r\nKameraPlay false\r\n"));
    // No key containing "Print" is written.
    EXPECT_EQ(t.find("Print"), std::string::npos);  // read for old files, never written

    // 4 header lines, 2 + 4 + 55 for the first sections, 3 + 90 per view; every line ends in CR LF.
    std::size_t zeilen = 0, lf = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n') ++lf;
        if (t.compare(i, 2, "\r\n") == 0) ++zeilen;
    }
    EXPECT_EQ(zeilen, 4u + 2 + 4 + 55 + 4 * 93);
    EXPECT_EQ(lf, zeilen);
}

TEST(KonfigSchreiben, Zahlenformate) {
    Kfg k;
    k.schrittweite = -2.5;  // written as its magnitude
    k.a.werte.basisAbstand = 1e50;
    k.motorGasGeschwindigkeit = 123456789;
    k.standpunktBreite = -0.0001;
    k.v(0).beschleunigung = 1e-5;
    k.v(1).ansichtAbhaengigVon = 3;
    // ZeitIntervall is written with six decimals and the others in %g style: 123456789 becomes
    // 1.23457e+08 with six significant digits, and 1e-5 becomes 1e-05.
    const std::string t = geschrieben(k);
    for (const char* zeile :
         {"ZeitIntervall 2.500000", "BasisAbstand 1e+50", "RaketenMotorGasGeschwindigkeit 1.23457e+08",
          "StandPunktBreite -0.0001", "Beschleunigung 1e-05", "AnsichtAbhängigVon 3"}) {
        EXPECT_TRUE(hatZeile(t, zeile)) << zeile;
    }
}

// Gives every stored key a value other than its default, inside its bounds and exact in "%g".
void allesVeraendern(Kfg& k) {
    // n counts the visited keys, so values differ from key to key. Strings get "x ä" and n
    // appended. Ints switch to their upper bound, or to the lower one when already there. Bytes
    // move by 1 + n % 200, which is 1 to 200 and never a multiple of 256, so they change. Doubles
    // take a value from 0.125 to 1.0 in steps of 0.125, exact in binary and in %g, halved if it
    // equals the current value.
    int n = 0;
    for (int v = 0; v < ANSICHTEN_ANZAHL; ++v) {
        for (const auto& s : konfigSchluessel()) {
            if (!s.zugriff || (v > 0 && s.bereich != KonfigBereich::Ansicht)) continue;
            ++n;
            const KonfigZiel z = s.zugriff(k, k.a.werte, k.v(v), s.index);
            if (auto p = std::get_if<bool*>(&z)) {
                **p = !**p;
            } else if (auto p = std::get_if<std::string*>(&z)) {
                **p += "x ä" + std::to_string(n);
            } else if (auto p = std::get_if<int*>(&z)) {
                **p = **p == static_cast<int>(s.oben) ? static_cast<int>(s.unten) : static_cast<int>(s.oben);
            } else if (auto p = std::get_if<std::uint8_t*>(&z)) {
                **p = static_cast<std::uint8_t>((**p + 1 + n % 200) % 256);
            } else if (auto p = std::get_if<double*>(&z)) {
                const double neu = (n % 8 + 1) * 0.125;  // inside every real key's bounds
                **p = **p == neu ? neu / 2 : neu;
            }
        }
    }
}

using KonfigDatei = TempOrdner;

TEST_F(KonfigDatei, RundreiseAllerSchluessel) {
    Kfg k;
    // The read-back must equal what was written, must give the same text again, and must differ
    // from the defaults, so a read that sets nothing would fail.
    allesVeraendern(k);
    ASSERT_EQ(konfigurationSchreiben(pfad("a.ini"), k, k.a), "");
    Kfg gelesen;
    EXPECT_EQ(konfigurationLesen(pfad("a.ini"), gelesen, gelesen.a), "");
    EXPECT_TRUE(gelesen == k);
    EXPECT_EQ(geschrieben(gelesen), geschrieben(k));
    EXPECT_FALSE(gelesen == Kfg{});
}

// "→" and "€" lie outside ISO 8859-1, so the file is written as UTF-8, and the raw bytes then hold
// the key in its UTF-8 form.
TEST_F(KonfigDatei, NameAusserhalbLatin1WirdUtf8GeschriebenUndGelesen) {
    Kfg k;
    k.v(2).ansichtsName = "Blick → Mond, 5 €";
    k.zeitEinheitName = "Jahr";
    ASSERT_EQ(konfigurationSchreiben(pfad("a.ini"), k, k.a), "");
    EXPECT_NE(lesen(pfad("a.ini")).find("SimulationStändigAnzeigen"), std::string::npos);
    Kfg gelesen;
    EXPECT_EQ(konfigurationLesen(pfad("a.ini"), gelesen, gelesen.a), "");
    EXPECT_TRUE(gelesen == k);
}

TEST_F(KonfigDatei, Dateifehler) {
    Kfg k;
    k.zeitZone = 5;
    // A failed open leaves the record as it was.
    EXPECT_EQ(konfigurationLesen(pfad("fehlt.ini"), k, k.a), "Konfigurationsdatei lässt sich nicht öffnen oder lesen");
    EXPECT_EQ(k.zeitZone, 5);
    EXPECT_EQ(konfigurationSchreiben(pfad("fehlt/a.ini"), k, k.a),
              "Fehler beim Schreiben der Konfigurationsdatei: Datei oder Ordner nicht gefunden");

    // A write that fails half-way keeps the previous file whole.
    ASSERT_EQ(konfigurationSchreiben(pfad("a.ini"), k, k.a), "");
    const std::string vorher = lesen(pfad("a.ini"));
    // A 20000-character name makes the text larger than the 8000 bytes grenze is set to.
    k.v(3).ansichtsName = std::string(20000, 'n');
    {
        // The braces end grenze before the file is read back.
        DateiGroessenGrenze grenze(8000);
        EXPECT_EQ(konfigurationSchreiben(pfad("a.ini"), k, k.a),
                  "Fehler beim Schreiben der Konfigurationsdatei: Datei zu groß");
    }
    // The old file stands unchanged, and no extra file is left beside it.
    EXPECT_EQ(lesen(pfad("a.ini")), vorher);
    EXPECT_EQ(dateienImOrdner(), 1u);
}

TEST(KonfigLesen, SchluesselTreffenIhreFelder) {
    struct Fall {
        std::string text;  // file bytes, ISO 8859-1
        std::function<bool(const Kfg&)> gesetzt;
    };
    // Keys with non-ASCII letters use their Latin-1 byte. A colour line sets one component of a
    // default colour, so "Grün 12" turns farbe3D into {255, 12, 0}. A "[Einstellungen Ansicht n]"
    // header sends the following keys to view n, which is v(n - 1) here.
    const Fall faelle[] = {
        {"ZeitIntervall 2.5", [](const Kfg& k) { return k.schrittweite == 2.5; }},
        {"ZwischenRechnungen 7", [](const Kfg& k) { return k.spurIntervall == 7; }},
        {"Gr\xFCn 12",
         [](const Kfg& k) {
             return k.a.werte.farbe3D == Farbe{255, 12, 0};
         }},
        {"RaketenMotorGasGeschwindigkeit 4500", [](const Kfg& k) { return k.motorGasGeschwindigkeit == 4500; }},
        {"LaengeFaktor 1000", [](const Kfg& k) { return k.laengenEinheit == 1000; }},
        {"BasisAbstand 1e+50", [](const Kfg& k) { return k.a.werte.basisAbstand == 1e50; }},
        {"GeschwindigkeitEinheit km/s", [](const Kfg& k) { return k.geschwEinheitName == "km/s"; }},
        {"StandPunktL\xE4nge 7.5", [](const Kfg& k) { return k.standpunktLaenge == 7.5; }},
        {"EphemAnzahl 300", [](const Kfg& k) { return k.punkteJeLauf == 300; }},
        {"EphemZwischenRechnungen 3", [](const Kfg& k) { return k.rechenschritteJePunkt == 3; }},
        {"EphemZeitIntervall 60", [](const Kfg& k) { return k.rechenschritt == 60; }},
        {"Rechts3DBlau 9",
         [](const Kfg& k) {
             return k.a.werte.rechts3D == Farbe{0, 255, 9};
         }},
        {"SimulationSt\xE4ndigAnzeigen true", [](const Kfg& k) { return k.simulationStaendigAnzeigen; }},
        {"AnsichtAbh\xE4ngigVon 2", [](const Kfg& k) { return k.v(0).ansichtAbhaengigVon == 2; }},
        {"[Einstellungen Ansicht 4]\r\n\xC4quatorEkliptikKoordinatensystemGr\xFCn 77",
         [](const Kfg& k) {
             return k.v(3).farben[FARBE_EKLIPTIK_AEQUATOR] == Farbe{200, 77, 0};
         }},
        {"[Einstellungen Ansicht 2]\r\nKleinPlanetenEkliptikBlau 5",
         [](const Kfg& k) {
             return k.v(1).farben[FARBE_KLEINPLANETEN_EKLIPTIK] == Farbe{150, 100, 5};
         }},
        {"[Einstellungen Ansicht 3]\r\nDreheVertikal -0.25",
         [](const Kfg& k) { return k.v(2).dreheVertikal == -0.25; }},
        // the same key in UTF-8, as a Linux editor saves it
        {"StandPunktLänge 7.5\nAnsichtAbhängigVon 2",
         [](const Kfg& k) { return k.standpunktLaenge == 7.5 && k.v(0).ansichtAbhaengigVon == 2; }},
    };
    for (const Fall& f : faelle) {
        Kfg k;
        // A CR LF is added so that the last line ends like a written file's.
        EXPECT_EQ(lesenAusText(f.text + "\r\n", k), "") << f.text;
        EXPECT_TRUE(f.gesetzt(k)) << f.text;
    }
}

TEST(KonfigLesen, FehlerhafteZeilen) {
    struct Fall {
        std::string text;
        std::string meldung;
        std::function<bool(const Kfg&)> ergebnis;
    };
    // An out-of-range value ends reading with the earlier lines applied, so "ZeitIntervall 2"
    // followed by 0 leaves 2. ZeitZone 5.7 is read as 5 without an error. SanftModeDauer 99.95
    // gives 100, and 99.85 gives 99. "True" is refused because switch values are case-sensitive.
    const Fall faelle[] = {
        {"ZeitIntervall 2\nZeitIntervall 0", fehler("ZeitIntervall", untereGrenze(0.00001)),
         [](const Kfg& k) { return k.schrittweite == 2; }},
        {"ZeitZone 24", fehler("ZeitZone", obereGrenze(23)), [](const Kfg& k) { return k.zeitZone == 1; }},
        {"ZeitZone 5.7", "", [](const Kfg& k) { return k.zeitZone == 5; }},
        {"ZeitZone abc", fehler("ZeitZone", "Parameter kann nicht in eine Zahl umgewandelt werden"),
         [](const Kfg& k) { return k.zeitZone == 1; }},
        {"SanftModeDauer 99.95", "", [](const Kfg& k) { return k.a.werte.sanftModeDauer == 100; }},
        {"SanftModeDauer 99.85", "", [](const Kfg& k) { return k.a.werte.sanftModeDauer == 99; }},
        {"TexturFeinheit 5000.2", fehler("TexturFeinheit", obereGrenze(5000)),
         [](const Kfg& k) { return k.a.werte.texturFeinheit == 100; }},
        {"Karthesisch True", fehler("Karthesisch", "Wert darf nur true oder false sein"),
         [](const Kfg& k) { return k.karthesisch; }},
        // a few view switches keep the faulty value as false or 0
        {"[Einstellungen Ansicht 2]\nAnzeigeSpuren ja", fehler("AnzeigeSpuren", "Wert darf nur true oder false sein"),
         [](const Kfg& k) { return !k.v(1).anzeigeSpuren && k.v(0).anzeigeSpuren; }},
        {"Beschleunigung schnell", fehler("Beschleunigung", "Parameter kann nicht in eine Zahl umgewandelt werden"),
         [](const Kfg& k) { return k.v(0).beschleunigung == 0; }},
        {"AnzeigeSternBildGrenzen nein", fehler("AnzeigeSternBildGrenzen", "Wert darf nur true oder false sein"),
         [](const Kfg& k) { return k.v(0).anzeigeSternBildGrenzen; }},
        {"HintergrundBlau 256", fehler("HintergrundBlau", obereGrenze(255)),
         [](const Kfg& k) { return k.v(0).farben[FARBE_HINTERGRUND].blau == 0; }},
        {"[Einstellungen Ansicht 7]\nAnsichtsName x", fehler("[Einstellungen", "Kann Ansichtsnummer nicht finden"),
         [](const Kfg& k) { return k.v(0).ansichtsName.empty(); }},
        {"[Einstellungen Ansicht 3]\nAnsichtsName a\n[Einstellungen Ansicht 12]\nAnsichtsName b", "",
         [](const Kfg& k) { return k.v(2).ansichtsName == "a" && k.v(0).ansichtsName == "b"; }},
        {"AnsichtsName vorn\n[Einstellungen Ansicht 2]\nAnsichtsName zwei", "",
         [](const Kfg& k) { return k.v(0).ansichtsName == "vorn" && k.v(1).ansichtsName == "zwei"; }},
        // earlier lines keep their effect, later lines are not read
        {"3D-Darstellung true\nRot 300\nZeitZone 4", fehler("Rot", obereGrenze(255)),
         [](const Kfg& k) { return k.a.werte.darstellung3D && k.a.werte.farbe3D.rot == 255 && k.zeitZone == 1; }},
        {"ZeitEinheit \nAnsichtsName ", "",
         [](const Kfg& k) { return k.zeitEinheitName.empty() && k.v(0).ansichtsName.empty(); }},
        {"AnsichtsName  zwei Blanks ", "", [](const Kfg& k) { return k.v(0).ansichtsName == " zwei Blanks "; }},
        // ignored: other headers, unknown keys, lines without a blank, old print colours, splitter ratios
        {"[Dokumentweite Einstellungen]\nunbekannt 5\nZeitZone\nPrintHintergrundRot 12\n"
         "TeilungsVerh\xE4ltnisGesamt 0.3\n\n\r\n",
         "", [](const Kfg& k) { return k == Kfg(); }},
        {"PrintSternbildGrenzeRot 300", fehler("PrintSternbildGrenzeRot", obereGrenze(255)),
         [](const Kfg& k) { return k == Kfg(); }},
        // NaN passes every bounds check; it must not reach an integer field
        {"ZeitZone nan\nEphemAnzahl inf", fehler("ZeitZone", "Parameter kann nicht in eine Zahl umgewandelt werden"),
         [](const Kfg& k) { return k.zeitZone == 1; }},
    };
    for (const Fall& f : faelle) {
        Kfg k;
        // A value is everything after the first blank, so "AnsichtsName  zwei Blanks " keeps "
        // zwei Blanks ". Keys before any view header go to view 1. A header for view 7 is an
        // error, while the header for view 12 sends its name to view 1 without an error.
        EXPECT_EQ(lesenAusText(f.text, k), f.meldung) << f.text;
        EXPECT_TRUE(f.ergebnis(k)) << f.text;
    }
}

TEST(KonfigSchreiben, ZeilenumbruchImNamenErzeugtKeineZeile) {
    Kfg k;
    // Each CR and each LF in the name becomes a blank when written, so CR LF gives two. The name
    // reads back as "a  ZeitZone 5 b", and no ZeitZone line appears, leaving the default 1.
    k.v(0).ansichtsName = "a\r\nZeitZone 5\nb";
    Kfg gelesen;
    EXPECT_EQ(lesenAusText(alsText(k), gelesen), "");
    EXPECT_EQ(gelesen.zeitZone, 1);
    EXPECT_EQ(gelesen.v(0).ansichtsName, "a  ZeitZone 5 b");
}
