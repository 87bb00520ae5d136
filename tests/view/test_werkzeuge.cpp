#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/Konstanten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/SternBewegung.h"
#include "view/Auswahl.h"
#include "view/Himmelsort.h"
#include "view/Linienwerkzeug.h"

using namespace umw;

namespace {

struct Werkzeug {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    Eingabe e{*ansichten.ansicht(1), ansichten, doc};
    CumlaufrechenwerkView& v = *ansichten.ansicht(1);
    Bildorte orte;

    CStern& stern(const std::string& name, vektor p, Bildpunkt bild) {
        EXPECT_TRUE(doc.sternHinzufuegen(std::make_unique<CStern>(name, p.x, p.y, p.z, 1)));
        CStern& s = *doc.sterne.back();
        orte.setzen(&s, bild);
        return s;
    }
    massekoerper& koerper(const std::string& name, bool bahn, Bildpunkt bild) {
        auto k = std::make_unique<massekoerper>(name, 0, 0, 0, 0, 0, 0, 1e20, 1e6);
        k->hatBahnelemente = bahn;
        EXPECT_TRUE(doc.koerperHinzufuegen(std::move(k)));
        massekoerper& r = *doc.koerper.back();
        orte.setzen(&r, bild);
        return r;
    }
};

vektor richtung(double laengeGrad, double breiteGrad) {
    const double l = laengeGrad * RAD_PRO_GRAD, b = breiteGrad * RAD_PRO_GRAD;
    return {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
}

}  // namespace

TEST(Himmelsort, SucheLandetAufDemMauspunkt) {
    struct Fall {
        const char* name;
        double oeffnung;
        bool gespiegelt;
        int mx, my;
    };
    const Fall faelle[] = {
        {"Mitte", 1.0, false, 200, 150}, {"Rand", 1.0, false, 395, 5},  {"weit", 2.5, false, 20, 280},
        {"eng", 1e-4, false, 123, 77},   {"gespiegelt", 1.0, true, 60, 140},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Kamera k;
        k.groesseSetzen(400, 300);
        k.oeffnungSetzen(f.oeffnung, f.oeffnung * 0.75);
        k.sichtSetzen(richtung(83.6, 22.0));
        k.vorzeichenSetzen(f.gespiegelt, false);
        const HimmelsOrt o = himmelsOrtUnterMaus(k, f.mx, f.my);
        ASSERT_TRUE(o.gefunden);
        const vektor& d = o.richtung;
        const Bildpunkt b = k.projizieren(d.x * 1e300, d.y * 1e300, d.z * 1e300);
        EXPECT_EQ(b.x, f.mx);
        EXPECT_EQ(b.y, f.my);
        EXPECT_NEAR(o.laenge, std::atan2(d.y, d.x) * GRAD_PRO_RAD, 1e-12);
    }
}

TEST(Himmelsort, TextInStundenUndGrad) {
    CumlaufrechenwerkView v;
    Kamera& k = v.kamera;
    k.groesseSetzen(401, 301);
    k.oeffnungSetzen(1e-4, 1e-4);  // a pixel far below an arc minute
    // Right ascension 5h 35.5m, declination -0.5 degrees: the sign stays below one degree.
    k.sichtSetzen(richtung(5.5916 * 15, -0.5));
    EXPECT_EQ(himmelsOrtText(v, 200, 150), "Lg   5h 35m  Br  -0° 30'");
    k.sichtSetzen(richtung(-15.125, 45.99));  // negative longitudes count from 24h down
    EXPECT_EQ(himmelsOrtText(v, 200, 150), "Lg  22h 59m  Br  45° 59'");
    // A point the search cannot reach (farther than half a turn) is reported as 0 and 0.
    EXPECT_FALSE(himmelsOrtUnterMaus(k, 10000000, 10000000).gefunden);
    EXPECT_EQ(himmelsOrtText(v, 10000000, 10000000), "Lg   0h  0m  Br   0°  0'");
}

TEST(Himmelsort, ImHorizontmodusAuchAzimutUndHoehe) {
    CumlaufrechenwerkView v;
    v.horizontAktiv = true;
    v.beobachterVersatz = {6e6, 0, 0};  // observer on the equator of a body
    v.pol = {0, 0, 6e6};
    vektor sued, ost, zenit;
    ASSERT_TRUE(horizontRahmen(v, sued, ost, zenit));
    Kamera& k = v.kamera;
    k.groesseSetzen(401, 301);
    k.oeffnungSetzen(1e-4, 1e-4);
    // Azimuth counted from south over west, as the observer's: 90.25 is a little north of west.
    const double a = 90.25 * RAD_PRO_GRAD, h = 30.25 * RAD_PRO_GRAD;
    auto teil = [&](double s, double e, double z) {
        return std::cos(h) * (std::cos(a) * s - std::sin(a) * e) + std::sin(h) * z;
    };
    k.sichtSetzen(teil(sued.x, ost.x, zenit.x), teil(sued.y, ost.y, zenit.y), teil(sued.z, ost.z, zenit.z));
    const std::string t = himmelsOrtText(v, 200, 150);
    EXPECT_NE(t.find("Az  90° 15'"), std::string::npos) << t;
    EXPECT_NE(t.find("Hö  30° 15'"), std::string::npos) << t;
    v.horizontAktiv = false;
    EXPECT_EQ(himmelsOrtText(v, 200, 150).find("Az"), std::string::npos);
}

TEST(Linienwerkzeug, ZweiSterneVerbindenUndWiederTrennen) {
    Werkzeug w;
    CStern& wega = w.stern("Wega", {1, 2, 3}, {100, 100});
    CStern& deneb = w.stern("Deneb", {4, 5, 6}, {200, 100});
    w.stern("Atair", {7, 8, 9}, {150, 200});

    EXPECT_FALSE(linienKlick(w.e, w.orte, 103, 97));  // 4.2 pixels: the first star waits
    EXPECT_EQ(w.v.wartenderStern, &wega);
    EXPECT_FALSE(linienKlick(w.e, w.orte, 150, 100));  // empty sky: still waiting
    EXPECT_EQ(w.v.wartenderStern, &wega);
    w.v.neuZeichnen = false;
    ASSERT_TRUE(linienKlick(w.e, w.orte, 199, 101));
    ASSERT_EQ(w.doc.linien.size(), 1u);
    const Linie& l = *w.doc.linien[0];
    EXPECT_EQ(l.name, "Linie");
    EXPECT_EQ(l.x, 1);
    EXPECT_EQ(l.z2, 6);
    EXPECT_EQ(w.v.wartenderStern, nullptr);
    EXPECT_TRUE(w.ansichten.ansicht(3)->neuZeichnen);  // every view shows the new line

    // The same pair the other way round deletes the line; a third star is only 5 pixels away: none.
    linienKlick(w.e, w.orte, 200, 100);
    EXPECT_TRUE(linienKlick(w.e, w.orte, 100, 100));
    EXPECT_TRUE(w.doc.linien.empty());
    linienKlick(w.e, w.orte, 150, 205);
    EXPECT_EQ(w.v.wartenderStern, nullptr);

    // A waiting star that a new translation deleted is forgotten, not followed.
    linienKlick(w.e, w.orte, 100, 100);
    w.doc.sterne.erase(w.doc.sterne.begin());
    EXPECT_FALSE(linienKlick(w.e, w.orte, 200, 100));
    EXPECT_EQ(w.v.wartenderStern, &deneb);
    EXPECT_TRUE(w.doc.linien.empty());
}

// A star that moves by its proper motion is joined at its J2000 place, as the constellation lines
// are, and the same pair at another date still finds that line.
TEST(Linienwerkzeug, SterneMitEigenbewegungAmOrtVon2000) {
    Werkzeug w;
    CStern& a = w.stern("Arktur", {1e17, 0, 0}, {100, 100});
    w.stern("Sirius", {0, 1e17, 0}, {200, 100});
    eigenbewegungSetzen(a, -1093.39, -2000.06);
    sternBewegen(a, 2488070.0);  // 2100
    ASSERT_NE(a.z, 0);
    linienKlick(w.e, w.orte, 100, 100);
    ASSERT_TRUE(linienKlick(w.e, w.orte, 200, 100));
    ASSERT_EQ(w.doc.linien.size(), 1u);
    EXPECT_EQ(w.doc.linien[0]->x, 1e17);
    EXPECT_EQ(w.doc.linien[0]->z, 0);
    sternBewegen(a, 2415020.0);  // 1900
    linienKlick(w.e, w.orte, 200, 100);
    EXPECT_TRUE(linienKlick(w.e, w.orte, 100, 100));
    EXPECT_TRUE(w.doc.linien.empty());
}

// A line may end at a deep star of the frame (no document object): the line keeps its J2000 place.
TEST(Linienwerkzeug, TieferSternAlsLinienende) {
    Werkzeug w;
    w.stern("Wega", {1, 2, 3}, {100, 100});
    w.orte.tiefSetzen(7, {300, 100}, {9, 9, 9}, {10, 20, 30});
    w.orte.tiefSetzen(8, {400, 100}, {9, 9, 9}, {40, 50, 60});
    w.orte.tiefSetzen(9, {103, 100}, {9, 9, 9}, {70, 80, 90});  // beside Wega, 3 pixels off

    EXPECT_FALSE(linienKlick(w.e, w.orte, 302, 101));
    EXPECT_TRUE(w.v.wartetTiefStern);
    ASSERT_TRUE(linienKlick(w.e, w.orte, 100, 100));
    ASSERT_EQ(w.doc.linien.size(), 1u);
    const Linie& l = *w.doc.linien[0];
    EXPECT_EQ(l.x, 10);
    EXPECT_EQ(l.z, 30);
    EXPECT_EQ(l.x2, 1);
    EXPECT_EQ(l.z2, 3);
    EXPECT_FALSE(w.v.wartetTiefStern);
    EXPECT_EQ(w.v.wartenderStern, nullptr);

    // The other way round deletes it; the nearer of a document star and a deep star is taken.
    linienKlick(w.e, w.orte, 99, 100);
    EXPECT_NE(w.v.wartenderStern, nullptr);
    EXPECT_TRUE(linienKlick(w.e, w.orte, 300, 100));
    EXPECT_TRUE(w.doc.linien.empty());
    linienKlick(w.e, w.orte, 103, 101);
    EXPECT_TRUE(w.v.wartetTiefStern);
    ASSERT_TRUE(linienKlick(w.e, w.orte, 401, 99));  // two deep stars
    ASSERT_EQ(w.doc.linien.size(), 1u);
    EXPECT_EQ(w.doc.linien[0]->x, 70);
    EXPECT_EQ(w.doc.linien[0]->x2, 40);
}

TEST(Linienwerkzeug, BahnKlickSchaltetDieNaechsteBahn) {
    Werkzeug w;
    massekoerper& ohne = w.koerper("Ohne", false, {100, 100});
    massekoerper& ceres = w.koerper("Ceres", true, {103, 100});
    massekoerper& vesta = w.koerper("Vesta", true, {300, 300});
    vesta.bahnSichtbar = vesta.markiert = true;
    bahnKlick(w.e, w.orte, 100, 100);  // the body without elements is skipped
    EXPECT_TRUE(ceres.bahnSichtbar);
    EXPECT_TRUE(ceres.markiert);
    EXPECT_FALSE(ohne.bahnSichtbar);
    bahnKlick(w.e, w.orte, 103, 100);
    EXPECT_FALSE(ceres.bahnSichtbar);
    EXPECT_TRUE(vesta.bahnSichtbar);
    bahnKlick(w.e, w.orte, 0, 0);  // nothing near: every orbit off
    EXPECT_FALSE(vesta.bahnSichtbar);
    EXPECT_FALSE(vesta.markiert);
}

TEST(Navigation, SchwebeAuswahlNachDenBildortenDerAnsicht) {
    Werkzeug w;
    CStern& gezeichnet = w.stern("Gezeichnet", {0, 0, 1}, {105, 100});
    CStern& ungezeichnet = w.stern("Ungezeichnet", {0, 0, 1}, {0, 0});
    Bildorte nurEiner;
    nurEiner.setzen(&gezeichnet, {105, 100});
    ungezeichnet.bildX = 100, ungezeichnet.bildY = 100;  // another view's point: does not count here
    EXPECT_EQ(schwebeAuswahl(w.ansichten, 1, w.doc, 100, 100, nurEiner), &gezeichnet);
    EXPECT_TRUE(gezeichnet.markiert);
    EXPECT_FALSE(ungezeichnet.markiert);
    EXPECT_EQ(schwebeAuswahl(w.ansichten, 1, w.doc, 100, 111, nurEiner), nullptr);
    EXPECT_FALSE(gezeichnet.markiert);
}
