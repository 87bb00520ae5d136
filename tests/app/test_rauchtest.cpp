// Starts the real program on a virtual display with the bundled example, lets it run and
// checks the screenshot it takes: the bodies must be visible in view 1.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestRauchtest : public QObject {
    Q_OBJECT
private slots:
    void beispielLaeuftUndZeigtKoerper();
};

void TestRauchtest::beispielLaeuftUndZeigtKoerper() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) QSKIP("xvfb-run fehlt");
    QTemporaryDir ordner;
    const QString foto = ordner.filePath(QStringLiteral("fenster.png"));
    const QString bin = QStringLiteral(UMW_PROGRAMMORDNER);
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the real xcb window, not offscreen
    umgebung.insert(QStringLiteral("HOME"), ordner.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("konfig")));
    p.setProcessEnvironment(umgebung);
    p.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                   bin + QStringLiteral("/umlaufrechenwerk"), QStringLiteral("--laufen"),
                   QStringLiteral("--bildschirmfoto"), foto, QStringLiteral("--nach"), QStringLiteral("2500"),
                   bin + QStringLiteral("/Beispiel.umw")});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QImage bild(foto);
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), QSize(1280, 1024));
    // Bodies are drawn in the fill colour of the view's palette; nothing else on the screen has it.
    int koerperPunkte = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - 255) <= 8 && std::abs(c.green() - 150) <= 8 && std::abs(c.blue() - 30) <= 8)
                ++koerperPunkte;
        }
    QVERIFY2(koerperPunkte >= 3, qPrintable(QString::number(koerperPunkte)));
}

QTEST_GUILESS_MAIN(TestRauchtest)
#include "test_rauchtest.moc"
