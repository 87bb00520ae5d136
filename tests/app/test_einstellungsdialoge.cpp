// The settings dialogs and the colour dialog, opened through their commands and driven while
// they run modally: OK applies, "Abbrechen" leaves everything as it was, a faulty field keeps the
// dialog open with a German message.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/Rahmen.h"
#include "astro/Kalender.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Farbauswahl.h"

using namespace umw;
using namespace umw::app;

namespace {

// Command ids that the tests pass to befehlAusfuehren. Each one opens the dialog its name gives,
// as the tests below check by title and fields.
enum : int { ZEIT = 32822, SCHRITT = 32828, KOORDINATEN = 32825, OPTIONEN = 32775, FILTER = 32830, FARBEN = 32831 };

// Runs the command and, once its dialog is shown, tun on it; closes what tun left open.
bool imDialog(TestRahmen& r, int befehl, const std::function<void(QDialog*)>& tun) {
    // gelaufen records that tun ran, and it guards the handler so tun runs at most once even if a
    // tick was already queued when the timer stopped.
    bool gelaufen = false;
    // Polling is needed because befehlAusfuehren does not return until the dialog closes. The
    // timer keeps firing inside the dialog's modal event loop, so its ticks are the only way to
    // act on the dialog while it is open.
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        // activeModalWidget stays null until the command has shown its dialog, so early ticks
        // return without doing anything.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || gelaufen) return;
        gelaufen = true;
        // The timer is stopped before tun runs because tun may trigger message boxes, which open
        // further modal loops in which the timer would otherwise keep firing.
        t.stop();
        tun(d);
        // If tun neither accepted nor cancelled the dialog, reject ends its modal loop so that
        // befehlAusfuehren can return and the test does not hang.
        if (d->isVisible()) d->reject();
    });
    t.start();
    // Blocks for as long as the dialog is open. If the command shows no dialog, the call returns
    // at once, gelaufen stays false, and the caller's QVERIFY fails.
    r.f->befehlAusfuehren(befehl);
    return gelaufen;
}

// Looks up a child widget by its objectName. QLineEdit is the default type because most fields are
// text fields. A wrong name or type yields null, and the warning names the field before the caller
// dereferences the pointer.
template <typename T = QLineEdit>
T* feld(QDialog* d, const QString& name) {
    T* w = d->findChild<T*>(name);
    if (w == nullptr) qWarning("Feld %s fehlt", qPrintable(name));
    return w;
}

// Writes the text into the field without checking it. The dialog's own checks run only when ok
// presses OK.
void setzen(QDialog* d, const QString& name, const QString& text) {
    feld(d, name)->setText(text);
}

// Clicking OK runs the dialog's validation. When a field is faulty the dialog stays visible and a
// message is recorded, which the tests then read through isVisible and r.meldungen.
void ok(QDialog* d) {
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// With UMW_DIALOGBILDER set, each dialog is saved there as a picture to look at.
void bild(QDialog* d, const char* name) {
    // An unset or empty variable means no picture is written, so ordinary test runs leave no files
    // behind.
    const QString ordner = qEnvironmentVariable("UMW_DIALOGBILDER");
    // grab renders the dialog widget; the file is the given name plus ".png" inside the named
    // folder.
    if (!ordner.isEmpty()) d->grab().save(QDir(ordner).filePath(QString::fromUtf8(name) + ".png"));
}

// Builds a body that moves by orbital elements, with eccentricity e and semi-major axis 3, and
// hands it to doc. The returned reference points into the object doc now owns. A refused add
// throws and ends the test.
massekoerper& komet(CumlaufrechenwerkDoc& doc, const std::string& name, double e) {
    auto k = std::make_unique<massekoerper>(name, 1e11, 0, 0, 0, 0, 0, 1, 1);
    k->bewegungsArt = BEWEGUNG_ELEMENTE;
    k->exzentrizitaet = e;
    k->grosseHalbachse = 3;
    // The reference must be taken before the move, because k is empty afterwards while the body
    // lives on inside doc.
    massekoerper& r = *k;
    if (!doc.koerperHinzufuegen(std::move(k))) throw std::bad_alloc();
    return r;
}

}  // namespace

// Each slot builds its own TestRahmen, so documents, views and collected messages never carry over
// from one test to the next.
class TestEinstellungsdialoge : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths to separate test locations, so settings written by the
    // dialogs do not reach the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void zeitAbbrechenLaesstAllesExakt();
    void zeitDaten_data();
    void zeitDaten();
    void zeitZonenlisteUndWechsel();
    void zeitJulianischesDatumUndFehlerfeld();
    void zeitJetzt();
    void schrittVorzeichenUndKnoepfe();
    void koordinatenGenauigkeit();
    void filterExzentrizitaet();
    void optionenEineOderAlleAnsichten();
    void optionenFehlerfeldBleibtOffen();
    void farbenEineAnsichtUndAbbrechen();
    void farbenAlleStandardUndOk();
};

// Opens the time dialog, edits the day and the zone, then cancels. The document is marked busy
// only while the dialog runs. Start, duration and zone must come back bit-identical, not merely
// close.
void TestEinstellungsdialoge::zeitAbbrechenLaesstAllesExakt() {
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    doc.startDatum = ausKalender(2021, 6, 1, 12, 0, 0, true);
    // The long fraction makes the exact QCOMPARE below meaningful: any recomputation or rounding
    // on Cancel would change its last digits.
    doc.laufzeit = 12345.678901234;
    doc.zeitZone = 5;
    const double start = doc.startDatum.jd;
    bool beschaeftigt = false;
    QVERIFY(imDialog(r, ZEIT, [&](QDialog* d) {
        bild(d, "zeit");
        // The busy flag can only be read while the dialog is open, so it is captured here and
        // checked after the dialog has closed.
        beschaeftigt = doc.beschaeftigt;
        QCOMPARE(d->windowTitle(), QStringLiteral("Lokale Beobachtungszeit eingeben"));
        QCOMPARE(feld(d, "tag")->text(), QStringLiteral("1"));
        QCOMPARE(feld(d, "stunde")->text(), QStringLiteral("15"));  // 12:00 + 3 h 25 min 45.7 s
        QCOMPARE(feld(d, "minute")->text(), QStringLiteral("25"));
        // The duration gives 45.68 seconds, yet the field shows 45, so seconds are cut off rather
        // than rounded.
        QCOMPARE(feld(d, "sekunde")->text(), QStringLiteral("45"));
        QCOMPARE(feld<QComboBox>(d, "zone")->currentText(), QStringLiteral("GMT+0500"));
        // The Julian Date field stays disabled until the jdEingeben box is checked.
        QVERIFY(!feld(d, "jd")->isEnabled());
        // Both the day edit and the zone change must be discarded by the Cancel below.
        setzen(d, "tag", "3");
        feld<QComboBox>(d, "zone")->setCurrentText("MEZ");
        QCOMPARE(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                 QStringLiteral("Abbrechen"));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    QVERIFY(beschaeftigt);
    QVERIFY(!doc.beschaeftigt);
    QCOMPARE(doc.laufzeit, 12345.678901234);
    QCOMPARE(doc.zeitZone, 5);
    QCOMPARE(doc.startDatum.jd, start);
}

// The rows test the calendar rules. 1900 is not a leap year but 2000 is. 29 February 1500 is valid
// under the Julian rule used before the reform. 10 October 1582 falls in the gap the reform
// skipped, while 4 and 15 October border it. 31 September does not exist.
void TestEinstellungsdialoge::zeitDaten_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("monat");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("29.2.1900") << "29" << "2" << "1900" << false;
    QTest::newRow("29.2.2000") << "29" << "2" << "2000" << true;
    QTest::newRow("29.2.1500") << "29" << "2" << "1500" << true;
    QTest::newRow("10.10.1582") << "10" << "10" << "1582" << false;
    QTest::newRow("4.10.1582") << "4" << "10" << "1582" << true;
    QTest::newRow("15.10.1582") << "15" << "10" << "1582" << true;
    QTest::newRow("31.9.2024") << "31" << "9" << "2024" << false;
}

// Enters each row's date at 06:30:00 and presses OK. A valid date closes the dialog with no
// message and sets lokalDatum. An invalid one keeps the dialog open with exactly one German
// message and leaves laufzeit unchanged.
void TestEinstellungsdialoge::zeitDaten() {
    QFETCH(QString, tag);
    QFETCH(QString, monat);
    QFETCH(QString, jahr);
    QFETCH(bool, gueltig);
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    const double laufzeit = doc.laufzeit;
    bool offen = false;
    QVERIFY(imDialog(r, ZEIT, [&](QDialog* d) {
        setzen(d, "tag", tag);
        setzen(d, "monat", monat);
        setzen(d, "jahr", jahr);
        setzen(d, "stunde", "6");
        setzen(d, "minute", "30");
        setzen(d, "sekunde", "0");
        ok(d);
        // Visibility is read right after OK, before imDialog's reject closes whatever is still
        // open.
        offen = d->isVisible();
    }));
    QCOMPARE(offen, !gueltig);
    if (gueltig) {
        QVERIFY(r.meldungen.isEmpty());
        // Converting lokalDatum back through jdZuKalender checks the round trip date to JD to
        // date, field by field.
        const KalenderTeile t = jdZuKalender(doc.lokalDatum);
        QCOMPARE(t.tag, tag.toInt());
        QCOMPARE(t.monat, monat.toInt());
        QCOMPARE(t.jahr, jahr.toInt());
        QCOMPARE(t.stunde, 6);
    } else {
        QCOMPARE(r.meldungen, QStringList{QStringLiteral("Datum ist fehlerhaft")});
        QCOMPARE(doc.laufzeit, laufzeit);
    }
}

// Starts at 22:00 in zone 1 with a duration of one hour, so the dialog shows 23:00 MEZ. The test
// then enters 00:00 on the 16th in MESZ, which is the same instant in a different zone.
void TestEinstellungsdialoge::zeitZonenlisteUndWechsel() {
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    doc.startDatum = ausKalender(2024, 1, 15, 22, 0, 0, true);
    doc.zeitZone = 1;
    doc.laufzeit = 3600;
    // Computes weltDatum from the start, zone and duration before it is kept as the reference
    // instant.
    doc.datenBerechnen();
    const double welt = doc.weltDatum.jd;
    // The start in universal time: 22:00 in zone +1 is 21:00. After the switch to zone 2, the
    // start must read 23:00 local, and 23:00 minus two hours gives the same 21:00, as checked at
    // the end.
    const double weltStart = doc.startDatum.jd - 1.0 / 24;
    QVERIFY(imDialog(r, ZEIT, [&](QDialog* d) {
        auto* zone = feld<QComboBox>(d, "zone");
        // Expected entries: GMT at index 0, then GMT+0300 to GMT+2300 at indexes 1 to 21, then
        // GMT-0100 to GMT-1200 at 22 to 33, then MESZ and MEZ. Offsets +1 and +2 appear only under
        // those two names, which is why zone 1 shows "MEZ".
        QCOMPARE(zone->count(), 36);
        QCOMPARE(zone->itemText(0), QStringLiteral("GMT"));
        QCOMPARE(zone->itemText(1), QStringLiteral("GMT+0300"));
        QCOMPARE(zone->itemText(21), QStringLiteral("GMT+2300"));
        QCOMPARE(zone->itemText(22), QStringLiteral("GMT-0100"));
        QCOMPARE(zone->itemText(33), QStringLiteral("GMT-1200"));
        QCOMPARE(zone->itemText(34), QStringLiteral("MESZ"));
        QCOMPARE(zone->itemText(35), QStringLiteral("MEZ"));
        QCOMPARE(zone->currentText(), QStringLiteral("MEZ"));
        // 23:00 MEZ is 00:00 MESZ of the next day: the same instant.
        QCOMPARE(feld(d, "stunde")->text(), QStringLiteral("23"));
        setzen(d, "tag", "16");
        setzen(d, "stunde", "0");
        zone->setCurrentText("MESZ");
        ok(d);
        QVERIFY(!d->isVisible());
    }));
    // Picking MESZ stores zone 2.
    QCOMPARE(doc.zeitZone, 2);
    // The universal instant is kept, and with it the start the integration counts from.
    QVERIFY(qAbs(doc.weltDatum.jd - welt) < 1e-9);
    QVERIFY(qAbs(doc.laufzeit - 3600) < 1e-3);
    QVERIFY(qAbs((doc.startDatum.jd - 2.0 / 24) - weltStart) < 1e-9);
}

// Each refused OK adds exactly one message and keeps the dialog open, so the counts 1, 2 and 3
// show that each error is reported once. Hour 24 is refused and a text in the year field is named
// by its field.
void TestEinstellungsdialoge::zeitJulianischesDatumUndFehlerfeld() {
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    const double laufzeit = doc.laufzeit;
    QVERIFY(imDialog(r, ZEIT, [&](QDialog* d) {
        // A text in a number field: message, the dialog stays, nothing is written.
        setzen(d, "jahr", "zwei");
        ok(d);
        QVERIFY(d->isVisible());
        QCOMPARE(r.meldungen.size(), 1);
        QVERIFY(r.meldungen[0].contains("Jahr"));
        QCOMPARE(doc.laufzeit, laufzeit);
        setzen(d, "jahr", "2000");
        setzen(d, "stunde", "24");
        ok(d);
        QVERIFY(d->isVisible());
        QCOMPARE(r.meldungen.size(), 2);
        setzen(d, "stunde", "0");
        // The Julian Date instead of the calendar fields.
        feld<QCheckBox>(d, "jdEingeben")->setChecked(true);
        QVERIFY(feld(d, "jd")->isEnabled());
        QVERIFY(!feld(d, "tag")->isEnabled());
        // A JD value the dialog refuses; it gives the third message.
        setzen(d, "jd", "5373485");
        ok(d);
        QVERIFY(d->isVisible());
        QCOMPARE(r.meldungen.size(), 3);
        // A comma is accepted as the decimal separator. With zone GMT the value is stored as
        // lokalDatum exactly, 2451545.25.
        setzen(d, "jd", "2451545,25");
        feld<QComboBox>(d, "zone")->setCurrentText("GMT");
        ok(d);
        QVERIFY(!d->isVisible());
    }));
    QCOMPARE(doc.lokalDatum.jd, 2451545.25);
    QCOMPARE(doc.zeitZone, 0);
}

// "Jetzt" puts the computer's clock into the fields in the start-up zone: the fixed one here
// (the system's is tested with the zone source in tests/files).
void TestEinstellungsdialoge::zeitJetzt() {
    // With zeitZoneFest set, "Jetzt" switches the zone box to zeitZoneVorgabe (7) rather than
    // keeping the document's zone 3, and OK then stores 7.
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    doc.startDatum = ausKalender(1950, 3, 1, 0, 0, 0, true);
    doc.zeitZone = 3;
    doc.zeitZoneFest = true;
    doc.zeitZoneVorgabe = 7;
    QVERIFY(imDialog(r, ZEIT, [&](QDialog* d) {
        QCOMPARE(feld<QLabel>(d, "startZone")->text(),
                 QStringLiteral("Beim Start und für „Jetzt“: GMT+0700 (feste Zeitzone der Optionen)"));
        QCOMPARE(feld<QComboBox>(d, "zone")->currentText(), QStringLiteral("GMT+0300"));
        QCOMPARE(feld(d, "jahr")->text(), QStringLiteral("1950"));
        feld<QPushButton>(d, "jetzt")->click();
        const QDate heute = QDate::currentDate();
        // The tolerances allow for a run near midnight or the turn of the year, and for the zone
        // offset between local time and the computer's date.
        QVERIFY(qAbs(feld(d, "jahr")->text().toInt() - heute.year()) <= 1);
        const QString jd = feld(d, "jd")->text();
        // The number of digits after the decimal point: for "2460000.123456", size 14 minus index
        // 7 minus 1 gives 6.
        QCOMPARE(jd.size() - jd.indexOf('.') - 1, 6);  // "%f"
        // toJulianDay() minus 0.5 is the JD at midnight starting today's date.
        QVERIFY(qAbs(jd.toDouble() - (heute.toJulianDay() - 0.5)) <= 1.5);
        QCOMPARE(feld<QComboBox>(d, "zone")->currentText(), QStringLiteral("GMT+0700"));
        ok(d);
        QVERIFY(!d->isVisible());
    }));
    QCOMPARE(doc.zeitZone, 7);
    QVERIFY(qAbs(doc.lokalDatum.jd - (QDate::currentDate().toJulianDay() - 0.5)) <= 1.5);
}

// The step is stored as -60 but the field shows its size, 60. The sign survives the dialog: after
// the "Stunde" preset and OK, both zeitSchritt and schrittweite become -3600. Zero, a value far
// too large and a text are each refused with one message.
void TestEinstellungsdialoge::schrittVorzeichenUndKnoepfe() {
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    doc.zeitSchritt = -60;
    doc.schrittweite = -60;
    bool beschaeftigt = false;
    QVERIFY(imDialog(r, SCHRITT, [&](QDialog* d) {
        bild(d, "schritt");
        beschaeftigt = doc.beschaeftigt;
        QCOMPARE(feld(d, "zeitintervall")->text(), QStringLiteral("60"));
        // The preset buttons are found by their captions.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Sterntag")) b->click();
        QCOMPARE(feld(d, "zeitintervall")->text(), QStringLiteral("86164.099"));
        for (const char* falsch : {"0", "1e9", "eine Stunde"}) {
            setzen(d, "zeitintervall", falsch);
            ok(d);
            QVERIFY2(d->isVisible(), falsch);
        }
        QCOMPARE(r.meldungen.size(), 3);
        // Refused attempts write nothing to the document.
        QCOMPARE(doc.zeitSchritt, -60.0);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Stunde")) b->click();
        ok(d);
    }));
    QVERIFY(beschaeftigt);
    QVERIFY(!doc.beschaeftigt);
    QCOMPARE(doc.zeitSchritt, -3600.0);
    QCOMPARE(doc.schrittweite, -3600.0);
}

// genauigkeit 2 matches neither radio button and is shown as "einfach". Cancel keeps 2 and the
// ecliptic setting. OK without changes writes 1, and "voll" writes 0 together with the ecliptic
// choice.
void TestEinstellungsdialoge::koordinatenGenauigkeit() {
    TestRahmen r;
    ListenEinstellungen& e = r.f->doc().listenEinstellungen;
    e.genauigkeit = 2;  // as a script may set it
    e.ekliptikal = false;
    QVERIFY(imDialog(r, KOORDINATEN, [&](QDialog* d) {
        QVERIFY(!feld<QRadioButton>(d, "voll")->isChecked());  // "einfach"
        feld<QRadioButton>(d, "ekliptik")->setChecked(true);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    QCOMPARE(e.genauigkeit, 2);
    QVERIFY(!e.ekliptikal);
    QVERIFY(imDialog(r, KOORDINATEN, [&](QDialog* d) {
        bild(d, "koordinaten");
        ok(d);
    }));
    QCOMPARE(e.genauigkeit, 1);  // "einfach" stores 1
    QVERIFY(imDialog(r, KOORDINATEN, [&](QDialog* d) {
        feld<QRadioButton>(d, "voll")->setChecked(true);
        feld<QRadioButton>(d, "ekliptik")->setChecked(true);
        ok(d);
    }));
    QCOMPARE(e.genauigkeit, 0);
    QVERIFY(e.ekliptikal);
    // None of the three dialog runs leaves the document marked busy.
    QVERIFY(!r.f->doc().beschaeftigt);
}

// Four comets with eccentricities 0.2, 0.5, 0.7 and 0.99 are filtered by a maximum eccentricity. A
// non-number is refused with a message naming the field. "0,5" with a comma is accepted, and the
// orbit box is switched on too.
void TestEinstellungsdialoge::filterExzentrizitaet() {
    TestRahmen r;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    std::vector<massekoerper*> kometen;
    // std::to_string gives names such as "K0.200000", so each comet has its own name.
    for (double e : {0.2, 0.5, 0.7, 0.99}) kometen.push_back(&komet(doc, "K" + std::to_string(e), e));
    QVERIFY(imDialog(r, FILTER, [&](QDialog* d) {
        bild(d, "filter");
        QCOMPARE(feld(d, "maximum2")->text(), QStringLiteral("1.02"));
        QCOMPARE(feld(d, "minimum4")->text(), QStringLiteral("-360"));
        QVERIFY(feld<QCheckBox>(d, "anzeigen")->isChecked());
        QVERIFY(!feld<QCheckBox>(d, "orbit")->isChecked());
        feld<QCheckBox>(d, "bedingung2")->setChecked(true);
        setzen(d, "maximum2", "x");
        ok(d);
        QVERIFY(d->isVisible());
        QCOMPARE(r.meldungen, QStringList{QStringLiteral(
                                  "„numerische Exzentrizität e, Maximum“: Bitte geben Sie eine Zahl ein.")});
        setzen(d, "maximum2", "0,5");
        feld<QCheckBox>(d, "orbit")->setChecked(true);
        ok(d);
        QVERIFY(!d->isVisible());
    }));
    for (const massekoerper* k : kometen) {
        // The maximum is inclusive: the comet at exactly 0.5 stays visible, while 0.7 and 0.99 are
        // hidden along with their names and orbits.
        const bool passt = k->exzentrizitaet <= 0.5;
        QCOMPARE(k->sichtbar, passt);
        QCOMPARE(k->nameSichtbar, passt);
        QCOMPARE(k->bahnSichtbar, passt);
    }
    // Opened again, the dialog shows the filter as it was left.
    QVERIFY(imDialog(r, FILTER, [&](QDialog* d) {
        QVERIFY(feld<QCheckBox>(d, "bedingung2")->isChecked());
        // The stored maximum comes back written with a point, "0.5", even though it was entered
        // with a comma.
        QCOMPARE(feld(d, "maximum2")->text(), QStringLiteral("0.5"));
        // Names and orbits follow "anzeigen" when the data are exchanged, not on the click.
        feld<QCheckBox>(d, "anzeigen")->setChecked(false);
        QVERIFY(feld<QCheckBox>(d, "namen")->isEnabled());
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    // Cancel on the second dialog applied nothing: the first comet is still shown and the last is
    // still hidden.
    QVERIFY(kometen[0]->sichtbar);
    QVERIFY(!kometen[3]->sichtbar);
}

// Runs twice, with "alleAnsichten" off and then on. The per-view option anzeigeEkKoor reaches only
// the active view 1 or all four views. The global values brightness, texture detail and the
// show-simulation option apply in both runs.
void TestEinstellungsdialoge::optionenEineOderAlleAnsichten() {
    for (const bool alle : {false, true}) {
        TestRahmen r;
        r.f->layoutSetzen(1);  // only view 1 is shown
        AnsichtenVerwaltung& a = r.f->ansichten();
        a.aktiveAnsicht = 1;
        // All four views start with the option off, so any view that is on afterwards was set by
        // the dialog.
        for (int n = 1; n <= 4; ++n) a.ansicht(n)->einstellungen.anzeigeEkKoor = false;
        QVERIFY(imDialog(r, OPTIONEN, [&](QDialog* d) {
            if (alle) bild(d, "optionen");
            // The options command belongs to the view, so it does not mark the document busy.
            QVERIFY(!r.f->doc().beschaeftigt);  // the view's command
            QVERIFY(feld<QCheckBox>(d, "alleAnsichten")->isChecked());  // a new document's value
            feld<QCheckBox>(d, "alleAnsichten")->setChecked(alle);
            feld<QCheckBox>(d, "anzeigeEkKoor")->setChecked(true);
            feld<QCheckBox>(d, "simulationStaendigAnzeigen")->setChecked(true);
            // The duration is editable only while the smooth mode is on.
            feld<QCheckBox>(d, "sanftModeErlaubt")->setChecked(false);
            QVERIFY(!feld(d, "sanftModeDauer")->isEnabled());
            feld<QCheckBox>(d, "sanftModeErlaubt")->setChecked(true);
            QVERIFY(feld(d, "sanftModeDauer")->isEnabled());
            setzen(d, "helligkeitName", "1.5");
            setzen(d, "texturFeinheit", "250");
            ok(d);
            QVERIFY(!d->isVisible());
        }));
        // With alle false, only view 1 (n == 1) is on. With alle true, all four are on.
        for (int n = 1; n <= 4; ++n) QCOMPARE(a.ansicht(n)->einstellungen.anzeigeEkKoor, alle || n == 1);
        QVERIFY(r.f->anwendung().simulationStaendigAnzeigen());
        QCOMPARE(a.werte.minimalSternHelligkeitName, 1.5);
        QCOMPARE(a.werte.texturFeinheit, 250);
        QCOMPARE(r.f->anwendung().alleAnsichten, alle);
    }
}

// Puts each of four faulty values into its field in turn and checks that OK leaves the dialog
// open. After Cancel, the shared values and view 1's settings must equal the copies taken before,
// including the anzeigeSpuren box that was toggled.
void TestEinstellungsdialoge::optionenFehlerfeldBleibtOffen() {
    TestRahmen r;
    AnsichtenVerwaltung& a = r.f->ansichten();
    const AnsichtsWerte vorher = a.werte;
    const AnsichtEinstellungen ansichtVorher = a.ansicht(1)->einstellungen;
    QVERIFY(imDialog(r, OPTIONEN, [&](QDialog* d) {
        feld<QCheckBox>(d, "anzeigeSpuren")->setChecked(!ansichtVorher.anzeigeSpuren);
        for (const auto& [name, text] : {std::pair{"texturFeinheit", "9"}, {"sanftModeDauer", "5001"},
                                         {"helligkeitDarstellung", "25.5"}, {"helligkeitName", "hell"}}) {
            // The old text is restored after each attempt, so only one field is faulty at a time
            // and each of the four messages comes from its own field.
            const QString alt = feld(d, name)->text();
            setzen(d, name, text);
            ok(d);
            QVERIFY2(d->isVisible(), name);
            setzen(d, name, alt);
        }
        QCOMPARE(r.meldungen.size(), 4);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    QVERIFY(a.werte == vorher);
    QVERIFY(a.ansicht(1)->einstellungen == ansichtVorher);
}

void TestEinstellungsdialoge::farbenEineAnsichtUndAbbrechen() {
    TestRahmen r;
    // The colour command keeps its shortcut Ctrl+F.
    QCOMPARE(r.f->aktion(FARBEN)->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    AnsichtenVerwaltung& a = r.f->ansichten();
    a.aktiveAnsicht = 2;
    CumlaufrechenwerkDoc& doc = r.f->doc();
    std::array<std::array<Farbe, FARBEN_ANZAHL>, 4> vorher{};
    for (int n = 1; n <= 4; ++n) vorher[n - 1] = a.ansicht(n)->einstellungen.farben;
    const AnsichtsWerte werteVorher = a.werte;
    QColor naechste(10, 200, 30);
    QStringList titel;
    // The colour buttons call farbWahl. Here it returns naechste without asking and records each
    // title in order.
    r.f->farbWahl = [&](const QColor&, const QString& t) -> std::optional<QColor> {
        titel << t;
        return naechste;
    };
    bool beschaeftigt = false;
    QVERIFY(imDialog(r, FARBEN, [&](QDialog* d) {
        bild(d, "farben");
        beschaeftigt = doc.beschaeftigt;
        QCOMPARE(d->windowTitle(), QStringLiteral("Farbauswahl"));
        // Colour buttons are named "farbe" followed by the colour's index.
        feld<QPushButton>(d, QStringLiteral("farbe%1").arg(FARBE_SPUREN))->click();
        // At once, in the active view only.
        QCOMPARE(a.ansicht(2)->einstellungen.farben[FARBE_SPUREN], (Farbe{10, 200, 30}));
        QCOMPARE(a.ansicht(1)->einstellungen.farben[FARBE_SPUREN], vorher[0][FARBE_SPUREN]);
        feld<QCheckBox>(d, "alleAnsichten")->setChecked(true);
        feld<QPushButton>(d, QStringLiteral("farbe%1").arg(FARBE_KLEINPLANETEN_EKLIPTIK))->click();
        // With "alleAnsichten" checked, the change also reaches view 4, which is not the active
        // view.
        QCOMPARE(a.ansicht(4)->einstellungen.farben[FARBE_KLEINPLANETEN_EKLIPTIK], (Farbe{10, 200, 30}));
        naechste = QColor(1, 2, 3);
        feld<QPushButton>(d, QStringLiteral("farbe%1").arg(FARBE_AUGE_LINKS))->click();
        feld<QPushButton>(d, QStringLiteral("farbe%1").arg(FARBE_AUGE_RECHTS))->click();
        // The eye colours are written to the shared werte, not to any view's farben.
        QCOMPARE(a.werte.links3D, (Farbe{1, 2, 3}));
        feld<QPushButton>(d, "standardfarben")->click();
        // Cancel after standard colours must still undo every earlier change, in every view and in
        // werte.
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    QVERIFY(beschaeftigt);
    QVERIFY(!doc.beschaeftigt);
    // Four chooser calls came from the four colour buttons; the standard-colours button asked
    // nothing.
    QCOMPARE(titel.size(), 4);
    QCOMPARE(titel[0], QStringLiteral("Allgemein: Spurpunkte"));
    for (int n = 1; n <= 4; ++n) QVERIFY(a.ansicht(n)->einstellungen.farben == vorher[n - 1]);
    QVERIFY(a.werte == werteVorher);
}

// A chooser that returns nullopt changes nothing. Standard colours with "alleAnsichten" left
// unchecked reset only the active view 3, and OK keeps that result.
void TestEinstellungsdialoge::farbenAlleStandardUndOk() {
    TestRahmen r;
    AnsichtenVerwaltung& a = r.f->ansichten();
    a.aktiveAnsicht = 3;
    // A shared background colour that differs from the standard, so a reset view can be told apart
    // from the others.
    for (int n = 1; n <= 4; ++n) a.ansicht(n)->einstellungen.farben[FARBE_HINTERGRUND] = {40, 40, 40};
    a.werte.rechts3D = {0, 0, 200};
    bool abgebrochen = false;
    r.f->farbWahl = [&](const QColor&, const QString&) -> std::optional<QColor> {
        abgebrochen = true;
        return std::nullopt;  // the chooser cancelled: nothing changes
    };
    QVERIFY(imDialog(r, FARBEN, [&](QDialog* d) {
        feld<QPushButton>(d, QStringLiteral("farbe%1").arg(FARBE_HINTERGRUND))->click();
        QCOMPARE(a.ansicht(3)->einstellungen.farben[FARBE_HINTERGRUND], (Farbe{40, 40, 40}));
        feld<QPushButton>(d, "standardfarben")->click();
        QVERIFY(a.ansicht(3)->einstellungen.farben == standardFarben());
        QCOMPARE(a.ansicht(1)->einstellungen.farben[FARBE_HINTERGRUND], (Farbe{40, 40, 40}));
        ok(d);
    }));
    QVERIFY(abgebrochen);
    QVERIFY(a.ansicht(3)->einstellungen.farben == standardFarben());
    QCOMPARE(a.ansicht(4)->einstellungen.farben[FARBE_HINTERGRUND], (Farbe{40, 40, 40}));
    QCOMPARE(a.werte.rechts3D, (Farbe{0, 0, 200}));  // the eye colours keep theirs
}

QTEST_MAIN(TestEinstellungsdialoge)
#include "test_einstellungsdialoge.moc"
