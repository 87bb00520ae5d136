// The catalogue wizard driven through its four pages on the offscreen platform.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/katalog/KatalogAssistent.h"
#include "files/UmcDatei.h"
#include "sim/CumlaufrechenwerkDoc.h"

using namespace umw;

namespace {

// A header of the form the wizard recognizes: a units line, a column-types line, the column names
// and a -- line. With these four lines, data row i is file line i + 4.
const char* const STERN_KOPF =
    "#column-units:deg\tdeg\tmag\t-\tmas\n#column-types:x\n_RAJ2000\t_DEJ2000\tVmag\tname\tpi\n--\n";

void schreiben(const QString& pfad, const std::string& inhalt) {
    std::ofstream(pfad.toStdString(), std::ios::binary) << inhalt;
}

// Builds n star rows whose right ascension is i % 360. Row kaputt gets parallax 0, which the
// import refuses against the lower bound of 1E-07 arcseconds.
std::string sterne(int n, int kaputt) {
    std::string t = STERN_KOPF;
    for (int i = 1; i <= n; ++i)
        t += i == kaputt ? "1\t2\t3\tKaputt\t0\n"
                         : std::to_string(i % 360) + "\t10\t5\tStern " + std::to_string(i) + "\t742\n";
    return t;
}

// Looks up a child of the current page by object name. qFatal ends the whole run when the child is
// missing, because QVERIFY cannot return from a function that has a result.
template <class T>
T* teil(QWizard& w, const char* name) {
    T* t = w.currentPage()->findChild<T*>(name);
    if (t == nullptr) qFatal("%s fehlt", name);
    return t;
}

// A failing QVERIFY here only returns from this helper; the failure is still recorded, but the
// calling test goes on.
void klicken(QAbstractButton* b) {
    QVERIFY(b->isVisible());
    QVERIFY(b->isEnabled());
    // Radio buttons and check boxes react only on their indicator and text, not on the whole width.
    const bool schmal = qobject_cast<QRadioButton*>(b) != nullptr || qobject_cast<QCheckBox*>(b) != nullptr;
    QTest::mouseClick(b, Qt::LeftButton, {}, schmal ? QPoint(8, b->height() / 2) : QPoint());
}

}  // namespace

class KatalogAssistentTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test function, but ordner_ is created once with the object. All tests
    // therefore share one temporary folder and use distinct file names.
    void init() { QVERIFY(ordner_.isValid()); }

    void sterneMitMillibogensekundenUndSpeichern() {
        const QString katalog = ordner_.filePath("Sterne.txt");
        schreiben(katalog, sterne(250, 120));
        CumlaufrechenwerkDoc doc;
        doc.sterne.push_back(std::make_unique<CStern>("Alt", 1, 2, 3, 4));
        KatalogAssistent w(doc);
        int dialoge = 0;
        QString vorschlag;
        const QString umc = ordner_.filePath("Sterne.umc");
        // Replacing the file dialog with this lambda keeps the test free of a modal window. It
        // counts the calls, records the suggested name and saves to umc.
        w.speichernDialog = [&](QWidget*, const QString& v) {
            ++dialoge;
            vorschlag = v;
            return umc;
        };
        QSignalSpy geaendert(&w, &KatalogAssistent::dokumentGeaendert);
        w.show();
        QCOMPARE(w.currentId(), int(KatalogAssistent::DATEI));
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        teil<QLineEdit>(w, "pfad")->setText(katalog);
        klicken(teil<QRadioButton>(w, "art0"));
        klicken(w.button(QWizard::NextButton));

        QCOMPARE(w.currentId(), int(KatalogAssistent::SPALTEN));
        auto* vorschau = teil<QPlainTextEdit>(w, "vorschau");
        QVERIFY(vorschau->toPlainText().startsWith("?????\t\t\t\t\t\nRA 2000\tDE 2000\tHelligkeit\tName\tParallaxe"));
        QCOMPARE(teil<QRadioButton>(w, "parameter4")->text(), QString("Parallaxe"));
        // The proper motion is offered but off: the catalogue names no such columns.
        QVERIFY(teil<QCheckBox>(w, "eigenbewegung")->isVisible());
        QVERIFY(!teil<QCheckBox>(w, "eigenbewegung")->isChecked());
        QVERIFY(!teil<QRadioButton>(w, "parameter5")->isEnabled());
        QVERIFY(!teil<QRadioButton>(w, "parameter7")->isVisible());
        // Moving the selected parameter: only to columns no other parameter holds; without the
        // parallax its column is free.
        klicken(teil<QRadioButton>(w, "parameter1"));
        // With parameter1 selected the marker moves to column 1, so the cursor stands after the
        // one leading tab.
        QCOMPARE(vorschau->textCursor().position(), 1);
        // While the parallax is on, columns 0 to 4 are all held, so rechts finds no free column
        // and the marker stays in column 1.
        klicken(teil<QPushButton>(w, "rechts"));
        QVERIFY(vorschau->toPlainText().startsWith("\t?????\t"));
        teil<QCheckBox>(w, "parallaxe")->click();
        QVERIFY(!teil<QRadioButton>(w, "parameter4")->isEnabled());
        // With the parallax off the unit page is skipped. The later nextId check shows it returns
        // once the parallax is on again.
        QCOMPARE(w.nextId(), int(KatalogAssistent::IMPORT));
        // Column 4 is now the first free column to the right, so rechts moves DE 2000 from column
        // 1 past the held columns 2 and 3. links then takes it back to the now free column 1.
        klicken(teil<QPushButton>(w, "rechts"));
        QVERIFY(vorschau->toPlainText().startsWith("\t\t\t\t?????\t\nRA 2000\t\tHelligkeit\tName\tDE 2000\t"));
        klicken(teil<QPushButton>(w, "links"));
        QVERIFY(vorschau->toPlainText().startsWith("\t?????\t"));
        // Switching the parallax on gives it back its named column; switching it off while it is
        // selected selects the first parameter.
        teil<QCheckBox>(w, "parallaxe")->click();
        QVERIFY(vorschau->toPlainText().contains("\nRA 2000\tDE 2000\tHelligkeit\tName\tParallaxe\t\n"));
        klicken(teil<QRadioButton>(w, "parameter4"));
        teil<QCheckBox>(w, "parallaxe")->click();
        QVERIFY(teil<QRadioButton>(w, "parameter0")->isChecked());
        teil<QCheckBox>(w, "parallaxe")->click();
        QCOMPARE(w.nextId(), int(KatalogAssistent::EINHEIT));
        klicken(w.button(QWizard::NextButton));

        QCOMPARE(w.currentId(), int(KatalogAssistent::EINHEIT));
        auto* einheit = teil<QLineEdit>(w, "einheit");
        QCOMPARE(einheit->text(), QString("1"));
        // The unit must be positive: 0 and -1 both keep Next disabled.
        einheit->setText("0");
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        einheit->setText("-1");
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        klicken(teil<QPushButton>(w, "millibogensekunden"));
        // The catalogue gives the parallax in mas, and this button sets the factor 0.001 for that
        // unit.
        QCOMPARE(einheit->text(), QString("0.001"));
        klicken(w.button(QWizard::NextButton));

        QCOMPARE(w.currentId(), int(KatalogAssistent::IMPORT));
        klicken(teil<QCheckBox>(w, "speichern"));
        klicken(teil<QPushButton>(w, "einlesen"));
        // The old objects are gone as soon as the import starts.
        QVERIFY(doc.sterne.empty() || doc.sterne.front()->name != "Alt");
        // The import does not finish within the click. QTRY_COMPARE_WITH_TIMEOUT keeps the event
        // loop running for up to 10 s until the save dialog has been asked for once, and the
        // results below are read after that.
        QTRY_COMPARE_WITH_TIMEOUT(dialoge, 1, 10000);
        QCOMPARE(teil<QProgressBar>(w, "fortschritt")->value(), 100);
        QCOMPARE(teil<QLineEdit>(w, "importiert")->text(), QString("249"));
        QCOMPARE(teil<QLineEdit>(w, "fehlerhaft")->text(), QString("1"));
        QCOMPARE(teil<QLineEdit>(w, "letzterFehler")->text(),
                 QString("Zeile 124 Parallaxe: Parameter muß größer oder gleich der unteren Grenze  1E-07 sein "
                         "(in Bogensekunden)"));
        QCOMPARE(doc.sterne.size(), std::size_t{249});
        QCOMPARE(vorschlag, ordner_.filePath("Sterne.umc"));
        QVERIFY(geaendert.count() >= 2);

        // The saved simulation holds the stars with their catalogue texts.
        CumlaufrechenwerkDoc gelesen;
        QVERIFY(uebersetzteSimulationLesen(gelesen, umc.toStdString()).geoeffnet);
        QCOMPARE(gelesen.sterne.size(), std::size_t{249});
        // The catalogue line is kept as read, without its line break.
        QCOMPARE(QString::fromStdString(gelesen.sterne[0]->katalogZeile), QString("1\t10\t5\tStern 1\t742"));

        klicken(w.button(QWizard::FinishButton));
        QVERIFY(!w.isVisible());
    }

    void ersterFehlerOhneSpeichernUndKleinplanetenOhneSeite3() {
        const QString katalog = ordner_.filePath("kp.txt");
        // A minor-planet catalogue whose second header line is a plain x instead of #column-types.
        // The row Falsch has 1.03 in its e column, and 300 valid rows follow it.
        std::string t = "#column-units:-\tdeg\tdeg\tdeg\tdeg\t-\tAU\t-\nx\nName\tM\tomega\tOmega\ti\te\ta\tEpoch\n--\n";
        t += "Ceres\t60.08\t73.43\t80.26\t10.59\t0.0785\t2.7663\t2022-08-09\n";
        t += "Falsch\t60.08\t73.43\t80.26\t10.59\t1.03\t2.7663\t2022-08-09\n";
        for (int i = 0; i < 300; ++i) t += "K" + std::to_string(i) + "\t1\t2\t3\t4\t0.1\t2.5\t2022-08-09\n";
        schreiben(katalog, t);
        CumlaufrechenwerkDoc doc;
        KatalogAssistent w(doc);
        int dialoge = 0;
        w.speichernDialog = [&](QWidget*, const QString&) {
            ++dialoge;
            return QString();
        };
        w.show();
        teil<QLineEdit>(w, "pfad")->setText(katalog);
        klicken(teil<QRadioButton>(w, "art1"));
        klicken(w.button(QWizard::NextButton));
        // For this kind the parallax option is hidden, and Next goes straight from the column page
        // to the import.
        QVERIFY(!teil<QCheckBox>(w, "parallaxe")->isVisible());
        QCOMPARE(teil<QRadioButton>(w, "parameter7")->text(), QString("Datum der Bahnelemente"));
        klicken(w.button(QWizard::NextButton));
        QCOMPARE(w.currentId(), int(KatalogAssistent::IMPORT));
        klicken(teil<QCheckBox>(w, "ersterFehler"));
        klicken(teil<QCheckBox>(w, "speichern"));
        klicken(teil<QPushButton>(w, "einlesen"));
        QTRY_COMPARE_WITH_TIMEOUT(teil<QLineEdit>(w, "fehlerhaft")->text(), QString("1"), 5000);
        // The counts show the import stopped at Falsch: Ceres is in, and none of the 300 rows
        // after it are. The short wait gives any further rows time to show up before the counts
        // are checked.
        QTest::qWait(200);
        QCOMPARE(teil<QLineEdit>(w, "importiert")->text(), QString("1"));
        QCOMPARE(doc.koerper.size(), std::size_t{1});
        QCOMPARE(dialoge, 0);
        // Back to the column page, which leaves out page 3.
        klicken(w.button(QWizard::BackButton));
        QCOMPARE(w.currentId(), int(KatalogAssistent::SPALTEN));
        w.reject();
    }

    // A catalogue that names pmRA and pmDE gets the proper motion switched on with its columns.
    void eigenbewegungAusDenSpaltennamen() {
        const QString katalog = ordner_.filePath("pm.txt");
        schreiben(katalog,
                  "#column-units:deg\tdeg\tmag\t-\tmas/yr\tmas/yr\n#column-types:x\n"
                  "_RAJ2000\t_DEJ2000\tVmag\tname\tpmRA\tpmDE\n--\n"
                  "213.9153\t19.1824\t-0.05\tArktur\t-1093.39\t-2000.06\n");
        CumlaufrechenwerkDoc doc;
        KatalogAssistent w(doc);
        w.speichernDialog = [](QWidget*, const QString&) { return QString(); };
        w.show();
        teil<QLineEdit>(w, "pfad")->setText(katalog);
        klicken(w.button(QWizard::NextButton));
        auto* pm = teil<QCheckBox>(w, "eigenbewegung");
        QVERIFY(pm->isChecked());
        QVERIFY(teil<QRadioButton>(w, "parameter6")->isEnabled());
        // The parallax is not in this catalogue: switched off, the columns fit.
        teil<QCheckBox>(w, "parallaxe")->click();
        QVERIFY(teil<QPlainTextEdit>(w, "vorschau")
                    ->toPlainText()
                    .contains("\nRA 2000\tDE 2000\tHelligkeit\tName\tpmRA\tpmDE\t\n"));
        QVERIFY(w.button(QWizard::NextButton)->isEnabled());
        // Off and on again: the columns go and come back.
        pm->click();
        QVERIFY(!teil<QRadioButton>(w, "parameter5")->isEnabled());
        QVERIFY(teil<QPlainTextEdit>(w, "vorschau")->toPlainText().contains("\nRA 2000\tDE 2000\tHelligkeit\tName\t\t\t\n"));
        pm->click();
        klicken(w.button(QWizard::NextButton));
        QCOMPARE(w.currentId(), int(KatalogAssistent::IMPORT));
        klicken(teil<QPushButton>(w, "einlesen"));
        QTRY_COMPARE_WITH_TIMEOUT(teil<QLineEdit>(w, "importiert")->text(), QString("1"), 5000);
        QCOMPARE(doc.sterne.size(), std::size_t{1});
        // The mas/yr values are stored exactly as read, with no unit factor applied.
        QCOMPARE(doc.sterne[0]->pmRektaszension, -1093.39);
        QCOMPARE(doc.sterne[0]->pmDeklination, -2000.06);
        w.reject();
    }

    void unbekanntesFormatSperrtWeiter() {
        const QString katalog = ordner_.filePath("leer.txt");
        // The file has only column names and a -- line, none of the header lines the other
        // catalogues start with.
        schreiben(katalog, "Name\tRA\n--\nSirius\t101.3\n");
        CumlaufrechenwerkDoc doc;
        KatalogAssistent w(doc);
        w.show();
        teil<QLineEdit>(w, "pfad")->setText(katalog);
        klicken(w.button(QWizard::NextButton));
        QCOMPARE(teil<QPlainTextEdit>(w, "vorschau")->toPlainText(),
                 QString("Format der Sternkatalog - Textdatei nicht erkannt"));
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        // A file that vanished reads as unreadable.
        klicken(w.button(QWizard::BackButton));
        teil<QLineEdit>(w, "pfad")->setText(ordner_.filePath("fehlt.txt"));
        klicken(w.button(QWizard::NextButton));
        QCOMPARE(teil<QPlainTextEdit>(w, "vorschau")->toPlainText(),
                 QString("Sternkatalog lässt sich nicht öffnen oder lesen"));
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        w.reject();
    }

private:
    QTemporaryDir ordner_;
};

// QTEST_MAIN creates the application object and runs every slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(KatalogAssistentTest)
#include "test_katalog_assistent.moc"
