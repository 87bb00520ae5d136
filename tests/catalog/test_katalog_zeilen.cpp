// Conversion of single catalogue lines of the four kinds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/Kalender.h"
#include "catalog/KatalogMeldungen.h"
#include "catalog/KatalogZeile.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"
#include "model/vektor.h"

namespace umw {
namespace {

// Columns in table order: parameter p reads column p.
KatalogEinstellungen einstellungen(KatalogArt art, bool mitParallaxe = true, double einheit = 1.0) {
    KatalogEinstellungen e;
    e.wahl.art = art;
    e.wahl.mitParallaxe = mitParallaxe;
    // The column count is the number of active parameters, so a star line with the parallax must
    // have exactly five cells; the cases "Zelle fehlt" and "Zelle zu viel" are refused by this
    // count before any cell is read.
    e.spaltenAnzahl = aktiveParameter(art, mitParallaxe);
    // Identity mapping: parameter p reads cell p, so each table row below lists its cells in
    // parameter-table order.
    for (int p = 0; p < e.spaltenAnzahl; ++p) e.wahl.spalte[p] = p;
    // The read parallax is multiplied by this factor before its bound is checked; 0.001 turns
    // milliarcseconds into arcseconds, so 742 becomes 0.742.
    e.parallaxeEinheit = einheit;
    // Each converted star carries this text as katalogSpalten, which SternAmOrtSeinerZeile checks.
    e.spaltenListe = "Spalten";
    return e;
}

// One conversion case; fehler holds the exact expected message, including the line number 7 that
// the loop passes in.
struct Fall {
    const char* name;
    KatalogArt art;
    const char* zeile;
    const char* fehler;  // empty: the line converts
};

TEST(KatalogZeile, GueltigOderFehlerhaft) {
    using A = KatalogArt;
    // The messages show the number rules: "nan", hexadecimal and sexagesimal text count as not a
    // number, while 1e999 reads as a value above the 360 bound. The parallax must be at least
    // 1E-07, so 0 and negatives are refused by that bound.
    const Fall faelle[] = {
        {"Stern", A::Sterne, "101.287\t-16.716\t-1.46\tSirius\t0.379", ""},
        {"Stern mit Blanks um die Zahlen", A::Sterne, " 101.287 \t-16.716\t-1.46\tSirius\t0.379 ", ""},
        {"RA zu gross", A::Sterne, "361\t0\t1\tX\t0.1",
         "Zeile 7 Rektaszension: Parameter muß kleiner oder gleich der oberen Grenze  360 sein"},
        {"DE zu klein", A::Sterne, "1\t-90.5\t1\tX\t0.1",
         "Zeile 7 Deklination: Parameter muß größer oder gleich der unteren Grenze  -90 sein"},
        {"Helligkeit keine Zahl", A::Sterne, "1\t2\thell\tX\t0.1",
         "Zeile 7 Helligkeit: Parameter kann nicht in eine Zahl umgewandelt werden"},
        {"nan", A::Sterne, "nan\t2\t3\tX\t0.1",
         "Zeile 7 Rektaszension: Parameter kann nicht in eine Zahl umgewandelt werden"},
        {"1e999", A::Sterne, "1e999\t2\t3\tX\t0.1",
         "Zeile 7 Rektaszension: Parameter muß kleiner oder gleich der oberen Grenze  360 sein"},
        {"hexadezimal", A::Sterne, "0x10\t2\t3\tX\t0.1",
         "Zeile 7 Rektaszension: Parameter kann nicht in eine Zahl umgewandelt werden"},
        {"sexagesimal", A::Sterne, "6h 45m 9s\t2\t3\tX\t0.1",
         "Zeile 7 Rektaszension: Parameter kann nicht in eine Zahl umgewandelt werden"},
        {"Parallaxe 0", A::Sterne, "1\t2\t3\tX\t0",
         "Zeile 7 Parallaxe: Parameter muß größer oder gleich der unteren Grenze  1E-07 sein"},
        {"Parallaxe negativ", A::Sterne, "1\t2\t3\tX\t-0.01",
         "Zeile 7 Parallaxe: Parameter muß größer oder gleich der unteren Grenze  1E-07 sein"},
        {"Parallaxe zu gross", A::Sterne, "1\t2\t3\tX\t500.5",
         "Zeile 7 Parallaxe: Parameter muß kleiner oder gleich der oberen Grenze  500 sein"},
        // A missing cell must not shift the parallax into the name and read the name as 0.
        {"Zelle fehlt", A::Sterne, "1\t2\t3\t0.1", "Zeile 7: 4 Spalten, die Kopfzeile nennt 5"},
        {"Zelle zu viel", A::Sterne, "1\t2\t3\tX\t0.1\t9", "Zeile 7: 6 Spalten, die Kopfzeile nennt 5"},
        {"leere erste Zelle", A::Sterne, "\t2\t3\tX\t0.1", "Zeile 7 Rektaszension: leeres Feld"},
        {"Zelle nur aus Blanks", A::Sterne, "1\t \t3\tX\t0.1", "Zeile 7 Deklination: leeres Feld"},
        {"leere Zeile", A::Sterne, "", "Zeile 7: 0 Spalten, die Kopfzeile nennt 5"},
        {"Nullzeichen", A::Sterne, "", ""},  // replaced below
        {"Kleinplanet", A::Kleinplaneten, "Ceres\t10\t73\t80\t10.6\t0.0786\t2.766\t2022-08-09", ""},
        {"e 1.02 gilt", A::Kleinplaneten, "X\t10\t73\t80\t10.6\t1.02\t2.766\t2022-08-09", ""},
        {"e 1.03 fehlerhaft", A::Kleinplaneten, "X\t10\t73\t80\t10.6\t1.03\t2.766\t2022-08-09",
         "Zeile 7 Exzentrizität: Parameter muß kleiner oder gleich der oberen Grenze  1.02 sein"},
        {"a zu gross", A::Kleinplaneten, "X\t10\t73\t80\t10.6\t0.1\t1000.1\t2022-08-09",
         "Zeile 7 Große Halbachse: Parameter muß kleiner oder gleich der oberen Grenze  1000 sein"},
        {"i negativ", A::Kleinplaneten, "X\t10\t73\t80\t-1\t0.1\t2\t2022-08-09",
         "Zeile 7 Inklination: Parameter muß größer oder gleich der unteren Grenze  0 sein"},
        {"Datum ohne Tag", A::Kleinplaneten, "X\t10\t73\t80\t1\t0.1\t2\t2022-08", "Zeile 7 Datum: Wird nicht erkannt"},
        {"Datum Monat 13", A::Kleinplaneten, "X\t10\t73\t80\t1\t0.1\t2\t2022-13-09", "Zeile 7 Datum: Wird nicht erkannt"},
        {"Datum 30. Februar", A::Kleinplaneten, "X\t10\t73\t80\t1\t0.1\t2\t2022-02-30",
         "Zeile 7 Datum: Wird nicht erkannt"},
        {"Datum mit Text", A::Kleinplaneten, "X\t10\t73\t80\t1\t0.1\t2\t2022-08-9x", "Zeile 7 Datum: Wird nicht erkannt"},
        {"Komet", A::Kometen, "1P/Halley\t111.3\t58.4\t162.2\t0.967\t0.586\t2446470.5", ""},
        {"Komet T0 zu gross", A::Kometen, "X\t1\t2\t3\t0.5\t1\t2500001",
         "Zeile 7 Julianisches Datum: Parameter muß kleiner oder gleich der oberen Grenze  2.5E+06 sein"},
        {"Komet q negativ", A::Kometen, "X\t1\t2\t3\t0.5\t-1\t2451545",
         "Zeile 7 Periheldistanz: Parameter muß größer oder gleich der unteren Grenze  0 sein"},
        {"Himmelsobjekt", A::HimmelsObjekte, "10.68\t41.27\t3.4\tM 31\t190\tGx\t0.0000013", ""},
        {"Himmelsobjekt Dimension 0", A::HimmelsObjekte, "10.68\t41.27\t3.4\tM 31\t0\tGx\t0.0000013",
         "Zeile 7 Dimension: Parameter muß größer oder gleich der unteren Grenze  0.0001 sein"},
        {"Himmelsobjekt Entfernung", A::HimmelsObjekte, "10.68\t41.27\t3.4\tM 31\t190\tGx\t0",
         "Zeile 7 Entfernung: Parameter muß größer oder gleich der unteren Grenze  1E-07 sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string zeile = f.zeile;
        std::string erwartet = f.fehler;
        // The NUL case is built here because a const char* row would end at the embedded NUL; the
        // explicit length keeps it. Its expected message is "Zeile 7" followed directly by the NUL
        // message.
        if (std::string(f.name) == "Nullzeichen") {
            zeile = std::string("1\t2\t3\tX\0Y\t0.1", 14);
            erwartet = std::string("Zeile 7") + katalogmeldung::NULLZEICHEN;
        }
        // The line number 7 handed in is the number every message quotes.
        const KatalogObjekt o = katalogZeileUmwandeln(einstellungen(f.art), zeile, 7);
        EXPECT_EQ(o.fehler, erwartet);
        // A good line yields exactly one of the three object pointers, and a refused line none, so
        // a failure never leaves a half-built object.
        const int objekte = (o.stern != nullptr) + (o.himmelsObjekt != nullptr) + (o.koerper != nullptr);
        EXPECT_EQ(objekte, erwartet.empty() ? 1 : 0);
    }
}

TEST(KatalogZeile, SternAmOrtSeinerZeile) {
    const std::string zeile = "279.2347\t38.7837\t0.03\tWega\t0.130";
    const KatalogObjekt o = katalogZeileUmwandeln(einstellungen(KatalogArt::Sterne), zeile, 5);
    ASSERT_TRUE(o.stern);
    // Converting the star's rectangular position back to sphere coordinates must give the
    // catalogue's angles within 0.1 arcseconds (0.1/3600 degrees). The distance must be PARSEC /
    // 0.130, about 7.7 parsecs, since the parallax is in arcseconds.
    const Kugel k = rechtwinkligZuKugel(o.stern->x, o.stern->y, o.stern->z);
    EXPECT_NEAR(k.laenge, 279.2347, 0.1 / 3600);
    EXPECT_NEAR(k.breite, 38.7837, 0.1 / 3600);
    EXPECT_NEAR(k.radius, PARSEC / 0.130, 1e-9 * k.radius);
    EXPECT_EQ(o.stern->name, "Wega");
    EXPECT_DOUBLE_EQ(o.stern->helligkeit, 0.03);
    EXPECT_EQ(o.stern->katalogSpalten, "Spalten");
    // The star also keeps the raw source line.
    EXPECT_EQ(o.stern->katalogZeile, zeile);
}

TEST(KatalogZeile, ParallaxeEinheitVorDerGrenze) {
    // alpha Cen: 742 mas would break the 500 bound if it were checked before the unit.
    const KatalogObjekt mas =
        katalogZeileUmwandeln(einstellungen(KatalogArt::Sterne, true, 0.001), "219.9\t-60.8\t-0.1\tRigil\t742", 9);
    // With the factor 0.001, 742 becomes 0.742 arcseconds, well inside the 500 bound, and the
    // distance is PARSEC / 0.742.
    ASSERT_EQ(mas.fehler, "");
    EXPECT_NEAR(betrag(mas.stern->x, mas.stern->y, mas.stern->z), PARSEC / 0.742, 1e3);
    // 600 arcseconds is still refused, also when given in milliarcseconds.
    const KatalogObjekt zuNah =
        katalogZeileUmwandeln(einstellungen(KatalogArt::Sterne, true, 0.001), "1\t2\t3\tX\t600000", 9);
    // 600000 times 0.001 is 600 arcseconds, above 500. The message adds "(in Bogensekunden)"
    // because the bound applies to the converted value.
    EXPECT_EQ(zuNah.fehler,
              "Zeile 9 Parallaxe: Parameter muß kleiner oder gleich der oberen Grenze  500 sein (in Bogensekunden)");
    // Without the parallax option the star lies at 1e30 m and no parallax column is read.
    const KatalogObjekt ohne =
        katalogZeileUmwandeln(einstellungen(KatalogArt::Sterne, false), "0\t90\t3\tPolnah", 9);
    ASSERT_EQ(ohne.fehler, "");
    EXPECT_NEAR(ohne.stern->z, OHNE_PARALLAXE_ABSTAND, 1e15);
}

TEST(KatalogZeile, ParallaxeEinheitMussPositivSein) {
    double einheit = 1;
    EXPECT_EQ(parallaxeEinheitLesen("0.001", einheit), "");
    EXPECT_DOUBLE_EQ(einheit, 0.001);
    // Zero, negative, empty, non-numeric, NaN and overflowing texts are all refused. Each refusal
    // must leave the previous factor, 7, untouched.
    for (const char* t : {"0", "-1", "", "abc", "nan", "1e999"}) {
        einheit = 7;
        EXPECT_EQ(parallaxeEinheitLesen(t, einheit), katalogmeldung::EINHEIT_UNGUELTIG) << t;
        EXPECT_EQ(einheit, 7);
    }
}

TEST(KatalogZeile, KleinplanetBahnelemente) {
    struct E {
        const char* e;
        int art;
    };
    // The eccentricity chooses the orbit kind: 0.98 still gives an ellipse, while 0.99 and 1.02
    // both give a parabola.
    for (const E& f : {E{"0.98", ART_ELLIPSE}, E{"0.99", ART_PARABEL}, E{"1.02", ART_PARABEL}}) {
        SCOPED_TRACE(f.e);
        const std::string zeile = std::string("Ceres\t90\t73.5\t80.3\t10.6\t") + f.e + "\t2.5\t2022-08-09";
        const KatalogObjekt o = katalogZeileUmwandeln(einstellungen(KatalogArt::Kleinplaneten), zeile, 1);
        ASSERT_TRUE(o.koerper);
        const massekoerper& k = *o.koerper;
        EXPECT_EQ(k.art, f.art);
        EXPECT_EQ(k.bewegungsArt, BEWEGUNG_ELEMENTE);
        EXPECT_TRUE(k.hatBahnelemente);
        // Bodies from element lines get the fixed mass 500 and radius 100000.
        EXPECT_DOUBLE_EQ(k.masse, 500);
        EXPECT_DOUBLE_EQ(k.radius, 100000);
        EXPECT_DOUBLE_EQ(k.grosseHalbachse, 2.5);
        // The perihelion distance is (1 - e) * a; for e = 0.98 that is 0.02 * 2.5 = 0.05.
        EXPECT_DOUBLE_EQ(k.perihelAbstand, (1 - k.exzentrizitaet) * 2.5);
        EXPECT_DOUBLE_EQ(k.perihel, 73.5);
        EXPECT_DOUBLE_EQ(k.knoten, 80.3);
        EXPECT_DOUBLE_EQ(k.inklination, 10.6);
        // M = 90 degrees is a quarter of the period before the epoch.
        const double periode = 2 * PI * std::sqrt(2.5 * 2.5 * 2.5) / GAUSS_K;
        // With a = 2.5, sqrt(a³) = sqrt(15.625) ≈ 3.95, so the period is 2π · 3.95 / GAUSS_K. The
        // perihelion time lies a quarter of it before the Julian date of the epoch column.
        EXPECT_NEAR(k.perihelZeit, kalenderZuJD(2022, 8, 9, true) - periode / 4, 1e-6);
    }
}

TEST(KatalogZeile, KometHalbachse) {
    struct K {
        const char* e;
        double a;
    };
    // The semi-major axis is q / (1 - e). With q = 2: e = 0.5 gives 4, e = 1.02 gives 2 / -0.02 =
    // -100, and e = 1 is stored as 0.
    for (const K& f : {K{"1", 0.0}, K{"0.5", 4.0}, K{"1.02", -100.0}}) {
        SCOPED_TRACE(f.e);
        const std::string zeile = std::string("C/X\t1\t2\t3\t") + f.e + "\t2\t2451545";
        const KatalogObjekt o = katalogZeileUmwandeln(einstellungen(KatalogArt::Kometen), zeile, 1);
        ASSERT_TRUE(o.koerper);
        // The comet's perihelion distance and time are taken unchanged from the line.
        EXPECT_NEAR(o.koerper->grosseHalbachse, f.a, 1e-9);
        EXPECT_DOUBLE_EQ(o.koerper->perihelAbstand, 2);
        EXPECT_DOUBLE_EQ(o.koerper->perihelZeit, 2451545);
    }
}

TEST(KatalogZeile, HimmelsObjektTypUndGroesse) {
    struct T {
        const char* typ;
        int erwartet;
    };
    // Type codes are matched after trimming blanks ("  Pl " still counts) but with exact case, so
    // "gx" falls to ALLGEMEIN, as does any unknown code such as "Ast".
    const T faelle[] = {{"Gx", GALAXIE},          {"OC", OFFENER_STERNHAUFEN},  {"Gb", KUGELSTERNHAUFEN},
                        {"Nb", DIFFUSER_NEBEL},   {"Pl", PLANETARISCHER_NEBEL}, {"  Pl ", PLANETARISCHER_NEBEL},
                        {"gx", ALLGEMEIN},        {"Ast", ALLGEMEIN}};
    for (const T& f : faelle) {
        SCOPED_TRACE(f.typ);
        const std::string zeile = std::string("83.8\t-5.4\t4\tM 42\t60\t") + f.typ + "\t0.0025";
        const KatalogObjekt o = katalogZeileUmwandeln(einstellungen(KatalogArt::HimmelsObjekte), zeile, 1);
        ASSERT_TRUE(o.himmelsObjekt);
        EXPECT_EQ(o.himmelsObjekt->typ, f.erwartet);
        // 60 arcminutes across at 400 pc.
        EXPECT_NEAR(o.himmelsObjekt->radius, std::sin(PI / 180) * PARSEC / 0.0025 / 2, 1e3);
    }
}

}  // namespace
}  // namespace umw
