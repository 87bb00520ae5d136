// A run whose state stops being finite ends with a message naming the body and the time; no
// recorded state and nothing listed is ever NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/DocHilfen.h"
#include "sim/DokumentListe.h"

using namespace umw;
using namespace umw::test;

namespace {

TEST(DocNichtEndlich, LaufEndetMitMeldungStattNaN) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);  // a state every 1000 s, sub-steps of 100 s
    doc.heliozentrisch = true;
    // So close to the Sun that the pull overflows: infinite in the first sub-step, NaN after it.
    massekoerper& nah = planet(doc, "Ikarus", 1e-160, 0, 1);
    massekoerper& fern = planet(doc, "Fern", 1.5e11, 29789, 1);
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteAufThread(doc));

    const std::string m = doc.rechenFehler();
    EXPECT_NE(m.find("„Ikarus“"), std::string::npos) << m;
    EXPECT_NE(m.find("01.01.2000 12:01:40"), std::string::npos) << m;  // after the first sub-step, local time
    EXPECT_NE(m.find("100 s nach dem Start"), std::string::npos) << m;
    for (const massekoerper* k : {&nah, &fern}) {
        ASSERT_NE(k->ephemeriden, nullptr);
        for (const EphemeridenPunkt& p : *k->ephemeriden)
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.vx)) << k->name;
    }
    // The shown time goes on; the listing shows the last finite states.
    doc.zeitSchritt = 500;
    for (int i = 0; i < 4; ++i) doc.tick();
    for (const std::string& zeile : dokumentKoordinatenListe(doc)) {
        EXPECT_EQ(zeile.find("nan"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("NAN"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("ungültig"), std::string::npos) << zeile;
    }

    // A sound run says nothing.
    CumlaufrechenwerkDoc gut;
    kleinerLauf(gut);
    planet(gut, "Fern", 1.5e11, 29789, 1);
    gut.heliozentrisch = true;
    ASSERT_TRUE(gut.laufVorbereiten());
    ASSERT_TRUE(warteAufThread(gut));
    EXPECT_EQ(gut.rechenFehler(), "");
}

}  // namespace
