// Adding objects through the document: every derived list and the name lookups follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "astro/Kalender.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

// Compares addresses, so it asks whether that very object sits in a derived list, not merely one
// with the same name.
template <class V, class T>
bool enthaelt(const V& liste, const T* o) {
    return std::find(liste.begin(), liste.end(), o) != liste.end();
}

// Every body gets the same position, mass and radius; only the movement kind and art vary, so list
// membership can depend on nothing else.
std::unique_ptr<massekoerper> koerper(const std::string& name, int bewegungsArt, int art) {
    auto k = std::make_unique<massekoerper>(name, 1, 2, 3, 0, 0, 0, 1e20, 1e3);
    k->bewegungsArt = bewegungsArt;
    k->art = art;
    return k;
}

TEST(DokumentObjekte, KoerperKommtInJedeListeDieZuIhmGehoert) {
    struct Fall {
        const char* name;
        int bewegungsArt, art;
        // Whether the body is expected in theorieKoerper and in elementKoerper.
        bool theorie, elemente;
    };
    const Fall faelle[] = {
        {"Sonde", BEWEGUNG_INTEGRIERT, ART_FREI, false, false},
        {"Erde", BEWEGUNG_THEORIE, ART_ERDE, true, false},
        {"Sonne", BEWEGUNG_THEORIE, ART_SONNE, false, false},  // placed by theory, yet no perturber
        {"Ceres", BEWEGUNG_ELEMENTE, ART_ELLIPSE, false, true},
    };
    CumlaufrechenwerkDoc doc;
    // Start at 2451545.0 with zone 2 and a run of one day; these fix the date each added body
    // receives.
    doc.startDatum = ausJD(2451545.0, true);
    doc.zeitZone = 2;
    doc.laufzeit = 86400;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto k = koerper(f.name, f.bewegungsArt, f.art);
        const massekoerper* p = k.get();
        ASSERT_TRUE(doc.koerperHinzufuegen(std::move(k)));
        // Bodies are appended in the order added, so the one just added is at the back.
        EXPECT_EQ(doc.koerper.back().get(), p);
        EXPECT_TRUE(enthaelt(doc.gezeichneteKoerper, p));
        EXPECT_TRUE(enthaelt(doc.beschriftungen, static_cast<const AstroObject*>(p)));
        EXPECT_EQ(enthaelt(doc.theorieKoerper, p), f.theorie);
        EXPECT_EQ(enthaelt(doc.elementKoerper, p), f.elemente);
        EXPECT_EQ(doc.koerperNamens(f.name), p);
        // Dated at the shown instant in universal time, even before the dates were recomputed.
        EXPECT_NEAR(p->datum.jd, 2451546.0 - 2.0 / 24, 1e-9);
        EXPECT_EQ(p->zeitZone, 2);
    }
    EXPECT_EQ(doc.koerper.size(), 4u);
    EXPECT_EQ(doc.gezeichneteKoerper.size(), 4u);
    // Adding bodies leaves kopien empty.
    EXPECT_TRUE(doc.kopien.empty());
}

TEST(DokumentObjekte, HimmelsObjekteUndBeschriftungen) {
    CumlaufrechenwerkDoc doc;
    auto s = std::make_unique<CStern>("Wega", 1, 0, 0, 0.0);
    auto h = std::make_unique<CHimmelsObjekt>("M31", 1, 0, 0, 3.4, 1e21, 2);
    auto t = std::make_unique<AstroObject>("Hallo", 0, 0, 1);
    auto p = std::make_unique<AstroObject>("Spurpunkt Erde", 0, 1, 0);
    auto l = std::make_unique<Linie>("L", 0, 0, 0, 1, 1, 1);
    const AstroObject* stern = s.get();
    const AstroObject* himmel = h.get();
    const AstroObject* text = t.get();
    const AstroObject* spur = p.get();
    ASSERT_TRUE(doc.sternHinzufuegen(std::move(s)));
    ASSERT_TRUE(doc.himmelsObjektHinzufuegen(std::move(h)));
    ASSERT_TRUE(doc.textHinzufuegen(std::move(t)));
    ASSERT_TRUE(doc.spurPunktHinzufuegen(std::move(p)));
    ASSERT_TRUE(doc.linieHinzufuegen(std::move(l)));
    // beschriftungen gathers stars, sky objects, texts and trail points in the order they were
    // added; the line is not among them.
    EXPECT_EQ(doc.beschriftungen,
              (std::vector<AstroObject*>{const_cast<AstroObject*>(stern), const_cast<AstroObject*>(himmel),
                                         const_cast<AstroObject*>(text), const_cast<AstroObject*>(spur)}));
    EXPECT_EQ(doc.sternNamens("Wega"), stern);
    EXPECT_EQ(doc.himmelsObjektNamens("M31"), himmel);
    // Each kind has its own names.
    EXPECT_EQ(doc.sternNamens("M31"), nullptr);
    EXPECT_EQ(doc.koerperNamens("Wega"), nullptr);
    // The line goes into its own list.
    EXPECT_EQ(doc.linien.size(), 1u);
}

TEST(DokumentObjekte, NamenBleibenMitDenListenImSchritt) {
    CumlaufrechenwerkDoc doc;
    ASSERT_TRUE(doc.koerperHinzufuegen(koerper("A", BEWEGUNG_INTEGRIERT, ART_FREI)));
    ASSERT_TRUE(doc.koerperHinzufuegen(koerper("B", BEWEGUNG_INTEGRIERT, ART_FREI)));
    auto zweitesA = koerper("A", BEWEGUNG_INTEGRIERT, ART_FREI);
    const massekoerper* a2 = zweitesA.get();
    ASSERT_TRUE(doc.koerperHinzufuegen(std::move(zweitesA)));
    EXPECT_EQ(doc.koerperNamens("A"), a2) << "the last of a name counts";
    EXPECT_EQ(doc.koerperNamens("a"), nullptr) << "names are case-sensitive";

    // The views sort the body list in place; the lookups do not care.
    std::reverse(doc.koerper.begin(), doc.koerper.end());
    // Lookups go by name, not by position, so reversing the list in place changes no result.
    EXPECT_EQ(doc.koerperNamens("A"), a2);
    EXPECT_EQ(doc.koerperNamens("B")->name, "B");

    // A body appended past the document is found all the same.
    doc.koerper.push_back(std::make_unique<massekoerper>("C", 0, 0, 0, 0, 0, 0, 1, 1));
    // C never passed through koerperHinzufuegen, so the lookup must notice that the list grew and
    // index it too.
    EXPECT_EQ(doc.koerperNamens("C"), doc.koerper.back().get());

    // Emptying forgets every name, and new objects are found again.
    doc.laufBeenden();
    // After laufBeenden, neither added nor directly appended bodies are found.
    EXPECT_EQ(doc.koerperNamens("A"), nullptr);
    EXPECT_EQ(doc.koerperNamens("C"), nullptr);
    ASSERT_TRUE(doc.koerperHinzufuegen(koerper("C", BEWEGUNG_INTEGRIERT, ART_FREI)));
    EXPECT_EQ(doc.koerperNamens("C"), doc.koerper.back().get());
}

// Many names: the index grows many times over, collides and still finds each one, the last of
// a name, and nothing for names it does not hold.
TEST(DokumentObjekte, VieleNamen) {
    CumlaufrechenwerkDoc doc;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(doc.sternHinzufuegen(std::make_unique<CStern>("HIP " + std::to_string(i), 1, 0, 0, 1.0)));
    // A second HIP 77, at index 20000, must be the one the lookup returns.
    ASSERT_TRUE(doc.sternHinzufuegen(std::make_unique<CStern>("HIP 77", 2, 0, 0, 1.0)));
    for (int i = 0; i < n; ++i) {
        const CStern* s = doc.sternNamens("HIP " + std::to_string(i));
        ASSERT_NE(s, nullptr) << i;
        // Checks the name too, so a collision that returned a wrong star is caught.
        ASSERT_EQ(s->name, "HIP " + std::to_string(i));
    }
    EXPECT_EQ(doc.sternNamens("HIP 77"), doc.sterne.back().get());
    // Near misses: one past the range, a sign, the empty name, other case and a trailing space
    // must all find nothing.
    for (const char* fehlt : {"HIP 20000", "HIP -1", "", "hip 1", "HIP 1 "}) EXPECT_EQ(doc.sternNamens(fehlt), nullptr) << fehlt;
    // Built anew from the list after someone appended past the document.
    doc.sterne.push_back(std::make_unique<CStern>("Neu", 1, 0, 0, 1.0));
    EXPECT_EQ(doc.sternNamens("Neu"), doc.sterne.back().get());
    // Index n is the second HIP 77, so rebuilding keeps the later of two equal names.
    EXPECT_EQ(doc.sternNamens("HIP 77"), doc.sterne[n].get());
    EXPECT_EQ(doc.sternNamens("HIP 19999")->name, "HIP 19999");
}

TEST(DokumentObjekte, PlatzVorabLaesstDieListenNichtUmziehen) {
    CumlaufrechenwerkDoc doc;
    Objektanzahlen n;
    n.koerper = 1000;
    n.sterne = 1000;
    // Reserves room ahead for 1000 bodies and 1000 stars.
    ASSERT_TRUE(doc.platzSchaffen(n));
    const auto* koerperDaten = doc.koerper.data();
    const auto* beschriftungsDaten = doc.beschriftungen.data();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(doc.koerperHinzufuegen(koerper("K" + std::to_string(i), BEWEGUNG_ELEMENTE, ART_ELLIPSE)));
        ASSERT_TRUE(doc.sternHinzufuegen(std::make_unique<CStern>("S" + std::to_string(i), 1, 0, 0, 1.0)));
    }
    // Unchanged data pointers show that no vector reallocated while 2000 objects were added;
    // beschriftungen took all 2000, bodies and stars, within the room reserved.
    EXPECT_EQ(doc.koerper.data(), koerperDaten);
    EXPECT_EQ(doc.beschriftungen.data(), beschriftungsDaten);
    // All 1000 bodies move by elements, so each lands in elementKoerper.
    EXPECT_EQ(doc.elementKoerper.size(), 1000u);
    EXPECT_EQ(doc.sternNamens("S999"), doc.sterne.back().get());
}

}  // namespace
