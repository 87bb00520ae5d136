// A batch after "WeiterNach" acts at the time it names, also when ticks come back to back (as in the
// batch tool) and the integration thread lags behind the shown time.
#include <gtest/gtest.h>

#include <string>

#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {
namespace {

// A 500 N engine with 3000 m/s exhaust burns 1/6 kg/s: 5000 s of burning leave 9166.667 kg.
std::string brennSkript(const char* weiterNach) {
    return std::string(
               "StartDatum,1,1,2000,13,0,0;\n"
               "SonnenSystem,Sonne;\nSonnenSystem,Erde;\nSonnenSystem,Mond;\n"
               "Koordinaten,geozentrisch,Äquatorebene,Jahr2000,karthesisch,dezimal,genau;\n"
               "Ephemeride,5000,10,10;\nZeitIntervall,3600;\nRelativ,Erde;\n"
               "Planet,Sonde,7e6,0,0,0,7546,0,10000;\nRakete,Sonde,0,1,0,500,5000;\n") +
           weiterNach + "\nRaketeAus,Sonde;\n";
}

// Ticks back to back as the batch tool does: a tick that finds the thread behind is followed by a
// wait for it, never by a pause of the timer's length.
double masseNachLauf(const std::string& skript, double bis) {
    CumlaufrechenwerkDoc doc;
    SkriptUebersetzer ue(doc);
    doc.uebersetzerSetzen(&ue);
    ue.textSetzen(skript);
    int autoStart = 0;
    if (!ue.neuUebersetzen(autoStart) || !doc.vorwaerts()) return -1;
    bool aktuell = true;
    while (doc.uebersetzt && (!aktuell || (doc.laeuft && doc.laufzeit < bis))) {
        if (!aktuell) doc.aufRechenzeitWarten(doc.laufzeit);
        aktuell = doc.tick();
    }
    for (const auto& k : doc.koerper)
        if (k->name == "Sonde") return k->masse;
    return -1;
}

TEST(FortsetzungZeitpunkt, BrennDauerIstBeiJedemLaufGleich) {
    struct Fall {
        const char* weiterNach;
        double masse;  // kg after the run
    };
    const Fall faelle[] = {
        {"WeiterNach,5000;", 10000 - 5000.0 / 6},
        // The engine goes off in the first sub-step of 10 s.
        {"WeiterNach,0;", 10000 - 10.0 / 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weiterNach);
        const std::string skript = brennSkript(f.weiterNach);
        for (int lauf = 0; lauf < 15; ++lauf) {
            SCOPED_TRACE(lauf);
            EXPECT_NEAR(masseNachLauf(skript, 172800), f.masse, 1e-3);
        }
    }
}

}  // namespace
}  // namespace umw
