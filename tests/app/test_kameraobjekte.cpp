/*
 * Exercises the camera-object dialog opened by the KAMERAOBJEKTE command, driving it through
 * TestRahmen's window. Each test loads and translates a three-body script, picks a target view,
 * then opens the modal dialog through mitDialog, whose handler acts on the dialog while the
 * command blocks in it. The checks cover preselection from the view's fields, Cancel changing
 * nothing, OK writing only to the active view, a body button closing the dialog and applying to
 * all views, and identical position and direction objects giving a warning while the dialog stays
 * open.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/CAnsichtsfenster.h"
#include "app/CMainFrame.h"
#include "app/Rahmen.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;
using namespace umw::app;

namespace {

// Defines Sonne, Erde and Mond, which the dialog's planet list must offer in this order after an
// empty entry.
const char* SKRIPT =
    "Planet,Sonne,0,0,0,0,0,0,3e7;\n"
    "Planet,Erde,0,0,50,0.005,0,0,530000;\n"
    "Planet,Mond,0,0,52,0.005,0,0,100000;\n"
    "ZeitIntervall,500;\n";

// Command id of the camera-objects action; the first test also checks that F8 is bound to it.
constexpr int KAMERAOBJEKTE = 32843;

// Runs the command; while its dialog is open, handle(dialog) acts on it. A dialog the handler
// left open is cancelled so the test cannot hang.
bool mitDialog(const std::function<void()>& oeffnen, const std::function<void(QDialog*)>& handle) {
    bool gesehen = false;
    // Queued before oeffnen() so that it fires from inside the dialog's modal event loop, where
    // the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Only a dialog with this object name counts as seen, but any modal dialog found still
        // gets the handler and the reject fallback.
        gesehen = d->objectName() == QLatin1String("CObjektFixieren");
        handle(d);
        // Rejecting ends the modal loop, so oeffnen() returns even if an assertion in the handler
        // bailed out early.
        if (d->isVisible()) d->reject();
    });
    oeffnen();
    // Lets the timer run even when no dialog opened, so the callback runs before gesehen, which it
    // captures by reference, goes out of scope.
    QCoreApplication::processEvents();
    return gesehen;
}

// Looks the combo box up by object name; a wrong name gives null and the caller crashes on use.
QComboBox* liste(QDialog* d, const char* name) {
    return d->findChild<QComboBox*>(QLatin1String(name));
}

// Clicks the box's OK button as a user would, so whatever is wired to that button runs.
void ok(QDialog* d) {
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

class TestKameraobjekte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void f8OeffnetVorbelegtUndAbbrechenAendertNichts();
    void okUebernimmtFuerAktiveAnsicht();
    void schaltflaecheBeendetDialog();
    void gleicheObjekteWarnenUndDialogBleibtOffen();
};

void TestKameraobjekte::f8OeffnetVorbelegtUndAbbrechenAendertNichts() {
    TestRahmen r;
    QVERIFY(r.f->aktion(KAMERAOBJEKTE));
    QCOMPARE(r.f->aktion(KAMERAOBJEKTE)->shortcut(), QKeySequence(Qt::Key_F8));
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    // View 2 gets preset camera objects that the dialog must show when it opens.
    CumlaufrechenwerkView& v = *r.f->ansichten().ansicht(2);
    v.kameraObjekt = "Erde";
    v.richtungsObjekt = "Mond";
    QStringList planeten, position, richtung;
    r.f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(r.f.get()));
    r.f->ansicht(2)->setFocus();  // the dialog acts on the view with the keyboard focus
    QCoreApplication::processEvents();
    QCOMPARE(r.f->aktiveAnsicht(), 2);
    const bool gesehen = mitDialog(
        [&] { QTest::keyClick(r.f.get(), Qt::Key_F8); },
        [&](QDialog* d) {
            QComboBox* p = liste(d, "positionPlaneten");
            // Collects every entry of the position planet list so that its content and order can
            // be compared below.
            for (int i = 0; i < p->count(); ++i) planeten << p->itemText(i);
            position << p->currentText() << liste(d, "positionSterne")->currentText();
            richtung << liste(d, "richtungPlaneten")->currentText();
            // A change made before Cancel; the check on v.richtungsObjekt below shows that it is
            // discarded.
            liste(d, "richtungPlaneten")->setCurrentText("Sonne");
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
    QVERIFY(gesehen);
    QCOMPARE(planeten, (QStringList{"", "Sonne", "Erde", "Mond"}));
    // The position preset appears in the planet list, with nothing selected in the star list.
    QCOMPARE(position, (QStringList{"Erde", ""}));
    QCOMPARE(richtung, QStringList{"Mond"});
    QCOMPARE(v.richtungsObjekt, std::string("Mond"));
    // Cancel leaves the transition flag off, while OK switches it on in the next test.
    QVERIFY(!v.uebergangsTaktAn);
    QVERIFY(r.meldungen.isEmpty());
}

void TestKameraobjekte::okUebernimmtFuerAktiveAnsicht() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    // Sets the active view directly, without keyboard focus, to show that the command follows
    // aktiveAnsicht.
    r.f->ansichten().aktiveAnsicht = 3;
    const bool gesehen = mitDialog(
        [&] { r.f->befehlAusfuehren(KAMERAOBJEKTE); },
        [&](QDialog* d) {
            // With "beendet" unchecked, a body button only selects and the dialog stays open, as
            // the next check asserts.
            d->findChild<QCheckBox*>("beendet")->setChecked(false);
            d->findChild<QPushButton*>("positionErde")->click();
            QVERIFY(d->isVisible());
            liste(d, "richtungPlaneten")->setCurrentText("Sonne");
            ok(d);
            QVERIFY(!d->isVisible());
        });
    QVERIFY(gesehen);
    const CumlaufrechenwerkView& v = *r.f->ansichten().ansicht(3);
    QCOMPARE(v.kameraObjekt, std::string("Erde"));
    QCOMPARE(v.richtungsObjekt, std::string("Sonne"));
    QVERIFY(v.uebergangsTaktAn);
    // View 1 keeps its empty camera object, so OK touched only the active view.
    QCOMPARE(r.f->ansichten().ansicht(1)->kameraObjekt, std::string());
    QVERIFY(r.meldungen.isEmpty());
}

void TestKameraobjekte::schaltflaecheBeendetDialog() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    r.f->ansichten().aktiveAnsicht = 1;
    bool offen = true;
    mitDialog(
        [&] { r.f->befehlAusfuehren(KAMERAOBJEKTE); },
        [&](QDialog* d) {
            // "beendet" starts checked, so a single body-button click closes the dialog.
            QVERIFY(d->findChild<QCheckBox*>("beendet")->isChecked());
            // "alle" makes the choice apply to all four views, checked in the loop below.
            d->findChild<QCheckBox*>("alle")->setChecked(true);
            d->findChild<QPushButton*>("richtungMond")->click();
            offen = d->isVisible();
        });
    QVERIFY(!offen);
    for (int n = 1; n <= 4; ++n) QCOMPARE(r.f->ansichten().ansicht(n)->richtungsObjekt, std::string("Mond"));
}

void TestKameraobjekte::gleicheObjekteWarnenUndDialogBleibtOffen() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    r.f->ansichten().aktiveAnsicht = 1;
    bool offenNachOk = false;
    mitDialog(
        [&] { r.f->befehlAusfuehren(KAMERAOBJEKTE); },
        [&](QDialog* d) {
            // Both groups still empty count as identical objects, so this OK already warns.
            ok(d);  // nothing chosen in either group
            d->findChild<QCheckBox*>("beendet")->setChecked(false);
            d->findChild<QPushButton*>("positionErde")->click();
            d->findChild<QPushButton*>("richtungErde")->click();
            ok(d);
            offenNachOk = d->isVisible();
        });
    QVERIFY(offenNachOk);
    // One message per OK, matched verbatim including its double space.
    QCOMPARE(r.meldungen, (QStringList{"Positionsobjekt darf nicht mit dem  Richtungsobjekt identisch sein",
                                       "Positionsobjekt darf nicht mit dem  Richtungsobjekt identisch sein"}));
    // Neither OK applied anything to the active view.
    QCOMPARE(r.f->ansichten().ansicht(1)->kameraObjekt, std::string());
}

QTEST_MAIN(TestKameraobjekte)
#include "test_kameraobjekte.moc"
