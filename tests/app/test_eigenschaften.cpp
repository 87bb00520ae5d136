// The properties pane shows the picked object's data and follows its values without rebuilding;
// the listing and the pane's values go to spreadsheets as CSV.
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/CAnsichtsfenster.h"
#include "app/COutputWnd.h"
#include "app/CPropertiesWnd.h"
#include "app/Rahmen.h"
#include "files/TiefeSterne.h"
#include "model/massekoerper.h"
#include "render/TiefeSterneLader.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"
#include "view/AnsichtenVerwaltung.h"

using namespace umw;
using namespace umw::app;

namespace {

const char* SKRIPT =
    "Planet,Sonne,0,0,0,0,0,0,2e30;\n"
    "Planet,Erde,1.5e11,0,0,0,29800,0,6e24;\n"
    "KleinPlanet, Ceres, 2.77, 0.0785, 10.6, 73.6, 80.3, 2459600.5, 0;\n"
    "ZeitIntervall,3600;\n"
    "KameraPosition, 0, 0, -3e12, 1;\nKameraRichtung, 0, 0, 1, 1;\nKameraWinkel, 90, 1;\n";

// The example translated in a frame that counts as started, so the pane follows the frames.
bool uebersetzt(TestRahmen& r) {
    r.f->anwendung().initialisiert = true;
    r.f->skriptTextLaden(SKRIPT);
    // The compile result is returned so that each caller can wrap the whole setup in QVERIFY.
    return r.f->compilieren();
}

CPropertiesWnd* pane(TestRahmen& r) {
    // qobject_cast yields nullptr if the dock holds a widget of another type, which
    // zeigtGepicktenKoerper checks before using the pane.
    return qobject_cast<CPropertiesWnd*>(r.f->eigenschaftenPane()->widget());
}

// The value of a property, wherever it sits in the tree; empty when it is not shown.
QString wert(CPropertiesWnd* p, const QString& name, QString* gruppe = nullptr) {
    // The iterator walks the whole tree depth first, so the lookup works both in the grouped
    // layout and in the flat alphabetic one. Only leaf items count, and the first match wins.
    for (QTreeWidgetItemIterator it(p->raster()); *it; ++it)
        if ((*it)->text(0) == name && (*it)->childCount() == 0) {
            // In the flat alphabetic list items have no parent, so the group comes back empty,
            // which zeigtGepicktenKoerper checks.
            if (gruppe) *gruppe = (*it)->parent() ? (*it)->parent()->text(0) : QString();
            return (*it)->text(1);
        }
    return {};
}

bool gruppeDa(CPropertiesWnd* p, const QString& gruppe) {
    // Only top-level items are looked at, and a group header without children does not count as
    // present.
    for (int i = 0; i < p->raster()->topLevelItemCount(); ++i)
        if (p->raster()->topLevelItem(i)->text(0) == gruppe && p->raster()->topLevelItem(i)->childCount() > 0)
            return true;
    return false;
}

// Picks the body as a rest of the mouse over it does, and waits for the frame that shows it.
void picken(TestRahmen& r, const std::string& name) {
    // Marks exactly the named body and clears the mark on all others; a name that matches no body
    // leaves nothing marked.
    for (const auto& k : r.f->doc().koerper) k->markiert = k->name == name;
    // Of views 1 to 4 only view 1 is flagged as chosen, and a redraw is requested. The pane
    // changes only when that frame is drawn, so callers wait with QTRY.
    for (int n = 1; n <= 4; ++n) r.f->ansichten().ansicht(n)->gewaehlt = n == 1;
    r.f->ansicht(1)->neuZeichnenAnfordern();
}

// A CSV reader as a spreadsheet reads it: quoted cells may hold the separator.
std::vector<std::vector<QString>> csvLesen(QString text, QChar trenner) {
    // The saved file starts with a byte order mark; without stripping it, the first cell would
    // begin with U+FEFF.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Starts with one empty row so that cells before the first line break have a row to go into.
    std::vector<std::vector<QString>> zeilen(1);
    QString zelle;
    bool inAnfuehrung = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            // Inside quotes a doubled quote stands for one literal quote: "a""b" reads as a"b. A
            // single quote ends the quoted part, and any following characters are added to the
            // same cell.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                zelle += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inAnfuehrung = false;
            } else {
                zelle += c;
            }
        } else if (c == QLatin1Char('"')) {
            inAnfuehrung = true;
        } else if (c == trenner) {
            zeilen.back().push_back(zelle);
            zelle.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            zeilen.back().push_back(zelle);
            zelle.clear();
            zeilen.emplace_back();
            ++i;
        } else {
            zelle += c;
        }
    }
    // Text ending in CRLF leaves an empty last row, which is dropped so the row count matches the
    // number of lines.
    if (zeilen.back().empty()) zeilen.pop_back();
    return zeilen;
}

}  // namespace

class TestEigenschaften : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Test mode points Qt's standard paths at test locations, so the tests do not read or
        // write the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("LC_ALL", "C");  // "," separates, "." marks decimals
    }
    void zeigtGepicktenKoerper();
    void bautNurBeiNeuemAufbauNeu();
    void kopierenGibtAlleWerte();
    void ephemeridenAlsCsv();
    void csvSpeichernFehlerWirdGemeldet();
    void zeigtGeklicktenTiefenStern();
};

void TestEigenschaften::zeigtGepicktenKoerper() {
    TestRahmen r;
    QVERIFY(uebersetzt(r));
    CPropertiesWnd* p = pane(r);
    QVERIFY(p != nullptr);
    QCOMPARE(p->raster()->headerItem()->text(0), QStringLiteral("Eigenschaft"));
    QCOMPARE(p->raster()->headerItem()->text(1), QStringLiteral("Wert"));
    QCOMPARE(p->beschreibung()->text(), QStringLiteral("Kein Objekt ausgewählt"));

    picken(r, "Erde");
    // The pane fills only after the requested frame is drawn, so the check retries for up to 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(wert(p, QStringLiteral("Name")), QStringLiteral("Erde"), 5000);
    QString gruppe;
    // Erde's mass 6e24 from the script is shown in exponent form with a capital E.
    QCOMPARE(wert(p, QStringLiteral("Masse (kg)"), &gruppe), QStringLiteral("6E+24"));
    QCOMPARE(gruppe, QStringLiteral("Masse und Radius"));
    QVERIFY(gruppeDa(p, QStringLiteral("XYZ-Koordinaten")));
    QVERIFY(!gruppeDa(p, QStringLiteral("Bahnparameter")));  // a "Planet" body has no elements

    picken(r, "Ceres");
    QTRY_COMPARE_WITH_TIMEOUT(wert(p, QStringLiteral("Name")), QStringLiteral("Ceres"), 5000);
    QCOMPARE(wert(p, QStringLiteral("a (AE)"), &gruppe), QStringLiteral("2.77"));
    QCOMPARE(gruppe, QStringLiteral("Bahnparameter"));
    // ω is the argument of the perihelion
    for (QTreeWidgetItemIterator it(p->raster()); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("w (°)")) p->raster()->setCurrentItem(*it);
    // Making the ω row current puts its longer description into the label under the tree.
    QVERIFY2(p->beschreibung()->text().contains(QStringLiteral("Argument des Perihels (°)")),
             qPrintable(p->beschreibung()->text()));

    // Alphabetic order: one flat list; back to groups.
    p->alphabetischSetzen(true);
    // In alphabetic order every shown property is its own top-level item, so the count equals
    // gezeigt().size().
    QCOMPARE(p->raster()->topLevelItemCount(), static_cast<int>(p->gezeigt().size()));
    QCOMPARE(wert(p, QStringLiteral("a (AE)"), &gruppe), QStringLiteral("2.77"));
    QVERIFY(gruppe.isEmpty());
    p->alphabetischSetzen(false);
    QVERIFY(gruppeDa(p, QStringLiteral("Bahnparameter")));

    // Nothing picked any more: the pane empties.
    for (int n = 1; n <= 4; ++n) r.f->ansichten().ansicht(n)->gewaehlt = false;
    // With no view chosen, the next frame must empty the pane and bring back the placeholder text.
    r.f->ansicht(1)->neuZeichnenAnfordern();
    QTRY_COMPARE_WITH_TIMEOUT(p->raster()->topLevelItemCount(), 0, 5000);
    QCOMPARE(p->beschreibung()->text(), QStringLiteral("Kein Objekt ausgewählt"));
}

void TestEigenschaften::bautNurBeiNeuemAufbauNeu() {
    TestRahmen r;
    QVERIFY(uebersetzt(r));
    CPropertiesWnd* p = pane(r);
    picken(r, "Erde");
    QTRY_COMPARE_WITH_TIMEOUT(wert(p, QStringLiteral("Name")), QStringLiteral("Erde"), 5000);
    // aufbauten counts tree rebuilds; the count is kept here to prove that later frames and time
    // steps do not rebuild.
    const int aufbauten = p->aufbauten();
    QTreeWidgetItem* zeile = nullptr;
    for (QTreeWidgetItemIterator it(p->raster()); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Masse (kg)")) zeile = *it;
    p->raster()->setCurrentItem(zeile);

    // Frames without a change keep the very items.
    const int bilder = r.f->ansicht(1)->gezeichneteBilder();
    // Each round waits for the frame count to pass bilder + i, so three separate frames are drawn
    // one after another.
    for (int i = 0; i < 3; ++i) {
        r.f->ansicht(1)->neuZeichnenAnfordern();
        QTRY_VERIFY_WITH_TIMEOUT(r.f->ansicht(1)->gezeichneteBilder() > bilder + i, 5000);
    }
    QCOMPARE(p->aufbauten(), aufbauten);

    // Time goes on: the values follow in their cells, the user's row stays current.
    const QString vorher = QString::fromStdString(p->gezeigt()[4].wert);
    r.f->schrittVor();
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromStdString(p->gezeigt()[4].wert) != vorher, 5000);
    QCOMPARE(p->aufbauten(), aufbauten);
    // Values are written into the existing cells, so the row the user made current is still the
    // same item pointer.
    QCOMPARE(p->raster()->currentItem(), zeile);
    QString anzeige;
    for (QTreeWidgetItemIterator it(p->raster()); *it; ++it)
        if ((*it)->text(0) == QString::fromStdString(p->gezeigt()[4].name)) anzeige = (*it)->text(1);
    QCOMPARE(anzeige, QString::fromStdString(p->gezeigt()[4].wert));

    // Another kind of object is built anew.
    picken(r, "Ceres");
    QTRY_COMPARE_WITH_TIMEOUT(wert(p, QStringLiteral("Name")), QStringLiteral("Ceres"), 5000);
    // Going from a "Planet" body to a "KleinPlanet" body changes the kind of object, so exactly
    // one rebuild follows.
    QCOMPARE(p->aufbauten(), aufbauten + 1);
}

void TestEigenschaften::kopierenGibtAlleWerte() {
    TestRahmen r;
    QVERIFY(uebersetzt(r));
    CPropertiesWnd* p = pane(r);
    picken(r, "Erde");
    QTRY_COMPARE_WITH_TIMEOUT(wert(p, QStringLiteral("Name")), QStringLiteral("Erde"), 5000);
    p->kopieren();
    // The clipboard is read with ',' as separator, matching the C locale set in initTestCase.
    const auto zeilen = csvLesen(QApplication::clipboard()->text(), QLatin1Char(','));
    // One header row plus one row per shown property.
    QCOMPARE(zeilen.size(), p->gezeigt().size() + 1);
    QCOMPARE(zeilen[0], (std::vector<QString>{QStringLiteral("Gruppe"), QStringLiteral("Eigenschaft"),
                                              QStringLiteral("Wert")}));
    bool masse = false;
    for (const auto& z : zeilen)
        if (z.size() == 3 && z[1] == QStringLiteral("Masse (kg)")) {
            QCOMPARE(z[0], QStringLiteral("Masse und Radius"));
            // The cell is compared as a number, so the copied text need not match the "6E+24"
            // shown in the pane.
            QCOMPARE(z[2].toDouble(), 6e24);
            masse = true;
        }
    QVERIFY(masse);
}

void TestEigenschaften::ephemeridenAlsCsv() {
    TestRahmen r;
    // Unlike uebersetzt, this does not mark the application as initialised; the test only needs
    // the listing after one step.
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    r.f->schrittVor();
    r.f->ausgabe().koordinatenZeigen();
    auto* knopf = r.f->ausgabe().findChild<QToolButton*>(QStringLiteral("csvSpeichern"));
    QVERIFY(knopf != nullptr);
    QVERIFY(knopf->isVisible());
    // gewaehlteDatei is the path the frame's save dialog returns here; dialoge counts the dialogs
    // shown and meldungen collects the messages.
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("ephemeriden.csv"));
    knopf->click();
    QCOMPARE(r.dialoge, 1);
    QVERIFY(r.meldungen.isEmpty());

    QFile d(r.gewaehlteDatei);
    QVERIFY(d.open(QIODevice::ReadOnly));
    const QByteArray bytes = d.readAll();
    // EF BB BF is the UTF-8 byte order mark, which lets spreadsheets detect the encoding.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const auto zeilen = csvLesen(QString::fromUtf8(bytes), QLatin1Char(','));
    // The listing as shown, at full precision: every line, every cell.
    CumlaufrechenwerkDoc& doc = r.f->doc();
    const int genauigkeit = doc.listenEinstellungen.genauigkeit;
    // Genauigkeit is set to 0 to get the full-precision listing the file is compared with, then
    // restored so the document is left as it was.
    doc.listenEinstellungen.genauigkeit = 0;
    const std::vector<std::string> liste = dokumentKoordinatenListe(doc);
    doc.listenEinstellungen.genauigkeit = genauigkeit;
    QCOMPARE(zeilen.size(), liste.size());
    bool erde = false;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Listing lines are tab separated, and each CSV cell must equal the matching tab cell.
        const QStringList zellen = QString::fromStdString(liste[i]).split(QLatin1Char('\t'));
        QCOMPARE(static_cast<int>(zeilen[i].size()), static_cast<int>(zellen.size()));
        for (int j = 0; j < zellen.size(); ++j) QCOMPARE(zeilen[i][j], zellen[j]);
        if (zellen[0] == QStringLiteral("Erde")) erde = true;
    }
    QVERIFY(erde);
}

void TestEigenschaften::csvSpeichernFehlerWirdGemeldet() {
    TestRahmen r;
    r.f->skriptTextLaden(SKRIPT);
    QVERIFY(r.f->compilieren());
    // The subfolder "fehlt" is never created, so writing into it must fail.
    r.gewaehlteDatei = r.ordner.filePath(QStringLiteral("fehlt/ephemeriden.csv"));
    // Emitting the signal directly skips the button, which is not made visible in this test.
    emit r.f->ausgabe().csvSpeichernAngefordert();
    QCOMPARE(r.meldungen.size(), 1);
    QVERIFY2(r.meldungen.first().startsWith(QStringLiteral("Die Ephemeriden konnten nicht gespeichert werden.")),
             qPrintable(r.meldungen.first()));
    QVERIFY(r.meldungen.first().contains(QStringLiteral("fehlt")));
    // A failed save must leave no file behind.
    QVERIFY(!QFile::exists(r.gewaehlteDatei));
}

// A Shift click on a deep star (no document object) in a one-degree field by Polaris picks it, and
// the pane shows its catalogue data.
void TestEigenschaften::zeigtGeklicktenTiefenStern() {
    // The loader returns an empty string on success; otherwise QCOMPARE prints its message.
    QCOMPARE(QString::fromStdString(tiefeSterneLader().jetztLaden(UMW_PROGRAMMORDNER)), QString());
    TestRahmen r;
    r.f->anwendung().initialisiert = true;
    r.f->skriptTextLaden(
        "Polar;\nStartDatum, 1, 1, 2000, 12, 0, 0;\nZeitZone, 0;\nPlanet, Sonne, 0, 0, 0, 0, 0, 0, 1.989e30;\n"
        "KameraPosition, 0, 0, 0, 1;\nKameraRichtung, 33.0, 89.1, 1;\nKameraWinkel, 1, 1;\n");
    QVERIFY(r.f->compilieren());
    // Deep stars are drawn, and so can be hit, only while this switch is on.
    r.f->ansichten().werte.tiefeSterne = true;
    CAnsichtsfenster* a = r.f->ansicht(1);
    a->neuZeichnenAnfordern();
    const TiefeSterne* tief = tiefeSterneLader().sterne();
    QVERIFY(tief != nullptr);
    QPoint ziel(-1, -1);
    // Searches the last frame's deep-star hits for the star by name and keeps its screen point.
    // The lambda returns true once the star is found, so QTRY retries until a frame contains it.
    auto finden = [&] {
        for (const auto& t : a->letzteAusgabe().tiefeTreffer)
            if (TiefeSterne::name(tief->stern(t.index)) == "J013820.8+885849") ziel = QPoint(t.punkt.x, t.punkt.y);
        return ziel.x() >= 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(finden(), 5000);

    // The click lands 2 px right of and 1 px above the hit, so picking must tolerate a small
    // offset.
    QTest::mouseClick(a, Qt::LeftButton, Qt::ShiftModifier, ziel + QPoint(2, -1));
    CPropertiesWnd* p = pane(r);
    QTRY_COMPARE_WITH_TIMEOUT(wert(p, QStringLiteral("Name")), QStringLiteral("J013820.8+885849"), 5000);
    QString gruppe;
    // This star has no catalogue number, and the shown value starts with "keine".
    QVERIFY(wert(p, QStringLiteral("Katalognummer"), &gruppe).startsWith(QStringLiteral("keine")));
    QCOMPARE(gruppe, QStringLiteral("Katalog"));
    QCOMPARE(wert(p, QStringLiteral("Parallaxe (mas)")), QStringLiteral("keine Angabe in den Daten"));
    QVERIFY(gruppeDa(p, QStringLiteral("Ort des Datums")));
    QVERIFY(!wert(p, QStringLiteral("pmDE (mas/Jahr)")).isEmpty());
}

QTEST_MAIN(TestEigenschaften)
#include "test_eigenschaften.moc"
