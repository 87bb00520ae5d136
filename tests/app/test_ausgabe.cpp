#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "app/COutputWnd.h"
#include "app/CRichEditViewInPane.h"
#include "app/CAnsichtsfenster.h"
#include "app/Rahmen.h"
#include "script/parser/Meldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;
using namespace umw::app;

class TestAusgabe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void doppelklickZeigtFehler();
    void alleFehlerGefaerbt();
    void kopierenUndLoeschen();
    void koordinatenNurWennSichtbar();
    void ephemeridenSpaltenStehenUnterIhrenKoepfen();
};

void TestAusgabe::doppelklickZeigtFehler() {
    TestRahmen r;
    r.f->skriptTextLaden("Planet,Sonne,0,0,0,0,0,0,3e7;\nPlanet,Erde,0,0,x,0,0,0,5;\n");
    r.f->compilieren();
    QListWidget* liste = r.f->ausgabe().fehlerListe();
    QCOMPARE(liste->count(), 2);  // the error and the summary
    QVERIFY(liste->item(0)->text().startsWith(QStringLiteral("Zeile ")));
    const CError fehler = **r.f->ausgabe().fehlerVonZeile(0);

    // Somewhere else first, then the double click brings the caret to the faulty field.
    r.f->editor().moveCursor(QTextCursor::Start);
    r.f->ansicht(1)->setFocus();
    emit liste->itemDoubleClicked(liste->item(0));
    QCOMPARE(r.f->editor().textCursor().position(), fehler.parameterEnde);
    // Lines are coloured as they are drawn.
    QVERIFY(QTest::qWaitForWindowExposed(r.f.get()));
    r.f->editor().viewport()->repaint();
    const QTextBlock b = r.f->editor().document()->findBlock(fehler.parameterAnfang);
    bool rot = false;
    for (const QTextLayout::FormatRange& f : b.layout()->formats())
        if (f.format.foreground().color() == QColor(255, 0, 0) &&
            f.start == fehler.parameterAnfang - b.position())
            rot = true;
    QVERIFY(rot);

    // The summary line carries no record: the caret stays.
    r.f->editor().moveCursor(QTextCursor::Start);
    emit liste->itemDoubleClicked(liste->item(1));
    QCOMPARE(r.f->editor().textCursor().position(), 0);
}

// More faulty lines than the list shows: the last one is coloured all the same when it is shown.
void TestAusgabe::alleFehlerGefaerbt() {
    TestRahmen r;
    std::string text;
    const int n = meldung::FEHLERZEILEN_HOECHSTENS + 50;
    for (int i = 0; i < n; ++i) text += "Foo;\n";
    r.f->skriptTextLaden(text);
    r.f->compilieren();
    QVERIFY(QTest::qWaitForWindowExposed(r.f.get()));
    CRichEditViewInPane& e = r.f->editor();
    e.moveCursor(QTextCursor::End);
    e.ensureCursorVisible();
    e.viewport()->repaint();
    const QTextBlock b = e.document()->findBlockByNumber(n - 1);
    QCOMPARE(b.text(), QStringLiteral("Foo;"));
    bool rot = false;
    for (const QTextLayout::FormatRange& f : b.layout()->formats())
        rot = rot || (f.start == 0 && f.format.foreground().color() == QColor(255, 0, 0));
    QVERIFY(rot);
}

void TestAusgabe::kopierenUndLoeschen() {
    COutputWnd w;
    w.fehlerHinzufuegen("eins", std::nullopt);
    w.fehlerHinzufuegen("zwei", CError{"m", 0, 1, 0, 1});
    w.fehlerHinzufuegen("drei", std::nullopt);
    QListWidget* l = w.fehlerListe();
    w.kopieren(l);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("eins\nzwei\ndrei\n"));
    l->item(0)->setSelected(true);
    l->item(2)->setSelected(true);
    w.kopieren(l);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("eins\ndrei\n"));
    QCOMPARE(l->count(), 3);
    w.loeschen(l);
    QCOMPARE(l->count(), 0);
    QVERIFY(w.fehlerVonZeile(1) == nullptr);
}

void TestAusgabe::koordinatenNurWennSichtbar() {
    TestRahmen r;
    r.f->skriptTextLaden("Planet,Sonne,0,0,0,0,0,0,3e7;\nPlanet,Erde,0,0,50,0.005,0,0,530000;\nZeitIntervall,86400;\n");
    QVERIFY(r.f->compilieren());
    QListWidget* k = r.f->ausgabe().koordinatenListe();
    r.f->schrittVor();
    QCOMPARE(k->count(), 0);  // tab "Fehler" shown: nothing is rebuilt
    r.f->ausgabe().koordinatenZeigen();
    QVERIFY(k->count() > 0);
    const auto alles = [k] {
        QString t;
        for (int i = 0; i < k->count(); ++i) t += k->item(i)->text();
        return t;
    };
    const QString vorher = alles();
    // A step waits for the integration thread instead of blocking: try until it has got there.
    QTRY_VERIFY_WITH_TIMEOUT((r.f->schrittVor(), alles() != vorher), 5000);
}

// Every cell of a table row starts where its header starts; labelled lines keep their text.
void TestAusgabe::ephemeridenSpaltenStehenUnterIhrenKoepfen() {
    const QStringList z = spaltenAusrichten({"Startzeit: 01.01.2000\t 12:00:00", "Name\tX (m)\tY (m)\tMasse (kg)",
                                             "Sonne\t0\t-1.2345E+11\t2E+30", "Erde\t1.496E+11\t0\t6E+24"});
    QCOMPARE(z[0], QStringLiteral("Startzeit: 01.01.2000  12:00:00"));
    QCOMPARE(z[1], QStringLiteral("Name   X (m)      Y (m)        Masse (kg)"));
    QCOMPARE(z[2], QStringLiteral("Sonne  0          -1.2345E+11  2E+30"));
    QCOMPARE(z[3].indexOf(QStringLiteral("6E+24")), z[1].indexOf(QStringLiteral("Masse")));

    // In the window: a fixed-width font, and copying still gives the tabs.
    TestRahmen r;
    r.f->skriptTextLaden("Planet,Sonne,0,0,0,0,0,0,3e7;\nPlanet,Erde,0,0,50,0.005,0,0,530000;\n");
    QVERIFY(r.f->compilieren());
    r.f->ausgabe().koordinatenZeigen();
    QListWidget* k = r.f->ausgabe().koordinatenListe();
    QVERIFY(k->count() > 6);
    QVERIFY(QFontInfo(k->font()).fixedPitch());
    QVERIFY(!k->item(k->count() - 1)->text().contains(QLatin1Char('\t')));
    r.f->ausgabe().kopieren(k);
    QVERIFY(QApplication::clipboard()->text().contains(QLatin1Char('\t')));
}

QTEST_MAIN(TestAusgabe)
#include "test_ausgabe.moc"
