/*
 * Tests check how camera-object name lists are built from a document, and how ObjektGruppe keeps
 * one chosen name across four lists under a fixed precedence. They also check how
 * kameraobjekteUebernehmen applies a position object and a direction object to one view or to all
 * views, refusing equal choices and reporting per-view conflicts. The Wahl fixture pairs a
 * document, seeded with padded, blank, duplicate and shared names, with a fresh
 * AnsichtenVerwaltung.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Kameraobjekte.h"

using namespace umw;

namespace {

struct Wahl {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;

    Wahl() {
        // The padded " Mars " is expected trimmed. The empty name and the second "Erde" are
        // expected dropped, leaving three planets.
        for (const char* n : {"Erde", " Mars ", "Mond", "", "Erde"})
            doc.koerper.push_back(std::make_unique<massekoerper>(n, 0, 0, 0, 0, 0, 0, 1, 1));
        for (const char* n : {"Wega", "Sirius", "   "}) doc.sterne.push_back(std::make_unique<CStern>(n, 0, 0, 1, 1));
        doc.texte.push_back(std::make_unique<AstroObject>("Orion", 0, 0, 1));
        doc.himmelsObjekte.push_back(std::make_unique<CHimmelsObjekt>("M31", 0, 0, 1, 4, 1, 0));
        // A name in two lists: the deep-sky list takes precedence.
        doc.himmelsObjekte.push_back(std::make_unique<CHimmelsObjekt>("Wega", 0, 0, 1, 4, 1, 0));
    }
    // Builds a group with the given name chosen in one list. An empty name leaves nothing chosen.
    ObjektGruppe gruppe(ObjektListe l, const std::string& name) {
        ObjektGruppe g;
        g.waehlen(l, name);
        return g;
    }
    CumlaufrechenwerkView& v(int n) { return *ansichten.ansicht(n); }
};

}  // namespace

TEST(Kameraobjekte, ListenGetrimmtOhneLeereUndDoppelte) {
    Wahl w;
    const ObjektNamen n = kameraobjektNamen(w.doc);
    EXPECT_EQ(n[int(ObjektListe::Planeten)], (std::vector<std::string>{"Erde", "Mars", "Mond"}));
    EXPECT_EQ(n[int(ObjektListe::Sterne)], (std::vector<std::string>{"Wega", "Sirius"}));
    EXPECT_EQ(n[int(ObjektListe::Sternbilder)], std::vector<std::string>{"Orion"});
    EXPECT_EQ(n[int(ObjektListe::DeepSky)], (std::vector<std::string>{"M31", "Wega"}));
}

TEST(Kameraobjekte, GruppeWaehltEineListeUndVorrangDeepSkyPlanetSternbildStern) {
    Wahl w;
    const ObjektNamen n = kameraobjektNamen(w.doc);
    ObjektGruppe g;
    EXPECT_EQ(g.gewaehlt(), "");
    g.waehlen(ObjektListe::Sterne, "Sirius");
    EXPECT_EQ(g.gewaehlt(), "Sirius");
    // Choosing in one list empties the others, so a group normally holds a single name.
    g.waehlen(ObjektListe::Sternbilder, "Orion");  // clears the star list
    EXPECT_EQ(g.wahl[int(ObjektListe::Sterne)], "");
    EXPECT_EQ(g.gewaehlt(), "Orion");
    // Set by hand in two lists, the documented precedence decides.
    g.wahl[int(ObjektListe::Sterne)] = "Sirius";
    g.wahl[int(ObjektListe::Planeten)] = "Mars";
    // Planets outrank stars.
    EXPECT_EQ(g.gewaehlt(), "Mars");
    g.wahl[int(ObjektListe::DeepSky)] = "M31";
    // Deep-sky objects outrank planets.
    EXPECT_EQ(g.gewaehlt(), "M31");

    g.planetWaehlen(n, "Mond");
    // planetWaehlen clears every other slot and puts the name into the planet slot.
    EXPECT_EQ(g.wahl, (std::array<std::string, 4>{"", "", "", "Mond"}));
    // An unknown body clears the whole group rather than keeping "Mond".
    g.planetWaehlen(n, "Pluto");  // no such body: nothing chosen
    EXPECT_EQ(g.gewaehlt(), "");

    // Opening: the name in the list that holds it, nothing for unknown or empty names.
    EXPECT_EQ(gruppeVorbelegen(n, "Wega").wahl, (std::array<std::string, 4>{"Wega", "", "", ""}));
    EXPECT_EQ(gruppeVorbelegen(n, "Sirius").wahl, (std::array<std::string, 4>{"", "Sirius", "", ""}));
    EXPECT_EQ(gruppeVorbelegen(n, "Erde").gewaehlt(), "Erde");
    EXPECT_EQ(gruppeVorbelegen(n, "Vulkan").gewaehlt(), "");
    EXPECT_EQ(gruppeVorbelegen(n, "").gewaehlt(), "");
}

TEST(Kameraobjekte, GleicheWahlOderNichtsGewaehltBleibtOffen) {
    Wahl w;
    w.v(1).kameraObjekt = "Mond";
    // Two cases are refused with the same message: nothing chosen for both, and the same name for
    // both. View 1 keeps "Mond" and no transition tick starts.
    for (const auto& [p, r] : {std::pair{"", ""}, std::pair{"Erde", "Erde"}}) {
        const KameraobjekteErgebnis e = kameraobjekteUebernehmen(w.ansichten, 1, w.gruppe(ObjektListe::Planeten, p),
                                                                 w.gruppe(ObjektListe::Planeten, r), true);
        EXPECT_FALSE(e.angenommen);
        EXPECT_EQ(e.meldung, "Positionsobjekt darf nicht mit dem  Richtungsobjekt identisch sein");
    }
    EXPECT_EQ(w.v(1).kameraObjekt, "Mond");
    EXPECT_FALSE(w.v(1).uebergangsTaktAn);
}

TEST(Kameraobjekte, UebernimmtFuerAktiveAnsichtMitUebergang) {
    Wahl w;
    CumlaufrechenwerkView& v = w.v(2);
    v.kameraVorn = true;
    v.einstellungen.immerAutoBild = true;
    v.einstellungen.ansichtAbhaengigVon = 1;
    const KameraobjekteErgebnis e = kameraobjekteUebernehmen(w.ansichten, 2, w.gruppe(ObjektListe::Planeten, "Erde"),
                                                             w.gruppe(ObjektListe::Sterne, "Wega"), false);
    EXPECT_TRUE(e.angenommen);
    EXPECT_EQ(e.meldung, "");
    EXPECT_EQ(v.kameraObjekt, "Erde");
    EXPECT_EQ(v.richtungsObjekt, "Wega");
    EXPECT_FALSE(v.kameraVorn);
    EXPECT_FALSE(v.einstellungen.immerAutoBild);
    EXPECT_FALSE(v.abhaengig());
    EXPECT_TRUE(v.uebergangsTaktAn);
    EXPECT_TRUE(v.kamera.uebergangLaeuft);
    // The step count comes from the shared settings via sanftSchritte(50), not from the view.
    EXPECT_EQ(v.kamera.schritteGesamt, w.ansichten.werte.sanftSchritte(50));
    for (int n : {1, 3, 4}) {  // the other views keep theirs
        EXPECT_EQ(w.v(n).kameraObjekt, "");
        EXPECT_FALSE(w.v(n).uebergangsTaktAn);
    }
}

TEST(Kameraobjekte, FuerAlleAnsichtenMeldetKonflikteJeAnsicht) {
    struct Fall {
        const char* position;
        const char* richtung;
        const char* zeile;  // for the views holding the other object under that name
    };
    const Fall faelle[] = {
        {"", "Mond", "Ansicht 2: ausgewähltes Richtungsobjekt ist identisch mit vorhandenem Kameraobjekt\n"},
        {"Mond", "", "Ansicht 2: ausgewähltes Kameraobjekt ist identisch mit vorhandenem Richtungsobjekt\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Wahl w;
        // View 2 gets "Mond" in the binding opposite to the one being applied, so that view
        // conflicts with the new choice.
        if (*f.richtung) w.v(2).kameraObjekt = "Mond";
        if (*f.position) w.v(2).richtungsObjekt = "Mond";
        // View 4 holds both bindings, so the test can check that only the applied one is
        // overwritten.
        w.v(4).kameraObjekt = "Erde";
        w.v(4).richtungsObjekt = "Mars";
        const KameraobjekteErgebnis e = kameraobjekteUebernehmen(
            w.ansichten, 1, w.gruppe(ObjektListe::Planeten, f.position), w.gruppe(ObjektListe::Planeten, f.richtung),
            true);
        // Conflicts do not refuse the whole call. Each conflicting view adds a line to the message
        // and is skipped, while the other views take the object and start their transition tick.
        EXPECT_TRUE(e.angenommen);
        EXPECT_EQ(e.meldung, f.zeile);
        EXPECT_FALSE(w.v(2).uebergangsTaktAn);  // left as it was
        for (int n : {1, 3, 4}) {
            EXPECT_TRUE(w.v(n).uebergangsTaktAn);
            EXPECT_EQ(*f.richtung ? w.v(n).richtungsObjekt : w.v(n).kameraObjekt, "Mond");
        }
        // Only the chosen object changes; the other binding of view 4 stays.
        EXPECT_EQ(*f.richtung ? w.v(4).kameraObjekt : w.v(4).richtungsObjekt, *f.richtung ? "Erde" : "Mars");
    }
}
