/*
 * Tests of the main window driven through a TestRahmen, one built fresh for each test. They cover
 * menu entries, shortcuts and the toolbar, the view layouts, running and stopping, loading and
 * saving with their messages, where the configuration lives, files given at start-up, looks and
 * night mode, the status bar time and the title, broken .umc files, and the info and help windows.
 * r.meldungen collects the messages shown, r.fragen the questions asked, and r.antwort is the
 * answer those questions receive. r.gewaehlteDatei is the file name the save and open commands are
 * given, and r.datei writes a file into r.ordner and returns its path.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <QSettings>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

#include "app/Befehle.h"
#include "app/CRichEditViewInPane.h"
#include "app/CSplit.h"
#include "app/Hilfe.h"
#include "script/parser/BefehlsTabelle.h"
#include "app/KonfigurationsOrt.h"
#include "app/Rahmen.h"
#include "files/UmcDatei.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

using namespace umw;
using namespace umw::app;

namespace {
// Two bodies and a step of 500. Tests tell it apart from ANDERES_SKRIPT by body count: 2 here, 3
// there.
const char* SKRIPT =
    "Planet,Sonne,0,0,0,0,0,0,3e7;\n"
    "Planet,Erde,0,0,50,0.005,0,0,530000;\n"
    "ZeitIntervall,500;\n";
const char* ANDERES_SKRIPT =
    "Planet,Sonne,0,0,0,0,0,0,3e7;\n"
    "Planet,Venus,0,50,0,0.006,0,0,400000;\n"
    "Planet,Erde,0,0,50,0.005,0,0,530000;\n";
}  // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void menueeintraege_data();
    void menueeintraege();
    void kuerzelEindeutigUndSymbolleiste();
    void layouts_data();
    void layouts();
    void ansichtenAnzahl();
    void skriptWaehltLayout();
    void laufsteuerung();
    void stopUebersetztNeu();
    void ungesicherteAenderungen();
    void unlesbaresSkriptAendertNichts();
    void ladenVerwirftUebersetzung();
    void autostartGesperrt();
    void langesSkriptNachDemLadenUebersetzt();
    void speicherFehlerNenntDatei();
    void konfigurationsOrt();
    void beendenSchreibtKonfiguration();
    void befehlszeilenDateien();
    void darstellungenUndNachtmodus();
    void nachtmodusTastenUndEditor();
    void zeitInStatusleisteUndTitelMitStern();
    void umcFehlschlagBehaeltSimulationUndTexturen();
    void infoZeigtVersionUndQuellen();
    void hilfeseitenVorhanden();
};

// Each row gives the command id, the menu title and the action text with their & marks, and the
// shortcuts as portable text joined by ", ". An empty entry means no shortcut.
void TestHauptfenster::menueeintraege_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kuerzel");
    QTest::newRow("Neu") << 57600 << "&Datei" << "&Neu" << "Ctrl+N";
    QTest::newRow("Öffnen") << 57601 << "&Datei" << "Ö&ffnen..." << "Ctrl+O";
    QTest::newRow("Speichern") << 32930 << "&Datei" << "&Speichern" << "Ctrl+S";
    QTest::newRow("umc") << 32773 << "&Datei" << "Übersetzte Simulation speichern unter..." << "";
    QTest::newRow("Rückgängig") << 57643 << "&Bearbeiten" << "&Rückgängig" << "Ctrl+Z, Alt+Backspace";
    QTest::newRow("Auskommentieren") << 32934 << "&Bearbeiten" << "Auskommentieren" << "Ctrl+Q";
    QTest::newRow("Einkommentieren") << 32935 << "&Bearbeiten" << "Einkommentieren" << "Ctrl+W";
    QTest::newRow("Nachtmodus") << 32778 << "&Ansicht" << "Vollbild Nachtmodus" << "F9";
    QTest::newRow("Ansicht hinzufügen") << 32836 << "&Ansicht" << "Ansicht hinzufügen" << "Shift+F6";
    QTest::newRow("Kameraobjekte") << 32843 << "&Ansicht" << "Kameraobjekte auswählen..." << "F8";
    QTest::newRow("Zoomplus") << 32795 << "Navigation" << "Zoomplus" << "";
    QTest::newRow("Look Blau") << 215 << "Office 200&7" << "Stil '&Blau'" << "";
    // The trailing space is part of the expected text, which is compared exactly.
    QTest::newRow("Recorder") << 32802 << "Kamerarecorder" << "Aktuelle Kameraposition aufzeichnen " << "Alt+Up";
    QTest::newRow("Vorwärts") << 32860 << "Planeten" << "Vorwärts" << "";
    QTest::newRow("Stop") << 32815 << "Planeten" << "Stop" << "F5";
    QTest::newRow("Farben") << 32831 << "Einstellungen" << "Farben..." << "Ctrl+F";
    QTest::newRow("Optionen") << 32775 << "Einstellungen" << "Optionen..." << "F10";
    QTest::newRow("Layout 9") << 32876 << "&Fenster" << "Quelltext mit Ansicht 1 bis 4" << "Ctrl+9";
    QTest::newRow("Tastatur") << 32865 << "&Hilfe" << "Tastaturbelegung" << "";
    QTest::newRow("Info") << 57664 << "&Hilfe" << "&Info über Umlaufrechenwerk..." << "";
}

void TestHauptfenster::menueeintraege() {
    QFETCH(int, id);
    QFETCH(QString, menue);
    QFETCH(QString, text);
    QFETCH(QString, kuerzel);
    TestRahmen r;
    QAction* a = r.f->aktion(id);
    QVERIFY(a != nullptr);
    QCOMPARE(a->text(), text);
    // data() holds the command id; the toolbar check below relies on it as well.
    QCOMPARE(a->data().toInt(), id);
    QStringList tasten;
    // PortableText gives names that do not depend on the platform. Several shortcuts are kept in
    // their order, e.g. "Ctrl+Z, Alt+Backspace".
    for (const QKeySequence& k : a->shortcuts()) tasten << k.toString(QKeySequence::PortableText);
    QCOMPARE(tasten.join(QStringLiteral(", ")), kuerzel);
    QMenu* m = r.f->menue(menue);
    QVERIFY(m != nullptr);
    QVERIFY(m->actions().contains(a));
}

void TestHauptfenster::kuerzelEindeutigUndSymbolleiste() {
    TestRahmen r;
    // Qt disables both actions of an ambiguous shortcut: every key belongs to one command.
    QSet<QString> gesehen;
    // Commands that have no action are skipped; every shortcut of every other command must be new
    // to the set.
    for (const Befehl& b : befehle()) {
        if (QAction* a = r.f->aktion(b.id)) {
            for (const QKeySequence& k : a->shortcuts()) {
                const QString t = k.toString(QKeySequence::PortableText);
                QVERIFY2(!gesehen.contains(t), qPrintable(t));
                gesehen.insert(t);
            }
        }
    }
    QToolBar* leiste = r.f->findChild<QToolBar*>(QStringLiteral("Symbolleiste124"));
    QVERIFY(leiste != nullptr);
    QList<int> ids;
    // Separators become 0 so the list compares directly with symbolleiste(), where 0 marks a
    // separator.
    for (QAction* a : leiste->actions()) ids << (a->isSeparator() ? 0 : a->data().toInt());
    QCOMPARE(ids, QList<int>(symbolleiste().begin(), symbolleiste().end()));
    for (QAction* a : leiste->actions())
        if (!a->isSeparator()) QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    // Compile command: checks its tooltip and status text.
    QCOMPARE(r.f->aktion(32810)->toolTip(), QStringLiteral("Compilieren"));
    QCOMPARE(r.f->aktion(32810)->statusTip(), QStringLiteral("Übersetzt die Simulation"));
    // "Stop" says that it goes back to the start.
    const QString stop = QStringLiteral("Beendet die Simulation und kehrt zur Startzeit zurück");
    QCOMPARE(r.f->aktion(32815)->statusTip(), stop);
    QVERIFY(r.f->aktion(32815)->toolTip().contains(stop));
}

// spalte is the share of the left column and zeile the share of the top row. Views are numbered 1
// and 2 across the top and 3 and 4 below. For example, layout 7 with 1.0 and 0.5 shows only the
// left column, views 1 and 3.
void TestHauptfenster::layouts_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("spalte");
    QTest::addColumn<double>("zeile");
    QTest::addColumn<QString>("sichtbar");
    QTest::newRow("1") << 1 << 1.0 << 1.0 << "1";
    QTest::newRow("2") << 2 << 0.0 << 1.0 << "2";
    QTest::newRow("3") << 3 << 1.0 << 0.0 << "3";
    QTest::newRow("4") << 4 << 0.0 << 0.0 << "4";
    QTest::newRow("5") << 5 << 0.5 << 1.0 << "12";
    QTest::newRow("6") << 6 << 0.5 << 0.0 << "34";
    QTest::newRow("7") << 7 << 1.0 << 0.5 << "13";
    QTest::newRow("8") << 8 << 0.0 << 0.5 << "24";
    QTest::newRow("9") << 9 << 0.5 << 0.5 << "1234";
}

void TestHauptfenster::layouts() {
    QFETCH(int, layout);
    QFETCH(double, spalte);
    QFETCH(double, zeile);
    QFETCH(QString, sichtbar);
    TestRahmen r;
    // Starting from layout 9, which shows all four views, every row changes the split.
    r.f->layoutSetzen(9);
    // The menu command of the layout, as the user gives it.
    const int befehl = layout == 1 ? 32832 : 32869 + layout - 2;
    r.f->befehlAusfuehren(befehl);
    QCOMPARE(r.f->split().spaltenAnteil(), spalte);
    QCOMPARE(r.f->split().zeilenAnteil(), zeile);
    QString gezeigt;
    for (int n = 1; n <= 4; ++n)
        if (r.f->split().sichtbar(n)) gezeigt += QString::number(n);
    QCOMPARE(gezeigt, sichtbar);
    // The shares hold after the window changes its size.
    r.f->resize(900, 700);
    // The short wait lets the resize events reach the split before it is read again.
    QTest::qWait(20);
    gezeigt.clear();
    for (int n = 1; n <= 4; ++n)
        if (r.f->split().sichtbar(n)) gezeigt += QString::number(n);
    QCOMPARE(gezeigt, sichtbar);
}

// 32836 adds a view and 32782 removes one. The count stays at 4 when adding past four and at 1
// when removing the last, and each count has its expected shares.
void TestHauptfenster::ansichtenAnzahl() {
    TestRahmen r;
    struct Schritt {
        int befehl;
        int anzahl;
        double spalte, zeile;
    };
    // Three views select all four: no layout shows three.
    const Schritt schritte[] = {{32836, 2, 0.5, 1}, {32836, 3, 0.5, 0.5}, {32836, 4, 0.5, 0.5}, {32836, 4, 0.5, 0.5},
                                {32782, 3, 0.5, 0.5}, {32782, 2, 0.5, 1},   {32782, 1, 1, 1},     {32782, 1, 1, 1}};
    for (const Schritt& s : schritte) {
        r.f->befehlAusfuehren(s.befehl);
        QCOMPARE(r.f->ansichtenAnzahl(), s.anzahl);
        QCOMPARE(r.f->split().spaltenAnteil(), s.spalte);
        QCOMPARE(r.f->split().zeilenAnteil(), s.zeile);
    }
}

void TestHauptfenster::skriptWaehltLayout() {
    TestRahmen r;
    // Loading only fills the editor. The layout line takes effect on translation, after which the
    // shares match layout 5's row.
    r.f->skriptTextLaden(std::string(SKRIPT) + "Ansichten,1,5;\n");
    QCOMPARE(r.f->split().spaltenAnteil(), 1.0);  // loading alone translates nothing
    QVERIFY(r.f->compilieren());
    QCOMPARE(r.f->split().spaltenAnteil(), 0.5);
    QCOMPARE(r.f->split().zeilenAnteil(), 1.0);
}

void TestHauptfenster::laufsteuerung() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    CumlaufrechenwerkDoc& doc = r.f->doc();
    QVERIFY(!doc.uebersetzt);

    // "Vorwärts" translates first and starts the 50 ms timer; a second press stops.
    r.f->befehlAusfuehren(32860);
    QVERIFY(doc.uebersetzt);
    QVERIFY(r.f->timerLaeuft());
    QCOMPARE(r.f->timerIntervall(), 50);
    QCOMPARE(doc.laufModus, int(LAUF_VORWAERTS));
    QVERIFY(r.f->aktion(32860)->isChecked());
    r.f->befehlAusfuehren(32860);
    QVERIFY(!r.f->timerLaeuft());
    QCOMPARE(doc.laufModus, int(LAUF_KEINER));

    // "Vorwärts" while running backwards stops too; the next press runs forward.
    r.f->befehlAusfuehren(32859);
    QCOMPARE(doc.laufModus, int(LAUF_RUECKWAERTS));
    r.f->befehlAusfuehren(32860);
    QVERIFY(!r.f->timerLaeuft());
    r.f->befehlAusfuehren(32860);
    QCOMPARE(doc.laufModus, int(LAUF_VORWAERTS));

    // "Schritt vor" while running does nothing.
    const double vorher = doc.laufzeit;
    r.f->befehlAusfuehren(32814);
    QCOMPARE(doc.laufzeit, vorher);
    // Stops the run so the next single step is taken while the simulation stands still.
    r.f->befehlAusfuehren(32860);

    // Standing still, a single step advances by the step width.
    r.f->befehlAusfuehren(32814);
    QVERIFY(doc.laufzeit > vorher);

    // Real time: 1000 ms; the timer ticks move the shown time.
    r.f->befehlAusfuehren(32861);
    QCOMPARE(r.f->timerIntervall(), 1000);
    QVERIFY(r.f->aktion(32861)->isChecked());
    // The real-time command is pressed a second time, then the run starts. QTRY waits up to 3 s
    // for the timer ticks to move laufzeit past its value at the start.
    r.f->befehlAusfuehren(32861);
    r.f->befehlAusfuehren(32860);
    const double start = doc.laufzeit;
    QTRY_VERIFY_WITH_TIMEOUT(doc.laufzeit > start, 3000);
    // The editor takes the focus after a run command.
    QVERIFY(r.f->editor().hasFocus() || !r.f->isActiveWindow());
}

// Stop is enabled only while there is something to stop. Without the show-simulation option it
// leaves nothing translated. With the option it translates again at once, so laufzeit is 0 and the
// two bodies of SKRIPT are back.
void TestHauptfenster::stopUebersetztNeu() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    r.f->befehlAusfuehren(32860);
    QVERIFY(r.f->aktion(32815)->isEnabled());

    // Without "Simulation ständig anzeigen" Stop leaves nothing translated.
    r.f->befehlAusfuehren(32815);
    QVERIFY(!r.f->doc().uebersetzt);
    QVERIFY(!r.f->timerLaeuft());
    QVERIFY(!r.f->aktion(32815)->isEnabled());

    // An edit during a run leaves the run stoppable.
    r.f->befehlAusfuehren(32860);
    // Editing marks the translation stale, yet Stop must stay available to end the running timer.
    r.f->editor().insertPlainText(QStringLiteral(" "));
    QVERIFY(!r.f->doc().uebersetzt);
    QVERIFY(r.f->aktion(32815)->isEnabled());
    r.f->befehlAusfuehren(32815);
    QVERIFY(!r.f->timerLaeuft());

    // With it, the start state is shown again at once.
    r.f->anwendung().konfiguration.simulationStaendigAnzeigen = true;
    r.f->befehlAusfuehren(32860);
    r.f->befehlAusfuehren(32815);
    QVERIFY(r.f->doc().uebersetzt);
    QVERIFY(!r.f->timerLaeuft());
    QCOMPARE(r.f->doc().laufzeit, 0.0);
    QCOMPARE(r.f->doc().koerper.size(), std::size_t(2));
}

// After an edit, each of close, oeffnen and New asks the save question, three in all. With Cancel
// nothing happens: no file dialog opens (r.dialoge stays 0) and the window stays open. With Yes
// the file is saved before the window closes.
void TestHauptfenster::ungesicherteAenderungen() {
    TestRahmen r;
    const QString pfad = r.datei(QStringLiteral("a.umw"), SKRIPT);
    QVERIFY(r.f->skriptDateiOeffnen(pfad));
    r.f->editor().insertPlainText(QStringLiteral("// geändert\n"));

    // Cancel keeps everything: the window stays open, nothing is opened.
    r.antwort = QMessageBox::Cancel;
    QVERIFY(!r.f->close());
    QVERIFY(r.f->isVisible());
    r.f->oeffnen();
    QCOMPARE(r.dialoge, 0);
    r.f->befehlAusfuehren(57600);
    QCOMPARE(r.fragen.size(), 3);
    QCOMPARE(r.fragen.first(), QStringLiteral("Änderungen am Simulationstext speichern?"));

    // Yes saves to the current file before the window closes.
    r.antwort = QMessageBox::Yes;
    QVERIFY(r.f->close());
    QFile d(pfad);
    QVERIFY(d.open(QIODevice::ReadOnly));
    // Only the prefix before "ä" is compared, so the check does not depend on that character's
    // byte.
    QVERIFY(d.readAll().startsWith("// ge"));  // written as ISO 8859-1
}

// A failed open keeps the editor text and the current path and gives one message. A file whose
// type is unknown is refused with a second message.
void TestHauptfenster::unlesbaresSkriptAendertNichts() {
    TestRahmen r;
    const QString pfad = r.datei(QStringLiteral("gut.umw"), SKRIPT);
    QVERIFY(r.f->skriptDateiOeffnen(pfad));
    const std::string text = r.f->editor().text();
    QVERIFY(!r.f->skriptDateiOeffnen(r.ordner.filePath(QStringLiteral("fehlt.umw"))));
    QCOMPARE(r.f->editor().text(), text);
    QCOMPARE(QString::fromStdString(r.f->anwendung().dateien.pfad), QFileInfo(pfad).absoluteFilePath());
    QCOMPARE(r.meldungen.size(), 1);
    // A dropped file of unknown type is refused with a message.
    QVERIFY(!r.f->dateiOeffnen(r.datei(QStringLiteral("bild.png"), "x")));
    QCOMPARE(r.meldungen.size(), 2);
    QVERIFY(r.meldungen.last().contains(QStringLiteral("unbekannter Dateityp")));
}

void TestHauptfenster::ladenVerwirftUebersetzung() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    QCOMPARE(r.f->doc().koerper.size(), std::size_t(2));
    // Option off: the old translation must not run after another script was loaded.
    r.f->skriptTextLaden(ANDERES_SKRIPT);
    QVERIFY(!r.f->doc().uebersetzt);
    // "Vorwärts" translates the new text, which gives three bodies; Stop then ends the run.
    r.f->befehlAusfuehren(32860);
    QCOMPARE(r.f->doc().koerper.size(), std::size_t(3));
    r.f->befehlAusfuehren(32815);
}

// With the show-simulation option on, loading translates at once and DateiAutoStart starts the
// timer, unless debugModus is set, which blocks the start.
void TestHauptfenster::autostartGesperrt() {
    const std::string skript = std::string(SKRIPT) + "DateiAutoStart,Animation;\n";
    for (const bool gesperrt : {false, true}) {
        TestRahmen r;
        r.f->anwendung().konfiguration.simulationStaendigAnzeigen = true;
        r.f->anwendung().konfiguration.debugModus = gesperrt;
        r.f->skriptTextLaden(skript);
        QVERIFY(r.f->doc().uebersetzt);
        QCOMPARE(r.f->timerLaeuft(), !gesperrt);
    }
    // Option off: loading translates nothing and starts nothing.
    TestRahmen r;
    r.f->skriptTextLaden(skript);
    QVERIFY(!r.f->doc().uebersetzt);
    QVERIFY(!r.f->timerLaeuft());
}

// A long script goes into the editor piece by piece; with the option on it is translated (and
// auto-started) once it is in completely, not before.
void TestHauptfenster::langesSkriptNachDemLadenUebersetzt() {
    std::string skript = std::string(SKRIPT) + "DateiAutoStart,Animation;\n";
    while (skript.size() < 1'000'000) skript += "// Kommentarzeile, die den Text lang macht\n";
    skript += "Planet,Mond,0,0,51,0.005,0,0,5000;\n";
    TestRahmen r;
    r.f->anwendung().konfiguration.simulationStaendigAnzeigen = true;
    // Counts the uebersetzt signals: exactly one is allowed, even after the extra 50 ms wait at
    // the end.
    QSignalSpy uebersetzt(r.f.get(), &CMainFrame::uebersetzt);
    r.f->skriptTextLaden(skript);
    QVERIFY(r.f->editor().laedt());
    QVERIFY(!r.f->doc().uebersetzt);
    QVERIFY(!r.f->timerLaeuft());
    // Waits up to 20 s for the translation that follows the end of loading.
    QVERIFY(uebersetzt.wait(20000));
    QCOMPARE(uebersetzt.size(), 1);
    QVERIFY(!r.f->editor().laedt());
    QVERIFY(r.f->doc().uebersetzt);
    QCOMPARE(r.f->doc().koerper.size(), std::size_t(3));  // the last line too
    QVERIFY(r.f->timerLaeuft());
    // Loading a file must not mark the editor as modified.
    QVERIFY(!r.f->editor().document()->isModified());
    QTest::qWait(50);
    QCOMPARE(uebersetzt.size(), 1);
}

// Each failed write names the file and ends with the German reason text. The target folders do not
// exist, so the script, the configuration and the .umc all fail. A failed save-as leaves the
// current path empty.
void TestHauptfenster::speicherFehlerNenntDatei() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("gibt/es/nicht/a.umw"));
    QVERIFY(!r.f->speichernUnter());
    QCOMPARE(r.meldungen.size(), 1);
    QVERIFY(r.meldungen[0].contains(QStringLiteral("gibt/es/nicht/a.umw")));
    QVERIFY2(r.meldungen[0].endsWith(QStringLiteral("Grund: Datei oder Ordner nicht gefunden")),
             qPrintable(r.meldungen[0]));
    QVERIFY(r.f->anwendung().dateien.pfad.empty());

    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("gibt/es/nicht/a.ini"));
    r.f->konfigurationSpeichern();
    QCOMPARE(r.meldungen.size(), 2);
    QVERIFY(r.meldungen[1].contains(QStringLiteral("a.ini")));
    QVERIFY2(r.meldungen[1].endsWith(QStringLiteral("Grund: Datei oder Ordner nicht gefunden")),
             qPrintable(r.meldungen[1]));

    QVERIFY(r.f->compilieren());
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("gibt/es/nicht/a.umc"));
    r.f->umcSpeichern();
    QCOMPARE(r.meldungen.size(), 3);
    QVERIFY(r.meldungen[2].contains(QStringLiteral("a.umc")));
    QVERIFY2(r.meldungen[2].endsWith(QStringLiteral("Grund: Datei oder Ordner nicht gefunden")),
             qPrintable(r.meldungen[2]));

    // Saving a running simulation is refused.
    r.f->befehlAusfuehren(32860);
    r.f->umcSpeichern();
    QCOMPARE(r.meldungen.size(), 4);
    QVERIFY(r.meldungen[3].startsWith(QStringLiteral("Speichern bei laufender Simulation")));
    r.f->befehlAusfuehren(32815);
}

// A writable program folder is used for reading and writing. For one that cannot be written, the
// file is written in the user folder but read from the program folder's path, until a file exists
// in the user folder, after which both point there.
void TestHauptfenster::konfigurationsOrt() {
    QTemporaryDir programm, benutzer;
    // A writable program folder takes the file.
    KonfigurationsOrt o = app::konfigurationsOrt(programm.path().toStdString(), benutzer.path().toStdString());
    QCOMPARE(QString::fromStdString(o.schreiben), programm.filePath(QStringLiteral("Umlaufrechenwerk.ini")));
    QCOMPARE(o.lesen, o.schreiben);
    // One that cannot be written: the user's folder, read from there once it exists.
    const std::string fehlt = programm.filePath(QStringLiteral("fehlt")).toStdString();
    o = app::konfigurationsOrt(fehlt, benutzer.path().toStdString());
    QCOMPARE(QString::fromStdString(o.schreiben), benutzer.filePath(QStringLiteral("Umlaufrechenwerk.ini")));
    QCOMPARE(QString::fromStdString(o.lesen), QString::fromStdString(fehlt + "/Umlaufrechenwerk.ini"));
    QFile d(benutzer.filePath(QStringLiteral("Umlaufrechenwerk.ini")));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.close();
    o = app::konfigurationsOrt(fehlt, benutzer.path().toStdString());
    QCOMPARE(o.lesen, o.schreiben);
}

// The first frame lives only inside the block, so the second frame reads back the settings it
// saved: the show-simulation option and two views. An empty result from konfigurationSichern means
// no error.
void TestHauptfenster::beendenSchreibtKonfiguration() {
    QTemporaryDir programm;
    {
        TestRahmen r(programm.path());
        r.f->anwendung().konfiguration.simulationStaendigAnzeigen = true;
        r.f->befehlAusfuehren(32836);
        QVERIFY(r.f->konfigurationSichern().empty());
    }
    TestRahmen r(programm.path());
    r.f->starten({});
    QVERIFY(r.f->anwendung().simulationStaendigAnzeigen());
    QCOMPARE(r.f->ansichtenAnzahl(), 2);
    // No start script: the editor is empty and the empty script is translated.
    QVERIFY(r.f->editor().text().empty());
    QVERIFY(r.meldungen.isEmpty());
}

void TestHauptfenster::befehlszeilenDateien() {
    TestRahmen r;
    // A start script is present in the folder, so the check below shows that a script named at
    // start-up replaces it.
    r.datei(QStringLiteral("Planetarium.umw"), ANDERES_SKRIPT);
    const QString skript = r.datei(QStringLiteral("mein.umw"), SKRIPT);
    r.f->starten({skript});
    // The named script is loaded into the editor, not the start script.
    QCOMPARE(QString::fromStdString(r.f->editor().text()), QString::fromLatin1(SKRIPT));
    QCOMPARE(QString::fromStdString(r.f->anwendung().dateien.pfad), QFileInfo(skript).absoluteFilePath());

    // A translated simulation opens as the menu command does.
    QVERIFY(r.f->compilieren());
    const QString umc = r.ordner.filePath(QStringLiteral("s.umc"));
    // An empty string from dokumentSpeichern means the file was written.
    QVERIFY(dokumentSpeichern(r.f->doc(), umc.toStdString()).empty());
    TestRahmen r2;
    r2.f->starten({umc});
    QCOMPARE(r2.f->doc().koerper.size(), std::size_t(2));
    QVERIFY(r2.meldungen.isEmpty());

    // A damaged one or a missing script: a message, the program stays.
    TestRahmen r3;
    // A damaged .umc and a script that does not exist each give one message, and the window stays
    // open.
    r3.f->starten({r3.datei(QStringLiteral("kaputt.umc"), "kein Archiv"), r3.ordner.filePath(QStringLiteral("x.umw"))});
    QCOMPARE(r3.meldungen.size(), 2);
    QVERIFY(r3.f->isVisible());
}

// Look 216 is applied, checked in the menu, stored under "ApplicationLook" and gives a dark window
// palette. The unknown look 211 falls back to 210. Night mode swaps the application palette and
// restores the earlier Button colour when it is left.
void TestHauptfenster::darstellungenUndNachtmodus() {
    TestRahmen r;
    r.f->befehlAusfuehren(216);
    QCOMPARE(r.f->darstellung(), 216);
    QVERIFY(r.f->aktion(216)->isChecked());
    QCOMPARE(QSettings().value(QStringLiteral("ApplicationLook")).toInt(), 216);
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
    r.f->darstellungSetzen(211);  // no such look: the default
    QCOMPARE(r.f->darstellung(), 210);

    // Night mode changes the program's own palette and restores it afterwards.
    const QPalette vorher = QApplication::palette();
    r.f->befehlAusfuehren(32778);
    QVERIFY(r.f->nachtmodus());
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(30, 30, 30));
    QCOMPARE(QApplication::palette().color(QPalette::Shadow), QColor(0, 0, 0));
    r.f->befehlAusfuehren(32778);
    QVERIFY(!r.f->nachtmodus());
    QCOMPARE(QApplication::palette().color(QPalette::Button), vorher.color(QPalette::Button));
    QVERIFY(r.f->menuBar()->isVisible());
}

// Night mode hides the menu bar; its shortcuts, F9 and Esc must still reach the window.
void TestHauptfenster::nachtmodusTastenUndEditor() {
    TestRahmen r;
    // Window-level shortcuts are matched only while the window is active, so the key clicks below
    // would do nothing without it.
    r.f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(r.f.get()));
    QWidget* w = r.f.get();
    QTest::keyClick(w, Qt::Key_F9);
    QVERIFY(r.f->nachtmodus());
    QVERIFY(!r.f->menuBar()->isVisible());
    // The editor turns dark red on black like the views.
    const QPalette p = r.f->editor().palette();
    QCOMPARE(p.color(QPalette::Base), QColor(Qt::black));
    // Text counts as dark red when its red part is more than three times its green part.
    QVERIFY(p.color(QPalette::Text).red() > 3 * p.color(QPalette::Text).green());
    // A shortcut of a hidden menu ("Ansicht hinzufügen", Umschalt+F6).
    QCOMPARE(r.f->ansichtenAnzahl(), 1);
    QTest::keyClick(w, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(r.f->ansichtenAnzahl(), 2);
    // F9 leaves, and so does Esc.
    QTest::keyClick(w, Qt::Key_F9);
    QVERIFY(!r.f->nachtmodus());
    QVERIFY(r.f->menuBar()->isVisible());
    QCOMPARE(r.f->editor().palette().color(QPalette::Base), QColor(Qt::white));
    QTest::keyClick(w, Qt::Key_F9);
    QVERIFY(r.f->nachtmodus());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!r.f->nachtmodus());
    QVERIFY(r.f->menuBar()->isVisible());
    // Outside night mode Esc belongs to the widgets again.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!r.f->nachtmodus());
}

// The status bar shows the time as dd.mm.yyyy hh:mm:ss, with " (Echtzeit)" added while real time
// is selected. During a run it follows angezeigteZeit. The title marks unsaved changes with "*"
// after the file name.
void TestHauptfenster::zeitInStatusleisteUndTitelMitStern() {
    TestRahmen r;
    const QString pfad = r.datei(QStringLiteral("mein.umw"), SKRIPT);
    QVERIFY(r.f->skriptDateiOeffnen(pfad));
    QVERIFY(r.f->compilieren());
    auto* zeit = r.f->findChild<QLabel*>(QStringLiteral("Zeitanzeige"));
    QVERIFY(zeit != nullptr && zeit->isVisible());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d"))
                 .match(zeit->text())
                 .hasMatch(),
             qPrintable(zeit->text()));
    QVERIFY(!zeit->text().contains(QStringLiteral("Echtzeit")));
    r.f->befehlAusfuehren(32861);
    QVERIFY2(zeit->text().endsWith(QStringLiteral(" (Echtzeit)")), qPrintable(zeit->text()));
    r.f->befehlAusfuehren(32860);
    // QTRY retries until a timer tick has updated the label to the document's current time.
    QTRY_COMPARE(zeit->text(), QString::fromStdString(angezeigteZeit(r.f->doc())));
    QVERIFY(!zeit->text().contains(QStringLiteral("Echtzeit")));
    r.f->befehlAusfuehren(32815);

    // The title names the file and marks unsaved changes.
    QWindow* fenster = r.f->windowHandle();
    QCOMPARE(fenster->title(), QStringLiteral("mein.umw – Umlaufrechenwerk"));
    r.f->editor().appendPlainText(QStringLiteral("// neu"));
    QCOMPARE(fenster->title(), QStringLiteral("mein.umw* – Umlaufrechenwerk"));
    QVERIFY(r.f->speichern());
    QCOMPARE(fenster->title(), QStringLiteral("mein.umw – Umlaufrechenwerk"));
    // Proposed names come from the script's whole name.
    QCOMPARE(r.f->namensVorschlag(QStringLiteral(".umc")), QStringLiteral("mein.umc"));
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("Mars Reise.umw"));
    QVERIFY(r.f->speichernUnter());
    QCOMPARE(r.f->namensVorschlag(QStringLiteral(".ini")), QStringLiteral("Mars Reise.ini"));
}

// A .umc that cannot be read in full leaves the simulation as it was; a saved theory body keeps
// its surface map when the file is opened again.
void TestHauptfenster::umcFehlschlagBehaeltSimulationUndTexturen() {
    TestRahmen r;
    r.f->skriptTextLaden("SonnenSystem, Sonne;\nSonnenSystem, Erde;\nSonnenSystem, Mond;\n");
    QVERIFY(r.f->compilieren());
    QCOMPARE(r.f->doc().koerper.size(), std::size_t(3));
    const massekoerper* mond = r.f->doc().koerperNamens("Mond");
    QVERIFY(mond != nullptr && mond->hatTextur);
    // The Moon's texture number is kept so that reopening the saved file can be checked against
    // it.
    const int mondKarte = mond->texturNummer;
    const QString umc = r.ordner.filePath(QStringLiteral("s.umc"));
    r.gewaehlteDatei = umc;
    r.f->umcSpeichern();
    QVERIFY(r.meldungen.isEmpty());
    QFile f(umc);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray voll = f.readAll();

    TestRahmen r2;
    r2.f->skriptTextLaden(SKRIPT);
    QVERIFY(r2.f->compilieren());
    // Three broken files: the first half of a valid one, text that is no archive, and an empty
    // file. Each gives one message and leaves SKRIPT's two bodies, Erde among them.
    for (const QByteArray& kaputt : {voll.left(voll.size() / 2), QByteArray("kein Archiv"), QByteArray()}) {
        r2.gewaehlteDatei = r2.datei(QStringLiteral("kaputt.umc"), kaputt);
        r2.f->umcOeffnen();
        QCOMPARE(r2.meldungen.size(), 1);
        r2.meldungen.clear();
        QCOMPARE(r2.f->doc().koerper.size(), std::size_t(2));
        QVERIFY(r2.f->doc().koerperNamens("Erde") != nullptr);
    }
    r2.gewaehlteDatei = umc;
    r2.f->umcOeffnen();
    QVERIFY(r2.meldungen.isEmpty());
    const massekoerper* wieder = r2.f->doc().koerperNamens("Mond");
    QVERIFY(wieder != nullptr);
    QVERIFY(wieder->hatTextur);
    QCOMPARE(wieder->texturNummer, mondKarte);
}

void TestHauptfenster::infoZeigtVersionUndQuellen() {
    // Built on the program folder so that the info dialog finds the credits file there.
    TestRahmen r(QStringLiteral(UMW_PROGRAMMORDNER));
    QString version, quellen;
    // The handler given here reads the version line and the "Quellen" browser, then accepts the
    // dialog so that the command below can return.
    imDialog<QDialog>([&](QDialog& d) {
        version = d.findChild<QLineEdit*>()->text();
        quellen = d.findChild<QTextBrowser*>(QStringLiteral("Quellen"))->toPlainText();
        d.accept();
    });
    r.f->befehlAusfuehren(57664);
    QCOMPARE(version, QStringLiteral("Umlaufrechenwerk Version %1").arg(QLatin1String(VERSION)));
    // The data credits of the program folder's QUELLEN.md, licences included.
    QVERIFY(quellen.contains(QStringLiteral("Herkunft der mitgelieferten Daten")));
    QVERIFY(quellen.contains(QStringLiteral("BSD-3-Clause")));
}

void TestHauptfenster::hilfeseitenVorhanden() {
    // Every context number F1 and the help menu can ask for has its page beside the program.
    QCOMPARE(hilfeSeite(3), QStringLiteral("befehl-KameraPosition.html"));
    QCOMPARE(hilfeSeite(202), QStringLiteral("index.html"));
    QCOMPARE(hilfeSeite(-1), QStringLiteral("index.html"));
    QList<int> kontexte{200, 201, 202};
    // Besides contexts 200 to 202, every command index from 0 to BEFEHLE_ANZAHL - 1 must have its
    // page in the Hilfe folder.
    for (int i = 0; i < BEFEHLE_ANZAHL; ++i) kontexte << i;
    for (int k : kontexte) {
        const QString datei = QStringLiteral(UMW_PROGRAMMORDNER "/Hilfe/") + hilfeSeite(k);
        QVERIFY2(QFileInfo::exists(datei), qPrintable(datei));
    }
    TestRahmen r(QStringLiteral(UMW_PROGRAMMORDNER));
    // Opening help for context 3 shows the help window with that command's syntax line.
    r.f->hilfeZeigen(3);
    auto* hilfe = r.f->findChild<CHilfeFenster*>();
    QVERIFY(hilfe != nullptr && hilfe->isVisible());
    QVERIFY(hilfe->browser()->toPlainText().contains(QStringLiteral("KameraPosition, P1, P2, P3, Ansicht;")));
}

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
