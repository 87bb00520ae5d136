/*
 * Routes the camera-recorder menu commands of the view that commands target: saving and loading
 * its recorded poses through a file dialog, stepping between poses, recording, deleting and
 * playing them, and toggling recording. Both dialogs run while the document is marked busy. File
 * errors come back as text and are shown in a warning box. Each handled command ends with a redraw
 * request for that view, and kamerarecorderMarkiert gives the check state of the play and record
 * toggles from the same view's settings.
 */
#include <QFileInfo>

#include "app/Befehlsansicht.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "files/Dateien.h"
#include "files/Kamerapositionen.h"
#include "sim/Beschaeftigt.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Recorder.h"

namespace umw::app {

namespace {

// Shared by the save and load dialogs, with a catch-all entry after the text-file filter.
const QStringList FILTER{QStringLiteral("Kamerapositionen (*.txt)"), QStringLiteral("Alle Dateien (*)")};

// A file dialog while the document counts as busy: its timer ticks do nothing meanwhile.
QString dateiWaehlen(CMainFrame& f, const DateiDialog& d) {
    // The mark lives until dateiWahl returns, so it covers exactly the time the dialog is open.
    const Beschaeftigt mark(f.doc());
    return f.dateiWahl(d);
}

void speichern(CMainFrame& f, CumlaufrechenwerkView& v) {
    // With nothing recorded, an information box appears instead of a dialog and no file is
    // written.
    if (v.recorder.posen.empty()) {
        f.meldung(QMessageBox::Information, QStringLiteral("Hinweis"),
                  QStringLiteral("Keine Kamerapositionen zum Speichern vorhanden."));
        return;
    }
    const QString vorschlag = f.namensVorschlag(QStringLiteral("_KameraPosition.txt"));
    const QString pfad = dateiWaehlen(
        f, {true, QStringLiteral("Kamerapositionen der aktuellen Ansicht speichern unter"), vorschlag, FILTER,
            QStringLiteral("txt")});
    // An empty path, as when no file was chosen, ends here without writing.
    if (pfad.isEmpty()) return;
    // An empty error text means the file was written; only then does the status bar name it.
    const std::string fehler = kamerapositionenSchreiben(pfad.toStdString(), v.recorder.posen);
    if (!fehler.empty())
        f.meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), QString::fromStdString(fehler));
    else
        f.statusMeldung(QStringLiteral("Kamerapositionen gespeichert: %1").arg(QFileInfo(pfad).fileName()));
}

void laden(CMainFrame& f, CumlaufrechenwerkView& v) {
    const QString pfad = dateiWaehlen(
        f, {false, QStringLiteral("Kamerapositionen in die aktuelle Ansicht einlesen"), QString(), FILTER,
            QStringLiteral("txt")});
    if (pfad.isEmpty()) return;
    const std::string fehler = kamerapositionenLaden(pfad.toStdString(), v, f.doc(), f.ansichten());
    if (!fehler.empty())
        f.meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), QString::fromStdString(fehler));
}

}  // namespace

void kamerarecorderBefehl(CMainFrame& f, int id) {
    CumlaufrechenwerkView& v = befehlsAnsicht(f);
    CumlaufrechenwerkDoc& doc = f.doc();
    const AnsichtsWerte& w = f.ansichten().werte;
    switch (id) {
        case 32798: speichern(f, v); break;
        case 32854: laden(f, v); break;
        case 32800: vorigePose(v, doc, w); break;
        case 32855: naechstePose(v, doc, w); break;
        case 32802: poseAufzeichnen(v, doc, 10, false); break;
        case 32856: aktuellePoseLoeschen(v, doc, w); break;
        case 32804: erstePose(v, doc, w); break;
        case 32805: letztePose(v, doc, w); break;
        case 32857: allePosenLoeschen(v); break;
        case 32807: recorderAbspielen(v, doc, w); break;
        case 32808: recorderStoppen(v); break;
        case 32809: aufzeichnenUmschalten(v); break;
        // Unknown ids return here, so they cause no redraw.
        default: return;
    }
    v.neuZeichnenAnfordern();
}

bool kamerarecorderMarkiert(const CMainFrame& f, int id) {
    const AnsichtEinstellungen& e = befehlsAnsicht(f).einstellungen;
    if (id == 32807) return e.kameraPlay;
    if (id == 32809) return e.kameraRecord;
    return false;
}

}  // namespace umw::app
