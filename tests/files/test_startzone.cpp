// The start-up zone: the system's unless the configuration fixes one ("ZeitZoneFest"), "Jetzt"
// of the time dialog, and translations that start "now" in that zone at the right instant.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "astro/Kalender.h"
#include "files/Konfiguration.h"
#include "files/KonfigurationDokument.h"
#include "files/ZeitEingabe.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {
namespace {

constexpr long long WINTER = 1797163200;  // 2026-12-13 12:00:00 UT

double weltJD(const CumlaufrechenwerkDoc& doc) {
    return uhr(doc.startDatum, doc.laufzeit, doc.zeitZone).welt.jd;
}

TEST(Startzone, KonfigurationLegtDieZoneNurMitZeitZoneFestFest) {
    const auto pfad = std::filesystem::temp_directory_path() / "umw_startzone.ini";
    struct Fall {
        const char* text;
        bool fest;
        int vorgabe;  // the document's start-up zone after reading (it was 3)
    };
    const Fall faelle[] = {
        {"ZeitZone 5\r\n", false, 3},
        {"ZeitZoneFest true\r\nZeitZone 5\r\n", true, 5},
        {"ZeitZone -5\r\nZeitZoneFest true\r\n", true, -5},
        {"ZeitZoneFest false\r\nZeitZone 0\r\n", false, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::ofstream(pfad, std::ios::binary) << "[Dokumentweite Einstellungen]\r\n" << f.text;
        CumlaufrechenwerkDoc doc;
        doc.zeitZoneVorgabe = 3;
        Konfiguration k;
        AnsichtenVerwaltung ansichten;
        EXPECT_EQ(konfigurationFuerDokumentLesen(pfad.string(), k, ansichten, doc), "");
        EXPECT_EQ(doc.zeitZoneFest, f.fest);
        EXPECT_EQ(doc.zeitZoneVorgabe, f.vorgabe);
        // written back: the fixed zone stays fixed, even when a script has changed the zone since
        doc.zeitZone = 11;
        Konfiguration zurueck;
        konfigurationAusDokument(doc, zurueck);
        EXPECT_EQ(zurueck.zeitZoneFest, f.fest);
        if (f.fest) {
            EXPECT_EQ(zurueck.zeitZone, f.vorgabe);
        }
    }
    std::filesystem::remove(pfad);
}

TEST(Startzone, JetztNimmtDieUhrInDerZoneDesSystemsOderDerFesten) {
    CumlaufrechenwerkDoc doc;
    doc.zeitZone = 9;
    ZeitEingabe e;
    // The system reports summer time (+2 h): 14:00 local, zone MESZ.
    jetztEintragen(e, doc, {WINTER, 7200});
    EXPECT_EQ(e.zone, 2);
    EXPECT_EQ(e.tag, 13);
    EXPECT_EQ(e.stunde, 14);
    EXPECT_EQ(startZoneText(doc, {WINTER, 7200}), "MESZ (Zeitzone des Rechners)");
    // New York in winter: 07:00 in zone -5.
    jetztEintragen(e, doc, {WINTER, -18000});
    EXPECT_EQ(e.zone, -5);
    EXPECT_EQ(e.stunde, 7);
    // A zone fixed in the options wins over the system's.
    doc.zeitZoneFest = true;
    doc.zeitZoneVorgabe = 0;
    jetztEintragen(e, doc, {WINTER, 7200});
    EXPECT_EQ(e.zone, 0);
    EXPECT_EQ(e.stunde, 12);
    EXPECT_EQ(startZoneText(doc, {WINTER, 7200}), "GMT (feste Zeitzone der Optionen)");
    // Applied, the document shows that instant.
    zeitAnwenden(doc, e);
    EXPECT_NEAR(doc.weltDatum.jd, 2440587.5 + WINTER / 86400.0, 1e-6);
}

// A translation starts "now": the clock's universal instant, shown in the start-up zone.
TEST(Startzone, UebersetzungBeginntJetztInDerStartzone) {
    for (int zone : {-5, 0, 1, 2, 9}) {
        SCOPED_TRACE(zone);
        CumlaufrechenwerkDoc doc;
        doc.startZoneSetzen(zone);
        EXPECT_EQ(doc.zeitZone, zone);
        const double jetzt = 2440587.5 + static_cast<double>(std::time(nullptr)) / 86400.0;
        EXPECT_NEAR(weltJD(doc), jetzt, 3.0 / 86400);
        // as "Compilieren" does it: empty, then the translation's start values
        doc.zeitZone = 4;  // a zone the last script had set
        doc.fuerUebersetzungLeeren();
        doc.uebersetzungsVorgabenSetzen();
        EXPECT_EQ(doc.zeitZone, zone);
        EXPECT_NEAR(weltJD(doc), jetzt, 3.0 / 86400);
        EXPECT_NEAR(doc.lokalDatum.jd - doc.weltDatum.jd, zone / 24.0, 1e-9);
    }
}

}  // namespace
}  // namespace umw
