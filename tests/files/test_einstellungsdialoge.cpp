// The settings dialogs' records: checks and apply functions, without a dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "astro/Kalender.h"
#include "files/Anzeigefilter.h"
#include "files/Konfiguration.h"
#include "files/OptionenEingabe.h"
#include "files/SchrittEingabe.h"
#include "files/ZeitEingabe.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {
namespace {

// Only the date is set; every other field keeps its ZeitEingabe default.
ZeitEingabe datum(int tag, int monat, int jahr) {
    ZeitEingabe e;
    e.tag = tag;
    e.monat = monat;
    e.jahr = jahr;
    return e;
}

TEST(ZeitEingabe, UnmoeglicheDatenWerdenAbgelehnt) {
    struct Fall {
        int tag, monat, jahr;
        bool gueltig;
    };
    // 1900 is not a leap year and 2000 is, while 29 February 1500 is accepted, so dates before
    // October 1582 follow the Julian rule. The days 5 to 14 October 1582 are refused, and 4 and 15
    // October are accepted. Year -4712 is the earliest accepted and -4713 is refused; day 0, month
    // 13 and 31 April fail too.
    const Fall faelle[] = {
        {29, 2, 1900, false}, {29, 2, 2000, true},  {29, 2, 1500, true},  {30, 2, 2000, false},
        {29, 2, 2023, false}, {10, 10, 1582, false}, {5, 10, 1582, false}, {14, 10, 1582, false},
        {4, 10, 1582, true},  {15, 10, 1582, true},  {31, 4, 2020, false}, {31, 12, 2020, true},
        {0, 1, 2020, false},  {1, 13, 2020, false},  {1, 1, -4713, false}, {1, 1, -4712, true},
    };
    for (const Fall& f : faelle) {
        // An empty message means the date passed.
        const std::string m = zeitPruefen(datum(f.tag, f.monat, f.jahr));
        EXPECT_EQ(m.empty(), f.gueltig) << f.tag << "." << f.monat << "." << f.jahr << ": " << m;
    }
    EXPECT_EQ(zeitPruefen(datum(29, 2, 1900)), MELDUNG_DATUM_FEHLERHAFT);
    // the calendar fields are checked also when the Julian Date is entered
    ZeitEingabe jd = datum(31, 6, 2000);
    jd.jdEingeben = true;
    jd.jd = 2451545;
    EXPECT_EQ(zeitPruefen(jd), MELDUNG_DATUM_FEHLERHAFT);
}

TEST(ZeitEingabe, ZonenlisteNachTextSortiert) {
    // The list is sorted by characters, so each "GMT+" name comes before each "GMT-" name because
    // '+' precedes '-', and MESZ and MEZ come last.
    const auto zonen = zonenListe();
    ASSERT_EQ(zonen.size(), 36u);
    EXPECT_EQ(zonen.front(), "GMT");
    EXPECT_EQ(zonen[1], "GMT+0300");
    EXPECT_EQ(zonen[22], "GMT-0100");
    EXPECT_EQ(zonen[34], "MESZ");
    EXPECT_EQ(zonen[35], "MEZ");
    // A name gives its offset in whole hours, with the sign taken from the name. An unknown name
    // gives KEINE_ZONE.
    EXPECT_EQ(zoneAusName("MEZ"), 1);
    EXPECT_EQ(zoneAusName("GMT+1200"), 12);
    EXPECT_EQ(zoneAusName("MOZ"), KEINE_ZONE);
    EXPECT_EQ(zoneAusName("GMT-0500"), -5);
}

TEST(ZeitEingabe, FuellenAendertNichtsAmDokument) {
    CumlaufrechenwerkDoc doc;
    doc.startDatum = ausKalender(2020, 3, 1, 12, 0, 0, true);
    doc.laufzeit = 12345.678;
    doc.zeitZone = 5;
    // The fields show the start date advanced by laufzeit: 12:00 plus 12345.678 s is 15:25:45.678,
    // filled in as 15, 25 and 45.
    const ZeitEingabe e = zeitEingabeAus(doc);  // the dialog opens and is cancelled
    EXPECT_EQ(doc.laufzeit, 12345.678);
    EXPECT_EQ(doc.zeitZone, 5);
    EXPECT_EQ(e.tag, 1);
    EXPECT_EQ(e.stunde, 15);
    EXPECT_EQ(e.minute, 25);
    EXPECT_EQ(e.sekunde, 45);
    EXPECT_EQ(e.zone, 5);
}

// Another zone must not move the universal instant the integration counts from: the theory
// bodies and the integrated ones would be hours apart.
TEST(ZeitEingabe, ZonenwechselBehaeltDieWeltzeit) {
    CumlaufrechenwerkDoc doc;
    doc.startDatum = ausKalender(2020, 3, 1, 12, 0, 0, true);
    doc.zeitZone = 1;
    doc.laufzeit = 3600;
    // The universal Julian Date of the start, taken before anything changes.
    const double startWelt = uhr(doc.startDatum, 0, doc.zeitZone).welt.jd;
    ZeitEingabe e = zeitEingabeAus(doc);  // 13:00 local in MEZ = 12:00 UT
    EXPECT_EQ(e.stunde, 13);
    EXPECT_EQ(e.minute, 0);
    EXPECT_EQ(e.sekunde, 0);
    // 14:00 in zone 2 is the same instant as the 13:00 shown for zone 1.
    e.zone = 2;
    e.stunde = 14;  // the same instant in MESZ
    ASSERT_EQ(zeitPruefen(e), "");
    zeitAnwenden(doc, e);
    EXPECT_EQ(doc.zeitZone, 2);
    // zeitAnwenden moves the start so that its universal time is kept, laufzeit stays one hour,
    // and weltDatum is the start plus 3600/86400 of a day.
    EXPECT_NEAR(uhr(doc.startDatum, 0, doc.zeitZone).welt.jd, startWelt, 1e-9);
    EXPECT_NEAR(doc.laufzeit, 3600, 1e-3);
    EXPECT_NEAR(doc.weltDatum.jd, startWelt + 3600 / 86400.0, 1e-9);
}

TEST(SchrittEingabe, VorzeichenBleibtUndBereichWirdGeprueft) {
    CumlaufrechenwerkDoc doc;
    doc.zeitSchritt = -60;
    // The dialog shows the step's magnitude. When applying, the sign of the stored step is kept,
    // so -60 with input 3600 gives -3600 in both fields.
    EXPECT_EQ(schrittAnzeige(doc), 60);
    double w = 0;
    EXPECT_EQ(schrittLesen("3600", w), "");
    schrittAnwenden(doc, w);
    EXPECT_EQ(doc.zeitSchritt, -3600);
    EXPECT_EQ(doc.schrittweite, -3600);
    // Zero, text, 1e9, a negative value and an empty field are refused. A refused read leaves w at
    // its last good value, 3600.
    for (const char* falsch : {"0", "abc", "1e9", "-5", ""}) EXPECT_NE(schrittLesen(falsch, w), "") << falsch;
    EXPECT_EQ(w, 3600);
    // Every preset button's value must pass; w ends with the last button's value.
    for (const SchrittKnopf& k : SCHRITT_KNOEPFE) EXPECT_EQ(schrittLesen(k.wert, w), "") << k.text;
    EXPECT_DOUBLE_EQ(w, 86164.099);
}

TEST(Anzeigefilter, ExzentrizitaetAllein) {
    CumlaufrechenwerkDoc doc;
    std::vector<std::unique_ptr<massekoerper>> koerper;
    // Eccentricities on both sides of the limit. With the closed range from 0 to 0.5, the values
    // 0.1 and 0.5 pass, while 0.51 and 0.97 are hidden along with their names and orbits.
    for (double e : {0.1, 0.5, 0.51, 0.97}) {
        koerper.push_back(std::make_unique<massekoerper>());
        koerper.back()->exzentrizitaet = e;
        koerper.back()->grosseHalbachse = 100;  // outside the (inactive) default range
        doc.elementKoerper.push_back(koerper.back().get());
    }
    doc.koerper.push_back(std::make_unique<massekoerper>());
    Anzeigefilter f;
    // Fields in the order active, minimum, maximum.
    f.bedingung[Anzeigefilter::EXZENTRIZITAET] = {true, 0, 0.5};
    f.orbit = true;
    filterAnwenden(doc, f);
    for (const massekoerper* k : doc.elementKoerper) {
        const bool passt = k->exzentrizitaet <= 0.5;
        EXPECT_EQ(k->sichtbar, passt) << k->exzentrizitaet;
        EXPECT_EQ(k->nameSichtbar, passt);
        EXPECT_EQ(k->bahnSichtbar, passt);
    }
    // A body that is in koerper but not in elementKoerper is still visible afterwards, with its
    // orbit hidden.
    EXPECT_TRUE(doc.koerper.back()->sichtbar);
    EXPECT_FALSE(doc.koerper.back()->bahnSichtbar);
    // a minimum above the maximum lets nothing pass; no condition lets everything pass
    f.bedingung[Anzeigefilter::EXZENTRIZITAET] = {true, 0.6, 0.4};
    filterAnwenden(doc, f);
    for (const massekoerper* k : doc.elementKoerper) EXPECT_FALSE(k->sichtbar);
    // A default filter has no active condition: every body and name is shown and no orbit.
    filterAnwenden(doc, Anzeigefilter{});
    for (const massekoerper* k : doc.elementKoerper) EXPECT_TRUE(k->sichtbar && k->nameSichtbar && !k->bahnSichtbar);
    // The bodies belong to the local vector, which is declared after doc and so destroyed first.
    // Clearing leaves doc holding none of their pointers.
    doc.elementKoerper.clear();
}

// Options for one view change only that view; for all views every view, shown or not.
TEST(Optionen, EineOderAlleAnsichten) {
    // Each pass uses fresh views and a fresh configuration: once for view 3 alone, once for all
    // views.
    for (const bool alle : {false, true}) {
        AnsichtenVerwaltung ansichten;
        Konfiguration k;
        // Camera settings on view 3 that the automatic view has to clear.
        ansichten.ansicht(3)->kameraObjekt = "Erde";
        ansichten.ansicht(3)->richtungsObjekt = "Mond";
        ansichten.ansicht(3)->kameraVorn = true;
        OptionenEingabe o = optionenAus(ansichten, k, alle, 3);
        o.anzeigeEkKoor = true;
        o.immerAutoBild = true;
        o.minimalSternHelligkeitName = 2;
        o.simulationStaendigAnzeigen = true;
        ASSERT_EQ(optionenPruefen(o), "");
        optionenAnwenden(ansichten, k, 3, o);
        // Application settings in k and shared view values change in both passes.
        EXPECT_TRUE(k.simulationStaendigAnzeigen);
        EXPECT_EQ(ansichten.werte.minimalSternHelligkeitName, 2);
        // Views are numbered 1 to 4. The per-view switch changes every view when alle is set, and
        // only view 3 otherwise.
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(ansichten.ansicht(n)->einstellungen.anzeigeEkKoor, alle || n == 3) << n;
        // the automatic view releases the camera of every view it is set on
        EXPECT_EQ(ansichten.ansicht(3)->kameraObjekt, "");
        EXPECT_EQ(ansichten.ansicht(3)->richtungsObjekt, "");
        EXPECT_FALSE(ansichten.ansicht(3)->kameraVorn);
    }
}

TEST(Optionen, BereicheDerZahlenfelder) {
    AnsichtenVerwaltung ansichten;
    Konfiguration k;
    // The values filled from defaults pass. Each case below moves one field past its bound.
    const OptionenEingabe gut = optionenAus(ansichten, k, true, 1);
    EXPECT_EQ(optionenPruefen(gut), "");
    OptionenEingabe o = gut;
    o.texturFeinheit = 9;
    EXPECT_NE(optionenPruefen(o), "");
    o = gut;
    o.sanftModeDauer = 5001;
    EXPECT_NE(optionenPruefen(o), "");
    o = gut;
    o.minimalSternHelligkeitDarstellung = 25.5;
    EXPECT_NE(optionenPruefen(o), "");
}

TEST(Koordinatenanzeige, GenauigkeitVollUndEinfach) {
    ListenEinstellungen e;
    e.genauigkeit = 2;  // set by a script: shown as "einfach"
    // Any genauigkeit other than 0 is shown as not full.
    KoordinatenEingabe k = koordinatenEingabeAus(e);
    EXPECT_FALSE(k.voll);
    // Applying "einfach" stores 1, not the 2 it was. "voll" stores 0, and the ecliptic switch is
    // stored in the same call.
    koordinatenAnwenden(e, k);
    EXPECT_EQ(e.genauigkeit, 1);
    k.voll = true;
    k.ekliptik = true;
    koordinatenAnwenden(e, k);
    EXPECT_EQ(e.genauigkeit, 0);
    EXPECT_TRUE(e.ekliptikal);
    EXPECT_TRUE(koordinatenEingabeAus(e).voll);
}

}  // namespace
}  // namespace umw
