// "Beispiel laden", "Planetenbefehle erzeugen..." and the transfer of drawn lines, through the
// window's commands.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>
#include <functional>

#include "app/CPlanetenBefehl.h"
#include "app/CRichEditViewInPane.h"
#include "app/COutputWnd.h"
#include "app/Rahmen.h"
#include "model/massekoerper.h"
#include "script/Generatoren.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;
using namespace umw::app;

namespace {

// Command ids sent through befehlAusfuehren, the same path the window's menu entries take.
constexpr int BEISPIEL = 32817;
constexpr int PLANETENBEFEHLE = 32933;
constexpr int LINIEN_UEBERNEHMEN = 32862;
constexpr int LINIENZAEHLER = 32863;

const char* SKRIPT =
    "Planet,Sonne,0,0,0,0,0,0,2e30;\n"
    "Planet,Erde,1.5e11,0,0,0,29800,0,6e24;\n"
    "ZeitIntervall,3600;\n";

// Counts occurrences of teil in text; QString::count also counts overlapping ones.
int vorkommen(const QString& text, const QString& teil) {
    return text.count(teil);
}

}  // namespace

class TestSkripterzeuger : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void beispielIstNeuerTextUndUebersetztAlles();
    void beispielAbbrechenLaesstAlles();
    void planetenbefehleNurUebersetztUndGestoppt();
    void planetenbefehleAnhaengenMitZusammenhang();
    void planetenbefehleErsetzenUndInitZweimal();
    void planetenbefehleFragenVorDemErsetzen_data();
    void planetenbefehleFragenVorDemErsetzen();
    void linienUebernehmenUndZuruecksetzen();
};

void TestSkripterzeuger::beispielIstNeuerTextUndUebersetztAlles() {
    TestRahmen r;
    const QString pfad = r.datei(QStringLiteral("mein.umw"), SKRIPT);
    QVERIFY(r.f->skriptDateiOeffnen(pfad));
    r.f->editor().insertPlainText(QStringLiteral("// geändert\n"));
    r.antwort = QMessageBox::No;  // discard the edit
    r.f->befehlAusfuehren(BEISPIEL);
    // Exactly one question about the unsaved edit, answered with No so the edit is dropped.
    QCOMPARE(r.fragen.size(), 1);
    // The editor holds the bundled example with carriage returns stripped, whatever line endings
    // it was stored with.
    QCOMPARE(QString::fromStdString(r.f->editor().text()),
             QString::fromUtf8(BEISPIEL_SKRIPT).remove(QLatin1Char('\r')));
    // The file path is cleared, so the example is an unnamed new text and the title no longer
    // names the old file.
    QVERIFY(r.f->anwendung().dateien.pfad.empty());
    QVERIFY(!r.f->windowTitle().contains(QStringLiteral("mein.umw")));

    QVERIFY(r.f->compilieren());
    // The whole example translates; its three bodies end up in the document.
    QCOMPARE(r.f->uebersetzer().ohneFehler(), 9);
    QCOMPARE(r.f->doc().koerper.size(), std::size_t(3));
    QCOMPARE(r.f->ausgabe().fehlerListe()->count(), 1);  // the summary only

    // Saving asks for a name and never touches the user's script.
    r.f->editor().insertPlainText(QStringLiteral("// Beispiel\n"));
    // An empty chosen file acts as a cancelled save dialog, so speichern fails after exactly one
    // dialog.
    r.gewaehlteDatei.clear();
    QVERIFY(!r.f->speichern());
    QCOMPARE(r.dialoge, 1);
    // The user's file on disk still holds the original script byte for byte.
    QFile d(pfad);
    QVERIFY(d.open(QIODevice::ReadOnly));
    QCOMPARE(d.readAll(), QByteArray(SKRIPT));
}

void TestSkripterzeuger::beispielAbbrechenLaesstAlles() {
    TestRahmen r;
    const QString pfad = r.datei(QStringLiteral("mein.umw"), SKRIPT);
    QVERIFY(r.f->skriptDateiOeffnen(pfad));
    r.f->editor().insertPlainText(QStringLiteral("// geändert\n"));
    const std::string vorher = r.f->editor().text();
    // Cancel at the unsaved-changes question must leave both the edited text and the current path
    // as they were.
    r.antwort = QMessageBox::Cancel;
    r.f->befehlAusfuehren(BEISPIEL);
    QCOMPARE(r.f->editor().text(), vorher);
    QCOMPARE(QString::fromStdString(r.f->anwendung().dateien.pfad), QFileInfo(pfad).absoluteFilePath());
}

void TestSkripterzeuger::planetenbefehleNurUebersetztUndGestoppt() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    // Before any translation the command refuses with this message and opens no dialog.
    r.f->befehlAusfuehren(PLANETENBEFEHLE);
    QCOMPARE(r.meldungen,
             QStringList{QStringLiteral(
                 "Vor der Ausführung dieses Befehls muss die Simulation fehlerfrei übersetzt worden sein")});
    QVERIFY(r.f->compilieren());
    // Starts the simulation so that the second refusal, for a running simulation, can be checked.
    r.f->vorwaerts();
    QVERIFY(r.f->doc().laeuft);
    r.f->befehlAusfuehren(PLANETENBEFEHLE);
    QCOMPARE(r.meldungen.last(), QStringLiteral("Vor der Ausführung dieses Befehls muss die Simulation gestoppt sein"));
    // Stops the run so that it does not go on past the test.
    r.f->stop();
}

// Appended behind a script that left km, polar values and a relative body in force, the generated
// "Planet" command still puts the body where it was.
void TestSkripterzeuger::planetenbefehleAnhaengenMitZusammenhang() {
    TestRahmen r;
    const std::string sonde = "Planet,Sonde,1.6e11,0,0,0,30000,0,1000;\n";
    const std::string skript =
        std::string(SKRIPT) + sonde + "Einheiten, s, 1, km, 1000, km/s, 1000;\nRelativ, Erde;\nPolar;\n";
    r.f->skriptTextLaden(skript);
    QVERIFY(r.f->compilieren());
    // Two steps move the probe, so its state differs from the values the script gave it.
    r.f->schrittVor();
    r.f->schrittVor();
    const massekoerper* s = r.f->doc().koerperNamens("Sonde");
    // The position and velocity after the steps, which the generated command must reproduce after
    // a new translation.
    const double x = s->x, vy = s->vy;
    QStringList imDialogGemeldet;
    imDialog<CPlanetenBefehl>([&](CPlanetenBefehl& d) {
        // Replace is checked by default and the dialog's text starts empty.
        QVERIFY(d.ersetzenFeld()->isChecked());
        QVERIFY(d.text().empty());
        // Three bodies are offered: Sonne, Erde and Sonde.
        QCOMPARE(d.auswahl()->count(), 3);
        d.findChild<QPushButton*>(QStringLiteral("Mond"))->click();  // not in this simulation
        imDialogGemeldet = r.meldungen;
        d.auswahl()->setCurrentText(QStringLiteral("Sonde"));
        // The generate button is found by its caption.
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Planetbefehl erzeugen")) b->click();
        // With replace unchecked, the generated text is appended behind the script instead of
        // replacing it.
        d.ersetzenFeld()->setChecked(false);
        d.accept();
    });
    r.f->befehlAusfuehren(PLANETENBEFEHLE);
    QCOMPARE(imDialogGemeldet,
             QStringList{QStringLiteral("Kein Himmelskörper ausgewählt oder Planet existiert nicht in Simulation")});
    QString text = QString::fromStdString(r.f->editor().text());
    QVERIFY(text.startsWith(QString::fromStdString(skript)));
    // The generated block first switches back to metres, absolute and Cartesian, so the Planet
    // line does not depend on the km, Relativ and Polar settings the script left in force.
    QVERIFY2(text.contains(
                 QStringLiteral("Einheiten, s, 1, m, 1, m/s, 1;\nAbsolut;\nPos1Pos2, 0;\nKarthesisch;\nPlanet,Sonde, ")),
             qPrintable(text));
    QVERIFY(r.f->editor().document()->isModified());
    // Inserting text resets the document as before a translation: not translated, no bodies.
    QVERIFY(!r.f->doc().uebersetzt);  // reset as before a translation
    QVERIFY(r.f->doc().koerper.empty());
    // One step back brings the user's script again.
    r.f->editor().undo();
    QCOMPARE(r.f->editor().text(), skript);
    // Redo restores the appended commands for the second part of the test.
    r.f->editor().redo();

    // Without the first definition, the appended command puts the probe where it was, in metres,
    // although the script counts in km relative to the Earth.
    text.remove(QString::fromStdString(sonde));
    // Without its first definition, the probe exists only through the appended command.
    r.f->skriptTextLaden(text.toStdString());
    QVERIFY(r.f->compilieren());
    // A single list entry means only the summary, so the translation had no errors; otherwise the
    // first entry is printed.
    QVERIFY2(r.f->ausgabe().fehlerListe()->count() == 1, qPrintable(r.f->ausgabe().fehlerListe()->item(0)->text()));
    const massekoerper& neu = *r.f->doc().koerperNamens("Sonde");
    // A relative tolerance of 1e-14 allows for rounding when writing the numbers as text; for x
    // near 1.6e11 m that is about 1.6e-3 m.
    QVERIFY(std::abs(neu.x - x) <= std::abs(x) * 1e-14);
    QVERIFY(std::abs(neu.vy - vy) <= std::abs(vy) * 1e-14);
}

void TestSkripterzeuger::planetenbefehleErsetzenUndInitZweimal() {
    TestRahmen r;
    // Adds a minor planet given by orbital elements, with mass 0.
    r.f->skriptTextLaden(std::string(SKRIPT) + "KleinPlanet, Ceres, 2.77, 0.0785, 10.6, 73.6, 80.3, 2459600.5, 0;\n");
    QVERIFY(r.f->compilieren());
    imDialog<CPlanetenBefehl>([&](CPlanetenBefehl& d) {
        d.auswahl()->setCurrentText(QStringLiteral("Ceres"));
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Planetbefehl erzeugen")) b->click();
        // Clicking the init button twice writes the init block twice, counted below by its
        // KameraWinkel line.
        for (int i = 0; i < 2; ++i)
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Initbefehle erzeugen")) b->click();
        d.accept();
    });
    r.f->befehlAusfuehren(PLANETENBEFEHLE);
    const QString text = QString::fromStdString(r.f->editor().text());
    QCOMPARE(vorkommen(text, QStringLiteral("KameraWinkel,90,1;")), 2);
    // The text starts with the generated Ephemeride line because replace, the default, dropped the
    // old script.
    QVERIFY(text.startsWith(QStringLiteral("Ephemeride, 50000, 100, 1000 ;\n")));
    QVERIFY(!text.contains(QStringLiteral("Planet,Sonne")));  // replaced
    // A minor planet has mass 0, which "Planet" refuses: it is written with 1 kg.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Planet,Ceres,.*, 1;\n"))), qPrintable(text));
    QVERIFY(r.f->compilieren());
    QCOMPARE(r.f->ausgabe().fehlerListe()->count(), 1);
    // The translated Ceres has the 1 kg written into its Planet line.
    QCOMPARE(r.f->doc().koerperNamens("Ceres")->masse, 1.0);
}

// Columns: whether the text holds an unsaved note, whether replace is checked, the answer to the
// question, how many questions are expected, and whether the old Planet,Sonne line is gone.
void TestSkripterzeuger::planetenbefehleFragenVorDemErsetzen_data() {
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<bool>("ersetzen");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("ungesichert, abbrechen") << true << true << int(QMessageBox::Cancel) << 1 << false;
    // Answering No discards the note, and the replace goes ahead.
    QTest::newRow("ungesichert, verwerfen") << true << true << int(QMessageBox::No) << 1 << true;
    // An unmodified text is replaced without asking, so the Cancel answer is never used.
    QTest::newRow("gesichert") << false << true << int(QMessageBox::Cancel) << 0 << true;
    // Appending loses nothing, so nothing is asked and the old script, note included, stays.
    QTest::newRow("anhaengen verliert nichts") << true << false << int(QMessageBox::Cancel) << 0 << false;
}

// Replacing an edited script asks as "Neu" and "Öffnen" do; cancelled, the text and its note stay.
void TestSkripterzeuger::planetenbefehleFragenVorDemErsetzen() {
    QFETCH(bool, geaendert);
    QFETCH(bool, ersetzen);
    QFETCH(int, antwort);
    QFETCH(int, fragen);
    QFETCH(bool, ersetzt);
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    // Appending the note marks the text as modified, which is what triggers the question.
    if (geaendert) r.f->editor().appendPlainText(QStringLiteral("// meine Notiz"));
    QVERIFY(r.f->compilieren());
    r.antwort = static_cast<QMessageBox::StandardButton>(antwort);
    imDialog<CPlanetenBefehl>([&](CPlanetenBefehl& d) {
        d.auswahl()->setCurrentText(QStringLiteral("Erde"));
        d.ersetzenFeld()->setChecked(ersetzen);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Planetbefehl erzeugen")) b->click();
        d.accept();
    });
    r.f->befehlAusfuehren(PLANETENBEFEHLE);
    QCOMPARE(r.fragen.size(), fragen);
    const QString text = QString::fromStdString(r.f->editor().text());
    QCOMPARE(!text.contains(QStringLiteral("Planet,Sonne")), ersetzt);
    // The note survives only if it was written and the text was not replaced.
    QCOMPARE(text.contains(QStringLiteral("// meine Notiz")), geaendert && !ersetzt);
}

void TestSkripterzeuger::linienUebernehmenUndZuruecksetzen() {
    TestRahmen r;
    // The script's own line "alt", in Cartesian mode, which the transfer must not write again.
    r.f->skriptTextLaden("Karthesisch;\nLinie, alt, 1e20, 0, 0, 0, 1e20, 0;\n");
    QVERIFY(r.f->compilieren());
    // "neu" exists only in the document, like a line drawn in a view.
    QVERIFY(r.f->doc().linieHinzufuegen(std::make_unique<Linie>("neu", -1e20, 0, 0, 0, 0, 1e20)));
    r.f->befehlAusfuehren(LINIEN_UEBERNEHMEN);
    QString text = QString::fromStdString(r.f->editor().text());
    QCOMPARE(vorkommen(text, QStringLiteral("Linie,")), 2);  // the script's own line is not written again
    QCOMPARE(vorkommen(text, QStringLiteral("Linie,alt")), 0);
    // The line from x = -1e20, y = 0 is written in polar form, its angle shown as 12h 0m 0s.
    QVERIFY2(text.contains(QStringLiteral("Linie,neu,  12h  0m  0s,")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("Karthesisch;\n")));  // the script's mode again
    // The written text has no carriage returns, whatever line ending the platform uses.
    QVERIFY(!text.contains(QLatin1Char('\r')));

    // The translation reads the lines back; after it nothing counts as new.
    QVERIFY(r.f->compilieren());
    // Only the summary entry, so the transferred lines translate without errors.
    QCOMPARE(r.f->ausgabe().fehlerListe()->count(), 1);
    // After translation both "alt" and "neu" are script lines, so neither counts as new.
    QCOMPARE(r.f->doc().linien.size(), std::size_t(2));
    r.f->befehlAusfuehren(LINIEN_UEBERNEHMEN);
    text = QString::fromStdString(r.f->editor().text());
    QCOMPARE(vorkommen(text, QStringLiteral("Linie,neu")), 1);
    // The second transfer finds no new lines and writes only the mode switch to Polar and back to
    // the script's mode.
    QVERIFY(text.endsWith(QStringLiteral("Polar;\nKarthesisch;\n")));

    // The transfer is one edit the user can take back.
    r.f->editor().undo();
    // One undo takes back the whole second transfer, leaving only the first Polar.
    QCOMPARE(vorkommen(QString::fromStdString(r.f->editor().text()), QStringLiteral("Polar;")), 1);

    // "Linienzähler zurücksetzen": lines drawn so far are not transferred.
    QVERIFY(r.f->doc().linieHinzufuegen(std::make_unique<Linie>("spaeter", 1e20, 0, 0, 0, 0, 1e20)));
    // Resetting the counter marks "spaeter" as already transferred, so the next transfer skips it.
    r.f->befehlAusfuehren(LINIENZAEHLER);
    r.f->befehlAusfuehren(LINIEN_UEBERNEHMEN);
    QVERIFY(!QString::fromStdString(r.f->editor().text()).contains(QStringLiteral("Linie,spaeter")));
}

QTEST_MAIN(TestSkripterzeuger)
#include "test_skripterzeuger.moc"
