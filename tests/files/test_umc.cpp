#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "DateiHilfen.h"
#include "astro/Kalender.h"
#include "files/UmcDatei.h"
#include "files/UmcFormat.h"
#include "files/UmcEinstellungen.h"
#include "files/UmcLeser.h"
#include "files/UmcSchreiber.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/SternBewegung.h"
#include "sim/DocHilfen.h"

using namespace umw;

namespace {

// Builds file bytes field by field from the layout, independent of the program's writer.
struct Roh {
    std::string b;
    Roh& byte(unsigned v) {
        b.push_back(static_cast<char>(v));
        return *this;
    }
    Roh& i32(std::int32_t v) {
        for (int k = 0; k < 4; ++k) byte((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Roh& f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int k = 0; k < 8; ++k) byte((bits >> (8 * k)) & 0xFF);
        return *this;
    }
    Roh& f64n(double erster, int n) {
        for (int i = 0; i < n; ++i) f64(erster + i);
        return *this;
    }
    Roh& nullen(int n) {
        for (int i = 0; i < n; ++i) f64(0);
        return *this;
    }
    Roh& text8(std::string_view s) {
        i32(static_cast<std::int32_t>(s.size()));
        b.append(s);
        return *this;
    }
    // The UTF-16 form for short ASCII texts.
    Roh& textU(std::string_view s) {
        byte(0xFF).byte(0xFE).byte(0xFF).byte(static_cast<unsigned>(s.size()));
        for (char c : s) byte(static_cast<unsigned char>(c)).byte(0);
        return *this;
    }
};

// A body record of the older layouts (names as text8, one observer without name, no final flag).
// The force sum goes in as y = 9, z = 10, x = 11.
void alterKoerper(Roh& r, bool mitArt, std::string_view name, int steuerModus, std::string_view ziel = {},
                  std::string_view swingBy = {}) {
    r.text8(name).f64n(1, 3).f64n(4, 3).f64(7).f64(8);
    r.f64(9).f64(10).f64(11);
    r.f64n(12, 3).f64(15).f64(0).f64(16).f64(17).byte(1).byte(0).f64(18).f64(19).i32(steuerModus);
    if (steuerModus == 3) r.text8(ziel).text8(swingBy);
    if (mitArt) r.i32(ART_ELLIPSE).i32(BEWEGUNG_ELEMENTE).f64(20).f64(21);
    r.f64n(22, 4).f64(26).f64(27).byte(1).f64n(28, 7);
}

// A file of version "3.2" or "2.2": one line, (arc), text, star, trace point and two bodies.
std::string alteDatei(const std::string& version) {
    const bool mitBogen = version == "3.2";
    Roh r;
    r.text8(UMC_KOPF).text8(version).i32(1).i32(1).i32(1).i32(1).i32(2);
    if (mitBogen) r.i32(1);
    r.text8("Linie").f64n(1, 6);
    if (mitBogen) r.text8("Bogen").f64n(1, 12);
    r.text8("Hinweis").f64n(1, 3);
    r.text8("Wega").f64n(1, 3).f64(0.03);
    r.text8("Spurpunkt Sonde").f64n(1, 3);
    alterKoerper(r, mitBogen, "Sonde", 3, "Ziel\xE4", "Mond");
    alterKoerper(r, mitBogen, "Ziel\xE4", 0);
    return r.b;
}

// Distinct values in every archived field of a body.
void fuellen(massekoerper& k, double w) {
    for (double* f : {&k.x,
                      &k.y,
                      &k.z,
                      &k.vx,
                      &k.vy,
                      &k.vz,
                      &k.masse,
                      &k.radius,
                      &k.kraft[0],
                      &k.kraft[1],
                      &k.kraft[2],
                      &k.schubX,
                      &k.schubY,
                      &k.schubZ,
                      &k.schub,
                      &k.gasGeschwindigkeit,
                      &k.treibstoff,
                      &k.kameraAbstand,
                      &k.swingByWinkel,
                      &k.polRektaszension,
                      &k.polDeklination,
                      &k.nullMeridian,
                      &k.rotation,
                      &k.grosseHalbachse,
                      &k.exzentrizitaet,
                      &k.inklination,
                      &k.perihel,
                      &k.knoten,
                      &k.perihelZeit,
                      &k.perihelAbstand})
        *f = w += 1.25;
    for (int i = 0; i < 5; ++i) {
        k.beobachterLaenge[i] = w += 1;
        k.beobachterBreite[i] = w += 1;
        k.beobachterAzimut[i] = w += 1;
        k.beobachterHoehe[i] = w += 1;
        k.beobachterName[i] = "Ort " + std::to_string(i) + " Köln";
    }
    k.istRakete = true;
    k.hatBeobachter = true;
    k.hatBahnelemente = true;
}

void gleicherKoerper(const massekoerper& a, const massekoerper& b) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    const double* fa[] = {&a.x,
                          &a.y,
                          &a.z,
                          &a.vx,
                          &a.vy,
                          &a.vz,
                          &a.masse,
                          &a.radius,
                          &a.kraft[0],
                          &a.kraft[1],
                          &a.kraft[2],
                          &a.schubX,
                          &a.schubY,
                          &a.schubZ,
                          &a.schub,
                          &a.gasGeschwindigkeit,
                          &a.treibstoff,
                          &a.kameraAbstand,
                          &a.swingByWinkel,
                          &a.polRektaszension,
                          &a.polDeklination,
                          &a.nullMeridian,
                          &a.rotation,
                          &a.grosseHalbachse,
                          &a.exzentrizitaet,
                          &a.inklination,
                          &a.perihel,
                          &a.knoten,
                          &a.perihelZeit,
                          &a.perihelAbstand};
    const double* fb[] = {&b.x,
                          &b.y,
                          &b.z,
                          &b.vx,
                          &b.vy,
                          &b.vz,
                          &b.masse,
                          &b.radius,
                          &b.kraft[0],
                          &b.kraft[1],
                          &b.kraft[2],
                          &b.schubX,
                          &b.schubY,
                          &b.schubZ,
                          &b.schub,
                          &b.gasGeschwindigkeit,
                          &b.treibstoff,
                          &b.kameraAbstand,
                          &b.swingByWinkel,
                          &b.polRektaszension,
                          &b.polDeklination,
                          &b.nullMeridian,
                          &b.rotation,
                          &b.grosseHalbachse,
                          &b.exzentrizitaet,
                          &b.inklination,
                          &b.perihel,
                          &b.knoten,
                          &b.perihelZeit,
                          &b.perihelAbstand};
    for (std::size_t i = 0; i < std::size(fa); ++i) EXPECT_EQ(*fa[i], *fb[i]) << "Feld " << i;
    EXPECT_EQ(a.istRakete, b.istRakete);
    EXPECT_EQ(a.motorAn, b.motorAn);
    EXPECT_EQ(a.steuerModus, b.steuerModus);
    EXPECT_EQ(a.art, b.art);
    EXPECT_EQ(a.bewegungsArt, b.bewegungsArt);
    EXPECT_EQ(a.beobachterLaenge, b.beobachterLaenge);
    EXPECT_EQ(a.beobachterBreite, b.beobachterBreite);
    EXPECT_EQ(a.beobachterAzimut, b.beobachterAzimut);
    EXPECT_EQ(a.beobachterHoehe, b.beobachterHoehe);
    EXPECT_EQ(a.beobachterName, b.beobachterName);
    EXPECT_EQ(a.hatBeobachter, b.hatBeobachter);
    EXPECT_EQ(a.hatBahnelemente, b.hatBahnelemente);
}

massekoerper& koerperDazu(CumlaufrechenwerkDoc& doc, const std::string& name) {
    doc.koerper.push_back(std::make_unique<massekoerper>(name, 0, 0, 0, 0, 0, 0, 1, 1));
    return *doc.koerper.back();
}

// A document with one object of every kind and three bodies, one a rocket steering past the others.
void volleSimulation(CumlaufrechenwerkDoc& doc) {
    const double a[3] = {1, 2, 3}, i1[3] = {4, 5, 6}, i2[3] = {7, 8, 9}, e[3] = {10, 11, 12};
    doc.linien.push_back(std::make_unique<Linie>("Linie", 1, 2, 3, 4, 5, 6));
    doc.boegen.push_back(std::make_unique<Bogen>("Bogen", a, i1, i2, e));
    doc.texte.push_back(std::make_unique<AstroObject>("Grüße", 7, 8, 9));
    auto s = std::make_unique<CStern>("Wega", 1e18, 2e18, 3e18, 0.03);
    s->katalogZeile = "Wega\t0.03";
    s->katalogSpalten = "Name\tHelligkeit [mag]";
    doc.sterne.push_back(std::move(s));
    auto h = std::make_unique<CHimmelsObjekt>("M31", 4e21, 5e21, 6e21, 3.4, 1e21, GALAXIE);
    h->katalogZeile = "M31";
    h->katalogSpalten = "Name";
    doc.himmelsObjekte.push_back(std::move(h));
    doc.spurPunkte.push_back(std::make_unique<AstroObject>("Spurpunkt Sonde", 1, 1, 1));

    massekoerper& rakete = koerperDazu(doc, "Sonde 𝄞");
    fuellen(rakete, 0);
    rakete.steuerModus = 3;
    rakete.motorAn = true;
    massekoerper& ziel = koerperDazu(doc, "Zielä");
    fuellen(ziel, 100);
    ziel.art = ART_MARS;
    ziel.bewegungsArt = BEWEGUNG_THEORIE;
    massekoerper& vorbei = koerperDazu(doc, "Ceres");
    fuellen(vorbei, 200);
    vorbei.art = ART_ELLIPSE;
    vorbei.bewegungsArt = BEWEGUNG_ELEMENTE;
    rakete.zielKoerper = &ziel;
    rakete.swingByKoerper = &vorbei;
}

std::size_t objekte(const CumlaufrechenwerkDoc& d) {
    return d.linien.size() + d.boegen.size() + d.texte.size() + d.sterne.size() + d.himmelsObjekte.size() +
           d.spurPunkte.size() + d.koerper.size() + d.beschriftungen.size() + d.gezeichneteKoerper.size() +
           d.theorieKoerper.size() + d.elementKoerper.size();
}

class Umc : public TempOrdner {};

}  // namespace

TEST_F(Umc, GeschriebeneDateiLiestSichMitAllenFeldernZurueck) {
    CumlaufrechenwerkDoc quelle;
    volleSimulation(quelle);
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("a.umc")), "");

    CumlaufrechenwerkDoc doc;
    const UmcErgebnis e = uebersetzteSimulationLesen(doc, pfad("a.umc"));
    ASSERT_TRUE(e.geoeffnet);
    EXPECT_EQ(e.meldung, "");

    ASSERT_EQ(doc.koerper.size(), 3u);
    for (int i = 0; i < 3; ++i) gleicherKoerper(*quelle.koerper[i], *doc.koerper[i]);
    massekoerper& rakete = *doc.koerper[0];
    EXPECT_EQ(rakete.zielKoerper, doc.koerper[1].get());
    EXPECT_EQ(rakete.swingByKoerper, doc.koerper[2].get());

    ASSERT_EQ(doc.linien.size(), 1u);
    const Linie& l = *doc.linien[0];
    EXPECT_EQ(l.name, "Linie");
    EXPECT_EQ((std::array{l.x, l.y, l.z, l.x2, l.y2, l.z2}), (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(doc.boegen.size(), 1u);
    const Bogen& b = *doc.boegen[0];
    EXPECT_EQ((std::array{b.x, b.innenPunkt1[0], b.innenPunkt1[2], b.innenPunkt2[1], b.x2, b.z2}),
              (std::array<double, 6>{1, 4, 6, 8, 10, 12}));
    ASSERT_EQ(doc.texte.size(), 1u);
    EXPECT_EQ(doc.texte[0]->name, "Grüße");
    EXPECT_EQ(doc.texte[0]->z, 9);
    ASSERT_EQ(doc.sterne.size(), 1u);
    EXPECT_EQ(doc.sterne[0]->helligkeit, 0.03);
    EXPECT_EQ(doc.sterne[0]->y, 2e18);
    EXPECT_EQ(doc.sterne[0]->katalogZeile, "Wega\t0.03");
    EXPECT_EQ(doc.sterne[0]->katalogSpalten, "Name\tHelligkeit [mag]");
    ASSERT_EQ(doc.himmelsObjekte.size(), 1u);
    const CHimmelsObjekt& h = *doc.himmelsObjekte[0];
    EXPECT_EQ(h.name, "M31");
    EXPECT_EQ(h.radius, 1e21);
    EXPECT_EQ(h.typ, GALAXIE);
    EXPECT_EQ(h.helligkeit, 3.4);
    EXPECT_EQ(h.katalogZeile, "M31");
    ASSERT_EQ(doc.spurPunkte.size(), 1u);
    EXPECT_EQ(doc.spurPunkte[0]->name, "Spurpunkt Sonde");

    // Derived lists: texts, stars, deep-sky objects, trace points and bodies are named.
    EXPECT_EQ(doc.beschriftungen.size(), 7u);
    EXPECT_EQ(doc.gezeichneteKoerper.size(), 3u);
    EXPECT_EQ(doc.theorieKoerper, KoerperZeiger{doc.koerper[1].get()});
    EXPECT_EQ(doc.elementKoerper, KoerperZeiger{doc.koerper[2].get()});
    EXPECT_TRUE(doc.uebersetzt);
    EXPECT_FALSE(doc.laeuft);

    // Written again, the file is the same byte for byte.
    EXPECT_EQ(umcBytes(doc), lesen(pfad("a.umc")));
}

// The newest form field by field as the layout table gives it.
TEST_F(Umc, NeuesteFormFeldFuerFeld) {
    CumlaufrechenwerkDoc doc;
    auto h = std::make_unique<CHimmelsObjekt>("M1", 1, 2, 3, 8.4, 5, DIFFUSER_NEBEL);
    h->katalogZeile = "z";
    doc.himmelsObjekte.push_back(std::move(h));
    massekoerper& k = koerperDazu(doc, "K");
    k.kraft[0] = 11, k.kraft[1] = 9, k.kraft[2] = 10;
    k.steuerModus = 3;
    k.zielKoerper = &k;
    k.zielName = "alt";
    k.swingByName = "Phantom";  // unresolved: written as read
    k.beobachterName[4] = "B";
    k.hatBahnelemente = true;

    Roh r;
    r.text8(UMC_KOPF).text8("5.21").i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(1);
    r.textU("M1").f64n(1, 3).f64(8.4).textU("z").textU("").f64(5).i32(DIFFUSER_NEBEL);
    r.textU("K").nullen(6).f64(1).f64(1).f64(9).f64(10).f64(11).nullen(3).f64(0).f64(0);
    r.f64(0).f64(0).byte(0).byte(0).f64(0).f64(0).i32(3).textU("K").textU("Phantom");
    r.i32(ART_FREI).i32(BEWEGUNG_INTEGRIERT).f64(0).f64(0);
    for (int i = 0; i < 5; ++i) r.nullen(3).f64(45).textU(i == 4 ? "B" : "");
    r.nullen(2).byte(0).nullen(7).byte(1);
    // After the objects the clock and the settings: older readers stop before the marker.
    r.text8("Umlaufrechenwerk-Einstellungen 1").f64(doc.startDatum.jd).byte(doc.startDatum.gregorianisch ? 1 : 0);
    r.i32(1).f64(0).f64(1).f64(1).f64(1).textU("s").textU("m").textU("m/s");
    r.i32(1).i32(5000).f64(1000).i32(100).f64(1).i32(100);
    r.byte(1).byte(0).byte(0).byte(0).byte(1).i32(1);
    r.i32(1).f64(0);  // the mass ratio of the one body
    r.text8("Umlaufrechenwerk-Texturen 1").i32(1).i32(KEINE_TEXTUR);  // behind the ratios, for newer readers
    r.text8("Umlaufrechenwerk-Beobachtung 1").byte(1).byte(1);        // aberration, refraction
    r.text8("Umlaufrechenwerk-Darstellung 1").i32(34);  // "NachtseitenHelligkeit"
    EXPECT_EQ(umcBytes(doc), r.b);
}

// Proper motion: the star records keep the J2000 place (what an older reader shows), the motions
// follow in a block of their own behind the settings, only when a star has one.
TEST_F(Umc, EigenbewegungHinUndZurueck) {
    CumlaufrechenwerkDoc quelle;
    quelle.startDatum = ausJD(2488070.0, true);  // 2100: the moved place differs by 17'
    quelle.datenBerechnen();
    ASSERT_TRUE(quelle.sternHinzufuegen(std::make_unique<CStern>("Wega", 1e17, 2e17, 3e17, 0.03)));
    const double x0 = -5.6e16 * 0.00796, y0 = -5.6e16 * 0.99664, z0 = 5.6e16 * 0.08139;
    auto barnard = std::make_unique<CStern>("Barnard", x0, y0, z0, 9.5);
    eigenbewegungSetzen(*barnard, -798.58, 10328.12);
    ASSERT_TRUE(quelle.sternHinzufuegen(std::move(barnard)));
    const CStern& bewegt = *quelle.sterne[1];
    ASSERT_GT(std::fabs(bewegt.z - z0), 1e-3 * 5.6e16);

    const std::string bytes = umcBytes(quelle);
    const std::string block = Roh().text8("Umlaufrechenwerk-Eigenbewegung 1").i32(1).i32(1).f64(-798.58).f64(10328.12).b;
    ASSERT_GT(bytes.size(), block.size());
    EXPECT_EQ(bytes.substr(bytes.size() - block.size()), block);

    // Read back: the J2000 place and the motion.
    UmcInhalt inhalt;
    ASSERT_EQ(umcLesen(bytes, inhalt), UmcStatus::Gelesen);
    ASSERT_EQ(inhalt.sterne.size(), 2u);
    EXPECT_FALSE(inhalt.sterne[0]->hatEigenbewegung());
    const CStern& gelesen = *inhalt.sterne[1];
    EXPECT_EQ((std::array{gelesen.x2000(), gelesen.y2000(), gelesen.z2000()}), (std::array{x0, y0, z0}));
    EXPECT_EQ(gelesen.pmRektaszension, -798.58);
    EXPECT_EQ(gelesen.pmDeklination, 10328.12);
    // A reader that stops before the block sees a star at its J2000 place, no more.
    UmcInhalt alt;
    ASSERT_EQ(umcLesen(std::string_view(bytes).substr(0, bytes.size() - block.size()), alt), UmcStatus::Gelesen);
    EXPECT_FALSE(alt.sterne[1]->hatEigenbewegung());
    EXPECT_EQ((std::array{alt.sterne[1]->x, alt.sterne[1]->y, alt.sterne[1]->z}), (std::array{x0, y0, z0}));

    // Opened, the star stands at the saved date's place; written again, byte for byte the same.
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("pm.umc")), "");
    CumlaufrechenwerkDoc doc;
    ASSERT_TRUE(uebersetzteSimulationLesen(doc, pfad("pm.umc")).geoeffnet);
    ASSERT_EQ(doc.sterne.size(), 2u);
    const CStern& offen = *doc.sterne[1];
    EXPECT_NEAR(offen.x, bewegt.x, 1e-9 * 5.6e16);
    EXPECT_NEAR(offen.y, bewegt.y, 1e-9 * 5.6e16);
    EXPECT_NEAR(offen.z, bewegt.z, 1e-9 * 5.6e16);
    EXPECT_EQ(umcBytes(doc), lesen(pfad("pm.umc")));

    // Without a proper motion nothing follows the settings: the file of before.
    CumlaufrechenwerkDoc ohne;
    ASSERT_TRUE(ohne.sternHinzufuegen(std::make_unique<CStern>("Wega", 1e17, 2e17, 3e17, 0.03)));
    EXPECT_EQ(umcBytes(ohne).find("Eigenbewegung"), std::string::npos);

    // A damaged block is refused.
    const std::string kopf = bytes.substr(0, bytes.size() - block.size());
    const std::string schlecht[] = {
        kopf + Roh().text8("Umlaufrechenwerk-Eigenbewegung 1").i32(1).i32(2).f64(1).f64(1).b,  // no star 2
        kopf + Roh().text8("Umlaufrechenwerk-Eigenbewegung 1").i32(1).i32(1).f64(NAN).f64(1).b,
        kopf + Roh().text8("Umlaufrechenwerk-Eigenbewegung 1").i32(1).i32(1).f64(1).f64(2e5).b,
        kopf + Roh().text8("Umlaufrechenwerk-Eigenbewegung 1").i32(3).i32(1).f64(1).f64(1).b,
        kopf + Roh().text8("Umlaufrechenwerk-Eigenbewegung 1").i32(1).i32(1).f64(1).b,  // cut short
    };
    for (const std::string& b : schlecht) {
        UmcInhalt i;
        EXPECT_THROW(umcLesen(b, i), UmcFormatFehler);
    }
}

TEST_F(Umc, AlteVersionenNachIhrenRegeln) {
    for (const std::string version : {"3.2", "2.2"}) {
        SCOPED_TRACE(version);
        const bool neuer = version == "3.2";
        schreiben(pfad("alt.umc"), alteDatei(version));
        CumlaufrechenwerkDoc doc;
        const UmcErgebnis e = uebersetzteSimulationLesen(doc, pfad("alt.umc"));
        ASSERT_TRUE(e.geoeffnet) << e.meldung;
        ASSERT_EQ(e.meldung, "");

        EXPECT_EQ(doc.linien.size(), 1u);
        EXPECT_EQ(doc.boegen.size(), neuer ? 1u : 0u);
        EXPECT_TRUE(doc.himmelsObjekte.empty());
        ASSERT_EQ(doc.texte.size(), 1u);
        EXPECT_EQ(doc.texte[0]->name, "Hinweis");
        ASSERT_EQ(doc.sterne.size(), 1u);
        EXPECT_EQ(doc.sterne[0]->name, "Wega");
        EXPECT_EQ(doc.sterne[0]->helligkeit, 0.03);
        EXPECT_EQ(doc.sterne[0]->katalogZeile, "");
        ASSERT_EQ(doc.spurPunkte.size(), 1u);
        EXPECT_EQ(doc.spurPunkte[0]->name, "Spurpunkt Sonde");

        ASSERT_EQ(doc.koerper.size(), 2u);
        const massekoerper& k = *doc.koerper[0];
        EXPECT_EQ(k.name, "Sonde");
        EXPECT_EQ((std::array{k.x, k.vz, k.masse, k.radius}), (std::array<double, 4>{1, 6, 7, 8}));
        EXPECT_EQ(k.kraft[1], 9);
        EXPECT_EQ(k.kraft[2], 10);
        EXPECT_EQ(k.kraft[0], 11);
        EXPECT_EQ((std::array{k.schubX, k.schubZ, k.schub, k.gasGeschwindigkeit, k.treibstoff}),
                  (std::array<double, 5>{12, 14, 15, 16, 17}));
        EXPECT_TRUE(k.istRakete);
        EXPECT_FALSE(k.motorAn);
        EXPECT_EQ(k.swingByWinkel, 19);
        EXPECT_EQ(k.steuerModus, 3);
        EXPECT_EQ(k.zielName, "Zielä");  // text8 names are ISO 8859-1
        EXPECT_EQ(k.zielKoerper, doc.koerper[1].get());
        EXPECT_EQ(k.swingByKoerper, nullptr);
        EXPECT_EQ(k.art, neuer ? ART_ELLIPSE : ART_FREI);
        EXPECT_EQ(k.bewegungsArt, neuer ? BEWEGUNG_ELEMENTE : BEWEGUNG_INTEGRIERT);
        EXPECT_EQ(k.polRektaszension, neuer ? 20 : 0);
        EXPECT_EQ(k.polDeklination, neuer ? 21 : 0);
        EXPECT_EQ(
            (std::array{k.beobachterLaenge[0], k.beobachterBreite[0], k.beobachterAzimut[0], k.beobachterHoehe[0]}),
            (std::array<double, 4>{22, 23, 24, 25}));
        EXPECT_EQ(k.beobachterHoehe[1], 45);
        EXPECT_EQ(k.beobachterName[0], "");
        EXPECT_EQ(k.nullMeridian, 26);
        EXPECT_EQ(k.rotation, 27);
        EXPECT_TRUE(k.hatBeobachter);
        EXPECT_EQ(k.grosseHalbachse, 28);
        EXPECT_EQ(k.perihelAbstand, 34);
        EXPECT_FALSE(k.hatBahnelemente);
        EXPECT_EQ(doc.koerper[1]->name, "Zielä");
        EXPECT_EQ(doc.elementKoerper.size(), neuer ? 2u : 0u);
        EXPECT_EQ(doc.beschriftungen.size(), 5u);
    }
}

TEST_F(Umc, KopfUndVersion) {
    struct Fall {
        std::string kopf, version;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"compilierte Umlaufrechenwerk-Datei", "5.21", MELDUNG_UMC_UNGUELTIG},
        {"compilierte Umlaufrechenwerk-Datei!", "5.21", MELDUNG_UMC_UNGUELTIG},
        {std::string(UMC_KOPF), "5.3", MELDUNG_UMC_NEUERE_VERSION},
        {std::string(UMC_KOPF), "5.22", MELDUNG_UMC_NEUERE_VERSION},
        {std::string(UMC_KOPF), "10.0", ""},  // ordinal: below "5.21", read by the oldest rules
        {std::string(UMC_KOPF), "5.21", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kopf + " " + f.version);
        Roh r;
        const bool neueste = f.version == "5.21";
        r.text8(f.kopf).text8(f.version).i32(0).i32(0).i32(0).i32(0).i32(neueste ? 0 : 1);
        if (neueste)
            r.i32(0).i32(0);
        else
            alterKoerper(r, false, "Sonde", 0);  // the oldest body form
        schreiben(pfad("k.umc"), r.b);

        CumlaufrechenwerkDoc doc;
        const UmcErgebnis e = uebersetzteSimulationLesen(doc, pfad("k.umc"));
        EXPECT_TRUE(e.geoeffnet);
        EXPECT_EQ(e.meldung, f.meldung);
        if (*f.meldung) {
            EXPECT_EQ(objekte(doc), 0u);
            EXPECT_FALSE(doc.uebersetzt);
        } else if (f.version == "10.0") {
            ASSERT_EQ(doc.koerper.size(), 1u);
            EXPECT_EQ(doc.koerper[0]->kraft[0], 11);
        }
        // The merge-load reports the same and still counts as read.
        CumlaufrechenwerkDoc dazu;
        const UmcErgebnis d = uebersetzteSimulationDazuLaden(dazu, pfad("k.umc"));
        EXPECT_TRUE(d.geoeffnet);
        EXPECT_EQ(d.meldung, f.meldung);
    }
}

TEST_F(Umc, ZielNamenAufloesen) {
    // Unresolved: no target, the name stays and is written again.
    CumlaufrechenwerkDoc quelle;
    massekoerper& r = koerperDazu(quelle, "Rakete");
    r.steuerModus = 3;
    r.zielName = "Phantom";
    r.swingByName = "Rakete";
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("r.umc")), "");
    CumlaufrechenwerkDoc doc;
    ASSERT_TRUE(uebersetzteSimulationLesen(doc, pfad("r.umc")).geoeffnet);
    massekoerper& rakete = *doc.koerper[0];
    EXPECT_EQ(rakete.zielKoerper, nullptr);
    EXPECT_EQ(rakete.swingByKoerper, &rakete);
    EXPECT_EQ(rakete.zielName, "Phantom");
    EXPECT_EQ(umcBytes(doc), lesen(pfad("r.umc")));

    // A merge-load that brings "Phantom" resolves it; a rocket made by the script keeps its target
    // although its names were never filled.
    CumlaufrechenwerkDoc phantomDoc;
    koerperDazu(phantomDoc, "Phantom");
    ASSERT_EQ(dokumentSpeichern(phantomDoc, pfad("p.umc")), "");
    massekoerper& skript = koerperDazu(doc, "Skriptrakete");
    massekoerper& mond = koerperDazu(doc, "Mond");
    skript.steuerModus = 3;
    skript.zielKoerper = &mond;
    const UmcErgebnis e = uebersetzteSimulationDazuLaden(doc, pfad("p.umc"));
    ASSERT_TRUE(e.geoeffnet);
    ASSERT_EQ(doc.koerper.size(), 4u);
    EXPECT_EQ(rakete.zielKoerper, doc.koerper[3].get());
    EXPECT_EQ(skript.zielKoerper, &mond);
}

TEST_F(Umc, DazuLadenHaengtAnUndLeereDateiLiestNichts) {
    CumlaufrechenwerkDoc quelle;
    volleSimulation(quelle);
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("a.umc")), "");
    schreiben(pfad("leer.umc"), "");

    CumlaufrechenwerkDoc doc;
    ASSERT_TRUE(uebersetzteSimulationLesen(doc, pfad("a.umc")).geoeffnet);
    const std::size_t vorher = objekte(doc);
    const UmcErgebnis leer = uebersetzteSimulationDazuLaden(doc, pfad("leer.umc"));
    EXPECT_TRUE(leer.geoeffnet);
    EXPECT_EQ(leer.meldung, "");
    EXPECT_EQ(objekte(doc), vorher);

    ASSERT_TRUE(uebersetzteSimulationDazuLaden(doc, pfad("a.umc")).geoeffnet);
    EXPECT_EQ(objekte(doc), 2 * vorher);
    // The second copy of the rocket aims at the first body of that name.
    EXPECT_EQ(doc.koerper[3]->zielKoerper, doc.koerper[1].get());

    // A file that cannot be read changes nothing, neither on a merge-load nor on an open.
    for (auto* laden : {&uebersetzteSimulationDazuLaden, &uebersetzteSimulationLesen}) {
        const UmcErgebnis fehlt = (*laden)(doc, pfad("fehlt.umc"));
        EXPECT_FALSE(fehlt.geoeffnet);
        EXPECT_NE(fehlt.meldung.find("lässt sich nicht öffnen"), std::string::npos);
        EXPECT_EQ(objekte(doc), 2 * vorher);
    }
}

// Every shortened form of a valid file is refused as damaged; the open and the merge-load then
// leave the document as it was.
TEST_F(Umc, AbgeschnitteneDateienScheiternSauber) {
    CumlaufrechenwerkDoc quelle;
    volleSimulation(quelle);
    const std::string voll = umcBytes(quelle);
    // Cut before the settings' marker is complete, the file is one of the form without them.
    const std::size_t objekteEnde = voll.find("Umlaufrechenwerk-Einstellungen 1") - 4;
    // Likewise the textures behind the mass ratios: cut before their marker, the settings are whole.
    const std::size_t texturenAnfang = voll.find(UMC_TEXTUREN_MARKE) - 4;
    ASSERT_GT(texturenAnfang, objekteEnde);
    // Cut in the marker of the sky settings or of the night side's brightness: a file of the form
    // before that block.
    const std::size_t beobachtungAnfang = voll.find(UMC_BEOBACHTUNG_MARKE) - 4;
    ASSERT_GT(beobachtungAnfang, texturenAnfang);
    const std::size_t darstellungAnfang = voll.find(UMC_DARSTELLUNG_MARKE) - 4;
    ASSERT_GT(darstellungAnfang, beobachtungAnfang);
    for (std::size_t n = 1; n < voll.size(); ++n) {
        UmcInhalt inhalt;
        if (n >= objekteEnde && n < objekteEnde + 4 + 32) {
            ASSERT_EQ(umcLesen(std::string_view(voll).substr(0, n), inhalt), UmcStatus::Gelesen) << n;
            ASSERT_FALSE(inhalt.einstellungen.has_value()) << n;
            continue;
        }
        if (n >= texturenAnfang && n < texturenAnfang + 4 + UMC_TEXTUREN_MARKE.size()) {
            ASSERT_EQ(umcLesen(std::string_view(voll).substr(0, n), inhalt), UmcStatus::Gelesen) << n;
            ASSERT_TRUE(inhalt.einstellungen.has_value() && inhalt.einstellungen->texturen.empty()) << n;
            continue;
        }
        if (n >= beobachtungAnfang && n < beobachtungAnfang + 4 + UMC_BEOBACHTUNG_MARKE.size()) {
            ASSERT_EQ(umcLesen(std::string_view(voll).substr(0, n), inhalt), UmcStatus::Gelesen) << n;
            ASSERT_TRUE(inhalt.einstellungen.has_value() && inhalt.einstellungen->aberration) << n;
            continue;
        }
        // Cut in the marker of the night side's brightness: a file of the form before it.
        if (n >= darstellungAnfang && n < darstellungAnfang + 4 + UMC_DARSTELLUNG_MARKE.size()) {
            ASSERT_EQ(umcLesen(std::string_view(voll).substr(0, n), inhalt), UmcStatus::Gelesen) << n;
            ASSERT_TRUE(inhalt.einstellungen.has_value()) << n;
            EXPECT_EQ(inhalt.einstellungen->nachtseitenHelligkeit, 34) << n;
            continue;
        }
        ASSERT_THROW(umcLesen(std::string_view(voll).substr(0, n), inhalt), UmcFormatFehler) << n;
    }

    CumlaufrechenwerkDoc doc, dazu;
    koerperDazu(dazu, "Erde");
    for (std::size_t n : {std::size_t{3}, std::size_t{60}, voll.size() / 2, voll.size() - 1}) {
        schreiben(pfad("t.umc"), voll.substr(0, n));
        volleSimulation(doc);
        const std::size_t vorher = objekte(doc);
        const UmcErgebnis e = uebersetzteSimulationLesen(doc, pfad("t.umc"));
        EXPECT_FALSE(e.geoeffnet) << n;
        EXPECT_NE(e.meldung.find("beschädigt oder unvollständig"), std::string::npos) << n;
        EXPECT_EQ(objekte(doc), vorher) << n;
        EXPECT_FALSE(uebersetzteSimulationDazuLaden(dazu, pfad("t.umc")).geoeffnet) << n;
        EXPECT_EQ(dazu.koerper.size(), 1u) << n;
    }
    // Opened, an empty file is damaged as well (the merge-load reads nothing from it).
    schreiben(pfad("t.umc"), "");
    volleSimulation(doc);
    const std::size_t vorher = objekte(doc);
    const UmcErgebnis leer = uebersetzteSimulationLesen(doc, pfad("t.umc"));
    EXPECT_FALSE(leer.geoeffnet);
    EXPECT_NE(leer.meldung.find("beschädigt oder unvollständig: die Datei endet"), std::string::npos);
    EXPECT_EQ(objekte(doc), vorher);
}

TEST_F(Umc, UnsinnigeAnzahlenUndWerteScheitern) {
    auto datei = [](std::int32_t linien, std::int32_t koerper, std::int32_t typ, std::int32_t steuer) {
        Roh r;
        r.text8(UMC_KOPF).text8("5.21").i32(linien).i32(0).i32(0).i32(0).i32(koerper).i32(0).i32(1);
        r.textU("M1").f64n(1, 4).textU("").textU("").f64(1).i32(typ);
        if (koerper > 0) {
            r.textU("K").f64n(1, 18).byte(0).byte(0).f64(0).f64(0).i32(steuer);
            r.i32(15).i32(2).f64(0).f64(0);
            for (int i = 0; i < 5; ++i) r.f64n(0, 4).textU("");
            r.f64n(0, 2).byte(0).f64n(0, 7).byte(0);
        }
        return r.b;
    };
    struct Fall {
        std::string bytes;
        const char* enthaelt;
    };
    const Fall faelle[] = {
        {datei(0x7FFFFFFF, 0, 0, 0), "Anzahlen"},
        {datei(0, 0x7FFFFFFF, 0, 0), "Anzahlen"},
        {datei(-1, 0, 0, 0), "negative Anzahl"},
        {datei(0, 0, 6, 0), "„typ“"},
        {datei(0, 1, 0, 5), "„steuerModus“"},
        {Roh().text8(UMC_KOPF).i32(0x7FFFFFFF).b, "endet"},
        {Roh().text8(UMC_KOPF).text8("5.21").i32(0).b, "endet"},
    };
    ASSERT_TRUE([&] {
        schreiben(pfad("gut.umc"), datei(0, 1, 0, 0));
        CumlaufrechenwerkDoc doc;
        return uebersetzteSimulationLesen(doc, pfad("gut.umc")).meldung.empty() && doc.koerper.size() == 1;
    }());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.enthaelt);
        schreiben(pfad("x.umc"), f.bytes);
        CumlaufrechenwerkDoc doc;
        const UmcErgebnis e = uebersetzteSimulationLesen(doc, pfad("x.umc"));
        EXPECT_FALSE(e.geoeffnet);
        EXPECT_NE(e.meldung.find(f.enthaelt), std::string::npos) << e.meldung;
        EXPECT_EQ(objekte(doc), 0u);
    }
    // A file of another kind is no translated simulation.
    schreiben(pfad("text.umc"), "Planet \"Erde\", 0, 0, 0;\n");
    CumlaufrechenwerkDoc doc;
    EXPECT_EQ(uebersetzteSimulationLesen(doc, pfad("text.umc")).meldung, MELDUNG_UMC_UNGUELTIG);
}

TEST_F(Umc, SpeichernErsetztAtomarUndNichtWaehrendDesLaufs) {
    CumlaufrechenwerkDoc doc;
    volleSimulation(doc);
    schreiben(pfad("s.umc"), "alter Inhalt");
    {
        DateiGroessenGrenze grenze(64);
        EXPECT_NE(dokumentSpeichern(doc, pfad("s.umc")), "");
    }
    EXPECT_EQ(lesen(pfad("s.umc")), "alter Inhalt");
    EXPECT_EQ(dateienImOrdner(), 1u);

    doc.laeuft = true;
    EXPECT_EQ(uebersetzteSimulationSpeichern(doc, pfad("s.umc")), MELDUNG_UMC_SPEICHERN_LAEUFT);
    EXPECT_EQ(lesen(pfad("s.umc")), "alter Inhalt");
    doc.laeuft = false;
    EXPECT_EQ(uebersetzteSimulationSpeichern(doc, pfad("s.umc")), "");
    EXPECT_EQ(lesen(pfad("s.umc")), umcBytes(doc));
    EXPECT_NE(dokumentSpeichern(doc, pfad("fehlt/s.umc")), "");
    EXPECT_EQ(umcNamenVorschlag("umlaufrechenwer"), "umlaufrechenwer.umc");
    EXPECT_EQ(umcNamenVorschlag("Mein Plan.umw"), "Mein.umc");
}

// After an open the integrated bodies move: the configuration of the program's folder sets the
// run, every integrated body gets a state list and the run is prepared.
TEST_F(Umc, GeoeffneteSimulationLaeuft) {
    CumlaufrechenwerkDoc quelle;
    massekoerper& sonde = koerperDazu(quelle, "Sonde");
    sonde.x = 1e11;
    sonde.vy = 3e4;
    // A file of the form without settings: the configuration sets the run.
    UmcInhalt ohne;
    ASSERT_EQ(umcLesen(umcBytes(quelle), ohne), UmcStatus::Gelesen);
    ohne.einstellungen.reset();
    schreiben(pfad("lauf.umc"), umcBytes(ohne));
    schreiben(pfad(KONFIGURATIONSDATEI), "EphemAnzahl 20\r\nEphemZwischenRechnungen 2\r\nEphemZeitIntervall 50\r\n");

    CumlaufrechenwerkDoc doc;
    doc.heliozentrisch = true;  // left over from an earlier translation
    Konfiguration k;
    AnsichtenVerwaltung ansichten;
    ansichten.werte.darstellung3D = true;  // a view setting the document does not touch
    const UmcErgebnis e = uebersetzteSimulationOeffnen(doc, pfad("lauf.umc"), k, ansichten, ordner.string());
    ASSERT_TRUE(e.geoeffnet);
    EXPECT_EQ(doc.punkteJeLauf, 20);
    EXPECT_EQ(k.punkteJeLauf, 20);
    EXPECT_TRUE(ansichten.werte.darstellung3D);
    EXPECT_FALSE(doc.heliozentrisch);
    massekoerper& k0 = *doc.koerper[0];
    ASSERT_NE(k0.ephemeriden, nullptr);
    ASSERT_EQ(doc.kopien.size(), 1u);
    EXPECT_EQ(k0.punktAbstand, 100);
    ASSERT_TRUE(test::warteAufThread(doc));
    EXPECT_EQ(k0.ephemeriden->size(), 21u);

    doc.laufzeit = 1000;
    doc.datenBerechnen();
    ASSERT_TRUE(doc.zustandAktualisieren());
    EXPECT_NEAR(k0.y, 3e7, 1e-3);
    EXPECT_FALSE(laufNachOeffnenVorbereiten(doc));  // a run exists already

    // A file that keeps its settings runs as it was saved, whatever the configuration says.
    quelle.punkteJeLauf = 30;
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("mit.umc")), "");
    CumlaufrechenwerkDoc mit;
    ASSERT_TRUE(uebersetzteSimulationOeffnen(mit, pfad("mit.umc"), k, ansichten, ordner.string()).geoeffnet);
    EXPECT_EQ(mit.punkteJeLauf, 30);
    EXPECT_EQ(mit.rechenschritt, quelle.rechenschritt);
}

// Theory bodies choose the heliocentric law; the perturbers' mass ratios, which the file does not
// keep, follow from the masses, so the integrated bodies stay finite.
// The surface maps of theory bodies survive a save and an open (the Moon stays the Moon); a file
// of the form without them leaves every body without one.
TEST_F(Umc, TexturenBleibenErhalten) {
    CumlaufrechenwerkDoc quelle;
    massekoerper& mond = koerperDazu(quelle, "Mond");
    mond.bewegungsArt = BEWEGUNG_THEORIE;
    mond.hatTextur = true;
    mond.texturNummer = 0;  // a valid number, not "none"
    massekoerper& mars = koerperDazu(quelle, "Mars");
    mars.bewegungsArt = BEWEGUNG_THEORIE;
    mars.hatTextur = true;
    mars.texturNummer = 153;
    koerperDazu(quelle, "Sonde");
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("t.umc")), "");

    CumlaufrechenwerkDoc doc;
    ASSERT_TRUE(uebersetzteSimulationLesen(doc, pfad("t.umc")).geoeffnet);
    ASSERT_EQ(doc.koerper.size(), 3u);
    EXPECT_TRUE(doc.koerper[0]->hatTextur);
    EXPECT_EQ(doc.koerper[0]->texturNummer, 0);
    EXPECT_TRUE(doc.koerper[1]->hatTextur);
    EXPECT_EQ(doc.koerper[1]->texturNummer, 153);
    EXPECT_FALSE(doc.koerper[2]->hatTextur);

    // Without the block (a file of the previous form) the bodies are read, without maps.
    const std::string voll = lesen(pfad("t.umc"));
    schreiben(pfad("alt.umc"), voll.substr(0, voll.find(UMC_TEXTUREN_MARKE) - 4));
    CumlaufrechenwerkDoc alt;
    const UmcErgebnis e = uebersetzteSimulationLesen(alt, pfad("alt.umc"));
    ASSERT_TRUE(e.geoeffnet);
    EXPECT_EQ(e.meldung, "");
    ASSERT_EQ(alt.koerper.size(), 3u);
    EXPECT_FALSE(alt.koerper[1]->hatTextur);
}

TEST_F(Umc, SonnensystemNachDemOeffnenHeliozentrisch) {
    CumlaufrechenwerkDoc quelle;
    massekoerper& sonne = koerperDazu(quelle, "Sonne");
    sonne.art = ART_SONNE;
    sonne.bewegungsArt = BEWEGUNG_THEORIE;
    sonne.masse = 1.989e30;
    massekoerper& jupiter = koerperDazu(quelle, "Jupiter");
    jupiter.art = ART_JUPITER;
    jupiter.bewegungsArt = BEWEGUNG_THEORIE;
    jupiter.masse = 1.8987e27;
    jupiter.x = 7.4e11;
    massekoerper& sonde = koerperDazu(quelle, "Sonde");
    sonde.x = 1.5e11;
    sonde.vy = 3e4;
    ASSERT_EQ(dokumentSpeichern(quelle, pfad("ss.umc")), "");

    CumlaufrechenwerkDoc doc;
    test::kleinerLauf(doc, 5);
    ASSERT_TRUE(uebersetzteSimulationLesen(doc, pfad("ss.umc")).geoeffnet);
    ASSERT_TRUE(laufNachOeffnenVorbereiten(doc));
    EXPECT_TRUE(doc.heliozentrisch);
    ASSERT_EQ(doc.theorieKoerper.size(), 1u);
    EXPECT_NEAR(doc.theorieKoerper[0]->massenVerhaeltnis, 1047.56, 0.01);
    EXPECT_EQ(doc.koerper[0]->ephemeriden, nullptr);
    ASSERT_TRUE(test::warteAufThread(doc));
    const EphemeridenPunkt& letzter = doc.koerper[2]->ephemeriden->back();
    EXPECT_TRUE(std::isfinite(letzter.x) && std::isfinite(letzter.vy));
    EXPECT_NE(letzter.vx, 0.0);
}

// The settings block takes what a script or the configuration could set: a date, time run or
// step of 1e300, or a step of 0, makes the file damaged (it used to open, listing "-NAN").
TEST_F(Umc, EinstellungenAusserhalbDerGrenzenMachenDieDateiBeschaedigt) {
    CumlaufrechenwerkDoc doc;
    volleSimulation(doc);
    const std::string gut = umcBytes(doc);
    const std::size_t marke = gut.rfind(std::string(UMC_EINSTELLUNGEN_MARKE));
    ASSERT_NE(marke, std::string::npos);
    // Offsets behind the marker: JD, flag, zone, time run, three unit factors, three unit names,
    // method, points, integration step, sub-steps, step.
    const UmcEinstellungen e = einstellungenVon(doc);
    UmcSchreiber namen;
    namen.textU(e.zeitEinheitName);
    namen.textU(e.laengenEinheitName);
    namen.textU(e.geschwEinheitName);
    const std::size_t jd = marke + UMC_EINSTELLUNGEN_MARKE.size();
    const std::size_t laufzeit = jd + 8 + 1 + 4;
    const std::size_t rechenschritt = laufzeit + 8 + 3 * 8 + namen.bytes().size() + 4 + 4;
    const std::size_t schritt = rechenschritt + 8 + 4;
    auto mit = [&](std::size_t ort, double v) {
        std::string b = gut;
        std::memcpy(b.data() + ort, &v, 8);
        return b;
    };
    struct Fall {
        std::string bytes;
        const char* feld;
    };
    const Fall faelle[] = {
        {mit(jd, 1e300), "„Startdatum“"},
        {mit(laufzeit, 1e300), "„vergangene Zeit“"},
        {mit(schritt, 1e300), "„Zeitintervall“"},
        {mit(schritt, 0), "„Zeitintervall“"},
        {mit(rechenschritt, 1e300), "„Rechenschrittweite“"},
    };
    // the offsets hit the fields: a backward step and a time run within the bounds still open
    for (const std::string& b : {gut, mit(schritt, -600), mit(laufzeit, -1e9)}) {
        schreiben(pfad("gut.umc"), b);
        CumlaufrechenwerkDoc d;
        const UmcErgebnis r = uebersetzteSimulationLesen(d, pfad("gut.umc"));
        EXPECT_TRUE(r.geoeffnet && r.meldung.empty()) << r.meldung;
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        schreiben(pfad("x.umc"), f.bytes);
        CumlaufrechenwerkDoc d;
        const UmcErgebnis r = uebersetzteSimulationLesen(d, pfad("x.umc"));
        EXPECT_FALSE(r.geoeffnet);
        EXPECT_NE(r.meldung.find("ist beschädigt oder unvollständig: ungültiger Wert im Feld " + std::string(f.feld)),
                  std::string::npos)
            << r.meldung;
    }
}

// "DateiLaden" and opening look at the header before they read the rest: a large file of
// another kind is refused after its first bytes.
TEST_F(Umc, FremdeDateiWirdNachDemKopfAbgelehnt) {
    const std::string fremd = pfad("gross.umc");
    {
        std::ofstream f(fremd, std::ios::binary);
        f << "kein Kopf einer übersetzten Simulation";
    }
    // a sparse file: large to read, no room on the disk
    std::filesystem::resize_file(fremd, std::uintmax_t{1} << 30);
    CumlaufrechenwerkDoc doc;
    const UmcErgebnis e = uebersetzteSimulationDazuLaden(doc, fremd);
    EXPECT_TRUE(e.geoeffnet);
    EXPECT_EQ(e.meldung, MELDUNG_UMC_UNGUELTIG);
    EXPECT_EQ(objekte(doc), 0u);
}

// Read back, the stars of one catalogue share their column list again instead of holding a copy
// each; a star with another list keeps its own.
TEST_F(Umc, SpaltenlisteDerSterneWirdGeteiltGelesen) {
    CumlaufrechenwerkDoc quelle;
    const GeteilterText liste(std::string(10000, 'S'));
    for (const char* name : {"A", "B", "C"}) {
        auto s = std::make_unique<CStern>(name, 1, 2, 3, 4);
        s->katalogSpalten = liste;
        quelle.sterne.push_back(std::move(s));
    }
    quelle.sterne.push_back(std::make_unique<CStern>("Skriptstern", 1, 2, 3, 4));
    schreiben(pfad("s.umc"), umcBytes(quelle));
    CumlaufrechenwerkDoc doc;
    ASSERT_EQ(uebersetzteSimulationLesen(doc, pfad("s.umc")).meldung, "");
    ASSERT_EQ(doc.sterne.size(), 4u);
    EXPECT_EQ(doc.sterne[0]->katalogSpalten.text(), liste.text());
    EXPECT_TRUE(doc.sterne[0]->katalogSpalten.geteiltMit(doc.sterne[2]->katalogSpalten));
    EXPECT_TRUE(doc.sterne[3]->katalogSpalten.empty());
}

// A column list that several catalogue objects hold is stored once, behind the proper motions;
// their records keep an empty list. A list only one object holds stays in its record.
TEST_F(Umc, SpaltenlisteEinmalJeKatalog) {
    const std::string katalog = "RA (deg)\tDE (deg)\tVmag (mag)\t";
    CumlaufrechenwerkDoc quelle;
    const GeteilterText liste(katalog);
    auto stern = [&](const char* name, GeteilterText spalten) {
        auto s = std::make_unique<CStern>(name, 1, 2, 3, 4);
        s->katalogZeile = name;
        s->katalogSpalten = std::move(spalten);
        quelle.sterne.push_back(std::move(s));
    };
    stern("A", liste);
    stern("B", liste);
    stern("Skriptstern", {});
    stern("C", liste);
    stern("Einzeln", "Name ()\t");  // held by one object only
    // A second import of the same catalogue: the same text, stored apart.
    auto h = std::make_unique<CHimmelsObjekt>("M1", 1, 2, 3, 8.4, 5, DIFFUSER_NEBEL);
    h->katalogSpalten = std::string(katalog);
    quelle.himmelsObjekte.push_back(std::move(h));

    const std::string bytes = umcBytes(quelle);
    const std::string block = Roh()
                                  .text8("Umlaufrechenwerk-Spaltenlisten 1")
                                  .i32(1)
                                  .textU(katalog)
                                  .i32(3)  // runs: stars 0-1, star 3, the deep-sky object (index 5)
                                  .i32(0)
                                  .i32(2)
                                  .i32(3)
                                  .i32(1)
                                  .i32(5)
                                  .i32(1)
                                  .b;
    ASSERT_GT(bytes.size(), block.size());
    EXPECT_EQ(bytes.substr(bytes.size() - block.size()), block);
    const std::string katalogU = Roh().textU(katalog).b.substr(4);
    EXPECT_EQ(bytes.find(katalogU), bytes.size() - block.size() + 4 + 32 + 4 + 4);  // only in the block
    EXPECT_NE(bytes.find(Roh().textU("Name ()\t").b), std::string::npos);           // in its record

    // Read back: every object has its list, the catalogue's objects share one stored text.
    schreiben(pfad("k.umc"), bytes);
    CumlaufrechenwerkDoc doc;
    ASSERT_EQ(uebersetzteSimulationLesen(doc, pfad("k.umc")).meldung, "");
    ASSERT_EQ(doc.sterne.size(), 5u);
    for (int i : {0, 1, 3}) EXPECT_EQ(doc.sterne[i]->katalogSpalten.text(), katalog) << i;
    EXPECT_TRUE(doc.sterne[0]->katalogSpalten.geteiltMit(doc.sterne[3]->katalogSpalten));
    EXPECT_TRUE(doc.sterne[0]->katalogSpalten.geteiltMit(doc.himmelsObjekte[0]->katalogSpalten));
    EXPECT_TRUE(doc.sterne[2]->katalogSpalten.empty());
    EXPECT_EQ(doc.sterne[4]->katalogSpalten.text(), "Name ()\t");
    EXPECT_EQ(doc.sterne[4]->katalogZeile, "Einzeln");
    EXPECT_EQ(umcBytes(doc), bytes);

    // A file of before, the list in every record, reads the same and is written in the short form.
    const std::string kopf = bytes.substr(0, bytes.size() - block.size());
    std::string alt;
    {
        UmcInhalt inhalt;
        ASSERT_EQ(umcLesen(kopf, inhalt), UmcStatus::Gelesen);  // what an older reader gets
        EXPECT_TRUE(inhalt.sterne[0]->katalogSpalten.empty());
        for (int i : {0, 1, 3}) inhalt.sterne[i]->katalogSpalten = std::string(katalog);
        inhalt.himmelsObjekte[0]->katalogSpalten = std::string(katalog);
        // One list each, written as its own: the block's threshold is the number of objects.
        inhalt.sterne[1]->katalogSpalten = std::string(katalog) + "x";
        inhalt.sterne[3]->katalogSpalten = std::string(katalog) + "y";
        inhalt.himmelsObjekte[0]->katalogSpalten = std::string(katalog) + "z";
        alt = umcBytes(inhalt);
        EXPECT_EQ(alt.find("Spaltenlisten"), std::string::npos);
    }
    UmcInhalt wieder;
    ASSERT_EQ(umcLesen(alt, wieder), UmcStatus::Gelesen);
    EXPECT_EQ(wieder.sterne[3]->katalogSpalten.text(), katalog + "y");

    // Without catalogue objects, or with one only, no block: the file of before.
    CumlaufrechenwerkDoc ohne;
    volleSimulation(ohne);
    EXPECT_EQ(umcBytes(ohne).find("Spaltenlisten"), std::string::npos);

    // Cut inside the marker, the file is one of the form before the block.
    UmcInhalt abgeschnitten;
    ASSERT_EQ(umcLesen(std::string_view(bytes).substr(0, bytes.size() - block.size() + 20), abgeschnitten),
              UmcStatus::Gelesen);
    EXPECT_TRUE(abgeschnitten.sterne[0]->katalogSpalten.empty());

    // A damaged block is refused.
    auto blockMit = [&](std::int32_t listen, std::string_view text, std::initializer_list<std::int32_t> laeufe) {
        Roh r;
        r.text8("Umlaufrechenwerk-Spaltenlisten 1").i32(listen).textU(text).i32(laeufe.size() / 2);
        for (std::int32_t v : laeufe) r.i32(v);
        return kopf + r.b;
    };
    struct Fall {
        std::string bytes;
        const char* enthaelt;
    };
    const Fall faelle[] = {
        {blockMit(1, katalog, {0, 7}), "Objektindex"},  // beyond the last object
        {blockMit(1, katalog, {-1, 1}), "Objektindex"},
        {blockMit(1, katalog, {2, 0}), "Objektindex"},          // an empty run
        {blockMit(1, katalog, {4, 1}), "mehr als eine"},        // a list of its own in its record
        {blockMit(1, katalog, {0, 2, 1, 1}), "mehr als eine"},  // named twice
        {blockMit(1, "", {0, 1, 3, 1}), "leere Spaltenliste"},
        {blockMit(1000, katalog, {0, 1}), "Anzahl der Spaltenlisten"},
        {blockMit(1, katalog, {}), "Anzahl der Objekte"},
        {blockMit(1, katalog, {0, 1}).substr(0, kopf.size() + 60), "endet"},
        {blockMit(2, katalog, {0, 1}) + Roh().textU("x").b, "endet"},
    };
    UmcInhalt gut;
    ASSERT_EQ(umcLesen(blockMit(1, katalog, {0, 2}), gut), UmcStatus::Gelesen);
    EXPECT_TRUE(gut.sterne[0]->katalogSpalten.geteiltMit(gut.sterne[1]->katalogSpalten));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.enthaelt);
        UmcInhalt i;
        try {
            umcLesen(f.bytes, i);
            ADD_FAILURE() << "gelesen";
        } catch (const UmcFormatFehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.enthaelt), std::string::npos) << e.what();
        }
    }
}

// Saved piece by piece, a large file has the bytes of the whole; a full disk half-way leaves the
// previous file and no temporary.
TEST_F(Umc, GrosseDateiWirdStueckweiseGeschrieben) {
    CumlaufrechenwerkDoc doc;
    volleSimulation(doc);
    for (int i = 0; i < 5; ++i) {
        auto s = std::make_unique<CStern>("S" + std::to_string(i), 1, 2, 3, 4);
        s->katalogZeile = std::string(700000, static_cast<char>('a' + i));
        doc.sterne.push_back(std::move(s));
    }
    ASSERT_EQ(dokumentSpeichern(doc, pfad("g.umc")), "");
    const std::string ganz = umcBytes(doc);
    ASSERT_GT(ganz.size(), 5u << 20);
    EXPECT_EQ(lesen(pfad("g.umc")), ganz);

    schreiben(pfad("g.umc"), "alter Inhalt");
    {
        DateiGroessenGrenze grenze(3 << 20);
        EXPECT_NE(dokumentSpeichern(doc, pfad("g.umc")).find("Datei zu groß"), std::string::npos);
    }
    EXPECT_EQ(lesen(pfad("g.umc")), "alter Inhalt");
    EXPECT_EQ(dateienImOrdner(), 1u);
}

// The night side's brightness of textured bodies travels with the simulation.
TEST_F(Umc, NachtseitenHelligkeitImEinstellungsblock) {
    CumlaufrechenwerkDoc quelle;
    koerperDazu(quelle, "K");
    quelle.nachtseitenHelligkeit = 5;
    UmcInhalt inhalt;
    ASSERT_EQ(umcLesen(umcBytes(quelle), inhalt), UmcStatus::Gelesen);
    ASSERT_TRUE(inhalt.einstellungen.has_value());
    CumlaufrechenwerkDoc ziel;
    einstellungenAnwenden(ziel, *inhalt.einstellungen);
    EXPECT_EQ(ziel.nachtseitenHelligkeit, 5);
}
