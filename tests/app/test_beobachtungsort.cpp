// "Beobachtungsort eingeben...": the sites dialog over "Beobachtungsorte.txt" and what "OK" applies.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <functional>

#include "app/COrtDialog.h"
#include "app/Rahmen.h"
#include "files/Beobachtungsorte.h"
#include "files/OrtAuswahl.h"
#include "files/OrtBefehl.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;
using namespace umw::app;

namespace {

// The command id that each test hands to befehlAusfuehren to open the sites dialog.
constexpr int BEOBACHTUNGSORT = 32824;

// Builds anzahl distinct lines in the file's own layout: orte(2) gives "Ort 0;  0;  1;\r\nOrt 1;
// 1;  1;\r\n".
QByteArray orte(int anzahl) {
    QByteArray s;
    for (int i = 0; i < anzahl; ++i) s += "Ort " + QByteArray::number(i) + ";  " + QByteArray::number(i) + ";  1;\r\n";
    return s;
}

QByteArray lesen(const QString& pfad) {
    QFile d(pfad);
    // A marker that no file content in these tests equals, so a missing file is told apart from an
    // empty one.
    if (!d.open(QIODevice::ReadOnly)) return "(fehlt)";
    return d.readAll();
}

// A window whose view 2 has the focus and looks from the Earth.
struct OrtRahmen : TestRahmen {
    // TestRahmen makes ordner the program folder, so the command reads and writes the sites file
    // here.
    QString pfad = ordner.filePath(QString::fromUtf8(BEOBACHTUNGSORTE_DATEI));
    // Meets all three preconditions that vorbedingungen breaks: a compiled script with Erde, view
    // 2 focused, and its camera on Erde.
    OrtRahmen() {
        f->skriptTextLaden("Planet,Sonne,0,0,0,0,0,0,2e30;\nPlanet,Erde,1.5e11,0,0,0,29800,0,6e24;\n");
        f->compilieren();
        f->ansichten().fokusErhalten(2);
        f->ansichten().ansicht(2)->kameraObjekt = "Erde";
    }
    massekoerper& erde() { return *f->doc().koerperNamens("Erde"); }
};

QStringList zeilen(const QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
}

}  // namespace

class TestBeobachtungsort : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void vorbedingungen();
    void ersterAufrufOhneDatei();
    void ortWirdAngewendetUndZeileBleibtGleich();
    void abbrechenSchreibtNichts();
    void hunderterGrenzeUndNeuerOrt();
    void nichtsGewaehltAendertNichts();
    void neuerOrtPrueft_data();
    void neuerOrtPrueft();
    void nichtSchreibbarNenntDenGrund();
};

// Only the focus is lost before the second call while Erde still exists and the camera is still on
// Mond, yet that call reports the missing focus, so focus is checked before the camera. No call
// leaves the document busy or creates the file.
void TestBeobachtungsort::vorbedingungen() {
    OrtRahmen r;
    r.f->ansichten().ansicht(2)->kameraObjekt = "Mond";
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    r.f->ansichten().fokusVerloren(2);
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    r.f->skriptTextLaden("Planet,Sonne,0,0,0,0,0,0,2e30;\n");
    r.f->compilieren();
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    QCOMPARE(r.meldungen, (QStringList{QString::fromUtf8(MELDUNG_ERDE_NICHT_KAMERA),
                                       QString::fromUtf8(MELDUNG_KEIN_FOKUS), QString::fromUtf8(MELDUNG_KEINE_ERDE)}));
    QVERIFY(!r.f->doc().beschaeftigt);
    QVERIFY(!QFile::exists(r.pfad));
}

// Without a file, reading reports once and the list holds one empty row for the view's unset
// observer; accepting writes that row back with an empty name.
void TestBeobachtungsort::ersterAufrufOhneDatei() {
    OrtRahmen r;
    bool warBeschaeftigt = false;
    QStringList liste;
    imDialog<COrtDialog>([&](COrtDialog& d) {
        warBeschaeftigt = r.f->doc().beschaeftigt;
        liste = zeilen(d.liste());
        QCOMPARE(d.laengeFeld()->text(), QStringLiteral("0"));
        QCOMPARE(d.breiteFeld()->text(), QStringLiteral("0"));
        d.accept();
    });
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    QVERIFY(warBeschaeftigt);
    QVERIFY(!r.f->doc().beschaeftigt);
    QCOMPARE(r.meldungen, QStringList{QString::fromUtf8(MELDUNG_ORTE_LESEN)});
    QCOMPARE(liste, QStringList{QString()});  // the view's unset observer slot
    QCOMPARE(lesen(r.pfad), QByteArray(";  0;  0;\r\n"));
}

void TestBeobachtungsort::ortWirdAngewendetUndZeileBleibtGleich() {
    OrtRahmen r;
    // Empty lines no longer end the list or vanish the places behind them.
    const QByteArray datei = "Berlin;  13.4;  52.5;\r\nAachen;  6.08;  50.78;\r\n\r\n"
                             "M\xFCnchen;  11\xB0 34' 48\";  48.14;\r\n";
    r.datei(QString::fromUtf8(BEOBACHTUNGSORTE_DATEI), datei);
    // Observer slots are indexed by view number; slot 2 belongs to the focused view 2, so Berlin
    // is preselected.
    r.erde().beobachterName[2] = "Berlin";
    QStringList liste;
    imDialog<COrtDialog>([&](COrtDialog& d) {
        liste = zeilen(d.liste());
        QCOMPARE(d.liste()->currentItem()->text(), QStringLiteral("Berlin"));
        QCOMPARE(d.laengeFeld()->text(), QStringLiteral("13.4"));
        d.liste()->setCurrentRow(2);  // a click on "München"
        QCOMPARE(d.laengeFeld()->text(), QStringLiteral("11° 34' 48\""));
        d.accept();
    });
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    // The dialog sorts by name, while the written file keeps the file's order.
    QCOMPARE(liste, (QStringList{QStringLiteral("Aachen"), QStringLiteral("Berlin"), QStringLiteral("München")}));
    QVERIFY(r.meldungen.isEmpty());
    QCOMPARE(lesen(r.pfad), QByteArray("Berlin;  13.4;  52.5;\r\nAachen;  6.08;  50.78;\r\n"
                                       "M\xFCnchen;  11\xB0 34' 48\";  48.14;\r\n"));
    QCOMPARE(r.erde().beobachterName[2], std::string("München"));
    // The sexagesimal longitude becomes decimal degrees: 11 + 34/60 + 48/3600 = 11 + 0.5667 +
    // 0.0133 = 11.58.
    QCOMPARE(r.erde().beobachterLaenge[2], 11.58);
    QCOMPARE(r.erde().beobachterBreite[2], 48.14);
    QVERIFY(r.erde().hatBeobachter);
    QVERIFY(r.f->ansichten().ansicht(2)->einstellungen.horizontModusErlaubt);
    // Only the focused view gets the horizon mode.
    QVERIFY(!r.f->ansichten().ansicht(1)->einstellungen.horizontModusErlaubt);
}

// Rejecting discards the deletion: the file stays byte for byte as it was and the Earth gets no
// observer.
void TestBeobachtungsort::abbrechenSchreibtNichts() {
    OrtRahmen r;
    r.datei(QString::fromUtf8(BEOBACHTUNGSORTE_DATEI), "Berlin;13.4;52.5\r\n");
    imDialog<COrtDialog>([&](COrtDialog& d) {
        d.loeschen();
        QCOMPARE(d.liste()->count(), 0);
        d.reject();
    });
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    QCOMPARE(lesen(r.pfad), QByteArray("Berlin;13.4;52.5\r\n"));
    QVERIFY(!r.erde().hatBeobachter);
}

// The file has 101 lines, but the dialog takes 100. Full, the first neu is refused with
// MELDUNG_ORTE_VOLL before neuerOrt is asked. Two deletions leave 98, Bonn makes 99 and becomes
// current, and a second Bonn is refused as a duplicate, so the count stays 99.
void TestBeobachtungsort::hunderterGrenzeUndNeuerOrt() {
    OrtRahmen r;
    r.datei(QString::fromUtf8(BEOBACHTUNGSORTE_DATEI), orte(100) + "Ort 100;  5;  5;\r\n");
    int gefragt = 0;
    imDialog<COrtDialog>([&](COrtDialog& d) {
        // Replaces the new-place dialog, so neu() gets Bonn without opening a window.
        d.neuerOrt = [&]() -> std::optional<Beobachtungsort> {
            ++gefragt;
            return Beobachtungsort{"Bonn", "7.1", "50.73"};
        };
        QCOMPARE(d.liste()->count(), 100);
        d.neu();  // the 101st is refused before the dialog opens
        QCOMPARE(gefragt, 0);
        d.liste()->setCurrentRow(0);
        d.loeschen();
        d.loeschen();
        d.neu();
        QCOMPARE(gefragt, 1);
        QCOMPARE(d.liste()->currentItem()->text(), QStringLiteral("Bonn"));
        d.neu();  // the same name again
        QCOMPARE(d.liste()->count(), 99);
        d.accept();
    });
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    QCOMPARE(r.meldungen, (QStringList{QString::fromUtf8(MELDUNG_ORTE_VOLL), QString::fromUtf8(MELDUNG_ORT_VORHANDEN)}));
    const QByteArray geschrieben = lesen(r.pfad);
    QVERIFY(!geschrieben.contains("Ort 0;"));
    QVERIFY(!geschrieben.contains("Ort 1;"));
    // The line behind the 100th is kept, behind the table.
    QVERIFY(geschrieben.endsWith("Bonn;  7.1;  50.73;\r\nOrt 100;  5;  5;\r\n"));
    QCOMPARE(r.erde().beobachterName[2], std::string("Bonn"));
}

// With the only entry deleted, nothing is selected: accepting writes an empty file (not the
// "(fehlt)" marker) and leaves the observer already set untouched.
void TestBeobachtungsort::nichtsGewaehltAendertNichts() {
    OrtRahmen r;
    r.datei(QString::fromUtf8(BEOBACHTUNGSORTE_DATEI), "Berlin;  13.4;  52.5;\r\n");
    r.erde().hatBeobachter = true;
    r.erde().beobachterLaenge[2] = 7;
    r.erde().beobachterBreite[2] = 51;
    r.erde().beobachterName[2] = "Essen";
    imDialog<COrtDialog>([&](COrtDialog& d) {
        d.loeschen();
        QCOMPARE(d.liste()->count(), 0);
        QVERIFY(d.laengeFeld()->text().isEmpty());
        d.accept();
    });
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    QCOMPARE(lesen(r.pfad), QByteArray());
    QCOMPARE(r.erde().beobachterName[2], std::string("Essen"));
    QCOMPARE(r.erde().beobachterLaenge[2], 7.0);
    QCOMPARE(r.erde().beobachterBreite[2], 51.0);
}

// A file that cannot be written says why; the place chosen is applied all the same.
void TestBeobachtungsort::nichtSchreibbarNenntDenGrund() {
    OrtRahmen r;
    // A folder under the file's name makes writing fail. Only the last message is compared, so
    // messages before it are not checked.
    QVERIFY(QDir(r.ordner.path()).mkdir(QString::fromUtf8(BEOBACHTUNGSORTE_DATEI)));  // a folder in its place
    imDialog<COrtDialog>([&](COrtDialog& d) {
        d.neuerOrt = [] { return std::optional<Beobachtungsort>(Beobachtungsort{"Bonn", "7.1", "50.73"}); };
        d.neu();
        d.accept();
    });
    r.f->befehlAusfuehren(BEOBACHTUNGSORT);
    QVERIFY(!r.meldungen.isEmpty());
    QCOMPARE(r.meldungen.last(), QString::fromUtf8(MELDUNG_ORTE_SCHREIBEN) + QStringLiteral(": Pfad ist ein Ordner"));
    QCOMPARE(r.erde().beobachterName[2], std::string("Bonn"));
}

// An empty message column means the input is accepted and the dialog closes. The row "Breite Text"
// gets its own check in neuerOrtPrueft, because the number reader words that message. Longitude
// 181 exceeds the upper bound of 180.
void TestBeobachtungsort::neuerOrtPrueft_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("laenge");
    QTest::addColumn<QString>("breite");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("gueltig") << "Bonn" << "7.1" << "50.73" << "";
    QTest::newRow("sexagesimal") << "Berlin" << "13° 24' 0\"" << "52.5" << "";
    QTest::newRow("zu kurz") << "B" << "1" << "1" << QString::fromUtf8(MELDUNG_ORT_KURZ);
    QTest::newRow("Semikolon") << "Bad;Ems" << "7.7" << "50.3" << QString::fromUtf8(MELDUNG_ORT_SEMIKOLON);
    QTest::newRow("Laenge") << "Irgendwo" << "181" << "0"
                            << "geografische Länge: Parameter muß kleiner oder gleich der oberen Grenze  180 sein";
    QTest::newRow("Breite Text") << "Irgendwo" << "0" << "Nord" << "";
}

void TestBeobachtungsort::neuerOrtPrueft() {
    QFETCH(QString, name);
    QFETCH(QString, laenge);
    QFETCH(QString, breite);
    QFETCH(QString, meldung);
    QStringList gemeldet;
    // The callback collects the messages, so no message box opens.
    CNeuOrt d([&](const QString& m) { gemeldet << m; });
    QCOMPARE(d.nameFeld()->maxLength(), 30);
    d.nameFeld()->setText(name);
    d.laengeFeld()->setText(laenge);
    d.breiteFeld()->setText(breite);
    // Shown first, so isVisible afterwards tells whether accept closed the dialog.
    d.show();
    d.accept();
    if (QTest::currentDataTag() == QByteArray("Breite Text")) {
        // text is refused with the number reader's message; the dialog stays open
        QCOMPARE(gemeldet.size(), 1);
        QVERIFY(gemeldet.first().startsWith(QStringLiteral("geografische Breite: ")));
        QVERIFY(d.isVisible());
        return;
    }
    // Refused input gives exactly one message and keeps the dialog open; valid input gives none
    // and closes it.
    QCOMPARE(gemeldet, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(d.isVisible(), !meldung.isEmpty());
}

QTEST_MAIN(TestBeobachtungsort)
#include "test_beobachtungsort.moc"
