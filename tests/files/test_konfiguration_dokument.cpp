/*
 * Checks that configuration keys reach a CumlaufrechenwerkDoc by the path the program uses.
 * konfigurationAusDokument copies the document into a Konfiguration, konfigurationAusText parses
 * text into that Konfiguration, and konfigurationInsDokument copies it back. The tests cover
 * single keys, a whole document written to text and read again, and konfigurationFuerDokumentLesen
 * on real files. In that last case missing keys, a faulty line and a missing file must all leave
 * the document's own values in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "DateiHilfen.h"
#include "files/KonfigurationDokument.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

TEST(KonfigurationDokument, SchluesselErreichenDasDokument) {
    struct Fall {
        const char* zeile;
        std::function<bool(const CumlaufrechenwerkDoc&)> gesetzt;
    };
    // Each case pairs one configuration line with a check that is true only once that line's value
    // sits in the document.
    const Fall faelle[] = {
        {"AnzeigeGeoZentrisch false", [](auto& d) { return !d.listenEinstellungen.geozentrisch; }},
        {"AnzeigeEkliptik true", [](auto& d) { return d.listenEinstellungen.ekliptikal; }},
        {"AnzeigeEquinDat true", [](auto& d) { return d.listenEinstellungen.datumsAequinoktium; }},
        {"AnzeigeKarthesisch true", [](auto& d) { return d.listenEinstellungen.karthesisch; }},
        {"SexagesimalAnzeige false", [](auto& d) { return !d.listenEinstellungen.sexagesimal; }},
        {"AnzeigeGenau 0", [](auto& d) { return d.listenEinstellungen.genauigkeit == 0; }},
        {"ZeitIntervall 60", [](auto& d) { return d.schrittweite == 60; }},
        {"ZwischenRechnungen 7", [](auto& d) { return d.spurIntervall == 7; }},
        {"Karthesisch false", [](auto& d) { return !d.karthesisch; }},
        {"RaketenMotorGasGeschwindigkeit 4500", [](auto& d) { return d.motorGasGeschwindigkeit == 4500; }},
        {"ZeitFaktor 86400", [](auto& d) { return d.zeitEinheit == 86400; }},
        {"LaengeFaktor 1000", [](auto& d) { return d.laengenEinheit == 1000; }},
        {"GeschwindigkeitFaktor 1000", [](auto& d) { return d.geschwEinheit == 1000; }},
        {"ZeitEinheit d", [](auto& d) { return d.zeitEinheitName == "d"; }},
        {"LaengeEinheit km", [](auto& d) { return d.laengenEinheitName == "km"; }},
        {"GeschwindigkeitEinheit km/s", [](auto& d) { return d.geschwEinheitName == "km/s"; }},
        {"RechenVerfahren 2", [](auto& d) { return d.verfahren == 2; }},
        {"StandPunktLänge 7.5", [](auto& d) { return d.standPunktLaenge == 7.5; }},
        {"StandPunktBreite -33", [](auto& d) { return d.standPunktBreite == -33; }},
        {"EphemAnzahl 77", [](auto& d) { return d.punkteJeLauf == 77; }},
        {"EphemZwischenRechnungen 3", [](auto& d) { return d.rechenschritteJePunkt == 3; }},
        {"EphemZeitIntervall 12.5", [](auto& d) { return d.rechenschritt == 12.5; }},
        // The zone moves the shown local date.
        {"ZeitZone 5",
         [](auto& d) { return d.zeitZone == 5 && std::abs(d.lokalDatum.jd - d.weltDatum.jd - 5.0 / 24) < 1e-6; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CumlaufrechenwerkDoc doc;
        // The check must fail on a fresh document, or a key the reader ignored would still pass.
        ASSERT_FALSE(f.gesetzt(doc));
        Konfiguration k;
        AnsichtenVerwaltung ansichten;
        // Filling k from the document first makes the parsed line the only difference between k
        // and the document.
        konfigurationAusDokument(doc, k);
        // The CR LF ending matches the files, and an empty result means the line parsed without a
        // message.
        ASSERT_EQ(konfigurationAusText(std::string(f.zeile) + "\r\n", k, ansichten), "");
        konfigurationInsDokument(k, doc);
        EXPECT_TRUE(f.gesetzt(doc));
    }
}

// Document -> file -> another document keeps every setting the document holds.
TEST(KonfigurationDokument, UeberDieDateiZurueck) {
    CumlaufrechenwerkDoc a;
    a.schrittweite = 3600;
    a.spurIntervall = 9;
    a.karthesisch = false;
    a.motorGasGeschwindigkeit = 2500;
    a.zeitEinheit = 60;
    a.zeitEinheitName = "min";
    a.laengenEinheit = 1000;  // the file keeps six digits
    a.laengenEinheitName = "km";
    a.verfahren = 2;
    a.standPunktLaenge = 10;
    a.standPunktBreite = -20;
    a.zeitZone = 3;
    a.punkteJeLauf = 123;
    a.rechenschritteJePunkt = 4;
    a.rechenschritt = 250;
    a.listenEinstellungen = ListenEinstellungen{false, true, true, true, false, 2};

    Konfiguration k;
    konfigurationAusDokument(a, k);
    Konfiguration gelesen;
    AnsichtenVerwaltung ansichten;
    // The written text is parsed into an empty Konfiguration, so only what the file holds can
    // reach b.
    ASSERT_EQ(konfigurationAusText(konfigurationAlsText(k, ansichten), gelesen, ansichten), "");
    CumlaufrechenwerkDoc b;
    konfigurationInsDokument(gelesen, b);
    Konfiguration kb;
    // Comparing a Konfiguration built from b with k checks every setting the Konfiguration carries
    // in one step.
    konfigurationAusDokument(b, kb);
    EXPECT_EQ(kb, k);
    EXPECT_EQ(b.listenEinstellungen.genauigkeit, 2);
    EXPECT_FALSE(b.listenEinstellungen.sexagesimal);
    EXPECT_EQ(b.laengenEinheitName, "km");
}

class KonfigurationDokumentDatei : public TempOrdner {};

// Keys the file lacks keep the document's values; a faulty line keeps what came before it.
TEST_F(KonfigurationDokumentDatei, FehlendeSchluesselBehaltenDieWerteDesDokuments) {
    // ZeitZone comes before the faulty RechenVerfahren line and is applied. EphemAnzahl comes
    // after it and is not, so punkteJeLauf keeps 42 rather than 9.
    schreiben(pfad("t.ini"), "ZeitZone 4\r\nRechenVerfahren 0\r\nEphemAnzahl 9\r\n");
    CumlaufrechenwerkDoc doc;
    doc.punkteJeLauf = 42;
    doc.verfahren = 2;
    Konfiguration k;  // its document part still holds the defaults
    AnsichtenVerwaltung ansichten;
    // Values come from doc, not from k: k still holds defaults, yet verfahren and punkteJeLauf
    // stay as set above.
    const std::string fehler = konfigurationFuerDokumentLesen(pfad("t.ini"), k, ansichten, doc);
    EXPECT_NE(fehler.find("RechenVerfahren"), std::string::npos);
    EXPECT_EQ(doc.zeitZone, 4);
    EXPECT_EQ(doc.verfahren, 2);
    EXPECT_EQ(doc.punkteJeLauf, 42);

    // A missing file returns the open message and changes nothing, so zeitZone keeps the 4 from
    // the read before.
    EXPECT_EQ(konfigurationFuerDokumentLesen(pfad("fehlt.ini"), k, ansichten, doc), MELDUNG_KONFIG_OEFFNEN);
    EXPECT_EQ(doc.zeitZone, 4);
}
