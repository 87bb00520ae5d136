#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "app/CRichEditViewInPane.h"
#include "app/Syntaxfaerber.h"

using umw::CError;
using umw::app::CRichEditViewInPane;

namespace {
// The colour the highlighter gave the character at pos (text colour, background), as drawn:
// blocks are coloured when they come into view.
std::pair<QColor, QColor> farbeBei(CRichEditViewInPane& e, int pos) {
    const QTextBlock b = e.document()->findBlock(pos);
    e.faerber().faerben(b, b);
    const int imBlock = pos - b.position();
    QColor text(30, 30, 30), grund(255, 255, 255);
    for (const QTextLayout::FormatRange& f : b.layout()->formats()) {
        if (imBlock < f.start || imBlock >= f.start + f.length) continue;
        if (f.format.hasProperty(QTextFormat::ForegroundBrush)) text = f.format.foreground().color();
        if (f.format.hasProperty(QTextFormat::BackgroundBrush)) grund = f.format.background().color();
    }
    return {text, grund};
}

void auswaehlen(CRichEditViewInPane& e, int von, int bis) {
    QTextCursor c = e.textCursor();
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
}
}  // namespace

class TestEditor : public QObject {
    Q_OBJECT
private slots:
    void kommentierenUndRueckgaengig();
    void einkommentierenNurFuehrendeStriche();
    void faerbenOhneRueckgaengig();
    void farben();
    void fehlerFarbenBleibenImText();
    void alleFehlerInEinemGang();
    void hilfeKontext_data();
    void hilfeKontext();
    void editTimerNurBeiAenderungen();
    void nurGezeichneteZeilenGefaerbt();
    void langerTextStueckweise();
};

void TestEditor::kommentierenUndRueckgaengig() {
    CRichEditViewInPane e;
    const QString text = QStringLiteral("Planet,A;\nPlanet,B;\nPlanet,C;\nStop;");
    e.textSetzen(text.toStdString());
    auswaehlen(e, 3, 25);  // from the first into the third line
    e.auskommentieren();
    QCOMPARE(e.toPlainText(), QStringLiteral("//Planet,A;\n//Planet,B;\n//Planet,C;\nStop;"));
    QCOMPARE(e.textCursor().selectionStart(), 3);
    QCOMPARE(e.textCursor().selectionEnd(), 31);
    e.einkommentieren();
    QCOMPARE(e.toPlainText(), text);
    // Both are one undo step each, in the right order.
    e.undo();
    QCOMPARE(e.toPlainText(), QStringLiteral("//Planet,A;\n//Planet,B;\n//Planet,C;\nStop;"));
    e.undo();
    QCOMPARE(e.toPlainText(), text);
    QVERIFY(!e.document()->isUndoAvailable());
}

void TestEditor::einkommentierenNurFuehrendeStriche() {
    CRichEditViewInPane e;
    e.textSetzen("  //Planet,A;\nPlanet,B; //x\n//\n");
    e.selectAll();
    e.einkommentieren();
    QCOMPARE(e.toPlainText(), QStringLiteral("  Planet,A;\nPlanet,B; //x\n\n"));
}

void TestEditor::faerbenOhneRueckgaengig() {
    CRichEditViewInPane e;
    e.textSetzen("Planet,Erde,1,2; // Kommentar\n");
    QVERIFY(!e.document()->isUndoAvailable());
    QVERIFY(!e.document()->isModified());
    e.moveCursor(QTextCursor::End);
    e.insertPlainText(QStringLiteral("Stop;"));
    e.SyntaxFaerben();
    e.FehlerFaerben(CError{"x", 0, 6, 0, 16});
    e.SyntaxFaerben();
    e.undo();
    QCOMPARE(e.toPlainText(), QStringLiteral("Planet,Erde,1,2; // Kommentar\n"));
    QVERIFY(!e.document()->isUndoAvailable());
}

void TestEditor::farben() {
    CRichEditViewInPane e;
    e.textSetzen("Planet,Erde,x; Unbekannt,1; /* a\nb */ Stern,1; // c\n");
    const QColor blau(0, 0, 250), gruen(0, 150, 0), normal(30, 30, 30);
    QCOMPARE(farbeBei(e, 0).first, blau);    // command word, even with a wrong parameter
    QCOMPARE(farbeBei(e, 7).first, normal);  // parameters
    QCOMPARE(farbeBei(e, 16).first, normal);  // unknown word
    QCOMPARE(farbeBei(e, 28).first, gruen);  // block comment over two lines
    QCOMPARE(farbeBei(e, 34).first, gruen);
    QCOMPARE(farbeBei(e, 39).first, blau);
    QCOMPARE(farbeBei(e, 49).first, gruen);
    // Typing moves the colours with the text until the next pass.
    e.moveCursor(QTextCursor::Start);
    e.insertPlainText(QStringLiteral("  "));
    QCOMPARE(farbeBei(e, 2).first, blau);
    QCOMPARE(farbeBei(e, 0).first, normal);
}

void TestEditor::fehlerFarbenBleibenImText() {
    CRichEditViewInPane e;
    e.textSetzen("Planet,Erde,x;\n");
    e.FehlerFaerben(CError{"Zahl", 12, 13, 0, 14});
    QCOMPARE(farbeBei(e, 12).first, QColor(255, 0, 0));
    QCOMPARE(farbeBei(e, 3).second, QColor(200, 200, 200));
    QCOMPARE(farbeBei(e, 3).first, QColor(0, 0, 250));
    // Ranges past the end of the text colour nothing beyond it and move the caret to the end.
    e.fehlerZeigen(CError{"weg", 40, 50, 30, 60});
    QCOMPARE(e.textCursor().position(), e.document()->characterCount() - 1);
    e.fehlerZeigen(CError{"Zahl", 12, 13, 0, 14});
    QCOMPARE(e.textCursor().position(), 13);

    // A character beyond U+FFFF takes two of Qt's positions: the colours after it shift by one.
    e.textSetzen("// \xF0\x9F\x98\x80\nPlanet,Erde,x;\n");
    e.SyntaxFaerben({CError{"Zahl", 17, 18, 5, 19}});
    QCOMPARE(farbeBei(e, 18).first, QColor(255, 0, 0));
    QCOMPARE(farbeBei(e, 17).first, QColor(30, 30, 30));
    QCOMPARE(farbeBei(e, 6).first, QColor(0, 0, 250));
    QCOMPARE(farbeBei(e, 6).second, QColor(200, 200, 200));
}

// The errors of a translation are coloured with the syntax in one pass, in any order and with
// several errors in one command.
void TestEditor::alleFehlerInEinemGang() {
    CRichEditViewInPane e;
    const std::string zeile = "Planet,Erde,x;\n";  // 15 characters
    std::string text;
    for (int i = 0; i < 2000; ++i) text += zeile;
    e.textSetzen(text);
    std::vector<CError> fehler;
    for (int i = 1999; i >= 0; i -= 2) fehler.push_back(CError{"Zahl", 15 * i + 12, 15 * i + 13, 15 * i, 15 * i + 14});
    fehler.push_back(CError{"Name", 15 * 7 + 7, 15 * 7 + 11, 15 * 7, 15 * 7 + 14});  // a second one in line 7
    e.SyntaxFaerben(fehler);
    for (int i : {1, 7, 1001, 1999}) {
        QCOMPARE(farbeBei(e, 15 * i + 12).first, QColor(255, 0, 0));
        QCOMPARE(farbeBei(e, 15 * i + 3).second, QColor(200, 200, 200));
        QCOMPARE(farbeBei(e, 15 * i + 3).first, QColor(0, 0, 250));
    }
    QCOMPARE(farbeBei(e, 15 * 7 + 8).first, QColor(255, 0, 0));
    // lines without an error keep their plain colours
    QCOMPARE(farbeBei(e, 15 * 2 + 12).first, QColor(30, 30, 30));
    QVERIFY(farbeBei(e, 15 * 2 + 3).second != QColor(200, 200, 200));
    // the next pass without errors clears them
    e.SyntaxFaerben();
    QCOMPARE(farbeBei(e, 15 * 1 + 12).first, QColor(30, 30, 30));
}

void TestEditor::hilfeKontext_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<int>("kontext");
    QTest::newRow("im Wort") << "KameraPosition,1,2,3;" << 4 << 4 << 3;
    QTest::newRow("klein geschrieben") << "kameraposition,1,2,3;" << 14 << 14 << 3;
    QTest::newRow("Auswahl") << "x;Stern,1;" << 2 << 7 << 31;
    QTest::newRow("Zahl") << "KameraPosition,1,2,3;" << 16 << 16 << 202;
    QTest::newRow("leer") << "" << 0 << 0 << 202;
}

void TestEditor::hilfeKontext() {
    QFETCH(QString, text);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(int, kontext);
    CRichEditViewInPane e;
    e.textSetzen(text.toStdString());
    auswaehlen(e, von, bis);
    QSignalSpy spy(&e, &CRichEditViewInPane::hilfeAngefordert);
    QTest::keyClick(&e, Qt::Key_F1);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toInt(), kontext);
    QCOMPARE(e.textCursor().selectionStart(), von);
}

void TestEditor::editTimerNurBeiAenderungen() {
    CRichEditViewInPane e;
    e.textSetzen("Planet,Erde;\nStop;\n");
    QVERIFY(!e.editTimerLaeuft());
    // Keys that change nothing must not start it: with automatic translation it would stop the run.
    QTest::keyClick(&e, Qt::Key_Down);
    QTest::keyClick(&e, Qt::Key_Right);
    QTest::keyClick(&e, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&e, Qt::Key_PageUp);
    QVERIFY(!e.editTimerLaeuft());
    QTest::keyClick(&e, Qt::Key_X);
    QVERIFY(e.editTimerLaeuft());
    QSignalSpy pause(&e, &CRichEditViewInPane::editPause);
    QVERIFY(pause.wait(2000));
    QVERIFY(!e.editTimerLaeuft());
    e.undo();
    QVERIFY(e.editTimerLaeuft());
}

// A long faulty script: only the lines on screen are coloured; the last line gets its colours when
// it is scrolled into view, and an edit there colours it anew.
void TestEditor::nurGezeichneteZeilenGefaerbt() {
    CRichEditViewInPane e;
    e.resize(400, 300);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const std::string zeile = "Planet,Erde,x;\n";  // 15 characters
    const int n = 5000;
    std::string text;
    for (int i = 0; i < n; ++i) text += zeile;
    e.textSetzen(text);
    std::vector<CError> fehler;
    for (int i = 0; i < n; ++i) fehler.push_back(CError{"Zahl", 15 * i + 12, 15 * i + 13, 15 * i, 15 * i + 14});
    e.SyntaxFaerben(fehler);
    e.viewport()->repaint();
    const auto formate = [&](int zeile) { return e.document()->findBlockByNumber(zeile).layout()->formats(); };
    QVERIFY(!formate(0).isEmpty());
    QVERIFY(formate(n - 1).isEmpty());
    QVERIFY(formate(n / 2).isEmpty());

    e.moveCursor(QTextCursor::End);
    e.ensureCursorVisible();
    e.viewport()->repaint();
    QVERIFY(!formate(n - 1).isEmpty());
    const auto farbe = [&](int zeile, int spalte) {
        const QTextBlock b = e.document()->findBlockByNumber(zeile);
        for (const QTextLayout::FormatRange& f : b.layout()->formats())
            if (spalte >= f.start && spalte < f.start + f.length)
                return std::pair{f.format.foreground().color(), f.format.background().color()};
        return std::pair{QColor(), QColor()};
    };
    QCOMPARE(farbe(n - 1, 12).first, QColor(255, 0, 0));
    QCOMPARE(farbe(n - 1, 3).first, QColor(0, 0, 250));
    QCOMPARE(farbe(n - 1, 3).second, QColor(200, 200, 200));
    QVERIFY(!e.editTimerLaeuft());  // colouring is no edit

    // Two characters at the start of the last faulty line: its colours move with the text.
    QTextCursor c(e.document()->findBlockByNumber(n - 1));
    c.insertText(QStringLiteral("  "));
    e.viewport()->repaint();
    QCOMPARE(farbe(n - 1, 14).first, QColor(255, 0, 0));
    QCOMPARE(farbe(n - 1, 5).first, QColor(0, 0, 250));
    QCOMPARE(farbe(n - 1, 0).first, QColor());
}

// A text of some megabytes goes in piece by piece: the start at once, read-only, not modified,
// no undo; text() gives all of it at any time.
void TestEditor::langerTextStueckweise() {
    const std::string zeile = "Planet,Erde,1,2; // Kommentar mit Ä\r\n";
    std::string text;
    while (text.size() < 3'000'000) text += zeile;
    text += "Stop;";
    QString erwartet = QString::fromStdString(text);
    erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    CRichEditViewInPane e;
    e.textSetzen("Alt;");
    e.insertPlainText(QStringLiteral("x"));
    QSignalSpy geladen(&e, &CRichEditViewInPane::geladen);
    e.textSetzen(text);
    QVERIFY(e.laedt());
    QVERIFY(e.isReadOnly());
    QVERIFY(e.document()->characterCount() < erwartet.size());
    QVERIFY(e.toPlainText().startsWith(QStringLiteral("Planet,Erde,1,2; // Kommentar mit Ä\nPlanet")));
    QVERIFY(geladen.wait(20000));
    QCOMPARE(geladen.size(), 1);
    QVERIFY(!e.laedt());
    QVERIFY(!e.isReadOnly());
    QCOMPARE(e.toPlainText(), erwartet);
    QCOMPARE(e.document()->blockCount(), static_cast<int>(erwartet.count(QLatin1Char('\n'))) + 1);
    QVERIFY(!e.document()->isModified());
    QVERIFY(!e.document()->isUndoAvailable());
    QVERIFY(!e.editTimerLaeuft());
    // Undo works again for the user's edits.
    e.insertPlainText(QStringLiteral("y"));
    QVERIFY(e.document()->isUndoAvailable());

    // text() while the text is going in gives all of it; a new text stops the old one.
    e.textSetzen(text);
    QVERIFY(e.laedt());
    QCOMPARE(QString::fromStdString(e.text()), erwartet);
    QVERIFY(!e.laedt());
    e.textSetzen(text);
    e.textSetzen("Kurz;");
    QVERIFY(!e.laedt());
    QVERIFY(!e.isReadOnly());
    QTest::qWait(50);
    QCOMPARE(e.toPlainText(), QStringLiteral("Kurz;"));
}

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
