// Every bundled script sets its own view: translated after a script that moved, bound and
// re-switched view 1, it leaves view 1 exactly as it does when translated first.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Skripttext.h"
#include "script/UebersetzerHilfen.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {
namespace {

namespace fs = std::filesystem;

// What a script may leave behind in view 1.
struct Ansichtsbild {
    std::string kameraObjekt, richtungsObjekt;
    bool kameraVorn = false, horizontAktiv = false;
    AnsichtEinstellungen einstellungen;
    vektor position, sicht, unten;
    double oeffnungH = 0;
};

// Copies view 1's object bindings, display switches and camera vectors out of the translator, so
// that two translators can be compared once both have run. View 1 is dereferenced unchecked, so it
// must exist.
Ansichtsbild bildVon(test::Skript& s) {
    const CumlaufrechenwerkView& v = *s.ue.ansichten().ansicht(1);
    return {v.kameraObjekt,      v.richtungsObjekt,     v.kameraVorn,       v.horizontAktiv, v.einstellungen,
            v.kamera.position, v.kamera.sicht, v.kamera.unten, v.kamera.oeffnungH};
}

// The switches are compared with operator== plus a message. The vectors and the opening angle use
// EXPECT_DOUBLE_EQ per component, so a script has to reproduce the fresh camera to within a few
// ULPs.
void gleich(const Ansichtsbild& a, const Ansichtsbild& b) {
    EXPECT_EQ(a.kameraObjekt, b.kameraObjekt);
    EXPECT_EQ(a.richtungsObjekt, b.richtungsObjekt);
    EXPECT_EQ(a.kameraVorn, b.kameraVorn);
    EXPECT_EQ(a.horizontAktiv, b.horizontAktiv);
    EXPECT_TRUE(a.einstellungen == b.einstellungen) << "Anzeigeschalter weichen ab";
    for (auto [p, q] : {std::pair{a.position, b.position}, {a.sicht, b.sicht}, {a.unten, b.unten}}) {
        EXPECT_DOUBLE_EQ(p.x, q.x);
        EXPECT_DOUBLE_EQ(p.y, q.y);
        EXPECT_DOUBLE_EQ(p.z, q.z);
    }
    EXPECT_DOUBLE_EQ(a.oeffnungH, b.oeffnungH);
}

// A user's script that leaves view 1 bound, moved, narrowed and with other switches.
const char* const VERSTELLER =
    "SonnenSystem, Sonne; SonnenSystem, Erde; SonnenSystem, Mars;\n"
    "KameraPlanet, Mars, PunktModus, 1;\n"
    "KameraRichtungsPlanet, Erde, 1;\n"
    "KameraVorn, 1;\n"
    "KameraWinkel, 3, 1;\n"
    "Konfiguration, 1, AnzeigeNamen, false;\n"
    "Konfiguration, 1, AnzeigeEkKoor, true;\n"
    "Konfiguration, 1, AnzeigeSpiegelVerkehrt, true;\n";

// Collects the .umw files directly in data and data/Beispiele, without recursing. Sorting fixes
// the order, which directory_iterator leaves unspecified, so the traces read the same on every
// run.
std::vector<fs::path> mitgelieferte() {
    const fs::path daten = fs::path(UMW_QUELLEN) / "data";
    std::vector<fs::path> p;
    for (const fs::path& ordner : {daten, daten / "Beispiele"})
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().extension() == ".umw") p.push_back(e.path());
    std::sort(p.begin(), p.end());
    return p;
}

TEST(MitgelieferteSkripte, SetzenIhreAnsichtSelbst) {
    const auto liste = mitgelieferte();
    // The lower bound makes a wrong UMW_QUELLEN or an emptied folder fail instead of passing with
    // zero iterations.
    ASSERT_GE(liste.size(), 8u);
    for (const fs::path& p : liste) {
        SCOPED_TRACE(p.filename().string());
        std::string text;
        ASSERT_EQ(skripttextLesen(p.string(), text), "");
        test::Skript frisch;
        // Both translators get the same program folder, so the only difference between them is the
        // script run before.
        frisch.ue.programmOrdnerSetzen((fs::path(UMW_QUELLEN) / "data").string());
        frisch.uebersetzen(text);
        test::Skript verstellt;
        verstellt.ue.programmOrdnerSetzen((fs::path(UMW_QUELLEN) / "data").string());
        verstellt.uebersetzen(VERSTELLER);
        // If VERSTELLER had not taken effect, the comparison below would prove nothing.
        ASSERT_EQ(verstellt.ue.ansichten().ansicht(1)->kameraObjekt, "Mars");  // the control: it did move
        // The same translator translates again, so the script itself must overwrite every binding,
        // switch and camera value VERSTELLER left.
        verstellt.uebersetzen(text);
        gleich(bildVon(verstellt), bildVon(frisch));
    }
}

}  // namespace
}  // namespace umw
