#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <cmath>

#include "app/CAnsichtsfenster.h"
#include "app/CSplit.h"
#include "app/Rahmen.h"
#include "app/Tastenzuordnung.h"
#include "model/Konstanten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;
using namespace umw::app;

Q_DECLARE_METATYPE(umw::Taste)

namespace {

CAnsichtsfenster* gezeichnet(TestRahmen& r, int nummer) {
    CAnsichtsfenster* a = r.f->ansicht(nummer);
    const int vorher = a->gezeichneteBilder();
    a->neuZeichnenAnfordern();
    if (!QTest::qWaitFor([&] { return a->gezeichneteBilder() > vorher; })) return nullptr;
    return a;
}

QPoint mitte(const QWidget* w) {
    return w->rect().center();
}

QPoint trefferVon(const CAnsichtsfenster& a, const AstroObject* o) {
    for (const Treffer& t : a.letzteAusgabe().treffer)
        if (t.objekt == o) return {t.punkt.x, t.punkt.y};
    return {-1, -1};
}

void rad(QWidget* w, int delta, Qt::KeyboardModifiers m) {
    QWheelEvent e(QPointF(mitte(w)), QPointF(w->mapToGlobal(mitte(w))), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

CStern& stern(TestRahmen& r, const char* name, double x, double y) {
    CumlaufrechenwerkDoc& doc = r.f->doc();
    [[maybe_unused]] const bool ok = doc.sternHinzufuegen(std::make_unique<CStern>(name, x, y, 1e18, 1));
    return *doc.sterne.back();
}

}  // namespace

class TestEingabe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tastenzuordnung_data();
    void tastenzuordnung();
    void ziehenDrehtDieKamera();
    void mausradZoomt();
    void gehaltenesQAendertDenAugenabstand();
    void wiederholungDesSystemsUnterbrichtNicht();
    void umschaltZiehenKopiertInAndereAnsicht();
    void recorderMenue();
    void navigationsMenue();
    void ansichtsbefehleUndSchalter();
    void linienwerkzeugUndSchwebeauswahl();
};

void TestEingabe::tastenzuordnung_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifikatoren");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<bool>("xkb");
    QTest::addColumn<umw::Taste>("erwartet");
    const int kp = Qt::KeypadModifier;
    // The key right of T: Z on a German layout, Y on a US one - the same key, the same effect.
    QTest::newRow("de Z neben T") << int(Qt::Key_Z) << 0 << 29 << true << Taste::Z;
    QTest::newRow("us Y neben T") << int(Qt::Key_Y) << 0 << 29 << true << Taste::Z;
    // The key left of X: Y on German, Z on US - no value key on either.
    QTest::newRow("de Y unten links") << int(Qt::Key_Y) << 0 << 52 << true << Taste::Andere;
    QTest::newRow("us Z unten links") << int(Qt::Key_Z) << 0 << 52 << true << Taste::Andere;
    QTest::newRow("Q") << int(Qt::Key_Q) << 0 << 24 << true << Taste::Q;
    QTest::newRow("J") << int(Qt::Key_J) << 0 << 44 << true << Taste::J;
    QTest::newRow("Umschalt+H") << int(Qt::Key_H) << int(Qt::ShiftModifier) << 43 << true << Taste::H;
    QTest::newRow("ohne Scan-Code nach Qt") << int(Qt::Key_Z) << 0 << 0 << true << Taste::Z;
    QTest::newRow("andere Plattform nach Qt") << int(Qt::Key_Y) << 0 << 29 << false << Taste::Andere;
    QTest::newRow("Strg+Q ist ein Kürzel") << int(Qt::Key_Q) << int(Qt::ControlModifier) << 24 << true << Taste::Andere;
    QTest::newRow("Alt+U ist ein Kürzel") << int(Qt::Key_U) << int(Qt::AltModifier) << 30 << true << Taste::Andere;
    QTest::newRow("Ziffernblock 8") << int(Qt::Key_8) << kp << 80 << true << Taste::Num8;
    QTest::newRow("Ziffernblock 8 ohne Num") << int(Qt::Key_Up) << kp << 80 << true << Taste::Num8;
    QTest::newRow("Ziffernblock 5 ohne Num") << int(Qt::Key_Clear) << kp << 84 << true << Taste::Num5;
    QTest::newRow("Ziffernblock 0 ohne Num") << int(Qt::Key_Insert) << kp << 90 << true << Taste::Num0;
    QTest::newRow("Ziffernblock 3 ohne Num") << int(Qt::Key_PageDown) << kp << 89 << true << Taste::Num3;
    QTest::newRow("Ziffer der Hauptreihe") << int(Qt::Key_8) << 0 << 17 << true << Taste::Andere;
    QTest::newRow("Pfeiltaste") << int(Qt::Key_Up) << 0 << 111 << true << Taste::Andere;
}

void TestEingabe::tastenzuordnung() {
    QFETCH(int, taste);
    QFETCH(int, modifikatoren);
    QFETCH(int, scanCode);
    QFETCH(bool, xkb);
    QFETCH(umw::Taste, erwartet);
    QCOMPARE(tasteVon(taste, Qt::KeyboardModifiers(modifikatoren), quint32(scanCode), xkb), erwartet);
}

void TestEingabe::ziehenDrehtDieKamera() {
    TestRahmen r;
    CAnsichtsfenster* a = gezeichnet(r, 1);
    QVERIFY(a);
    const Kamera& k = r.f->ansichten().ansicht(1)->kamera;
    QCOMPARE(k.sicht.x, 0.0);
    // Held right of the middle and above it: the camera turns right and up, tick by tick.
    const int bilder = a->gezeichneteBilder();
    QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(a->width() - 5, 5));
    QTRY_VERIFY(k.sicht.x > 0.01);
    QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, QPoint(a->width() - 5, 5));
    QVERIFY(k.sicht.y < 0);  // down is +y on the screen
    const double x = k.sicht.x;
    QTest::qWait(100);
    QCOMPARE(k.sicht.x, x);  // the release stops the turning
    QTRY_VERIFY(a->gezeichneteBilder() > bilder);
}

void TestEingabe::mausradZoomt() {
    TestRahmen r;
    CAnsichtsfenster* a = gezeichnet(r, 1);
    QVERIFY(a);
    const Kamera& k = r.f->ansichten().ansicht(1)->kamera;
    const double vorher = k.oeffnungH;
    const int bilder = a->gezeichneteBilder();
    // Turned away from the user the wheel zooms in, as maps do.
    rad(a, 120, Qt::NoModifier);
    QTRY_VERIFY(!k.uebergangLaeuft && std::abs(k.oeffnungH - vorher * 0.76) < 1e-9);
    QTRY_VERIFY(a->gezeichneteBilder() > bilder);
    // The option keeps the former direction.
    r.f->ansichten().werte.mausradZoomUmgekehrt = true;
    rad(a, 120, Qt::NoModifier);
    QTRY_VERIFY(!k.uebergangLaeuft && std::abs(k.oeffnungH - vorher * 0.76 * 1.24) < 1e-9);
    r.f->ansichten().werte.mausradZoomUmgekehrt = false;
    // Zooming out stops at a half sphere: the wider of both fields at 180 degrees, the ratio kept.
    r.f->ansichten().ansicht(1)->kamera.oeffnungSetzen(3.0, 2.0);
    for (int i = 0; i < 3; ++i) {
        rad(a, -120, Qt::NoModifier);
        QTRY_VERIFY(!k.uebergangLaeuft);
    }
    // The vertical field follows the view's shape at the next frame.
    const double form = double(k.hoehe) / k.breite;
    QVERIFY2(std::abs(k.oeffnungH * std::max(1.0, form) - PI) < 1e-9, qPrintable(QString::number(k.oeffnungH)));

    // Ctrl+Shift moves the camera away from the origin by (1 + 120/300).
    const double abstand = betrag(k.position);
    rad(a, 120, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!k.uebergangLaeuft && std::abs(betrag(k.position) - abstand * 1.4) < 1e-6);
}

void TestEingabe::gehaltenesQAendertDenAugenabstand() {
    TestRahmen r;
    CAnsichtsfenster* a = gezeichnet(r, 1);
    QVERIFY(a);
    a->setFocus();
    const double& faktor = r.f->ansichten().werte.augenAbstandsFaktor;
    QTest::keyPress(a, Qt::Key_Q);
    QCOMPARE(faktor, 0.4);  // not at the press, only with each 200 ms tick
    QCOMPARE(r.f->statusBar()->currentMessage(), QStringLiteral("Augenabstand = 40 Prozent"));
    QVERIFY(r.f->ansichten().ansicht(1)->statusTexte[0]);
    // The system's key repeat changes nothing.
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), true);
    QApplication::sendEvent(a, &wiederholt);
    QKeyEvent wiederholtLos(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), true);
    QApplication::sendEvent(a, &wiederholtLos);
    QTRY_VERIFY(faktor > 0.4 * 1.05 * 1.05 - 1e-12);
    QTest::keyRelease(a, Qt::Key_Q);
    QTRY_COMPARE(r.f->statusBar()->currentMessage(), QStringLiteral("Bereit"));
    const double takte = std::log(faktor / 0.4) / std::log(1.05);
    QVERIFY2(std::abs(takte - std::round(takte)) < 1e-9, qPrintable(QString::number(takte)));
    QVERIFY(!r.f->ansichten().ansicht(1)->statusTexte[0]);
    const double danach = faktor;
    QTest::qWait(450);
    QCOMPARE(faktor, danach);

    // Keypad 8 with Num Lock off still moves forward.
    const Kamera& k = r.f->ansichten().ansicht(1)->kamera;
    const double z = k.position.z;
    QTest::keyPress(a, Qt::Key_Up, Qt::KeypadModifier);
    QTRY_VERIFY(k.position.z > z);
    QTest::keyRelease(a, Qt::Key_Up, Qt::KeypadModifier);
    QTest::keyClick(a, Qt::Key_5, Qt::KeypadModifier);
    const double halt = k.position.z;
    QTest::qWait(150);
    QCOMPARE(k.position.z, halt);
}

// The window system's auto-repeat sends release/press pairs, not always marked as repeated: they
// must not end the hold, so a held key acts on its own timer as long as it is down.
void TestEingabe::wiederholungDesSystemsUnterbrichtNicht() {
    TestRahmen r;
    CAnsichtsfenster* a = gezeichnet(r, 1);
    QVERIFY(a);
    a->setFocus();
    const auto halten = [a](Qt::Key taste, Qt::KeyboardModifiers m, const QString& text, int ms) {
        QKeyEvent druck(QEvent::KeyPress, taste, m, text);
        QApplication::sendEvent(a, &druck);
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms) {
            QTest::qWait(35);
            QKeyEvent los(QEvent::KeyRelease, taste, m, text);
            QApplication::sendEvent(a, &los);
            QKeyEvent wieder(QEvent::KeyPress, taste, m, text);
            QApplication::sendEvent(a, &wieder);
        }
        QKeyEvent los(QEvent::KeyRelease, taste, m, text);
        QApplication::sendEvent(a, &los);
    };
    // Q held 1.1 s: about five 200 ms ticks (a release ending the hold left at most one).
    const double& faktor = r.f->ansichten().werte.augenAbstandsFaktor;
    halten(Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), 1100);
    QTRY_COMPARE(r.f->statusBar()->currentMessage(), QStringLiteral("Bereit"));
    const double takte = std::log(faktor / 0.4) / std::log(1.05);
    QVERIFY2(std::round(takte) >= 4 && std::round(takte) <= 6, qPrintable(QString::number(takte)));
    const double danach = faktor;
    QTest::qWait(300);
    QCOMPARE(faktor, danach);

    // Keypad 9 held 0.6 s zooms every 50 ms (the restarted timer never fired before).
    const Kamera& k = r.f->ansichten().ansicht(1)->kamera;
    const double vorher = k.oeffnungH;
    halten(Qt::Key_9, Qt::KeypadModifier, QStringLiteral("9"), 600);
    QVERIFY2(k.oeffnungH < vorher * std::pow(0.95, 6), qPrintable(QString::number(k.oeffnungH / vorher)));
}

void TestEingabe::umschaltZiehenKopiertInAndereAnsicht() {
    TestRahmen r;
    r.f->ansichten().werte.sanftModeErlaubt = false;
    r.f->layoutSetzen(9);
    CAnsichtsfenster* eins = gezeichnet(r, 1);
    CAnsichtsfenster* zwei = gezeichnet(r, 2);
    QVERIFY(eins && zwei);
    r.f->ansichten().ansicht(1)->kamera.position = {7, 8, 9};
    // Pressed with Shift on empty sky in view 1, released over view 2: view 2 takes the camera.
    QTest::mousePress(eins, Qt::LeftButton, Qt::ShiftModifier, mitte(eins));
    QVERIFY(r.f->ansichten().kopie.scharf);
    const QPoint ueberZwei = eins->mapFromGlobal(zwei->mapToGlobal(mitte(zwei)));
    QTest::mouseRelease(eins, Qt::LeftButton, Qt::ShiftModifier, ueberZwei);
    const Kamera& k2 = r.f->ansichten().ansicht(2)->kamera;
    QTRY_COMPARE(k2.position.z, 9.0);
    QCOMPARE(k2.position.x, 7.0);
    QVERIFY(!r.f->ansichten().kopie.scharf);
}

void TestEingabe::recorderMenue() {
    TestRahmen r;
    CumlaufrechenwerkView& v = *r.f->ansichten().ansicht(1);
    Kamera& k = v.kamera;
    QVERIFY(gezeichnet(r, 1));
    k.position = {1, 0, -500};
    r.f->aktion(32802)->trigger();
    k.position = {2, 0, -500};
    r.f->aktion(32802)->trigger();
    k.position = {3, 0, -500};
    r.f->aktion(32802)->trigger();
    QCOMPARE(int(v.recorder.posen.size()), 3);
    QCOMPARE(v.recorder.index, 3);
    r.f->aktion(32800)->trigger();  // back to pose 2: the camera goes there smoothly
    QCOMPARE(v.recorder.index, 2);
    QTRY_VERIFY(!k.uebergangLaeuft && k.position.x == 2.0);
    r.f->aktion(32804)->trigger();
    QCOMPARE(v.recorder.index, 1);
    QTRY_VERIFY(!k.uebergangLaeuft && k.position.x == 1.0);
    r.f->aktion(32802)->trigger();  // recording after stepping back drops the poses ahead
    QCOMPARE(int(v.recorder.posen.size()), 2);

    // Recording switch and playback show as check marks.
    r.f->aktion(32809)->trigger();
    QVERIFY(r.f->aktion(32809)->isChecked());
    r.f->aktion(32807)->trigger();
    QVERIFY(r.f->aktion(32807)->isChecked());
    QVERIFY(!r.f->aktion(32809)->isChecked());  // playing ends recording
    QTRY_VERIFY(!v.einstellungen.kameraPlay);  // two poses played, then it stops by itself
    r.f->befehleAktualisieren();
    QVERIFY(!r.f->aktion(32807)->isChecked());

    // Saved, deleted and read back; a save with nothing recorded only says so.
    const std::vector<CPosition> gespeichert = v.recorder.posen;
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("fehlt/flug.txt"));
    r.f->aktion(32798)->trigger();
    QCOMPARE(r.meldungen.last(),
             QStringLiteral("Fehler beim Schreiben der Kamerapositionsdatei: Datei oder Ordner nicht gefunden"));
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("flug.txt"));
    r.f->aktion(32798)->trigger();
    QVERIFY(QFile::exists(r.gewaehlteDatei));
    r.f->aktion(32857)->trigger();
    QCOMPARE(int(v.recorder.posen.size()), 0);
    r.f->aktion(32798)->trigger();
    QCOMPARE(r.meldungen.last(), QStringLiteral("Keine Kamerapositionen zum Speichern vorhanden."));
    r.f->aktion(32854)->trigger();
    QCOMPARE(int(v.recorder.posen.size()), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(v.recorder.posen[i].position.x, gespeichert[i].position.x);
        QCOMPARE(v.recorder.posen[i].ganzzahl, gespeichert[i].ganzzahl);
    }
    // A file that is not one keeps the poses and says why.
    r.gewaehlteDatei = r.datei(QStringLiteral("kaputt.txt"), ">abc< KameraPlanet\n>x< KameraRichtungsPlanet\n>vielleicht< KameraVorn\n");
    const int meldungen = r.meldungen.size();
    r.f->aktion(32854)->trigger();
    QCOMPARE(r.meldungen.size(), meldungen + 1);
    QVERIFY2(r.meldungen.last().startsWith(QStringLiteral("Zeile 3: vielleicht")), qPrintable(r.meldungen.last()));
    QCOMPARE(int(v.recorder.posen.size()), 2);
}

void TestEingabe::navigationsMenue() {
    TestRahmen r;
    QVERIFY(gezeichnet(r, 1));
    r.f->ansichten().werte.sanftModeErlaubt = false;
    const Kamera& k = r.f->ansichten().ansicht(1)->kamera;
    const double h = k.oeffnungH;
    r.f->befehlAusfuehren(32795);  // Zoomplus
    QTRY_COMPARE(k.oeffnungH, h * 1.25);
    r.f->befehlAusfuehren(32794);  // Rechts
    QTRY_VERIFY(k.sicht.x > 0.1);
    // The compass points need horizon mode.
    r.f->befehleAktualisieren();
    QVERIFY(!r.f->aktion(32787)->isEnabled());
    r.f->befehlAusfuehren(32852);
    QVERIFY(r.f->ansichten().ansicht(1)->einstellungen.horizontModusErlaubt);
}

void TestEingabe::ansichtsbefehleUndSchalter() {
    TestRahmen r;
    AnsichtenVerwaltung& alle = r.f->ansichten();
    // Menus act on the view that had the focus last, also when the editor has it now.
    alle.aktiveAnsicht = 0;
    alle.letzteAnsicht = 2;
    r.f->befehlAusfuehren(32776);
    QVERIFY(!alle.ansicht(2)->einstellungen.anzeigeNamen);
    QVERIFY(alle.ansicht(1)->einstellungen.anzeigeNamen);
    QVERIFY(!r.f->aktion(32776)->isChecked());
    r.f->befehlAusfuehren(32839);  // horizon grid only in horizon mode
    QVERIFY(alle.ansicht(2)->einstellungen.anzeigeHoKoor);
    r.f->befehlAusfuehren(32781);  // "Beste Position" clears the camera objects
    QVERIFY(alle.ansicht(2)->einstellungen.immerAutoBild);
    r.f->befehlAusfuehren(32780);
    QVERIFY(alle.werte.darstellung3D);
    QVERIFY(r.f->aktion(32780)->isChecked());

    r.f->befehlAusfuehren(32779);  // copy view 2, paste into view 3
    alle.letzteAnsicht = 3;
    alle.ansicht(2)->kamera.position = {0, 0, -1};
    r.f->befehlAusfuehren(32838);  // view 3 follows view 2
    QCOMPARE(alle.ansicht(3)->einstellungen.ansichtAbhaengigVon, 2);
    r.f->befehlAusfuehren(32783);  // "DreiAnsichtsModus" shows all four views
    QCOMPARE(r.f->split().spaltenAnteil(), 0.5);
    QCOMPARE(r.f->split().zeilenAnteil(), 0.5);
    QCOMPARE(alle.ansicht(4)->einstellungen.ansichtAbhaengigVon, 1);
    r.f->befehlAusfuehren(32841);  // "Ansicht mit Rückansicht": views 1 and 2
    QCOMPARE(r.f->split().zeilenAnteil(), 1.0);
    r.f->befehlAusfuehren(32840);
    for (int n = 1; n <= 4; ++n) QVERIFY(!alle.ansicht(n)->abhaengig());
    QCOMPARE(alle.angeforderteAufteilung, Aufteilung::Keine);
}

void TestEingabe::linienwerkzeugUndSchwebeauswahl() {
    TestRahmen r;
    CStern& wega = stern(r, "Wega", -1e17, 0);
    CStern& deneb = stern(r, "Deneb", 1e17, 1e17);
    CAnsichtsfenster* a = gezeichnet(r, 1);
    QVERIFY(a);
    const QPoint pw = trefferVon(*a, &wega), pd = trefferVon(*a, &deneb);
    QVERIFY(a->rect().contains(pw) && a->rect().contains(pd));

    // Resting on a star picks it; moving shows the sky position.
    QTest::mouseMove(a, pw + QPoint(2, 1));
    QTRY_VERIFY(wega.markiert);
    QVERIFY(r.f->ansichten().ansicht(1)->gewaehlt);
    auto* ort = r.f->statusBar()->findChild<QLabel*>(QStringLiteral("Himmelsort"));
    QVERIFY(ort);
    QVERIFY2(ort->text().startsWith(QStringLiteral("Lg")), qPrintable(ort->text()));

    // With the line tool two right clicks join two stars; without it the button rolls.
    r.f->befehlAusfuehren(32818);
    QVERIFY(r.f->aktion(32818)->isChecked());
    QTest::mouseClick(a, Qt::RightButton, Qt::NoModifier, pw);
    QTest::mouseClick(a, Qt::RightButton, Qt::NoModifier, pd + QPoint(1, 1));
    QCOMPARE(int(r.f->doc().linien.size()), 1);
    QCOMPARE(r.f->doc().linien[0]->x, wega.x);
    r.f->befehlAusfuehren(32818);
    const Kamera& k = r.f->ansichten().ansicht(1)->kamera;
    const vektor rechts = k.rechts;
    QTest::mousePress(a, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QTRY_VERIFY(std::abs(k.rechts.y - rechts.y) > 1e-3);
    QTest::mouseRelease(a, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(int(r.f->doc().linien.size()), 1);
}

QTEST_MAIN(TestEingabe)
#include "test_eingabe.moc"
