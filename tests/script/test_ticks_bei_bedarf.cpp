// Ticks that leave theory and element bodies unplaced until somebody reads them (batch runs)
// must end exactly where ticks that place them every time end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

using namespace umw;

namespace {

// Theory, element and integrated bodies; trace points every 7 ticks; a continuation that places
// a body relative to the Earth (reads its position and velocity) and a pause.
const char* const SKRIPT =
    "StartDatum, 1, 1, 2001, 12, 0, 0;\n"
    "SonnenSystem, Sonne;\n"
    "SonnenSystem, Erde;\n"
    "SonnenSystem, Mond;\n"
    "SonnenSystem, Mars;\n"
    "KleinPlanet, Vesta, 2.36, 0.089, 7.1, 151.2, 103.8, 2451545.0, 2.6e20;\n"
    "Komet, Halley, 0.587, 0.967, 162.3, 111.3, 58.4, 2446467.4, 2.2e14;\n"
    "Planet, Sonde, 1.5e11, 0, 0, 0, 29000, 0, 1000;\n"
    "Ephemeride, 200, 60, 10;\n"
    "ZeitIntervall, 300;\n"
    "ZwischenRechnungen, 7;\n"
    "WeiterNach, 3000;\n"
    "Relativ, Erde;\n"
    "Planet, Begleiter, 1e7, 0, 0, 0, 6000, 0, 100;\n"
    "Pause, 20000;\n";

struct Lauf {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue{doc};

    explicit Lauf(bool beiBedarf) {
        doc.bahnKoerperBeiBedarf = beiBedarf;
        doc.uebersetzerSetzen(&ue);
        ue.textSetzen(SKRIPT);
    }
    // As the batch tool ticks: wait for the thread instead of ticking in vain.
    void laufen(double bis) {
        doc.vorwaerts();
        bool aktuell = true;
        while (doc.uebersetzt && (!aktuell || (doc.laeuft && doc.laufzeit < bis))) {
            if (!aktuell) doc.aufRechenzeitWarten(doc.laufzeit);
            aktuell = doc.tick();
        }
        doc.bahnKoerperNachholen();
    }
};

std::vector<double> zustaende(const CumlaufrechenwerkDoc& doc) {
    std::vector<double> z;
    for (const auto& k : doc.koerper) z.insert(z.end(), {k->x, k->y, k->z, k->vx, k->vy, k->vz, k->datum.jd});
    for (const auto& p : doc.spurPunkte) z.insert(z.end(), {p->x, p->y, p->z, p->datum.jd});
    return z;
}

}  // namespace

TEST(TicksBeiBedarf, ErgebnisGleichDemJedesTicks) {
    // Stops: between trace points, on one, at the continuation, at the pause.
    for (const double bis : {1500.0, 2100.0, 3300.0, 50000.0}) {
        SCOPED_TRACE(bis);
        Lauf jeder(false), bedarf(true);
        int autoStart = 0;
        ASSERT_TRUE(jeder.ue.neuUebersetzen(autoStart));
        ASSERT_TRUE(bedarf.ue.neuUebersetzen(autoStart));
        ASSERT_EQ(jeder.ue.fehlerhaft(), 0);
        jeder.laufen(bis);
        bedarf.laufen(bis);
        EXPECT_EQ(jeder.doc.laufzeit, bedarf.doc.laufzeit);
        ASSERT_FALSE(jeder.doc.spurPunkte.empty());
        EXPECT_EQ(zustaende(jeder.doc), zustaende(bedarf.doc));
        EXPECT_EQ(dokumentKoordinatenListe(jeder.doc), dokumentKoordinatenListe(bedarf.doc));
    }
}
