// A translated simulation keeps its clock and settings: reopened, it lists every body as the script
// did, at the start and after running; files without them read as before.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "files/UmcDatei.h"
#include "files/UmcFormat.h"
#include "files/UmcLeser.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

namespace umw {
namespace {

const char* const SKRIPT =
    "ZeitZone,3;\nStartDatum,1,1,2000,13,0,0;\n"
    "Einheiten,Tag,86400,km,1000,km/s,1000;\n"
    "Koordinaten,heliozentrisch,Ekliptik,aktuellDatum,polar,sexagesimal,Sekunde;\n"
    "RungeKutta4;\nEphemeride,300,0.00694444,10;\nZeitIntervall,0.041666667;\nZwischenRechnungen,7;\n"
    "SonnenSystem,Sonne;\nSonnenSystem,Erde;\nSonnenSystem,Mond;\nSonnenSystem,Jupiter;\n"
    "KleinPlanet,Ceres,2.77,0.08,10.6,73,80,2451545,1e20;\n"
    "Relativ,Erde;\nPlanet,Sonde,7000,0,0,0,7.546,0,1000;\n";

// Ticks back to back up to t seconds, waiting for the thread where it is behind.
void laufenBis(CumlaufrechenwerkDoc& doc, double t) {
    ASSERT_TRUE(doc.vorwaerts());
    bool aktuell = true;
    while (doc.uebersetzt && (!aktuell || (doc.laeuft && doc.laufzeit < t))) {
        if (!aktuell) doc.aufRechenzeitWarten(doc.laufzeit);
        aktuell = doc.tick();
    }
}

std::string pfad(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("umw_einst_") + std::to_string(getpid()) + name))
        .string();
}

TEST(UmcEinstellungen, WiedergeoeffnetWieDasSkript) {
    CumlaufrechenwerkDoc skript;
    SkriptUebersetzer ue(skript);
    skript.uebersetzerSetzen(&ue);
    ue.textSetzen(SKRIPT);
    int autoStart = 0;
    ASSERT_TRUE(ue.neuUebersetzen(autoStart));
    ASSERT_EQ(ue.fehlerhaft(), 0);
    skript.aberration = false;  // the sky settings travel with the file
    const std::string datei = pfad("a.umc");
    ASSERT_EQ(dokumentSpeichern(skript, datei), "");

    CumlaufrechenwerkDoc offen;
    const UmcErgebnis e = uebersetzteSimulationLesen(offen, datei);
    std::filesystem::remove(datei);
    ASSERT_TRUE(e.geoeffnet) << e.meldung;
    ASSERT_TRUE(e.einstellungen.has_value());
    ASSERT_TRUE(laufNachOeffnenVorbereiten(offen));
    EXPECT_EQ(offen.zeitZone, 3);
    EXPECT_EQ(offen.startDatum.jd, skript.startDatum.jd);
    EXPECT_EQ(offen.zeitEinheitName, "Tag");
    EXPECT_EQ(offen.laengenEinheit, 1000);
    EXPECT_EQ(offen.verfahren, 2);
    EXPECT_EQ(offen.rechenschritt, skript.rechenschritt);
    EXPECT_EQ(offen.punkteJeLauf, 300);
    EXPECT_EQ(offen.spurIntervall, 7);
    EXPECT_EQ(offen.schrittweite, skript.schrittweite);
    EXPECT_FALSE(offen.listenEinstellungen.geozentrisch);
    EXPECT_TRUE(offen.listenEinstellungen.datumsAequinoktium);
    EXPECT_FALSE(offen.aberration);
    EXPECT_TRUE(offen.refraktion);

    EXPECT_EQ(dokumentKoordinatenListe(offen), dokumentKoordinatenListe(skript));
    laufenBis(skript, 86400);
    laufenBis(offen, 86400);
    EXPECT_EQ(offen.laufzeit, skript.laufzeit);
    EXPECT_EQ(dokumentKoordinatenListe(offen), dokumentKoordinatenListe(skript));
}

TEST(UmcEinstellungen, BeideFormenBleibenLesbar) {
    CumlaufrechenwerkDoc doc;
    ASSERT_TRUE(skriptUebersetzen(doc, SKRIPT));
    const std::string neu = umcBytes(doc);
    UmcInhalt inhalt;
    ASSERT_EQ(umcLesen(neu, inhalt), UmcStatus::Gelesen);
    ASSERT_TRUE(inhalt.einstellungen.has_value());
    EXPECT_EQ(inhalt.einstellungen->zeitZone, 3);

    // Without the block the objects are written byte for byte as before, and the block follows them:
    // a reader of the older form finds everything it knows and stops before the block.
    inhalt.einstellungen.reset();
    const std::string alt = umcBytes(inhalt);
    ASSERT_LT(alt.size(), neu.size());
    EXPECT_EQ(neu.substr(0, alt.size()), alt);
    UmcInhalt altGelesen;
    ASSERT_EQ(umcLesen(alt, altGelesen), UmcStatus::Gelesen);
    EXPECT_FALSE(altGelesen.einstellungen.has_value());
    EXPECT_EQ(altGelesen.koerper.size(), inhalt.koerper.size());

    // Other bytes after the objects are left alone, as before; a block cut short is damage.
    UmcInhalt fremd;
    EXPECT_EQ(umcLesen(alt + "etwas anderes", fremd), UmcStatus::Gelesen);
    EXPECT_FALSE(fremd.einstellungen.has_value());
    // The last 38 bytes are the night side's brightness behind its marker (4 + 30 + 4), before them
    // the sky settings (4 + 30 + 2): cut within a value, or through both into the textures' values.
    for (std::size_t weg : {1u, 3u, 39u, 77u}) {
        SCOPED_TRACE(weg);
        UmcInhalt kurz;
        EXPECT_THROW(umcLesen(neu.substr(0, neu.size() - weg), kurz), UmcFormatFehler);
    }
}

}  // namespace
}  // namespace umw
